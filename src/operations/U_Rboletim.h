// The printed occurrence bulletin, filled from the bulletin window's
// fields through F_Boletim.
#pragma once

#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Rboletim : public QObject {
public:
    explicit TF_Rboletim(QWidget* owner = nullptr);
    kit::report::Report QuickRep1;
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);   // page header
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);   // the bulletin
};

extern TF_Rboletim* F_Rboletim;
