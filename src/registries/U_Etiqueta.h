// Address labels of the mailing list: two labels across a Letter sheet of
// 2 x 10 labels (101,6 x 25,4 mm), each of three lines (name; address and
// district; postal code, city and state). The left label holds a row of the
// list and the right one the row after it, in the order the rows were added;
// an odd last row prints alone on the left.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TfrmEtiqueta : public QObject {
public:
    // Reads the mailing window's list `carta`.
    TfrmEtiqueta(QWidget* owner, kit::db::Query& carta);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void DetailBand1BeforePrint(kit::report::Band& band, bool& printBand);

private:
    kit::db::Query& carta_;
    // One row per pair of labels, read afresh on every generation.
    kit::report::MemoryDataset pares_;
};

extern TfrmEtiqueta* frmEtiqueta;
