// The printout of the cheque query: the list under a title that names the
// criterion, two lines per cheque, and the total of the values.
// A list the window has not read whole is read again as the pages are laid
// out (kit::report::linhasDaLista): every cheque of years would not fit if
// the window's list read them all and held them.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QString>

class TF_Rconsch : public QObject {
public:
    // `cheques`: the window's list, open.
    TF_Rconsch(kit::db::Query& cheques, const QString& titulo, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;
    double total = 0;

private:
    kit::db::Query releitura_;
    kit::report::QueryDataset cheques_;
    QString titulo_;
};
