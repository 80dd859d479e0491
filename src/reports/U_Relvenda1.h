// "Relatório Analítico de Vendas": the chart of the sales per group, a page
// high, then every group with its items and the group's running total. The
// items are read from the database (`tr`) as the pages are laid out, also
// again while the preview is open: the transaction lasts as long.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "reports/VendasPorGrupo.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Relvenda1 : public QObject {
public:
    TF_Relvenda1(kit::db::Transaction& tr, const reports::DadosVendasGrupo& dados, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;
    double totalRelatorio = 0;   // every printed item; its labels do not print
    double totalGrupo = 0;

private:
    reports::DadosVendasGrupo dados_;
    kit::report::MemoryDataset grupos_;
    reports::ItensDoGrupo itens_;
};
