// Test implementations of the user-interface seams, and helpers that act on
// controls the way a person does.
//
//   kit::ui::test::Seams ui;                       // installs all test seams
//   ui.prompts.answerYes("Confirma a gravação?");  // the next question
//   ui.modals.once<TF_Pesqmarc>([](TF_Pesqmarc& f) { ...; return kit::ui::mrOk; });
//   form.bt_gravaClick();
//   ui.prompts.expectShown("Houve erro na gravação!");
//
// Things a test would otherwise miss fail it on their own (gtest failures):
// a question with no answer queued, a modal window with no script, an answer
// or a script left unused, and an error box the test never looked at.
#pragma once

#include "kit/ui/DBGrid.h"
#include "kit/ui/Form.h"
#include "kit/ui/Seams.h"

#include <QDateTime>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <ostream>
#include <functional>
#include <map>
#include <source_location>
#include <vector>

class QWidget;

// Readable QString values in gtest messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kit::ui::test {

// ---------------------------------------------------------------------------
// Prompts

class TestPrompts : public Prompts {
public:
    enum class Kind { Message, Information, Warning, Error, ErrorBox, Confirm, ConfirmOkCancel, Input, Password };

    struct Shown {
        Kind kind;
        QString text;      // the message, or the prompt of an input box
        QString caption;
        mutable bool looked = false;   // a test has checked it
    };

    // --- Answers, taken in order by the questions and input boxes --------
    // `expectedText`, when given, must be the question's text (the prompt
    // for input boxes).
    void answerYes(const QString& expectedText = {}, std::source_location at = std::source_location::current());
    void answerNo(const QString& expectedText = {}, std::source_location at = std::source_location::current());
    // Types `value` into the next input or password box and presses OK.
    void answerInput(const QString& value, const QString& expectedPrompt = {},
                     std::source_location at = std::source_location::current());
    // Presses Cancel in the next input or password box.
    void cancelInput(const QString& expectedPrompt = {}, std::source_location at = std::source_location::current());
    int pendingAnswers() const { return static_cast<int>(answers_.size()); }

    // --- What was shown, in order -------------------------------------------
    const std::vector<Shown>& shown() const { return shown_; }
    // The texts in order (marks them all looked at).
    QStringList texts() const;
    // How many times `text` was shown (marks those looked at).
    int count(const QString& text) const;
    bool wasShown(const QString& text) const { return count(text) > 0; }
    // The last text shown, or empty.
    QString last() const;
    // gtest checks at the caller's line.
    void expectShown(const QString& text, std::source_location at = std::source_location::current()) const;
    void expectShown(const QString& text, Kind kind, std::source_location at = std::source_location::current()) const;
    void expectNotShown(const QString& text, std::source_location at = std::source_location::current()) const;
    void expectNothingShown(std::source_location at = std::source_location::current()) const;
    // Forget what was shown so far (e.g. after a set-up step).
    void clearShown() { shown_.clear(); }

    // End-of-test checks: unused answers and error boxes nobody looked at.
    void verify() const;
    // Error boxes fail the test unless looked at (on by default).
    void setErrorsMustBeChecked(bool on) { errorsMustBeChecked_ = on; }

    // Prompts
    void message(const QString& text) override;
    void information(const QString& text, const QString& caption = {}) override;
    void warning(const QString& text, const QString& caption = {}) override;
    void error(const QString& text, const QString& caption = {}) override;
    bool confirm(const QString& text, const QString& caption = {}) override;
    bool confirmOkCancel(const QString& text, const QString& caption = {}) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
    bool passwordQuery(const QString& caption, const QString& prompt, QString& value) override;
    void errorBox(const QString& text) override;

private:
    struct Answer {
        bool input;        // input box answer, else a Yes/No (OK/Cancel) answer
        bool yes;          // Yes / OK
        QString value;     // typed text of an input answer
        QString expected;
        std::source_location at;
    };
    bool takeQuestion(const QString& text, bool input, Answer& out);
    bool ask(Kind kind, const QString& text, const QString& caption);
    bool askText(Kind kind, const QString& caption, const QString& prompt, QString& value);

