// The product and service window's packing list ("Romaneio de Entrega"):
// the order's slabs and resale products room by room, under the client's
// billing address and the architect, ending with the dated lines for
// partial and final deliveries, the notes and the signature lines. It reads
// the user's committed work rows and writes nothing.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "printouts/Moldura.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QString>

#include <map>

class TF_Romaneio : public QObject {
public:
    TF_Romaneio(QWidget* owner, const sales::FonteDocumento& fonte);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    // The page header and the client's billing block are the printout
    // frame's (printouts/Moldura.h).
    void QRBand4BeforePrint(kit::report::Band& band, bool& printBand);        // one room
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);   // one item of the room
    void QRBand5BeforePrint(kit::report::Band& band, bool& printBand);        // deliveries and signatures
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);        // page footer

private:
    const sales::FonteDocumento& fonte_;
    kit::report::MemoryDataset salas_;
    kit::report::MemoryDataset itens_;
    printouts::Cobranca cobranca_;            // the client's billing columns and the architect
};
