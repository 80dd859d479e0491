/*
 * Checks how a Form is created, shown, given a result and closed, and how it previews keys for its
 * child controls. Most modal tests hold a test::Seams, whose scripts, queued with ui.modals.once,
 * act as the user while showModal or runModal runs. ProgramHostRunsTheRealLoop holds none, so
 * handlers and timers drive the window in a real event loop. The windows note their handlers in a
 * log, so one list comparison checks which ran, how often and in what order.
 */
#include "kit/ui/Form.h"
#include "kit/ui/Guard.h"
#include "support/TestUi.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

using namespace kit::ui;

namespace {

// A window that logs its handlers.
class TF_Probe : public Form {
    Q_OBJECT
public:
    explicit TF_Probe(QWidget* owner) : Form(owner) {}
    QStringList log;
    std::function<void()> onShow;

protected:
    void FormCreate() override { log << "create"; }
    void FormShow() override {
        log << "show";
        if (onShow)
            onShow();
    }
    void FormClose() override { log << "close"; }
};

TF_Probe* F_Probe = nullptr;

// An opener and a search dialog that hands the chosen row back through the
// opener's global instance, as the search dialogs do.
class TF_Opener;
TF_Opener* F_Opener = nullptr;

class TF_Pick : public Form {
    Q_OBJECT
public:
    explicit TF_Pick(QWidget* owner) : Form(owner) { Edit1 = new QLineEdit(this); }
    QLineEdit* Edit1;

protected:
    void FormClose() override;
};
TF_Pick* F_Pick = nullptr;

class TF_Opener : public Form {
    Q_OBJECT
public:
    explicit TF_Opener(QWidget* owner) : Form(owner) {
        bt_pesquisa = new QPushButton(this);
        onClick(bt_pesquisa, this, &TF_Opener::bt_pesquisaClick);
    }
    QPushButton* bt_pesquisa;
    QString chosen;
    int pickResult = -1;
    void bt_pesquisaClick() { pickResult = runModal(this, F_Pick); }
};

// Defined after TF_Opener because it writes a member of that class, which is still incomplete
// where TF_Pick is declared. The text is handed back whatever the modal result is.
void TF_Pick::FormClose() {
    if (F_Opener)
        F_Opener->chosen = Edit1->text();
}

}  // namespace

TEST(Form, RunModalKeepsTheGlobalInstanceWhileOpenAndReleasesTheWindow) {
    test::Seams ui;
    // A QPointer turns null when its object is destroyed, so the release can be checked without
    // touching a dead window.
    QPointer<TF_Probe> seen;
    QStringList logInside;
    ui.modals.once<TF_Probe>([&](TF_Probe& f) {
        seen = &f;
        // Copied here because the window and its log are gone once runModal returns.
        logInside = f.log;
        EXPECT_EQ(F_Probe, &f);
        return mrOk;
    });

    const int result = runModal(nullptr, F_Probe);

    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(logInside, (QStringList{"create", "show"}));
    EXPECT_EQ(F_Probe, nullptr);
    EXPECT_TRUE(seen.isNull()) << "the window must be released after it closes";
    EXPECT_EQ(ui.modals.opened(), QStringList{"TF_Probe"});
}

