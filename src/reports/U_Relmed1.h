// "Relatorio de Producao por Medidor": one measurer's production orders of
// a period with the amount and the commission of each, and their totals.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "reports/ProducaoMedidor.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

struct TextosMedidor {
    QString periodo;   // "Relatório de Ordem de Produção por Medidor no Período de:  ..."
    QString medidor;   // "Medidor:  " + the name
};

class TF_Relmed1 : public QObject {
public:
    TF_Relmed1(const reports::ProducaoDoMedidor& dados, const TextosMedidor& textos, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;
    double totalValor = 0;
    double totalComissao = 0;

private:
    reports::ProducaoDoMedidor dados_;
    TextosMedidor textos_;
    kit::report::MemoryDataset ordens_;
};
