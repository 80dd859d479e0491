// "Relatório Completo" (price table option 02): three lines per listed
// product with its registry figures: maker's number, description, brand
// and group; cost, freight, margin, discount and sale price; loss,
// commission, tax and balance. A4 portrait.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"

#include <QObject>

class TF_Precos;

class TF_Relcomp : public QObject {
public:
    explicit TF_Relcomp(TF_Precos* owner);

    kit::report::Report QuickRep1;

    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);

private:
    kit::report::QueryDataset produtos_;
};
