// Address labels of the mailing list: two labels across a Letter sheet of
// 2 x 10 labels (101,6 x 25,4 mm), each of three lines (name; address and
// district; postal code, city and state). The left label holds a row of the
// list and the right one the row after it, in the order the rows were added;
// an odd last row prints alone on the left. The labels are read from the
// list as the pages are laid out: the printout holds only the pair being
// printed and the one before it, never a copy of the list.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

#include <array>

// The rows of the mailing list two at a time, read from the list itself
// as the report walks it; the fields NOME1, ENDER1, CIDADE1 (the left
// label) and NOME2, ENDER2, CIDADE2 (the right one, empty after an odd
// last row). A list that is not open reads as no pair.
class ParesDeEtiquetas : public kit::report::ForwardDataset {
public:
    explicit ParesDeEtiquetas(kit::db::Query& carta) : carta_(carta) {}

protected:
    void restart() override;
    void advance() override;
    bool atEnd() const override { return fim_; }
    QVariant read(const QString& field, bool previous) const override;

private:
    using Par = std::array<QString, 6>;
    // The pair from the list's current row on, leaving the list on the
    // row after it; the end when the list has no row left.
    void lePar();

    kit::db::Query& carta_;
    Par atual_, anterior_;
    bool fim_ = true;
};

class TfrmEtiqueta : public QObject {
public:
    // Reads the mailing window's list `carta`.
    TfrmEtiqueta(QWidget* owner, kit::db::Query& carta);

    kit::report::Report QuickRep1;

    void QuickRep1AfterPrint();
    void DetailBand1BeforePrint(kit::report::Band& band, bool& printBand);

private:
    kit::db::Query& carta_;
    // One row per pair of labels, read from the list on every generation.
    ParesDeEtiquetas pares_;
};

extern TfrmEtiqueta* frmEtiqueta;
