// The printout of the cheque query: the list under a title that names the
// criterion, two lines per cheque, and the total of the values.
//
// It reads the list on its own: the window's statement, with the values
// bound to it, run again on the window's transaction and walked once, so
// that the rows it has laid out are let go. Every cheque of years would
// not fit if the window's list read them all and held them, and the window
// keeps the rows it had read and the cheque it stands on.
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
    kit::db::Query lista_;
    kit::report::QueryDataset cheques_;
    QString titulo_;
};
