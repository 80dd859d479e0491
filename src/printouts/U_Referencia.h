// The conference report of an order: room by room the lines with their
// measures (quantity, description, unit, length x width and the resulting
// total measure), so that the ordered pieces can be checked against the
// work. It carries no prices.
#pragma once

#include "kit/report/Report.h"
#include "printouts/Moldura.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Conferencia : public QObject {
public:
    TF_Conferencia(QWidget* owner, const sales::FonteDocumento& fonte);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    // The heading and the party block are the printout frame's
    // (printouts/Moldura.h).
    void QRBand4BeforePrint(kit::report::Band& band, bool& printBand);       // room
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);  // one line

    // The "Total:" of a line: length x width x quantity when positive,
    // otherwise the quantity.
    static double totalDaLinha(double qtde, double comprimento, double largura);

private:
    const sales::FonteDocumento& fonte_;
    kit::report::MemoryDataset tAmbiente;
    kit::report::MemoryDataset tMovitemp;
    printouts::Cobranca cobranca_;           // the client's billing columns and the architect
};
