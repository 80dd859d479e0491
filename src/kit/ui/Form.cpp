#include "kit/ui/Form.h"

#include "kit/ui/Guard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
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

namespace {

// The title bar and borders the window manager puts around the window.
// Before the window was first mapped its own are not known yet: those of
// its owner's window (or of any framed window) are the best guess.
QMargins frameOf(QWidget* w) {
    auto known = [](QWidget* x) {
        return x && x->windowHandle() && x->isVisible() ? x->windowHandle()->frameMargins() : QMargins();
    };
    QMargins m = known(w);
    if (!m.isNull())
        return m;
    if (QWidget* p = w->parentWidget())
        m = known(p->window());
    if (!m.isNull())
        return m;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        m = known(top);
        if (!m.isNull())
            return m;
    }
    return {};
}

}  // namespace

void Form::keepInsideScreen() {
    if (!isWindow() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameOf(this);
    const QSize room(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
    if (room.width() <= 0 || room.height() <= 0)
        return;

    if (width() > room.width() || height() > room.height()) {
        const QSize wanted(std::min(width(), room.width()), std::min(height(), room.height()));
        QLayout* content = layout();
        const QSize least = content ? content->totalMinimumSize() : QSize();
        if (content && (least.width() > wanted.width() || least.height() > wanted.height()) &&
            !findChild<QScrollArea*>(QStringLiteral("_rolagemDaJanela"), Qt::FindDirectChildrenOnly)) {
            // The content cannot be squeezed that far: it moves into a
            // scroll area as it is, and scrolls within the shortened window.
            // Moving takes the focus away from the control the show handler
            // gave it to: it goes back there.
            QPointer<QWidget> focused = focusWidget();
            if (!focused) {
                // None given yet: the one the window would start on, the
                // first in its tab order, before the move reorders it.
                for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
                    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
                        focused = w;
                        break;
                    }
                }
            }
            auto* inner = new QWidget;
            inner->setObjectName(QStringLiteral("_conteudoDaJanela"));
            inner->setLayout(content);   // takes the layout and its widgets
            auto* scroll = new QScrollArea(this);
            scroll->setObjectName(QStringLiteral("_rolagemDaJanela"));
            scroll->setFrameShape(QFrame::NoFrame);
            // The scroll area only holds the content: the focus goes to
            // the window's first field, never to the area itself.
            scroll->setFocusPolicy(Qt::NoFocus);
            scroll->setWidgetResizable(true);
            scroll->setWidget(inner);
            auto* outer = new QVBoxLayout(this);
            outer->setContentsMargins(0, 0, 0, 0);
            outer->addWidget(scroll);
            // Shown now, not later by the layout, so that the focus given
            // back lands on a shown control.
            if (isVisible())
                scroll->show();
            if (focused)
                focused->setFocus();
        }
        setMinimumSize(std::min(minimumWidth(), wanted.width()), std::min(minimumHeight(), wanted.height()));
        resize(wanted);
    }

    // Left and top edges of the frame inside the work area, then the right
    // and bottom ones as far as the size allows.
    int x = pos().x(), y = pos().y();   // the frame's top left corner
    const int fullW = width() + frame.left() + frame.right();
    const int fullH = height() + frame.top() + frame.bottom();
    x = std::max(area.left(), std::min(x, area.left() + area.width() - fullW));
    y = std::max(area.top(), std::min(y, area.top() + area.height() - fullH));
    if (QPoint(x, y) != pos())
        move(x, y);
}

void Form::fitTitle() {
    if (!isWindow() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    // Title bars draw their text in the bold system font; the icon, the
    // close box and the margins take about 96 pixels beside it.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int needed = QFontMetrics(bold).horizontalAdvance(windowTitle()) + 96;
    if (width() < needed)
        resize(std::min(needed, maximumWidth()), height());
}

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
    fitTitle();
    keepInsideScreen();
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
    // in their key handler or with setEscapeCloses.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        if (escapeCloses_ && e->modifiers() == Qt::NoModifier)
            close();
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
