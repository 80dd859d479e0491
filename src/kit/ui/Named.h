// A control created with its object name: windows name every control as
// their handlers and tests refer to it.
#pragma once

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

}  // namespace kit::ui
