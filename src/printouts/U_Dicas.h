// The stone-care tips: a one-page leaflet handed to the client with a quote
// or an order. Under a heading naming the document and the client it
// prints standing information on marble and granite: what they are, how to
// tell them apart, how to prepare and lay them and how to clean them.
#pragma once

#include "kit/report/Report.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Dicas : public QObject {
public:
    TF_Dicas(QWidget* owner, const sales::FonteDocumento& fonte);

    kit::report::Report QuickRep1;

    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);   // heading and client block

private:
    const sales::FonteDocumento& fonte_;
};
