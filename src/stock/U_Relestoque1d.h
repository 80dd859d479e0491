// "Relação do Estoque": the per-product stock summary the query window
// writes into the user's X_MOVITEMP rows, one line per row in the order
// they were made, with the slab count, area, unit value and value (sale,
// or cost in reais when the query window asks for cost). A4 portrait.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Relestoque1d : public QObject {
public:
    // `linhas`: the query window's summary rows; `custo`: whether it asks
    // for cost ("Valor de Custo (Inventário)").
    TF_Relestoque1d(QWidget* owner, kit::db::Query& linhas, bool custo);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& printBand);
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);

    double totalChapas = 0;
    double totalM2 = 0;
    double totalValor = 0;

private:
    kit::report::QueryDataset linhas_;
    bool custo_ = false;
};

extern TF_Relestoque1d* F_Relestoque1d;
