// "Relação de Aniversariantes": the mailing list as a list of names with
// telephone, mobile, birth date, address and e-mail, one two-line block per
// row in the order the rows were added. Letter portrait.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TfrmEtiqueta1 : public QObject {
public:
    // Reads the mailing window's list `carta`.
    TfrmEtiqueta1(QWidget* owner, kit::db::Query& carta);

    kit::report::Report QuickRep1;

    void DetailBand1BeforePrint(kit::report::Band& band, bool& printBand);

private:
    kit::report::QueryDataset carta_;
};

extern TfrmEtiqueta1* frmEtiqueta1;