    std::vector<Shown> shown_;
    std::deque<Answer> answers_;
    bool errorsMustBeChecked_ = true;
};

QString kindName(TestPrompts::Kind k);

// ---------------------------------------------------------------------------
// Modal host

class TestModalHost : public ModalHost {
public:
    // What happens while the window is open: act on it (type, pick a row,
    // press a button) and return the modal result it closes with. If the
    // window closed itself meanwhile (a handler set a result or closed it),
    // its own result stands.
    using Script = std::function<int(Form&)>;

    // The next opening of the window class (QMetaObject class name, e.g.
    // "TF_Pesqmarc") runs `script`; several are taken in order.
    void once(const QString& className, Script script, std::source_location at = std::source_location::current());
    // Every opening of the class with no `once` script pending.
    void always(const QString& className, Script script);

    template <class F>
    void once(std::function<int(F&)> script, std::source_location at = std::source_location::current()) {
        once(QString::fromLatin1(F::staticMetaObject.className()),
             [script](Form& f) { return script(static_cast<F&>(f)); }, at);
    }
    template <class F>
    void always(std::function<int(F&)> script) {
        always(QString::fromLatin1(F::staticMetaObject.className()),
               [script](Form& f) { return script(static_cast<F&>(f)); });
    }

    // Class names of the windows opened, in order.
    const QStringList& opened() const { return opened_; }
    int pendingScripts() const;

    // End-of-test check: scripts queued with `once` and never run.
    void verify() const;

    int exec(Form& form) override;

private:
    struct Pending {
        Script script;
        std::source_location at;
    };
    std::map<QString, std::deque<Pending>> once_;
    std::map<QString, Script> always_;
    QStringList opened_;
};

// ---------------------------------------------------------------------------
// Clock: stands still at a set moment (15/03/2024 10:00:00 until set).

class TestClock : public Clock {
public:
    TestClock();
    QDateTime now() const override { return now_; }
    void set(const QDateTime& moment) { now_ = moment; }
    // Keeps the time of day.
    void setToday(const QDate& d) { now_.setDate(d); }
    void advance(qint64 seconds) { now_ = now_.addSecs(seconds); }

private:
    QDateTime now_;
};

// ---------------------------------------------------------------------------
// Launcher: records what would have been started.

class TestLauncher : public Launcher {
public:
    struct Start {
        QString program;
        QStringList args;
        bool started;
    };
    bool start(const QString& program, const QStringList& args = {}) override;
    bool openUrl(const QString& url) override;

    // start() of this program fails as if it were not installed.
    void setMissing(const QString& program) { missing_ << program; }

    const std::vector<Start>& starts() const { return starts_; }
    const QStringList& urls() const { return urls_; }

private:
    QStringList missing_;
    std::vector<Start> starts_;
    QStringList urls_;
};

// ---------------------------------------------------------------------------
// All seams at once, for the length of a test: installs the test seams and
// puts back the previous ones when it goes, after its end-of-test checks.

class Seams {
public:
    Seams();
    ~Seams();
    Seams(const Seams&) = delete;
    Seams& operator=(const Seams&) = delete;

    TestPrompts prompts;
    TestModalHost modals;
    TestClock clock;
    TestLauncher launcher;

private:
    Prompts* oldPrompts_;
    ModalHost* oldModals_;
    Clock* oldClock_;
    Launcher* oldLauncher_;
};

// ---------------------------------------------------------------------------
// Acting on controls

// Enters the field as the Tab key does: it gets the focus, a plain edit
// selects its whole text, a masked edit puts the cursor on its first blank.
void enter(QWidget* w);
// Enters the field and types `text` key by key, as a person does (the
// window's key preview and the control's key filtering apply). What was in
// a plain edit is replaced.
void type(QWidget* w, const QString& text);
// Gives the widget the focus (if it has not) and presses one key in it,
// through the window's key preview.
void pressKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Leaves the field for another control: its exit handlers run.
void leave(QWidget* w);

