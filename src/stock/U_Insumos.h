// "Controle de Insummos" (price table option 04, the resale control
// sheet): one line per listed product with its maker's number,
// description, unit, sale price, balance and an empty box for the counted
// quantity; each column box of the price table window shows or hides its
// column. A4 portrait.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"

#include <QObject>

class TF_Precos;

class TF_Insumos : public QObject {
public:
    explicit TF_Insumos(TF_Precos* owner);

    kit::report::Report QuickRep1;

    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);

private:
    TF_Precos* precos_;
    kit::report::QueryDataset produtos_;
};
