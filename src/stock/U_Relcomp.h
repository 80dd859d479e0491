// "Relatório Completo" (price table option 02): three lines per listed
// product with its registry figures: maker's number, description, brand
// and group; cost, freight, margin, discount and sale price; loss,
// commission, tax and balance. A4 portrait.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"

#include <QObject>
#include <QWidget>

class TF_Relcomp : public QObject {
public:
    // `produtos`: the products the price table window lists.
    TF_Relcomp(QWidget* owner, kit::db::Query& produtos);

    kit::report::Report QuickRep1;

    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);

private:
    kit::report::QueryDataset produtos_;
};
