#include "kit/ui/Form.h"

#include "kit/ui/Guard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace kit::ui {

namespace {

bool insideMultiLineText(QWidget* w, QWidget* top) {
    for (; w && w != top; w = w->parentWidget()) {
        if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))
            return true;
    }
    return false;
}

bool insideItemView(QWidget* w, QWidget* top) {
    for (; w && w != top; w = w->parentWidget()) {
        if (qobject_cast<QAbstractItemView*>(w))
            return true;
    }
    return false;
}

bool isPushButton(QWidget* w) { return qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w); }

}  // namespace

Form::Form(QWidget* owner) : QDialog(owner) {
    // Windows have a title bar with a close box and no "what's this" button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

Form::~Form() {
    if (filterInstalled_ && qApp)
        qApp->removeEventFilter(this);
}

int Form::showModal() { return modalHost().exec(*this); }

void Form::setModalResult(int result) {
    if (session_ == Session::Running && result != mrNone)
        endModal(result);
    else
        modalResult_ = result;
}

bool Form::close() {
    if (session_ == Session::Running) {
        endModal(modalResult_ != mrNone ? modalResult_ : mrCancel);
        return true;
    }
    return QWidget::close();
}

void Form::setKeyPreview(bool on) {
    keyPreview_ = on;
    if (on && !filterInstalled_ && qApp) {
        // Keys go to the focused control first; an application-wide filter
        // is the one place that sees them before it does.
        qApp->installEventFilter(this);
        filterInstalled_ = true;
    }
}

void Form::setKeyPreviewMoves(KeyMoves moves) {
    moves_ = moves;
    if (moves != KeyMoves::None)
        setKeyPreview(true);
}

void Form::centerOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = frameGeometry().size().isValid() ? frameGeometry().size() : sizeHint();
    move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void Form::placeAt(int left, int top) { move(left, top); }

// ---------------------------------------------------------------------------
// Modal session

void Form::beginModal(bool realLoop) {
    modalResult_ = mrNone;
    session_ = Session::Running;
    realLoop_ = realLoop;
}

void Form::ensureCreated() {
    if (created_)
        return;
    created_ = true;
    guard([this] { FormCreate(); }, this);
}

void Form::runShow() {
    ensureCreated();
    guard([this] { FormShow(); }, this);
}

void Form::runClose() { guard([this] { FormClose(); }, this); }

void Form::endModal(int result) {
    modalResult_ = result;
    if (session_ != Session::Running)
        return;
    session_ = Session::Ended;
    runClose();
    if (realLoop_) {
        if (inShowEvent_) {
            // Closed from its own show handler: the dialog's event loop has
            // not started yet, so leave it as soon as it does.
            QPointer<Form> self(this);
            QTimer::singleShot(0, this, [self, result] {
                if (self)
                    self->QDialog::done(result);
            });
        } else {
            QDialog::done(result);
        }
    }
}

// ---------------------------------------------------------------------------
// Events

void Form::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    inShowEvent_ = true;
    runShow();
    inShowEvent_ = false;
}

void Form::closeEvent(QCloseEvent* e) {
    if (session_ == Session::Running) {
        endModal(modalResult_ != mrNone ? modalResult_ : mrCancel);
    } else if (session_ == Session::None && isVisible()) {
        // A window shown without a modal session (the main window).
        runClose();
    }
    e->accept();
}

void Form::done(int r) {
    // Dialog machinery (button boxes, accept/reject) ends the session the
    // same way as the window's own code.
    if (session_ == Session::Running)
        endModal(r);
    else
        QDialog::done(r);
}

void Form::reject() {
    // A cancel from the dialog machinery closes like the close box. (Escape
    // never gets here: keyPressEvent keeps it.)
    if (session_ == Session::Running)
        endModal(mrCancel);
    else
        QDialog::reject();
}

void Form::keyPressEvent(QKeyEvent* e) {
    // Escape does not close a window by itself; windows that want it say so
    // in their key handler.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool Form::eventFilter(QObject* watched, QEvent* e) {
    if (keyPreview_ && e->type() == QEvent::KeyPress && watched->isWidgetType()) {
        // A key goes first to the focused control and, while nobody takes
        // it, on up through its parents as the same event: preview it only
        // on its first stop.
        auto* target = static_cast<QWidget*>(watched);
        QWidget* focused = focusWidget();
        if (target->window() == this && target == (focused ? focused : this)) {
            if (previewKey(target, static_cast<QKeyEvent*>(e)))
                return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

bool Form::previewKey(QWidget* target, QKeyEvent* e) {
    e->ignore();
    bool consumed = false;
    guard([&] {
        FormKeyDown(e);
        consumed = e->isAccepted();
    }, this);
    e->accept();
    if (consumed)
        return true;
    if (moves_ == KeyMoves::None || insideMultiLineText(target, this))
        return false;
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))
        return false;

    const int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A focused button takes Enter as a click.
        if (isPushButton(target))
            return false;
        return moveFocus(true);
    }
    if (moves_ == KeyMoves::EnterDownUp && (key == Qt::Key_Down || key == Qt::Key_Up)) {
        // In a grid the arrows move between rows.
        if (insideItemView(target, this))
            return false;
        return moveFocus(key == Qt::Key_Down);
    }
    return false;
}

bool Form::moveFocus(bool next) { return focusNextPrevChild(next); }

}  // namespace kit::ui
