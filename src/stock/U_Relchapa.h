// "Estoque de Chapas": the slabs the stock query lists for one product, one
// line each with measures, unit value and value (sale, or cost when the
// query window asks for cost), and the totals. A4 landscape.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"

#include <QObject>

class QWidget;

class TF_Relchapa : public QObject {
public:
    // Reads the query window through F_Relestoqued, which must be open.
    explicit TF_Relchapa(QWidget* owner = nullptr);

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

private:
    kit::report::QueryDataset chapas_;
    bool custo_ = false;
};

extern TF_Relchapa* F_Relchapa;
