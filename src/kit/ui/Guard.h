// Every handler the program runs goes through one guard: a failure inside it
// abandons the handler and shows its message in the application's error box,
// and the program carries on.
//
// Handlers stop early by throwing Abort after showing their own message box
// (a refused validation): the guard swallows it without a second box.
#pragma once

#include <QAbstractButton>
#include <QByteArray>
#include <QString>
#include <QAction>
#include <QLineEdit>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace kit::ui {

// Stops the running handler silently.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Abort"; }
};

// A business rule refused the operation: the guard shows the text as it
// is, in a plain message box, with no error decoration.
class Refusal : public std::exception {
public:
    explicit Refusal(QString text) : text_(std::move(text)), utf8_(text_.toUtf8()) {}
    const QString& text() const { return text_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString text_;
    QByteArray utf8_;
};

// The context an operation that is unwinding wants in front of the
// server's message ("Houve erro na gravação!"). Set by data::Operacao when
// it rolls back; the guard shows "<context>\n<message>" once and clears it.
void setErrorContext(const QString& context);

// Runs `handler`; a kit::db::Error, kit::db::DatasetError, std::exception or
// anything else thrown out of it is shown with prompts().errorBox and the
// handler is abandoned. A DatasetError that names a field puts the focus in
// the data-aware control bound to that field in `context`'s window, and
// names the field as that control's caption (shownCaption) says; a field
// no control shows keeps the name the refusal gave it.
// Returns true when the handler ran to its end.
bool guard(const std::function<void()>& handler, QWidget* context = nullptr);

// The message the error box shows for the exception being handled.
QString errorMessage(std::exception_ptr error);

namespace detail {

template <class R, class H>
void invokeHandler(R* receiver, H& handler) {
    if constexpr (std::is_member_function_pointer_v<H>)
        (receiver->*handler)();
    else
        handler();
}

template <class R>
QWidget* contextOf(R* receiver) {
    if constexpr (std::is_base_of_v<QWidget, R>)
        return receiver;
    else
        return nullptr;
}

// Runs a handler when a widget loses the focus to another control (the
// "exit" of a field). Losing the focus to another application or to a
// pop-up is no exit.
class ExitFilter : public QObject {
public:
    ExitFilter(QWidget* watched, std::function<void()> onExit);
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::function<void()> onExit_;
};

// Tells a control that the window handles its exit itself (numeric fields
// then leave what was typed as it is).
void markExitHandled(QWidget* w);

}  // namespace detail

// Connects a button's click to a handler of `receiver` through the guard:
//   onClick(bt_grava, this, &TF_Grupos::bt_gravaClick);
//   onClick(bt_grava, this, [this] { ... });
template <class R, class H>
QMetaObject::Connection onClick(QAbstractButton* button, R* receiver, H handler) {
    return QObject::connect(button, &QAbstractButton::clicked, receiver, [receiver, handler]() mutable {
        guard([&] { detail::invokeHandler(receiver, handler); }, detail::contextOf(receiver));
    });
}

// Same for a menu entry.
template <class R, class H>
QMetaObject::Connection onClick(QAction* action, R* receiver, H handler) {
    return QObject::connect(action, &QAction::triggered, receiver, [receiver, handler]() mutable {
        guard([&] { detail::invokeHandler(receiver, handler); }, detail::contextOf(receiver));
    });
}

// Runs the handler when the focus leaves `field` for another control.
template <class R, class H>
void onExit(QWidget* field, R* receiver, H handler) {
    detail::markExitHandled(field);
    new detail::ExitFilter(field, [receiver, handler]() mutable {
        guard([&] { detail::invokeHandler(receiver, handler); }, detail::contextOf(receiver));
    });
}

// Runs the handler on every change of the text, typed or set by code.
template <class R, class H>
QMetaObject::Connection onChange(QLineEdit* edit, R* receiver, H handler) {
    return QObject::connect(edit, &QLineEdit::textChanged, receiver, [receiver, handler]() mutable {
        guard([&] { detail::invokeHandler(receiver, handler); }, detail::contextOf(receiver));
    });
}

template <class R, class H>
QMetaObject::Connection onTimeout(QTimer* timer, R* receiver, H handler) {
    return QObject::connect(timer, &QTimer::timeout, receiver, [receiver, handler]() mutable {
        guard([&] { detail::invokeHandler(receiver, handler); }, detail::contextOf(receiver));
    });
}

}  // namespace kit::ui
