// Slab labels Mod. 04: one label of 100 x 30 mm per slab with the company's
// second name, the stone, the barcode of the slab's number, the number, and
// a line with the measures, the batch, the area and the sequence.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Impeti50 : public QObject {
public:
    // `chapas`: the slabs of one batch, open; `empresa1`: EMPRESA.NOME1.
    TF_Impeti50(QWidget* owner, kit::db::Query& chapas, const QString& empresa1);

    kit::report::Report QuickRep1;

    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);
    void preview();

private:
    kit::report::QueryDataset chapas_;
    QString empresa1_;
};
