/*
 * Routes message boxes, modal windows, the clock and the launching of programs through four
 * replaceable objects. Each accessor returns the installed object or, when its slot is null, the
 * application's own, so callers never handle a missing one. The application's prompts build each
 * message box in makeBox() and run it in runBox(), which reduces the answer to a standard button;
 * text questions go through askText(). The modal host brackets a Form's event loop with the start
 * and end of its modal session.
 */
#include "kit/ui/Seams.h"

#include "kit/ui/Form.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

namespace kit::ui {

namespace {

// Function-local statics are built on first use and last until the program exits, so the
// references handed out stay valid.
AppPrompts& appPrompts() { static AppPrompts p; return p; }
AppModalHost& appModalHost() { static AppModalHost h; return h; }
SystemClock& systemClock() { static SystemClock c; return c; }
AppLauncher& appLauncher() { static AppLauncher l; return l; }

// Null means the application's own object. The slots do not own what they point to: whoever
// installs an object keeps it alive until it is swapped out.
Prompts* g_prompts = nullptr;
ModalHost* g_modalHost = nullptr;
Clock* g_clock = nullptr;
Launcher* g_launcher = nullptr;

template <class T>
T* swapSeam(T*& slot, T* next) {
    // The old pointer goes back to the caller, who can reinstall it later. The first setClock(&c)
    // returns null, and setClock(nullptr) then brings the system clock back.
    T* previous = slot;
    slot = next;
    return previous;
}

QString applicationTitle() {
    QString t = QGuiApplication::applicationDisplayName();
    return t.isEmpty() ? QGuiApplication::applicationName() : t;
}

QString orDefault(const QString& caption, const QString& fallback) {
    return caption.isEmpty() ? fallback : caption;
}

int runBox(const QString& text, const QString& caption, AppPrompts::Icon icon, AppPrompts::Buttons buttons) {
    auto box = AppPrompts::makeBox(text, caption, icon, buttons);
    box->exec();
    auto* clicked = box->clickedButton();
    // With no button clicked the result is NoButton, which both confirm functions read as a
    // refusal.
    return clicked ? box->standardButton(clicked) : QMessageBox::NoButton;
}

bool askText(const QString& caption, const QString& prompt, QString& value, bool masked) {
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(caption);
    dlg.setLabelText(prompt);
    // `value` is also the text first offered; it is written only after OK, so a cancelled dialog
    // leaves the caller's string as it was.
    dlg.setTextValue(value);
    dlg.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    dlg.setOkButtonText(QStringLiteral("OK"));
    dlg.setCancelButtonText(QStringLiteral("Cancelar"));
    if (dlg.exec() != QDialog::Accepted)
        return false;
    value = dlg.textValue();
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------

Prompts& prompts() { return g_prompts ? *g_prompts : appPrompts(); }
Prompts* setPrompts(Prompts* p) { return swapSeam(g_prompts, p); }
ModalHost& modalHost() { return g_modalHost ? *g_modalHost : appModalHost(); }
ModalHost* setModalHost(ModalHost* h) { return swapSeam(g_modalHost, h); }
Clock& clockSeam() { return g_clock ? *g_clock : systemClock(); }
Clock* setClock(Clock* c) { return swapSeam(g_clock, c); }
Launcher& launcher() { return g_launcher ? *g_launcher : appLauncher(); }
Launcher* setLauncher(Launcher* l) { return swapSeam(g_launcher, l); }

// Runs the pending events, user input included, so other handlers may run before this returns. A
// caller in the middle of an operation must allow for its window being clicked or closed
// meanwhile.
void processMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// ---------------------------------------------------------------------------
// AppPrompts

std::unique_ptr<QMessageBox> AppPrompts::makeBox(const QString& text, const QString& caption, Icon icon, Buttons buttons) {
    auto box = std::make_unique<QMessageBox>(QApplication::activeWindow());
    box->setWindowTitle(caption.isEmpty() ? applicationTitle() : caption);
    box->setText(text);
    switch (icon) {
    case Icon::None: box->setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box->setIcon(QMessageBox::Information); break;
    case Icon::Warning: box->setIcon(QMessageBox::Warning); break;
    case Icon::Error: box->setIcon(QMessageBox::Critical); break;
    case Icon::Question: box->setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case Buttons::Ok:
        // The standard buttons have to be set before button() can find them to change their text.
        box->setStandardButtons(QMessageBox::Ok);
        box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        box->setEscapeButton(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->button(QMessageBox::Yes)->setText(QStringLiteral("&Sim"));
        box->button(QMessageBox::No)->setText(QStringLiteral("&Não"));
        box->setDefaultButton(QMessageBox::Yes);
        // Escape and the box's close button count as No, while Enter starts on Yes.
        box->setEscapeButton(QMessageBox::No);
        break;
    case Buttons::OkCancel:
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        box->button(QMessageBox::Cancel)->setText(QStringLiteral("Cancelar"));
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // A box as narrow as a short text would cut its title in the title bar
    // ("ZU… O"): it is made at least as wide as the title needs, with room
    // for the title bar's icon and buttons (the window manager's font may
    // be bold).
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        QFont negrito = box->font();
        negrito.setBold(true);
        // Measured in bold, the wider case. A title 200 pixels wide asks for 340.
        const int largura = QFontMetrics(negrito).horizontalAdvance(box->windowTitle()) + 140;
        // The spacer has no height and spans all columns in a new last row, so it only imposes a
        // minimum width. The width goes through the grid because QMessageBox sizes itself from its
        // layout.
        grid->addItem(new QSpacerItem(largura, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    return box;
}

// The empty caption makes makeBox() use the application's title.
void AppPrompts::message(const QString& text) { runBox(text, {}, Icon::None, Buttons::Ok); }

void AppPrompts::information(const QString& text, const QString& caption) {
    runBox(text, orDefault(caption, QStringLiteral("Informação")), Icon::Information, Buttons::Ok);
}

void AppPrompts::warning(const QString& text, const QString& caption) {
    runBox(text, orDefault(caption, QStringLiteral("Aviso")), Icon::Warning, Buttons::Ok);
}

void AppPrompts::error(const QString& text, const QString& caption) {
    runBox(text, orDefault(caption, QStringLiteral("Erro")), Icon::Error, Buttons::Ok);
}

bool AppPrompts::confirm(const QString& text, const QString& caption) {
    // True only for Yes: Escape, closing the box and No all give false.
    return runBox(text, orDefault(caption, QStringLiteral("Confirmação")), Icon::Question, Buttons::YesNo) == QMessageBox::Yes;
}

bool AppPrompts::confirmOkCancel(const QString& text, const QString& caption) {
    return runBox(text, orDefault(caption, QStringLiteral("Confirmação")), Icon::Question, Buttons::OkCancel) == QMessageBox::Ok;
}

bool AppPrompts::inputQuery(const QString& caption, const QString& prompt, QString& value) {
    return askText(caption, prompt, value, false);
}

bool AppPrompts::passwordQuery(const QString& caption, const QString& prompt, QString& value) {
    return askText(caption, prompt, value, true);
}

// Unlike error(), the box carries the application's title instead of "Erro". The handler guard
// shows its failures here.
void AppPrompts::errorBox(const QString& text) { runBox(text, {}, Icon::Error, Buttons::Ok); }

// ---------------------------------------------------------------------------

int AppModalHost::exec(Form& form) {
    form.beginModal(true);
    // Named with its class because Form::exec() goes to showModal(), which leads back to this host
    // and would recurse.
    form.QDialog::exec();
    // A window hidden by other means than its own close still ends its
    // modal session, with the close-box result.
    if (!form.modalEnded())
        form.endModal(mrCancel);
    // The answer is the form's own result; the value QDialog::exec() returns is not used.
    return form.modalResult();
}

bool AppLauncher::start(const QString& program, const QStringList& args) {
    // The program runs on its own and outlives this one. The result tells only whether it started,
    // not how it ended.
    return QProcess::startDetached(program, args);
}

bool AppLauncher::openUrl(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

}  // namespace kit::ui
