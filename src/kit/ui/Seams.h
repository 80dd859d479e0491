// The seams between the windows and the world outside them: message boxes
// and questions, modal windows, the clock and external programs.
//
// Each seam is an interface with one program implementation, installed by
// default. Tests install their own (tests/support/TestUi.h) so that a window
// can be driven without a screen, a person or a wall clock.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

class QMessageBox;
class QWidget;

namespace kit::ui {

class Form;

// Results of a modal window, with the values of the class library the
// windows were designed on (handlers compare against them).
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

// ---------------------------------------------------------------------------
// Prompts: every message box, question and input box a window shows.

class Prompts {
public:
    virtual ~Prompts() = default;

    // Plain message with the application's title and a single OK.
    virtual void message(const QString& text) = 0;
    // Boxes with an icon and a caption of their own.
    virtual void information(const QString& text, const QString& caption = {}) = 0;
    virtual void warning(const QString& text, const QString& caption = {}) = 0;
    virtual void error(const QString& text, const QString& caption = {}) = 0;
    // Yes/No question with the confirmation icon; true on Yes.
    virtual bool confirm(const QString& text, const QString& caption = {}) = 0;
    // OK/Cancel question with the confirmation icon; true on OK.
    virtual bool confirmOkCancel(const QString& text, const QString& caption = {}) = 0;
    // Input box: `value` holds the starting text and, on OK, the typed one.
    // False when cancelled (value left unchanged).
    virtual bool inputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
    // Same with the typed characters masked.
    virtual bool passwordQuery(const QString& caption, const QString& prompt, QString& value) = 0;
    // The application's standard error box: what a failed handler shows.
    virtual void errorBox(const QString& text) = 0;
};

// ---------------------------------------------------------------------------
// Modal host: every modal show of a Form goes through it.

class ModalHost {
public:
    virtual ~ModalHost() = default;
    // Shows the form modally and returns its modal result. The host runs the
    // form's show handler before the user (or a test) acts and its close
    // handler when it closes.
    virtual int exec(Form& form) = 0;
};

// ---------------------------------------------------------------------------
// Clock

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    virtual QDate today() const { return now().date(); }
};

// ---------------------------------------------------------------------------
// Launcher: external programs and URLs (calculator, backup, mail).

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts a program detached from this one; false when it could not start.
    virtual bool start(const QString& program, const QStringList& args = {}) = 0;
    // Opens a URL with the desktop's handler ("mailto:...").
    virtual bool openUrl(const QString& url) = 0;
};

// ---------------------------------------------------------------------------
// Installed seams. Each setter takes the new implementation (not owned) and
// returns the one it replaces; nullptr puts back the program's own.

Prompts& prompts();
Prompts* setPrompts(Prompts* p);
ModalHost& modalHost();
ModalHost* setModalHost(ModalHost* h);
// (Not named clock(): that would clash with ::clock() under a using-directive.)
Clock& clockSeam();
Clock* setClock(Clock* c);
Launcher& launcher();
Launcher* setLauncher(Launcher* l);

inline QDate today() { return clockSeam().today(); }
inline QDateTime now() { return clockSeam().now(); }

// Lets pending window events run during a long handler (repaint a gauge,
// show a label); the handler goes on afterwards.
void processMessages();

// ---------------------------------------------------------------------------
// Program implementations.

class AppPrompts : public Prompts {
public:
    void message(const QString& text) override;
    void information(const QString& text, const QString& caption = {}) override;
    void warning(const QString& text, const QString& caption = {}) override;
    void error(const QString& text, const QString& caption = {}) override;
    bool confirm(const QString& text, const QString& caption = {}) override;
    bool confirmOkCancel(const QString& text, const QString& caption = {}) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
    bool passwordQuery(const QString& caption, const QString& prompt, QString& value) override;
    void errorBox(const QString& text) override;

    enum class Buttons { Ok, YesNo, OkCancel };
    enum class Icon { None, Information, Warning, Error, Question };
    // The box as it is shown, with Portuguese button texts; exposed so that
    // its buttons can be checked without showing it.
    static std::unique_ptr<QMessageBox> makeBox(const QString& text, const QString& caption, Icon icon, Buttons buttons);
};

class AppModalHost : public ModalHost {
public:
    int exec(Form& form) override;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class AppLauncher : public Launcher {
public:
    bool start(const QString& program, const QStringList& args = {}) override;
    bool openUrl(const QString& url) override;
};

}  // namespace kit::ui