TEST(Form, ResultAndCloseHandlerWhateverClosesTheWindow) {
    struct Case {
        const char* name;
        std::function<int(TF_Probe&)> script;
        int expected;
    };
    // What the window itself was given wins over what the script returns: in the third case the
    // handler sets mrOk, the script returns mrCancel, and showModal gives mrOk. A close() with no
    // result set, or a script that returns mrNone, ends as mrCancel.
    const Case cases[] = {
        {"script leaves it with a result", [](TF_Probe&) { return int(mrYes); }, mrYes},
        {"script leaves it with no result (close box)", [](TF_Probe&) { return int(mrNone); }, mrCancel},
        {"handler sets a result", [](TF_Probe& f) { f.setModalResult(mrOk); return int(mrCancel); }, mrOk},
        {"handler closes it", [](TF_Probe& f) { f.close(); return int(mrOk); }, mrCancel},
        {"handler sets a result, then closes", [](TF_Probe& f) { f.setModalResult(mrNo); f.close(); return int(mrOk); }, mrNo},
        {"dialog machinery accepts it", [](TF_Probe& f) { f.accept(); return int(mrCancel); }, mrOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Seams ui;
        ui.modals.once<TF_Probe>(c.script);
        TF_Probe f(nullptr);
        EXPECT_EQ(f.showModal(), c.expected);
        EXPECT_EQ(f.log, (QStringList{"create", "show", "close"}));
    }
}

TEST(Form, CloseHandlerRunsOnceAfterTheScript) {
    test::Seams ui;
    auto* f = new TF_Probe(nullptr);
    std::unique_ptr<TF_Probe> owner(f);
    ui.modals.once<TF_Probe>([](TF_Probe& p) {
        p.setModalResult(mrOk);
        p.close();
        return int(mrCancel);
    });
    EXPECT_EQ(f->showModal(), mrOk);
    EXPECT_EQ(f->log, (QStringList{"create", "show", "close"}));

    // Shown again: show and close run again, create does not.
    ui.modals.once<TF_Probe>([](TF_Probe&) { return int(mrNone); });
    // The mrOk of the first showing must not linger: the script gives mrNone, so this showing ends
    // as mrCancel.
    EXPECT_EQ(f->showModal(), mrCancel);
    EXPECT_EQ(f->log, (QStringList{"create", "show", "close", "show", "close"}));
}

TEST(Form, DialogHandsBackToItsOpenerThroughTheGlobalInstance) {
    test::Seams ui;
    QString chosen;
    int pickResult = -1;
    // Both scripts are queued before anything opens, because the click inside this one opens
    // TF_Pick and runs the second script to its end before click() returns.
    ui.modals.once<TF_Opener>([&](TF_Opener& f) {
        f.bt_pesquisa->click();
        chosen = f.chosen;
        pickResult = f.pickResult;
        return int(mrNone);
    });
    ui.modals.once<TF_Pick>([](TF_Pick& f) {
        f.Edit1->setText("GRANITO");
        return int(mrNone);
    });

    runModal(nullptr, F_Opener);

    EXPECT_EQ(chosen, "GRANITO");
    EXPECT_EQ(pickResult, mrCancel);
    EXPECT_EQ(F_Pick, nullptr);
    EXPECT_EQ(F_Opener, nullptr);
    EXPECT_EQ(ui.modals.opened(), (QStringList{"TF_Opener", "TF_Pick"}));
}

TEST(Form, UnexpectedModalWindowFailsTheTest) {
    test::Seams ui;
    int result = -1;
    // No script is queued for TF_Probe. The macro absorbs the one nonfatal failure this raises,
    // and itself fails if none comes or the text differs. runModal must still return, as
    // cancelled, and clear the global.
    EXPECT_NONFATAL_FAILURE(result = runModal(nullptr, F_Probe), "Unexpected modal window TF_Probe");
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(F_Probe, nullptr);
}

TEST(Form, ErrorInShowHandlerGoesToTheErrorBoxAndTheWindowStaysUsable) {
    test::Seams ui;
    bool scriptRan = false;
    ui.modals.once<TF_Probe>([&](TF_Probe& f) {
        scriptRan = true;
        return int(mrOk);
    });
    TF_Probe f(nullptr);
    // The error has to be caught while the window is being shown, or it would leave showModal and
    // the script would not run.
    f.onShow = [] { throw std::runtime_error("falhou"); };
    EXPECT_EQ(f.showModal(), mrOk);
    EXPECT_TRUE(scriptRan);
    ui.prompts.expectShown("falhou", test::TestPrompts::Kind::ErrorBox);
}

// --- A real modal loop (program host, offscreen) --------------------------

namespace {

// Fails and closes any modal window left open, so that a broken loop fails
// the test instead of hanging it.
struct Watchdog {
    QTimer timer;
    Watchdog() {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [] {
            ADD_FAILURE() << "modal loop did not end";
            if (auto* w = QApplication::activeModalWidget())
                static_cast<QDialog*>(w)->done(0);
        });
        // Milliseconds. The timer can only fire while an event loop runs, and the modal loop under
        // test is such a loop.
        timer.start(20000);
    }
};

}  // namespace

