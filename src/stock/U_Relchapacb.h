// "Estoque de Chapas" with a Code 39 barcode of each slab's number (2:1,
// no check character, the number under the bars): two lines per slab and
// the totals. A4 portrait.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"
#include "stock/ListaDeChapas.h"

#include <QObject>

class TF_Relchapacb : public QObject {
public:
    // `origem`: what the query window lists, handed down when it opens the list.
    TF_Relchapacb(QWidget* owner, estoque::ChapasDoProduto origem);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);

    int nChapas = 0;
    double totalM2 = 0;
    double totalCusto = 0;   // area x cost, whatever the window asks to show
    double totalValor = 0;
    // The currency mark of the last slab printed ("US$" before the first).
    QString moeda;

    void QuickRep1AfterPrint();

private:
    // What the list prints of the slabs the query window lists, read anew
    // for each layout and let go once it is laid out.
    estoque::ChapasDoProduto origem_;
    kit::db::Query lista_;
    kit::report::QueryDataset chapas_;
    bool custo_ = false;
};

extern TF_Relchapacb* F_Relchapacb;
