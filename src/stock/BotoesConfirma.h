// The closing row of the stock windows whose work one button does:
// "Confirma" (BitBtn1) and "Sair" (BitBtn2) at the right, after what the
// window puts at its left.
#pragma once

#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"

#include <QBoxLayout>
#include <QPushButton>

namespace estoque {

// Makes the window's BitBtn1 and BitBtn2, adds the row (with `aEsquerda`,
// when given, at its left) to `root` and wires the buttons to the window's
// BitBtn1Click and BitBtn2Click.
template <class Janela>
void montaConfirmaSair(Janela* janela, QBoxLayout* root, QWidget* aEsquerda = nullptr)
{
    auto* botoes = new QHBoxLayout;
    if (aEsquerda) botoes->addWidget(aEsquerda);
    botoes->addStretch();
    janela->BitBtn1 = kit::ui::named<QPushButton>("BitBtn1", janela, "Confirma");
    janela->BitBtn2 = kit::ui::named<QPushButton>("BitBtn2", janela, "Sair");
    botoes->addWidget(janela->BitBtn1);
    botoes->addWidget(janela->BitBtn2);
    root->addLayout(botoes);
    kit::ui::onClick(janela->BitBtn1, janela, &Janela::BitBtn1Click);
    kit::ui::onClick(janela->BitBtn2, janela, &Janela::BitBtn2Click);
}

}  // namespace estoque
