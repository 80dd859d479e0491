// The loose product label: a strip 90 x 25 mm with two identical labels
// side by side, each the label dialog's text above a Code 39 barcode of the
// product code it shows (2:1, no check character, the code centred under
// the bars).
#pragma once

#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QString>

class TF_impetiz : public QObject {
public:
    // What the label dialog shows: the product code and the label's text.
    struct Etiqueta {
        QString codigo;
        QString texto;
    };
    TF_impetiz(QWidget* owner, Etiqueta etiqueta);

    kit::report::Report QuickRep1;

    void FormCreate();
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);

private:
    Etiqueta etiqueta_;
};

extern TF_impetiz* F_impetiz;
