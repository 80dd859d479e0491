// The receipt printout ("Emissão de Recibos"): one A4 page with the
// company's heading (or its logo, or nothing, by the settings switches), the
// number and amount, the client, the amount in words, the history, the
// place and date in words and the issuer under the signature line. It reads
// what the receipt window shows, and the number and user of its current
// receipt.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Recibos1 : public QObject {
public:
    explicit TF_Recibos1(QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

private:
    void QRBand1BeforePrint(kit::report::Band& band);   // page header
    void QRBand2BeforePrint(kit::report::Band& band);   // the body

    kit::report::MemoryDataset umaVez_;
};

extern TF_Recibos1* F_Recibos1;
