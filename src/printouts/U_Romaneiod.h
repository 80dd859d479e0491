// The slab window's packing list ("Romaneio de Entrega"): the delivery
// sheet the deliverer takes to the site. It lists the order's slabs and
// resale products (lines "1" and "2") in the order they were added, each
// with an empty square to tick on delivery, and ends with the seller's and
// the deliverer's signature lines. Services and labour never appear; no
// totals print. It reads the user's committed work rows and writes nothing.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QString>

#include <vector>

namespace printouts {

// The rows a packing list lists: lines sorting below "3", in key order.
std::vector<sales::ItemTrabalho> itensDoRomaneio(std::vector<sales::ItemTrabalho> itens);

}  // namespace printouts

class TF_Romaneiod : public QObject {
public:
    TF_Romaneiod(QWidget* owner, const sales::FonteDocumento& fonte);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void QRBand3BeforePrint(kit::report::Band& band, bool& printBand);        // title: the client
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);   // one item
    void QRBand5BeforePrint(kit::report::Band& band, bool& printBand);        // signatures
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);        // page footer

private:
    const sales::FonteDocumento& fonte_;
    kit::report::MemoryDataset itens_;
};
