// "Estoque de Chapas" with a Code 39 barcode of each slab's number (2:1,
// no check character, the number under the bars): two lines per slab and
// the totals. A4 portrait.
#pragma once

#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"
#include "stock/ListaDeChapas.h"

#include <QString>

class TF_Relchapacb : public estoque::ImpressoDeChapas {
public:
    // `origem`: what the query window lists, handed down when it opens the list.
    TF_Relchapacb(QWidget* owner, estoque::ChapasDoProduto origem);

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);

    double totalCusto = 0;   // area x cost, whatever the window asks to show
    // The currency mark of the last slab printed ("US$" before the first).
    QString moeda;
};

extern TF_Relchapacb* F_Relchapacb;
