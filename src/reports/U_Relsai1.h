// The entry report for the accountant: one line per purchase entry line of
// the period with its header's fiscal data, and the totals of square metres
// and value. A period without lines prints one empty line.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "reports/EntradaContabil.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

#include <vector>

class TF_Relsai1 : public QObject {
public:
    // `de` and `ate`: the period fields' texts.
    TF_Relsai1(std::vector<reports::LinhaDeEntrada> linhas, const QString& de, const QString& ate,
               QWidget* owner = nullptr);

    kit::report::Report QuickRep1;
    double totalM2 = 0;
    double totalValor = 0;

private:
    std::vector<reports::LinhaDeEntrada> linhas_;
    kit::report::MemoryDataset dados_;   // the row number of each line
};
