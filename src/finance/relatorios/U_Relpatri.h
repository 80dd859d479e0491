// "Relação de Patrimonio.": the assets of the registry's list in its
// current order, and the totals of both values summed over the lines.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Relpatri : public QObject {
public:
    TF_Relpatri(kit::db::Query& patrimonio, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;
    double totalAquisicao = 0, totalAtual = 0;

private:
    kit::report::QueryDataset lista_;
};
