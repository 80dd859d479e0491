// "RELAÇÃO DE CHAPAS/RETALHOS P/ CAVALETE": every trestle with its free
// slabs, numbered within the trestle, with the running area of the trestle.
// A4 portrait.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Relcaval : public QObject {
public:
    // The query window's trestles and their slabs, both open and the slabs
    // filtered to the free ones.
    TF_Relcaval(QWidget* owner, kit::db::Query& cavaletes, kit::db::Query& chapas);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);       // trestle
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);  // one slab

    // Within the trestle being printed; the area is not rounded.
    int sequencia = 0;
    double areaCavalete = 0;

private:
    kit::report::QueryDataset cavaletes_;
    kit::report::QueryDataset chapas_;
};

extern TF_Relcaval* F_Relcaval;
