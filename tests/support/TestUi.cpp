/*
 * Replaces the program's prompts, modal windows, clock and launcher during a test, and drives and
 * inspects its windows. Seams installs the four replacements, and its destructor puts the former
 * ones back and reports queued answers and scripts that were not used. type(), pressKey() and
 * leave() send events straight to a control and work on a window that is not shown, while NaTela
 * shows the window and sends keys to whichever window has the focus. The functions at the end read
 * grids and controls, and look for cut text and raw column names.
 */
#include "TestUi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#include <gtest/gtest.h>

namespace kit::ui::test {

namespace {

std::string str(const QString& s) { return s.toStdString(); }

// Reports the failure at the test's own line, kept in the source_location, instead of at a line in
// here. The macro wants an int, hence the cast.
#define ZUV_FAIL_AT(loc) ADD_FAILURE_AT((loc).file_name(), static_cast<int>((loc).line()))

}  // namespace

QString kindName(TestPrompts::Kind k) {
    switch (k) {
    case TestPrompts::Kind::Message: return QStringLiteral("message");
    case TestPrompts::Kind::Information: return QStringLiteral("information");
    case TestPrompts::Kind::Warning: return QStringLiteral("warning");
    case TestPrompts::Kind::Error: return QStringLiteral("error");
    case TestPrompts::Kind::ErrorBox: return QStringLiteral("error box");
    case TestPrompts::Kind::Confirm: return QStringLiteral("Yes/No question");
    case TestPrompts::Kind::ConfirmOkCancel: return QStringLiteral("OK/Cancel question");
    case TestPrompts::Kind::Input: return QStringLiteral("input box");
    case TestPrompts::Kind::Password: return QStringLiteral("password box");
    }
    // Reached only by a value outside the enum. With no default case, the compiler can warn about
    // a kind added later.
    return {};
}

// ---------------------------------------------------------------------------
// TestPrompts

void TestPrompts::answerYes(const QString& expectedText, std::source_location at) {
    // The first flag says whether the answer is for an input box, the second whether it accepts.
    // The text is what the question must say, and an empty one matches any question.
    answers_.push_back({false, true, {}, expectedText, at});
}

void TestPrompts::answerNo(const QString& expectedText, std::source_location at) {
    answers_.push_back({false, false, {}, expectedText, at});
}

void TestPrompts::answerInput(const QString& value, const QString& expectedPrompt, std::source_location at) {
    answers_.push_back({true, true, value, expectedPrompt, at});
}

void TestPrompts::cancelInput(const QString& expectedPrompt, std::source_location at) {
    // Accepting is false here, so askText() returns false and leaves the caller's value as it was.
    answers_.push_back({true, false, {}, expectedPrompt, at});
}

// Takes answers strictly in the order they were queued. An answer of the wrong sort is used up and
// the question refused. A wrong text is only recorded as a failure: the answer is still given, so
// the test goes on along the path it meant to take.
bool TestPrompts::takeQuestion(const QString& text, bool input, Answer& out) {
    const char* what = input ? "input box" : "question";
    if (answers_.empty()) {
        ADD_FAILURE() << "Unexpected " << what << " (no answer queued): \"" << str(text) << "\"";
        return false;
    }
    out = answers_.front();
    answers_.pop_front();
    if (out.input != input) {
        ZUV_FAIL_AT(out.at) << "The next answer is for " << (out.input ? "an input box" : "a Yes/No question")
                            << ", but a" << (input ? "n input box" : " question") << " came: \"" << str(text) << "\"";
        return false;
    }
    if (!out.expected.isEmpty() && out.expected != text) {
        ZUV_FAIL_AT(out.at) << "Answer meant for \"" << str(out.expected) << "\" given to \"" << str(text) << "\"";
    }
    return true;
}

bool TestPrompts::ask(Kind kind, const QString& text, const QString& caption) {
    // Recorded before an answer is looked for, so an unexpected question also appears in the
    // listings.
    shown_.push_back({kind, text, caption});
    Answer a;
    // A question nobody answered is refused: the safe way out.
    return takeQuestion(text, false, a) && a.yes;
}

bool TestPrompts::askText(Kind kind, const QString& caption, const QString& prompt, QString& value) {
    shown_.push_back({kind, prompt, caption});
    Answer a;
    if (!takeQuestion(prompt, true, a) || !a.yes)
        return false;
    value = a.value;
    return true;
}

void TestPrompts::message(const QString& text) { shown_.push_back({Kind::Message, text, {}}); }
void TestPrompts::information(const QString& text, const QString& caption) { shown_.push_back({Kind::Information, text, caption}); }
void TestPrompts::warning(const QString& text, const QString& caption) { shown_.push_back({Kind::Warning, text, caption}); }
void TestPrompts::error(const QString& text, const QString& caption) { shown_.push_back({Kind::Error, text, caption}); }
void TestPrompts::errorBox(const QString& text) { shown_.push_back({Kind::ErrorBox, text, {}}); }
bool TestPrompts::confirm(const QString& text, const QString& caption) { return ask(Kind::Confirm, text, caption); }
bool TestPrompts::confirmOkCancel(const QString& text, const QString& caption) {
    return ask(Kind::ConfirmOkCancel, text, caption);
}
bool TestPrompts::inputQuery(const QString& caption, const QString& prompt, QString& value) {
    return askText(Kind::Input, caption, prompt, value);
}
bool TestPrompts::passwordQuery(const QString& caption, const QString& prompt, QString& value) {
    return askText(Kind::Password, caption, prompt, value);
}

// Marks everything shown so far as looked at, so verify() accepts error boxes read this way. Boxes
// shown after this call are still unchecked.
QStringList TestPrompts::texts() const {
    QStringList out;
    for (const auto& s : shown_) {
        s.looked = true;
        out << s.text;
    }
    return out;
}

// Compares the whole text, case included, and marks only the matches as looked at.
int TestPrompts::count(const QString& text) const {
    int n = 0;
    for (const auto& s : shown_) {
        if (s.text == text) {
            s.looked = true;
            ++n;
        }
    }
    return n;
}

QString TestPrompts::last() const {
    if (shown_.empty())
        return {};
    shown_.back().looked = true;
    return shown_.back().text;
}

namespace {

std::string listing(const std::vector<TestPrompts::Shown>& shown) {
    if (shown.empty())
        return "nothing was shown";
    std::string out = "shown, in order:";
    for (const auto& s : shown)
        out += "\n  [" + str(kindName(s.kind)) + "] \"" + str(s.text) + "\"";
    return out;
}

}  // namespace

void TestPrompts::expectShown(const QString& text, std::source_location at) const {
    // count() also marks the message as looked at, so an expected error box needs no other check.
    // Being shown more than once is accepted.
    if (count(text) == 0)
        ZUV_FAIL_AT(at) << "Expected \"" << str(text) << "\" to be shown; " << listing(shown_);
}

// The same text shown under another kind does not count, and is not marked as looked at.
void TestPrompts::expectShown(const QString& text, Kind kind, std::source_location at) const {
    bool found = false;
    for (const auto& s : shown_) {
        if (s.text == text && s.kind == kind) {
            s.looked = true;
            found = true;
        }
    }
    if (!found)
        ZUV_FAIL_AT(at) << "Expected \"" << str(text) << "\" as " << str(kindName(kind)) << "; " << listing(shown_);
}

void TestPrompts::expectNotShown(const QString& text, std::source_location at) const {
    if (count(text) != 0)
        ZUV_FAIL_AT(at) << "\"" << str(text) << "\" was shown; " << listing(shown_);
}

void TestPrompts::expectNothingShown(std::source_location at) const {
    if (!shown_.empty()) {
        // Marked before failing, so verify() does not report the same error boxes a second time.
        for (const auto& s : shown_)
            s.looked = true;
        ZUV_FAIL_AT(at) << "Expected no message; " << listing(shown_);
    }
}

// Reports each answer left in the queue at the line that queued it, then each error box that the
// test did not look at. Only Kind::ErrorBox is held to this, not Kind::Error, and
// errorsMustBeChecked_ turns that part off.
void TestPrompts::verify() const {
    for (const auto& a : answers_) {
        ZUV_FAIL_AT(a.at) << "Answer never asked for"
                          << (a.expected.isEmpty() ? std::string() : ": \"" + str(a.expected) + "\"");
    }
    if (!errorsMustBeChecked_)
        return;
    for (const auto& s : shown_) {
        if (s.kind == Kind::ErrorBox && !s.looked)
            ADD_FAILURE() << "Error box shown and never checked by the test: \"" << str(s.text) << "\"";
    }
}

// ---------------------------------------------------------------------------
// TestModalHost

void TestModalHost::once(const QString& className, Script script, std::source_location at) {
    // Each class name has its own queue, so two calls for one window serve its first and second
    // opening, in that order.
    once_[className].push_back({std::move(script), at});
}

void TestModalHost::always(const QString& className, Script script) { always_[className] = std::move(script); }

int TestModalHost::pendingScripts() const {
    int n = 0;
    for (const auto& [name, queue] : once_)
        n += static_cast<int>(queue.size());
    return n;
}

// Plays the modal loop without blocking: shows the form, runs the test's script on it and returns
// the form's result. Scripts from once() go before the one from always(). A window with neither is
// a failure, and is answered with mrCancel without being shown.
int TestModalHost::exec(Form& form) {
    const QString name = QString::fromLatin1(form.metaObject()->className());
    opened_ << name;

    Script script;
    auto queued = once_.find(name);
    if (queued != once_.end() && !queued->second.empty()) {
        // Moved out and removed from the queue before it runs, so a script that opens the same
        // class again gets the next entry and not itself.
        script = std::move(queued->second.front().script);
        queued->second.pop_front();
    } else if (auto it = always_.find(name); it != always_.end()) {
        script = it->second;
    } else {
        ADD_FAILURE() << "Unexpected modal window " << str(name) << " (\"" << str(form.caption())
                      << "\"): no script for it";
        return mrCancel;
    }

    form.beginModal(false);
    form.runShow();
    int result = mrCancel;
    // Showing the form may already have ended it; the script is then skipped.
    if (!form.modalEnded())
        result = script(form);
    // A script that leaves the form open decides the result by what it returns, and mrNone becomes
    // mrCancel. If the script ended the form itself, say by clicking a button, its return value is
    // ignored and the form's own result stands.
    if (!form.modalEnded())
        form.endModal(result == mrNone ? mrCancel : result);
    return form.modalResult();
}

void TestModalHost::verify() const {
    for (const auto& [name, queue] : once_) {
        for (const auto& p : queue)
            ZUV_FAIL_AT(p.at) << "Modal window " << str(name) << " was expected but never opened";
    }
}

// ---------------------------------------------------------------------------

TestClock::TestClock() : now_(QDate(2024, 3, 15), QTime(10, 0, 0)) {}

bool TestLauncher::start(const QString& program, const QStringList& args) {
    // A program listed as missing fails to start, but the attempt is still recorded, with ok
    // false.
    const bool ok = !missing_.contains(program);
    starts_.push_back({program, args, ok});
    return ok;
}

bool TestLauncher::openUrl(const QString& url) {
    urls_ << url;
    return true;
}

// ---------------------------------------------------------------------------

Seams::Seams()
    : oldPrompts_(setPrompts(&prompts)),
      oldModals_(setModalHost(&modals)),
      oldClock_(setClock(&clock)),
      oldLauncher_(setLauncher(&launcher)) {}

// The setters handed back the former objects on construction, so one Seams may live inside
// another. The checks run here, which makes unused answers and unopened windows fail the test
// without a call from it.
Seams::~Seams() {
    setPrompts(oldPrompts_);
    setModalHost(oldModals_);
    setClock(oldClock_);
    setLauncher(oldLauncher_);
    prompts.verify();
    modals.verify();
}

// ---------------------------------------------------------------------------

namespace {

// Focus without a focus event: in a window that is not shown Qt only
// records the window's focused control.
void focus(QWidget* w) {
    if (w->window()->focusWidget() != w)
        w->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void enter(QWidget* w) {
    // Read before setFocus(), because Qt sends no FocusIn to a control that already has the focus.
    // The event is sent by hand in that case, and when the focus did not arrive. Otherwise Qt has
    // sent one already, and a second would run the control's entry code twice.
    const bool hadFocus = QApplication::focusWidget() == w;
    w->setFocus(Qt::TabFocusReason);
    // A window that is not shown gets no focus events: send the one Tab sends.
    if (hadFocus || QApplication::focusWidget() != w) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &in);
    }
}

// Enters the control first, so its entry code runs before the first character. The control is not
// left afterwards: call leave() to run its exit code.
void type(QWidget* w, const QString& text) {
    enter(w);
    for (const QChar c : text) {
        // Qt's key codes for ASCII letters are those of the capitals: 'a' gives 0x41, Qt::Key_A. A
        // character such as 'ç' goes with key 0 and is known by its text alone.
        const int key = c.unicode() < 128 ? c.toUpper().unicode() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

void pressKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers) {
    // Uses focus() and not enter(), so several keys in a row do not send a hand-made FocusIn
    // before each one.
    focus(w);
    // Enter, Escape and Backspace carry the control character a keyboard would give, for code that
    // reads the event's text. Other keys go with an empty text.
    QString text;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        text = QStringLiteral("\r");
    else if (key == Qt::Key_Escape)
        text = QString(QChar(27));
    else if (key == Qt::Key_Backspace)
        text = QString(QChar(8));
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &release);
}

// Sends only the FocusOut event. Qt's own record of the focused control does not change and no
// other control is entered.
void leave(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

// Shows the window for real and handles events until it is the active one, for at most 100 rounds.
// If it never becomes active, the failure is recorded but the test goes on.
NaTela::NaTela(QWidget* janela) : janela_(janela) {
    janela_->show();
    janela_->raise();
    janela_->activateWindow();
    // Activation comes back from the window system as an event.
    for (int i = 0; i < 100 && QApplication::activeWindow() != janela_->window(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    EXPECT_EQ(QApplication::activeWindow(), janela_->window()) << "the window did not become the active one";
    // Handles what activation left waiting, such as the first control's focus event, before the
    // test sends keys.
    QCoreApplication::processEvents();
}

NaTela::~NaTela() {
    if (janela_) janela_->hide();
    // Handles the events of hiding now, so they do not reach the next window.
    QCoreApplication::processEvents();
}

void NaTela::tecla(int key, Qt::KeyboardModifiers modifiers) {
    // The window system sends keys to the window that has the focus.
    QWindow* alvo = QGuiApplication::focusWindow();
    // With no focused window the key goes to this one. Otherwise it may go to another window, such
    // as a dialog that the last key opened.
    if (!alvo) alvo = janela_->window()->windowHandle();
    ASSERT_NE(alvo, nullptr);
    QTest::keyClick(alvo, static_cast<Qt::Key>(key), modifiers);
    QCoreApplication::processEvents();
}

void NaTela::digita(const QString& texto) {
    for (const QChar c : texto) {
        // Looked up again for each character, because the one before may have opened or closed a
        // window.
        QWindow* alvo = QGuiApplication::focusWindow();
        if (!alvo) alvo = janela_->window()->windowHandle();
        ASSERT_NE(alvo, nullptr);
        if (c.unicode() < 128) {
            // Letters, digits, signs and the control keys ("\r" Enter and so on).
            QTest::keyClick(alvo, static_cast<char>(c.unicode()));
        } else {
            // The char form of keyClick takes ASCII only, so an accented letter is sent as an
            // unknown key with its text.
            QTest::sendKeyEvent(QTest::Press, alvo, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, alvo, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        QCoreApplication::processEvents();
    }
}

QWidget* NaTela::foco() const { return QApplication::focusWidget(); }

void NaTela::clica(QWidget* w) {
    // Moves the focus with the mouse as the reason. No press or release is sent, so the control's
    // click code does not run.
    w->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
}

// Gives the pixels the shown columns lack, or 0 when they fit. A visible scroll bar has already
// narrowed the viewport; a hidden one is added, so the columns must also fit once it appears. With
// columns of 300, a bar of 15 and a viewport of 310, the result is 5.
int colunasSemEspaco(const kit::ui::DBGrid& grid) {
    int colunas = 0;
    for (int i = 0; i < grid.model()->columnCount(); ++i)
        if (!grid.isColumnHidden(i)) colunas += grid.columnWidth(i);
    const int barra = grid.verticalScrollBar()->isVisible()
                          ? 0
                          : grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    return std::max(0, colunas + barra - grid.viewport()->width());
}

QStringList gridColumn(const kit::ui::DBGrid& grid, int column)
{
    // One entry for each row, in row order, so an index in the list is also the row number;
    // linhaCom() relies on this.
    QStringList r;
    for (int i = 0; i < grid.rowCount(); ++i) r << grid.cellText(i, column);
    return r;
}

void clicaNaLinha(kit::ui::DBGrid& grid, int linha, int coluna)
{
    // Rows count from 0. The assertion leaves only this function, so a caller that goes on must
    // check HasFatalFailure().
    ASSERT_TRUE(linha >= 0 && linha < grid.rowCount()) << "the grid has no row " << linha;
    // An item view takes its mouse events at the viewport, and visualRect() is in the viewport's
    // coordinates.
    QWidget* v = grid.viewport();
    const QPoint p = grid.visualRect(grid.model()->index(linha, coluna)).center();
    QMouseEvent press(QEvent::MouseButtonPress, p, v->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &press);
    // The last button argument is the state after the event, so a release has none pressed.
    QMouseEvent release(QEvent::MouseButtonRelease, p, v->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(v, &release);
}

void clicaDuasVezesNaLinha(kit::ui::DBGrid& grid, int linha, int coluna)
{
    // A real double click begins with a single one, which also makes the row current first.
    clicaNaLinha(grid, linha, coluna);
    if (::testing::Test::HasFatalFailure()) return;
    // Worked out again, because the first click may have scrolled the grid.
    const QPoint p = grid.visualRect(grid.model()->index(linha, coluna)).center();
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

// `valor` may hold alternatives split by '|', tried from left to right against whole cells. With
// rows "A" and "B", "B|A" gives row 1, because the order of the alternatives counts and not that
// of the rows. When none is found, the failure is recorded and -1 returned.
int linhaCom(const kit::ui::DBGrid& grid, int coluna, const QString& valor)
{
    const QStringList mostrados = gridColumn(grid, coluna);
    int linha = -1;
    for (const QString& v : valor.split('|'))
        if (linha < 0) linha = static_cast<int>(mostrados.indexOf(v));
    EXPECT_GE(linha, 0) << valor.toStdString() << " not in " << mostrados.join(", ").toStdString();
    return linha;
}

void clicaNaLinhaCom(kit::ui::DBGrid& grid, int coluna, const QString& valor)
{
    // A value that is not found arrives as row -1, which clicaNaLinha() refuses without clicking.
    clicaNaLinha(grid, linhaCom(grid, coluna, valor), coluna);
}

// Handles events once and does not check that the window became active, unlike NaTela.
void naFrente(QWidget& janela)
{
    janela.show();
    janela.activateWindow();
    QApplication::processEvents();
}

// Follows the order on screen, not the model's: with columns 0, 1, 2 and the last moved to the
// front, the titles come as 2, 0, 1. Hidden columns are left out.
QStringList titulos(const kit::ui::DBGrid& grid)
{
    QStringList r;
    const QHeaderView* h = grid.horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int c = h->logicalIndex(v);
        if (!grid.isColumnHidden(c)) r << grid.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    return r;
}

QStringList controlesMostrados(const QWidget& janela)
{
    QStringList r;
    for (const QWidget* w : janela.findChildren<QWidget*>()) {
        const QString nome = w->objectName();
        // Qt's own parts of a control (viewports, scroll bars) are not ours.
        if (nome.isEmpty() || nome.startsWith(QLatin1String("qt_")) || w->isWindow()) continue;
        // isVisibleTo() tells whether the control would show if `janela` did, so the window itself
        // need not be on screen.
        if (w->isVisibleTo(&janela)) r << nome;
    }
    return r;
}

// Checks that the complete window is the usual one plus the controls in aMais_. Call it with the
// usual controls first, since that call stores the list the later ones are compared with. If the
// usual list is A, B and the extra is C, a complete list of A, C, B loses C and must then equal A,
// B, in the same order.
void ControlesComTodos::confere(QStringList mostrados, bool completos, std::source_location at)
{
    // Adds the caller's line to each failure below, and which of the two lists was being checked.
    const ::testing::ScopedTrace trace(at.file_name(), static_cast<int>(at.line()),
                                       completos ? "with every control" : "with the usual controls");
    if (completos)
        for (const QString& nome : aMais_) EXPECT_EQ(mostrados.removeAll(nome), 1) << nome.toStdString();
    else {
        usuais_ = mostrados;
        temUsuais_ = true;
    }
    EXPECT_TRUE(temUsuais_) << "the window was not seen with the usual controls first";
    EXPECT_EQ(mostrados, usuais_);
    // For the usual list, which was just compared with itself, this is the check that counts: no
    // extra control may show there.
    for (const QString& nome : aMais_) EXPECT_FALSE(mostrados.contains(nome)) << nome.toStdString();
}

namespace {

// A caption's text as it shows: the mnemonic marks ("&Sair") take no room.
QString semMarcas(QString t)
{
    // A doubled mark stands for a real '&', so it is set aside under a character no caption uses
    // while the single ones are removed. "&Sair && Cia" becomes "Sair & Cia".
    t.replace(QLatin1String("&&"), QString(QChar(0x1)));
    t.remove(QLatin1Char('&'));
    t.replace(QChar(0x1), QLatin1Char('&'));
    return t;
}

QString nomeDe(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

}  // namespace

// Lists the visible controls whose text is wider than their room, as the control's name and the
// text; an empty list means that nothing is cut. Widths come from the fonts in use, so the result
// depends on the fonts of the machine.
QStringList cortados(QWidget* janela)
{
    QStringList r;
    for (QLabel* l : janela->findChildren<QLabel*>()) {
        // The width of a single line says nothing about a label that wraps or holds rich text.
        if (!l->isVisibleTo(janela) || l->wordWrap() || l->text().isEmpty() || Qt::mightBeRichText(l->text()))
            continue;
        const QString t = semMarcas(l->text());
        if (l->contentsRect().width() < l->fontMetrics().horizontalAdvance(t)) r << nomeDe(l) + ": " + t;
    }
    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(janela) || b->text().isEmpty()) continue;
        const QString t = semMarcas(b->text());
        // A check box or radio button needs its mark beside the text; a
        // button its frame around it.
        const bool cabe = qobject_cast<QPushButton*>(b)
                              ? b->width() >= b->fontMetrics().horizontalAdvance(t) + 8
                              : b->width() >= b->sizeHint().width();
        // Only push buttons, check boxes and radio buttons are reported; other kinds, such as tool
        // buttons, are passed over.
        if (!cabe && (qobject_cast<QPushButton*>(b) || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)))
            r << nomeDe(b) + ": " + t;
    }
    for (QLineEdit* e : janela->findChildren<QLineEdit*>()) {
        // In the other echo modes the box does not show its text as it is.
        if (!e->isVisibleTo(janela) || e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) continue;
        // The frame and the edit's own margin of 2 pixels on each side.
        const int moldura = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
        // A contents width of 100 with no text margins and a frame of 1 leaves 100 - 2 - 4 = 94
        // pixels for the text.
        const int livre =
            e->contentsRect().width() - e->textMargins().left() - e->textMargins().right() - 2 * moldura - 4;
        // A right-aligned number pads itself with blanks on the left; the
        // box shows the end of its text, so only the digits need the room.
        QString t = e->displayText();
        if (e->alignment() & Qt::AlignRight) t.remove(QRegularExpression(QStringLiteral("^ +")));
        if (livre < e->fontMetrics().horizontalAdvance(t)) r << nomeDe(e) + ": " + e->displayText();
    }
    for (kit::ui::DBGrid* g : janela->findChildren<kit::ui::DBGrid*>()) {
        if (!g->isVisibleTo(janela)) continue;
        QAbstractItemModel* m = g->model();
        // The header may have a font of its own, so titles and cells are measured apart.
        const QFontMetrics cabecalho = g->horizontalHeader()->fontMetrics();
        const QFontMetrics celula = g->fontMetrics();
        for (int c = 0; c < m->columnCount(); ++c) {
            if (g->isColumnHidden(c)) continue;
            const int largura = g->columnWidth(c);
            const QString titulo = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            // A header cell's and a cell's own margins, as the styles draw them.
            if (largura < cabecalho.horizontalAdvance(titulo) + 8) {
                r << nomeDe(g) + " coluna " + titulo;
                // A cut title is enough to report the column, so its cells are not measured.
                continue;
            }
            for (int i = 0; i < m->rowCount(); ++i) {
                const QString texto = g->cellText(i, c);
                // A column 60 pixels wide holds cell text of up to 54.
                if (largura < celula.horizontalAdvance(texto) + 6) {
                    r << nomeDe(g) + " coluna " + titulo + ": " + texto;
                    // One cut cell is enough for each column, which keeps the list short on a long
                    // grid.
                    break;
                }
            }
        }
    }
    return r;
}

// Lists the grid columns that show a database name as their title. Hidden columns and grids are
// looked at too, unlike in cortados().
QStringList titulosCrus(QWidget* janela)
{
    // A title made of upper-case letters, digits and underscores, with an
    // underscore in it, is a column's name ("VL_VEN", "DATA_LANÇAMENTO").
    static const QRegularExpression identificador(QStringLiteral("^[A-Z0-9_\\x{00C0}-\\x{00DD}]*_[A-Z0-9_\\x{00C0}-\\x{00DD}]*$"));
    QStringList r;
    for (kit::ui::DBGrid* g : janela->findChildren<kit::ui::DBGrid*>()) {
        QAbstractItemModel* m = g->model();
        for (int c = 0; c < m->columnCount(); ++c) {
            const QString titulo = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            const QString campo = g->gridModel()->fieldAt(c);
            // The field's own name as its title where the grid itself would
            // have said it in words ("DESCRI" for "DESCRIÇÃO").
            const bool nomeDoCampo = titulo == campo && kit::ui::readableTitle(campo) != campo;
            // "VL_VEN" is caught by its underscore. A title without one, such as "TOTAL", is
            // caught only when it equals the field's name and readableTitle() would have changed
            // it.
            if (identificador.match(titulo).hasMatch() || nomeDoCampo) r << nomeDe(g) + " coluna " + campo + ": " + titulo;
        }
    }
    return r;
}

// The window must be at least as wide as its bold title plus 96: a title of 200 pixels needs 296.
// The application's font is used, so this is an estimate of what the window system draws.
bool tituloInteiro(QWidget* janela)
{
    // The title bar's own font is bold; the icon, the close box and the
    // margins take about 96 pixels beside the text.
    QFont negrito = QApplication::font();
    negrito.setBold(true);
    return QFontMetrics(negrito).horizontalAdvance(janela->windowTitle()) + 96 <= janela->width();
}

}  // namespace kit::ui::test
