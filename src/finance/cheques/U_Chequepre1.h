// "Impressão dos Cheques Predatados Emitidos.": the issued cheques of the
// window's list, cleared ones marked "BAIXADO" with their clearing date,
// and the total of the values.
// A list the window has not read whole is read again as the pages are laid
// out (kit::report::linhasDaLista), so that printing it leaves the window
// holding only the cheques its grid had read.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QString>

class TF_Chequepre1 : public QObject {
public:
    // `cheques`: the window's list, open.
    TF_Chequepre1(kit::db::Query& cheques, const QString& de, const QString& ate, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;
    double total = 0;

private:
    kit::db::Query releitura_;   // before cheques_, which may walk it
    kit::report::QueryDataset cheques_;
    QString titulo_;
};
