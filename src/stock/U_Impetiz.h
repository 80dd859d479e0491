// The loose product label: a strip 90 x 25 mm with two identical labels
// side by side, each the text of F_Impetio.Memo1 above a Code 39 barcode of
// F_Impetio.Label1 (2:1, no check character, the code centred under the
// bars).
#pragma once

#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_impetiz : public QObject {
public:
    // Reads the label dialog through F_Impetio, which must be open.
    explicit TF_impetiz(QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

    void FormCreate();
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);
};

extern TF_impetiz* F_impetiz;