// ---------------------------------------------------------------------------
// A window on the screen, driven by the keyboard as a person does it: the
// window is shown and made the active one, and each key goes through the
// window system to the control that has the focus at that moment (the
// window's key preview, shortcuts and focus moves all apply). Nothing is
// given the focus by the test: where the keys land is what the window did.
//
//   kit::ui::test::NaTela tela(form);
//   tela.digita("123\r");                 // "\r" is the Enter key
//   EXPECT_EQ(tela.foco(), form.Edit10);
class NaTela {
public:
    explicit NaTela(QWidget* janela);
    ~NaTela();
    NaTela(const NaTela&) = delete;
    NaTela& operator=(const NaTela&) = delete;

    // Types the text key by key; "\r" presses Enter, "\t" Tab, "\x1b" Esc,
    // "\b" Backspace.
    void digita(const QString& texto);
    // Presses one key.
    void tecla(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The control that has the focus (the application's, not a recorded one).
    QWidget* foco() const;
    // Gives the focus to `w` with a mouse click's reason, as a person clicking
    // into the field would, before typing.
    void clica(QWidget* w);

private:
    QWidget* janela_;
};

// How many pixels the grid's columns lack to show whole in the grid as it is
// laid out now, counting a vertical scroll bar as soon as rows fill it; 0
// when every column shows whole.
int colunasSemEspaco(const kit::ui::DBGrid& grid);

// The texts of one column of a grid, top to bottom.
QStringList gridColumn(const kit::ui::DBGrid& grid, int column);

// A click on the cell of row `linha`, column `coluna`, as a person's mouse
// gives it (a press and a release on the cell). The row must be there.
void clicaNaLinha(kit::ui::DBGrid& grid, int linha, int coluna = 1);
// A person's double click on that cell: its first press lands on the cell
// (and makes the row current), the second is the double click.
void clicaDuasVezesNaLinha(kit::ui::DBGrid& grid, int linha, int coluna = 1);
// The row whose column `coluna` shows `valor`, or one of the values it
// lists split by "|" (-1, and a test failure, when none does); and a click
// on that row, on that column.
int linhaCom(const kit::ui::DBGrid& grid, int coluna, const QString& valor);
void clicaNaLinhaCom(kit::ui::DBGrid& grid, int coluna, const QString& valor);
// The window shown in front, active, with its pending events run: as the
// user has it before clicking into it.
void naFrente(QWidget& janela);

// The column titles a grid's header shows, left to right (hidden columns
// left out).
QStringList titulos(const kit::ui::DBGrid& grid);

// What the window, as it is laid out now, shows cut short, one line each
// ("Label3: Descrição:", "DBGrid1 coluna AGÊNCIA: 0001-X"): a shown caption,
// check box, radio button or button narrower than its text, an entry box
// narrower than the text it holds, and a shown grid column narrower than
// its title or than one of the cells it shows now. Empty when everything
// shows whole.
QStringList cortados(QWidget* janela);

// The object names of the named controls of the window that it shows, or
// would show once on the screen (a control inside a hidden panel or on a
// page not in front does not count), in the order they were made.
QStringList controlesMostrados(const QWidget& janela);

// The grid columns of the window, shown or not, whose title is a bare column
// name ("DBGrid1 coluna VL_VENDA: VL_VEN"): an upper-case name with an
// underscore, or the field's own name where the grid would have put it in
// words (readableTitle). Empty when every column has a plain title.
QStringList titulosCrus(QWidget* janela);

// Whether the window's title fits in its title bar beside the icon and the
// close box at the window's present width.
bool tituloInteiro(QWidget* janela);

// One window's controls with every control shown (line 3 of CONFIG.INI) and
// without, both ways: with the setting off the window shows its usual
// controls and none of `aMais`; with it on, the same and each of `aMais`
// once. Each opening of the window hands what it shows to confere(), the
// setting off first.
class ControlesComTodos {
public:
    explicit ControlesComTodos(QStringList aMais) : aMais_(std::move(aMais)) {}
    void confere(QStringList mostrados, bool completos, std::source_location at = std::source_location::current());

private:
    QStringList aMais_;
    QStringList usuais_;
    bool temUsuais_ = false;
};

}  // namespace kit::ui::test
