// The program speaks Brazilian Portuguese everywhere, Qt's own dialogs and
// menus included: the standard file dialog, button boxes and the context
// menu of every text field come from Qt's translation of itself, and the
// dates and numbers that Qt widgets show follow the pt_BR locale.
#pragma once

class QApplication;

namespace kit::ui {

// Sets the pt_BR locale as the default and loads Qt's Portuguese (Brazil)
// translation into `app`. Returns whether the translation was found (the
// locale is set either way); the program still runs without it, in English.
bool instalaPortugues(QApplication& app);

}  // namespace kit::ui
