// "Relatório de Vendas por Arquiteto": the reserve-commission rows of each
// architect with the instalment's amount, the reserve and its running
// total, under the chart of the amount sold per architect.
#pragma once

#include "reports/ImpressoPorPessoa.h"
#include "kit/ui/Declaracoes.h"

class TF_Relarqui1 : public reports::ImpressoPorPessoa {
public:
    // Its rows read in `tr` as the pages are laid out.
    TF_Relarqui1(kit::db::Transaction& tr, const reports::DadosComissao& dados, QWidget* owner = nullptr);

    double totalArquiteto = 0;
};
