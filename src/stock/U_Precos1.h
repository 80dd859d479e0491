// "Tabela de Preços" (price table option 01): one line per listed product
// with the maker's number, description, unit, balance, the four forecasts
// and the cash price; the column boxes of the price table window show or
// hide the number, description, balance and price. Letter, portrait.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"

#include <QObject>

class TF_Precos;

class TF_Precos1 : public QObject {
public:
    explicit TF_Precos1(TF_Precos* owner);

    kit::report::Report QuickRep1;

    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);

private:
    TF_Precos* precos_;
    kit::report::QueryDataset produtos_;
};
