// The installation check list ("Check List - Qualidade de Colocação"): the
// order's heading and client, then the fixed yes/no questions the
// installation manager answers on site, his notes and signature. One page;
// nothing depends on the order's items.
#pragma once

#include "kit/report/Report.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QStringList>

#include <utility>
#include <vector>

class TF_Check_L : public QObject {
public:
    TF_Check_L(QWidget* owner, const sales::FonteDocumento& fonte);

    kit::report::Report QuickRep1;

    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);   // page header
    void QRBand3BeforePrint(kit::report::Band& band, bool& printBand);   // title: the client

    // The sections of questions, in printing order.
    static const std::vector<std::pair<QString, QStringList>>& secoes();

private:
    const sales::FonteDocumento& fonte_;
};
