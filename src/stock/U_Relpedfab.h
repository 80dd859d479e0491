// "Orçamento e Pedidos": the purchase order the depot sends to the supplier,
// printed from what the slab purchase window shows at that moment (its work
// rows and fields, through F_Entradad). A4 portrait.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Relpedfab : public QObject {
public:
    // Reads the purchase window through F_Entradad, which must be open.
    explicit TF_Relpedfab(QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

    void PageHeaderBeforePrint(kit::report::Band& band, bool& printBand);
    void DetailBeforePrint(kit::report::Band& band, bool& printBand);
    void SummaryBeforePrint(kit::report::Band& band, bool& printBand);
    void PageFooterBeforePrint(kit::report::Band& band, bool& printBand);

    // The first column's caption by the first character of PARAM.CONTROLE:
    // "COD.PROD" for "C", "COD.FABR" for "F", otherwise "COD. PROD.".
    static QString legendaCodigo(const QString& controle);

private:
    kit::report::QueryDataset itens_;
};

extern TF_Relpedfab* F_Relpedfab;
