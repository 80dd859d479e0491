// The program's look: Qt's own style, with the pictures it draws again
// and again for nothing kept instead.
#pragma once

namespace kit::ui {

// Makes the program's style the application's, over the style Qt chose
// for the desktop. Called once the application object exists: before it,
// Qt cannot tell which style the desktop asks for.
void instalaEstilo();

}  // namespace kit::ui
