// "Relação de RT a Pagar": what is owed to each architect up to a date,
// with the total. Lays out the list it is given.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "reports/ExtratoComissao.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_RelRTpg : public QObject {
public:
    TF_RelRTpg(const std::vector<reports::RtAPagar>& lista, const QString& ateTexto, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;
    double total = 0;

private:
    kit::report::MemoryDataset linhas_;
};
