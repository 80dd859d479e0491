// "Relação do Estoque": the product stock report. One line per selected
// product with its minimum and current balance and its stock value (at
// sale or at cost price), or an empty box to count it by hand; closes with
// the stock totals and the 15, 30, 60 and 90-day forecasts. A4 portrait.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"

#include <QObject>

class TF_Relestoque;

class TF_Relestoque1 : public QObject {
public:
    explicit TF_Relestoque1(TF_Relestoque* owner);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);
    void QRBand3BeforePrint(kit::report::Band& band, bool& printBand);

    // The running totals, each kept at two decimals as it runs.
    struct Totais {
        double quantidade = 0, valor = 0;
        double prev[4] = {0, 0, 0, 0};        // 15, 30, 60, 90 days
        double prevValor[4] = {0, 0, 0, 0};
        double previsto = 0, previstoValor = 0;
        double geral = 0, geralValor = 0;
    } totais;

private:
    TF_Relestoque* janela_;
    kit::report::QueryDataset produtos_;
    bool conferencia_ = false;
    bool custo_ = false;
};
