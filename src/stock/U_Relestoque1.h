// "Relação do Estoque": the product stock report. One line per selected
// product with its minimum and current balance and its stock value (at
// sale or at cost price), or an empty box to count it by hand; closes with
// the stock totals and the 15, 30, 60 and 90-day forecasts. A4 portrait.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"

#include <QObject>
#include <QString>
#include <QWidget>

class TF_Relestoque1 : public QObject {
public:
    // What the selection window hands down: its title for the options
    // chosen, "Relação Para Conferência" (an empty box to count each
    // product by hand) and "Valores de Custo".
    struct Opcoes {
        QString titulo;
        bool conferencia = false;
        bool custo = false;
    };
    TF_Relestoque1(QWidget* owner, kit::db::Query& produtos, Opcoes opcoes);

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
    kit::report::QueryDataset produtos_;
    Opcoes opcoes_;
};
