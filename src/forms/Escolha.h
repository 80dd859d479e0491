// A box of exclusive options, one under the other, as the windows that
// choose a kind, an order or a printout build it: each option a named radio
// button kept in the window's member, one of them chosen at opening.
#pragma once

#include <QString>

#include <initializer_list>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace escolha {

struct Opcao {
    QRadioButton*& botao;   // the window's member
    const char* nome;       // its object name
    QString texto;
};

// The box in `pai`, titled `titulo` (no title when empty), with `lista` in
// order and the option at `marcada` chosen.
QGroupBox* grupo(QWidget* pai, const QString& titulo, std::initializer_list<Opcao> lista, int marcada);

}  // namespace escolha
