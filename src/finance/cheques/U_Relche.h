// "Relação de Cheques Para Conferência": the cheques of the destination
// window's list, with the sums of those passed on ("COMPENSADOS:"), those
// in hand ("A COMPENSAR:") and of all ("TOTAL...:").
// A list the window has not read whole is read again as the pages are laid
// out (kit::report::linhasDaLista), so that printing it leaves the window
// holding only the cheques its grid had read.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Relche : public QObject {
public:
    // `cheques`: the window's list, open.
    TF_Relche(kit::db::Query& cheques, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;
    double compensados = 0, aCompensar = 0, total = 0;

private:
    kit::db::Query releitura_;   // before cheques_, which may walk it
    kit::report::QueryDataset cheques_;
};
