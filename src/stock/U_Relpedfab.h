// "Orçamento e Pedidos": the purchase order the depot sends to the supplier,
// printed from what the slab purchase window shows at that moment: its work
// rows, its header and note datasets and the texts of its fields, handed
// down by the window. A4 portrait.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QString>

class TF_Relpedfab : public QObject {
public:
    // What the purchase window shows of the order: the datasets it stands on
    // and the texts of its fields.
    struct Pedido {
        kit::db::Query& itens;         // the user's work rows, one line each
        kit::db::Query& cabecalho;     // the purchase header (date, who made and approved it)
        kit::db::Query& ocorrencias;   // the purchase's note, when opened
        QString numero;
        QString fornecedor, razao;     // the supplier's code and name
        QString prazo, obs;
        QString produtos, frete, geral;   // the totals as the window shows them
    };
    TF_Relpedfab(QWidget* owner, Pedido pedido);

    kit::report::Report QuickRep1;

    void PageHeaderBeforePrint(kit::report::Band& band, bool& printBand);
    void DetailBeforePrint(kit::report::Band& band, bool& printBand);
    void SummaryBeforePrint(kit::report::Band& band, bool& printBand);
    void PageFooterBeforePrint(kit::report::Band& band, bool& printBand);

    // The first column's caption by the first character of PARAM.CONTROLE:
    // "COD.PROD" for "C", "COD.FABR" for "F", otherwise "COD. PROD.".
    static QString legendaCodigo(const QString& controle);

private:
    Pedido pedido_;
    kit::report::QueryDataset itens_;
};

extern TF_Relpedfab* F_Relpedfab;
