// The slab reservation printout: "RESERVA" for a slab quote, "BAIXA" for a
// slab order. The requester, one line per slab (number and description,
// lot, measures, area), the number of slabs and the total area; no prices.
#pragma once

#include "kit/report/Report.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Impedido_dd : public QObject {
public:
    TF_Impedido_dd(QWidget* owner, const sales::FonteDocumento& fonte);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);       // page header
    void QRBand3BeforePrint(kit::report::Band& band, bool& printBand);       // title: the requester
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);  // one slab
    void QRBand5BeforePrint(kit::report::Band& band, bool& printBand);       // summary
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);       // page footer

    // Running totals, zeroed at every report start.
    int nChapas = 0;
    double totalM2 = 0;

private:
    const sales::FonteDocumento& fonte_;
    kit::report::MemoryDataset linhas_;
    double alturaLinha_ = 0;
};
