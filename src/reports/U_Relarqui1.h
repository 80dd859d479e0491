// "Relatório de Vendas por Arquiteto": the reserve-commission rows of each
// architect with the instalment's amount, the reserve and its running
// total, under the chart of the amount sold per architect.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "reports/Comissoes.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Relarqui1 : public QObject {
public:
    TF_Relarqui1(const reports::DadosComissao& dados, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;
    double totalGeral = 0;
    double totalArquiteto = 0;

private:
    reports::DadosComissao dados_;
    kit::report::MemoryDataset arquitetos_;
    kit::report::MemoryDataset linhas_;
};
