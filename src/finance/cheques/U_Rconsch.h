// The printout of the cheque query: the list under a title that names the
// criterion, two lines per cheque, and the total of the values.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QString>

class TF_Rconsch : public QObject {
public:
    TF_Rconsch(kit::db::Query& cheques, const QString& titulo, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;
    double total = 0;

private:
    kit::report::QueryDataset cheques_;
    QString titulo_;
};
