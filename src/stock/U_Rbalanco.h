// "Relação de Custos" (price table option 03, the cost list): per listed
// product its IPI and ICMS values, balance, unit cost in reais, freight
// and total cost of the balance, closing with the stock at stored cost and
// at total cost. The column boxes of the price table window show or hide
// the columns. A4 portrait.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"

#include <QObject>

class TF_Precos;

class TF_Rbalanco : public QObject {
public:
    explicit TF_Rbalanco(TF_Precos* owner);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);
    void QRBand3BeforePrint(kit::report::Band& band, bool& printBand);

    // Kept at two decimals as they run.
    double totalCusto = 0;   // stored cost x balance
    double totalGeral = 0;   // total cost

private:
    TF_Precos* precos_;
    kit::report::QueryDataset produtos_;
    double dolar_ = 0;
    double euro_ = 0;
};
