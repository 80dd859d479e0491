// "Relação de Custos" (price table option 03, the cost list): per listed
// product its IPI and ICMS values, balance, unit cost in reais, freight
// and total cost of the balance, closing with the stock at stored cost and
// at total cost. The column boxes of the price table window show or hide
// the columns; the window hands them down with the latest quotes. A4
// portrait.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"

#include <QObject>
#include <QWidget>

class TF_Rbalanco : public QObject {
public:
    // The columns the boxes leave shown.
    struct Colunas {
        bool fab = true, descricao = true, ipi = true, icms = true, saldo = true, unitario = true, frete = true,
             total = true;
    };
    // The latest quotes, reais per unit (0 when none is recorded).
    struct Cotacoes {
        double dolar = 0, euro = 0;
    };
    TF_Rbalanco(QWidget* owner, kit::db::Query& produtos, Colunas colunas, Cotacoes cotacoes);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);
    void QRBand3BeforePrint(kit::report::Band& band, bool& printBand);

    // Kept at two decimals as they run.
    double totalCusto = 0;   // stored cost x balance
    double totalGeral = 0;   // total cost

private:
    kit::report::QueryDataset produtos_;
    Colunas colunas_;
    Cotacoes cotacoes_;
};
