// "Relatório de Vendas por Produtos": the chart of the best-selling products
// a page high with the period's total, then one line per product, and the
// summary of sales, cost of goods, margins, expenses and result.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "reports/VendasPorProduto.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

// What the window hands its printout.
struct DadosRelvenp1 {
    QString titulo;                               // "Detalhamento Geral de Vendas no Período de:  ..."
    QString totalTexto;                           // the window's "Total...:" as shown
    reports::TotaisRelvenp totais;                // the window's unit-level totals
    std::vector<reports::ProdutoVendido> produtos;   // in the chosen order
    kit::report::ChartData grafico;
};

class TF_Relvenp1 : public QObject {
public:
    TF_Relvenp1(const DadosRelvenp1& dados, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

private:
    DadosRelvenp1 dados_;
    kit::report::MemoryDataset produtos_;
};
