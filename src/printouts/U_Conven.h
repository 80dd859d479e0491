// The sales control sheet of an order: on one page a sales card for the
// office, a quality-control checklist for the workshop and the delivery,
// and a control form for the outsourced installer.
#pragma once

#include "kit/report/Report.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Conven : public QObject {
public:
    TF_Conven(QWidget* owner, const sales::FonteDocumento& fonte);

    kit::report::Report QuickRep1;

    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);

private:
    const sales::FonteDocumento& fonte_;
    QStringList ficha_;        // the items of the sales card
    QStringList colocacao_;    // the items of the installation block
};
