// "Relação de Orçamentos e Pedidos": the document list of a quote and order
// search, one entry per listed document (type mark, number, requester,
// date, value, comment) and a summary counting and summing quotes,
// discarded documents and orders with their shares.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

namespace kit::db {
class Query;
}

class TF_Relped : public QObject {
public:
    // Reads `lista`, the opener's open document list, from its first row to
    // its last in the list's own order.
    TF_Relped(QWidget* owner, kit::db::Query& lista);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);   // summary

    // Running totals, zeroed at every report start.
    double nOrcamentos = 0, nDescartes = 0, nPedidos = 0, nTodos = 0;
    double vOrcamentos = 0, vDescartes = 0, vPedidos = 0, vTodos = 0;

    // Previews the list with `owner` as owner; returns when it closes.

private:
    kit::report::QueryDataset lista_;
};
