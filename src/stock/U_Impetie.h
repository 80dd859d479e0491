// Slab labels Mod. 02: one folded label per slab, 100 x 60 mm, holding two
// identical labels side by side, each with the stone, the barcode of the
// slab's number, the number, and a line with the measures, the batch and
// the area. No company.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Impetie : public QObject {
public:
    // `chapas`: the slabs of one batch, open.
    TF_Impetie(QWidget* owner, kit::db::Query& chapas);

    kit::report::Report QuickRep1;

    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);
    void preview();

private:
    kit::report::QueryDataset chapas_;
};
