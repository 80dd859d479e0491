// "Relatório de Vendas.": the order items the sales movement window lists,
// with each slab's size and area, the number of slabs, the total area and
// the chart of items per day. The window hands down its item list and the
// heading it covers (an order, or a period).
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QString>

namespace kit::db {
class Query;
}

class TF_Relven1 : public QObject {
public:
    TF_Relven1(QWidget* owner, kit::db::Query& itens, QString titulo);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);       // page header
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);  // one item
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);       // summary

    int nChapas = 0;
    double totalM2 = 0;

private:
    QString titulo_;
    kit::report::QueryDataset itens_;
    kit::report::MemoryDataset nenhum_;   // before any processing: no item
};

extern TF_Relven1* F_Relven1;
