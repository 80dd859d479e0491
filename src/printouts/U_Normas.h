// The execution rules of an order ("Normas para execução do pedido"): the
// heading and the client, the rules text (the document texts' NORMAS when
// the depot stored one, our default text otherwise) and the signatures of
// the client and the seller. TF_Normas serves the product and service
// window, TF_Normasd (U_Normasd.h) the slab window.
#pragma once

#include "kit/report/Report.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QStringList>

class TF_Normas : public QObject {
public:
    TF_Normas(QWidget* owner, const sales::FonteDocumento& fonte);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void QRBand4BeforePrint(kit::report::Band& band, bool& printBand);   // page header
    void QRBand3BeforePrint(kit::report::Band& band, bool& printBand);   // title: the client
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);   // one line of the body
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);   // date and signatures

    // The default body, line by line.
    static const QStringList kTextoPadrao;

protected:
    enum class Janela { Produtos, Chapas };
    TF_Normas(QWidget* owner, const sales::FonteDocumento& fonte, Janela janela);

private:
    const sales::FonteDocumento& fonte_;
    Janela janela_;
    kit::report::MemoryDataset corpo_;   // the body's lines
    QString enderecoCobranca_;
};