TEST(Form, ProgramHostRunsTheRealLoop) {
    struct Case {
        const char* name;
        std::function<void(TF_Probe&)> atShow;
        int expected;
    };
    // The first two cases end the window before FormShow has returned, so showModal has to notice
    // that rather than wait for input that never comes. The others act through zero-delay timers,
    // which fire only once the event loop is running.
    const Case cases[] = {
        {"result set inside the show handler", [](TF_Probe& f) { f.setModalResult(mrOk); }, mrOk},
        {"closed inside the show handler", [](TF_Probe& f) { f.close(); }, mrCancel},
        {"result set later by a handler", [](TF_Probe& f) {
             QTimer::singleShot(0, &f, [&f] { f.setModalResult(mrYes); });
         }, mrYes},
        {"Escape does not close it; the close box does", [](TF_Probe& f) {
             QTimer::singleShot(0, &f, [&f] {
                 // A plain QDialog rejects on Escape, so without the Form's own handling the
                 // window would be hidden at the next check.
                 test::pressKey(&f, Qt::Key_Escape);
                 EXPECT_TRUE(f.isVisible());
                 // The qualified call goes to Qt's own close, which sends the window a close event
                 // as its close box does.
                 f.QWidget::close();
             });
         }, mrCancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Watchdog dog;
        TF_Probe f(nullptr);
        f.onShow = [&] { c.atShow(f); };
        EXPECT_EQ(f.showModal(), c.expected);
        EXPECT_EQ(f.log, (QStringList{"create", "show", "close"}));
        EXPECT_FALSE(f.isVisible());
    }
}

// --- Key preview ------------------------------------------------------------

namespace {

// The children are created in the order Edit1, Edit2, Edit3, Memo1, Edit4, which is Qt's default
// tab order, and the focus moves tested below follow it.
class TF_Keys : public Form {
    Q_OBJECT
public:
    explicit TF_Keys(QWidget* owner = nullptr) : Form(owner) {
        auto* l = new QVBoxLayout(this);
        for (auto** e : {&Edit1, &Edit2, &Edit3}) {
            *e = new QLineEdit(this);
            l->addWidget(*e);
        }
        Memo1 = new QPlainTextEdit(this);
        l->addWidget(Memo1);
        Edit4 = new QLineEdit(this);
        l->addWidget(Edit4);
    }
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4;
    QPlainTextEdit* Memo1;
    QList<int> keysSeen;
    bool consumeF2 = true;

protected:
    void FormKeyDown(QKeyEvent* e) override {
        keysSeen << e->key();
        if (e->key() == Qt::Key_F2 && consumeF2)
            e->accept();
    }
};

}  // namespace

TEST(Form, KeyPreviewMovesTheFocusExceptInMultiLineText) {
    TF_Keys f;
    // This call also turns the preview on: the window named plain in the next test skips it and
    // sees no key at all.
    f.setKeyPreviewMoves(Form::KeyMoves::EnterDownUp);
    // The form is not shown here, so the test asks focusWidget(), the child that would hold the
    // focus, instead of hasFocus().
    f.Edit1->setFocus();

    test::pressKey(f.Edit1, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.Edit2);
    test::pressKey(f.Edit2, Qt::Key_Down);
    EXPECT_EQ(f.focusWidget(), f.Edit3);
    test::pressKey(f.Edit3, Qt::Key_Up);
    EXPECT_EQ(f.focusWidget(), f.Edit2);

    // In the memo Enter is a new line and the arrows move inside the text.
    f.Memo1->setFocus();
    test::type(f.Memo1, "a");
    test::pressKey(f.Memo1, Qt::Key_Return);
    test::type(f.Memo1, "b");
    test::pressKey(f.Memo1, Qt::Key_Up);
    EXPECT_EQ(f.focusWidget(), f.Memo1);
    EXPECT_EQ(f.Memo1->toPlainText(), "a\nb");

    // Every key reached the window's hook once, before the control.
    EXPECT_EQ(f.keysSeen.count(Qt::Key_Return), 2);
}

TEST(Form, KeyPreviewEnterOnlyAndTheWindowsOwnHandler) {
    TF_Keys f;
    f.setKeyPreviewMoves(Form::KeyMoves::Enter);
    f.Edit1->setFocus();
    test::pressKey(f.Edit1, Qt::Key_Down);
    EXPECT_EQ(f.focusWidget(), f.Edit1);
    // Key_Enter is the numeric keypad's key and Key_Return the main one; both count as Enter.
    test::pressKey(f.Edit1, Qt::Key_Enter);
    EXPECT_EQ(f.focusWidget(), f.Edit2);

    // A key the handler takes goes no further.
    test::pressKey(f.Edit2, Qt::Key_F2);
    EXPECT_EQ(f.keysSeen.count(Qt::Key_F2), 1);

    // Without key preview the window sees nothing and Enter moves nothing.
    TF_Keys plain;
    plain.Edit1->setFocus();
    test::pressKey(plain.Edit1, Qt::Key_Return);
    EXPECT_EQ(plain.focusWidget(), plain.Edit1);
    EXPECT_TRUE(plain.keysSeen.isEmpty());
}

#include "FormTest.moc"
