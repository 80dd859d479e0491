// A control created with its object name: windows name every control as
// their handlers and tests refer to it.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <utility>

namespace kit::ui {

// named<QPushButton>("bt_grava", parent, "&Grava") is
// new QPushButton("&Grava", parent) named "bt_grava" (no name when empty).
template <class W, class... Args>
W* named(const QString& name, QWidget* parent, Args&&... args)
{
    auto* w = new W(std::forward<Args>(args)..., parent);
    if (!name.isEmpty()) w->setObjectName(name);
    return w;
}

// A line edit named `name` that takes no more than `maxLength` characters
// (the size of the column it is typed for).
inline QLineEdit* namedText(const QString& name, QWidget* parent, int maxLength)
{
    auto* e = named<QLineEdit>(name, parent);
    e->setMaxLength(maxLength);
    return e;
}

}  // namespace kit::ui
