// "Impressão dos Cheques Predatados Emitidos.": the issued cheques of the
// window's list, cleared ones marked "BAIXADO" with their clearing date,
// and the total of the values.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QString>

class TF_Chequepre1 : public QObject {
public:
    TF_Chequepre1(kit::db::Query& cheques, const QString& de, const QString& ate, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;
    double total = 0;

private:
    kit::report::QueryDataset cheques_;
    QString titulo_;
};
