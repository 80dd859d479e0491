// "Estoque de Chapas": the slabs the stock query lists for one product, one
// line each with measures, unit value and value (sale, or cost when the
// query window asks for cost), and the totals. A4 landscape.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"
#include "stock/ListaDeChapas.h"

#include <QObject>

class TF_Relchapa : public QObject {
public:
    // `origem`: what the query window lists, handed down when it opens the list.
    TF_Relchapa(QWidget* owner, estoque::ChapasDoProduto origem);

    kit::report::Report QuickRep1;

    // Band handlers, run again on every generation.
    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);       // page header
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);  // one slab
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);       // totals

    // Running totals, each partial sum kept at two decimals.
    int nChapas = 0;
    double totalM2 = 0;
    double totalValor = 0;

    void QuickRep1AfterPrint();

private:
    // The slabs the query window lists, read anew for each layout with only
    // the columns the list prints and let go once it is laid out: the whole
    // stock runs to a hundred thousand slabs.
    estoque::ChapasDoProduto origem_;
    kit::db::Query lista_;
    kit::report::QueryDataset chapas_;
    bool custo_ = false;
};

extern TF_Relchapa* F_Relchapa;
