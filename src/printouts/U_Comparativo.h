// The measurement worksheet: a sheet taken to the work site that lists the
// lines of the open document room by room with the quantity, unit, length,
// width and square metres sold, and under each line a row of blank boxes
// for the measurer to write the measured values by hand. It carries no
// prices. The opener lists the document's rooms in X_AMBIENTE first.
#pragma once

#include "kit/report/Report.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Comparativo : public QObject {
public:
    TF_Comparativo(QWidget* owner, const sales::FonteDocumento& fonte);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band);   // heading: the logo and the validity
    void QRBand3BeforePrint(kit::report::Band& band, bool& printBand);       // party and work site
    void QRBand4BeforePrint(kit::report::Band& band, bool& printBand);       // room
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);  // one line
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);       // company line

    // The heading shows the logo (not the company name) for a company of
    // TIPO "1", unless the sheet goes to a dot-matrix printer.
    static bool mostraLogo(const QString& tipoEmpresa, bool impressoraMatricial);
    // A line is measured unless it is labour or a deactivated product
    // (product line 4 and above).
    static bool linhaMedida(const QString& linha);

private:
    const sales::FonteDocumento& fonte_;
    kit::report::MemoryDataset tAmbiente;
    kit::report::MemoryDataset tMovitemp;
    QString cepCliente_;
};
