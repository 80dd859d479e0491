// Slab labels Mod. 01: a 100 x 100 mm sheet per slab holding three identical
// labels one under the other, each with the company, the stone, the barcode
// of the slab's number with the number centred under it, and a line with
// the measures, the batch and the area.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Impeti : public QObject {
public:
    // `chapas`: the slabs of one batch, open; `empresa`: EMPRESA.NOME.
    TF_Impeti(QWidget* owner, kit::db::Query& chapas, const QString& empresa);

    kit::report::Report QuickRep1;

    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);
    void preview();

private:
    kit::report::QueryDataset chapas_;
    QString empresa_;
};
