// Windows by class name. Each subsystem folder registers the windows that
// others open (its registraJanelas(), called at program start and by the
// tests' start); a caller in a folder that may not include the window's
// header, such as the openers table of the main window, opens it here by its
// class name ("TF_Clientes"). A name nobody registered opens nothing.
#pragma once

#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace data {

// Opens the window with `owner` as its owner, modally, and releases it.
using AbreJanela = std::function<void(QWidget* owner)>;

// Registers (or replaces) what opens the class `classe`.
void registraJanela(const QString& classe, AbreJanela abre);
// Opens `classe`; false when no window of that name is registered.
bool abreJanela(const QString& classe, QWidget* owner);
bool janelaRegistrada(const QString& classe);
// The registered names, sorted.
QStringList janelasRegistradas();

// The common case: window F kept in its global instance while it is open.
template <class F>
void registraModal(const QString& classe, F*& instancia)
{
    registraJanela(classe, [&instancia](QWidget* owner) { kit::ui::runModal<F>(owner, instancia); });
}

}  // namespace data
