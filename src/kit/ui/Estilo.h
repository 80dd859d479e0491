// The program's look: Qt's own style, with the pictures it draws again
// and again for nothing kept instead.
#pragma once

#include <QPixmap>

#include <functional>

class QPainter;

namespace kit::ui {

// A picture to keep and draw again: `size` at the device's pixel `ratio`,
// transparent where `paint` draws nothing, so that laid over the widget it
// shows what painting there directly would.
QPixmap keptPicture(QSize size, qreal ratio, const std::function<void(QPainter&)>& paint);

// Makes the program's style the application's, over the style Qt chose
// for the desktop. Called once the application object exists: before it,
// Qt cannot tell which style the desktop asks for.
void instalaEstilo();

}  // namespace kit::ui
