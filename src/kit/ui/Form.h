// The base of every window of the system.
//
// A Form is created on demand by its opener (with the opener as owner),
// shown modally through the modal host seam and released when it closes.
// Its behaviour lives in handlers that the window overrides or connects:
// FormCreate (once, before the first show), FormShow (each time it is shown),
// FormClose (each time it closes, whatever closed it) and FormKeyDown (keys
// seen before the focused control when key preview is on).
#pragma once

#include "kit/ui/Seams.h"

#include <QDialog>

class QKeyEvent;

namespace kit::ui {

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* owner = nullptr);
    ~Form() override;

    QWidget* owner() const { return parentWidget(); }

    void setCaption(const QString& caption) { setWindowTitle(caption); }
    QString caption() const { return windowTitle(); }

    // Shows the window modally through the modal host and returns its
    // modal result. Any direct exec() goes the same way.
    int showModal();
    int exec() override { return showModal(); }

    int modalResult() const { return modalResult_; }
    // A result other than mrNone closes a modal window with that result.
    void setModalResult(int result);
    // Closes the window: a modal window ends with mrCancel unless a result
    // was set. Runs FormClose.
    bool close();

    // Key preview: the window sees keys before the focused control
    // (FormKeyDown), and may move the focus on Enter, Down and Up.
    enum class KeyMoves {
        None,            // no moves
        Enter,           // Enter moves to the next control
        EnterDownUp,     // Enter and Down to the next control, Up to the previous
    };
    void setKeyPreview(bool on);
    bool keyPreview() const { return keyPreview_; }
    // Turns key preview on unless `moves` is None.
    void setKeyPreviewMoves(KeyMoves moves);
    KeyMoves keyPreviewMoves() const { return moves_; }

    // Placement.
    void centerOnScreen();
    void placeAt(int left, int top);
    // Keeps the window, title bar and borders included, inside the screen's
    // work area: moved in and, if it is larger, shortened, its content
    // then scrolling. Runs by itself each time the window is shown.
    void keepInsideScreen();
    // Widens the window so that its title shows whole in the title bar,
    // beside the icon and the close box. Runs by itself each time the
    // window is shown, before it is kept inside the screen.
    void fitTitle();

    // Escape closes the window as its close box does (search dialogs).
    void setEscapeCloses(bool on) { escapeCloses_ = on; }
    bool escapeCloses() const { return escapeCloses_; }

    // --- Used by the modal hosts -------------------------------------------
    // Starts a modal session; `realLoop` when the window is really shown and
    // runs its own event loop.
    void beginModal(bool realLoop);
    // Runs FormCreate once and then FormShow, each under the handler guard.
    void runShow();
    // Ends the modal session with `result`: runs FormClose (once) and, in a
    // real loop, leaves it. Later calls only set the result.
    void endModal(int result);
    bool inModal() const { return session_ == Session::Running; }
    bool modalEnded() const { return session_ == Session::Ended; }
    // Runs FormCreate if it has not run yet.
    void ensureCreated();

protected:
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormClose() {}
    // Called before the focused control gets the key, when key preview is
    // on. Accepting the event (e->accept()) consumes the key; it arrives
    // ignored.
    virtual void FormKeyDown(QKeyEvent* e) { (void)e; }

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    enum class Session { None, Running, Ended };
    bool previewKey(QWidget* target, QKeyEvent* e);
    bool moveFocus(bool next);
    void runClose();

    int modalResult_ = mrNone;
    Session session_ = Session::None;
    bool realLoop_ = false;
    bool created_ = false;
    bool inShowEvent_ = false;
    bool keyPreview_ = false;
    bool filterInstalled_ = false;
    KeyMoves moves_ = KeyMoves::None;
    bool escapeCloses_ = false;
};

// Creates a window of class F with `owner`, keeps it in its global instance
// while it is open (that is how its dialogs and printouts reach it), shows it
// modally and releases it. Returns the modal result. The global instance is
// back to what it was (normally null) once the window is gone.
template <class F, class... Args>
int runModal(QWidget* owner, F*& globalInstance, Args&&... args) {
    F* previous = globalInstance;
    F* form = new F(owner, std::forward<Args>(args)...);
    globalInstance = form;
    struct Release {
        F*& slot;
        F* previous;
        F* form;
        ~Release() {
            slot = previous;
            delete form;
        }
    } release{globalInstance, previous, form};
    form->ensureCreated();
    return form->showModal();
}

}  // namespace kit::ui
