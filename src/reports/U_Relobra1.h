// "Relatorio Analítico de Obra": the seven lists of one order, each with its
// heading and total (an empty list prints one empty line), and the job's
// result statement.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "reports/AnaliseObra.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Relobra1 : public QObject {
public:
    TF_Relobra1(const reports::DadosObra& dados, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

private:
    reports::DadosObra dados_;
    kit::report::MemoryDataset saidas_, compras_, receber_, pagar_, colocacoes_, comissoes_, rt_;
};
