// "Impressão da Ordem de Serviço": the workshop sheet of one production
// order — the client, the job site, the dates, the cutting and finishing
// blanks and one line per item to produce. It prints what leFolha read of
// the order, its items, its sale and the sale's client, never the cursors
// of the window that opened it.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <vector>

namespace improd {

struct Item {
    QString ambiente, descricao, obs;
    double qtde = 0, comprimento = 0, largura = 0, m2 = 0;
};

// What the sheet prints.
struct Folha {
    int venda = 0;          // the order's N_VENDA
    int sequencia = 0;
    QString cliente;        // the order's DESCRICAO
    QVariantMap dadosCliente;   // CLI_* columns of the sale's client (empty: none)
    QVariantMap dadosVenda;     // OBRA, ENDERECO, BAIRRO, CIDADE, CEP, UF, VENDEDOR, MEDIDOR
    QDate compra, producao, previsao;
    std::vector<Item> itens;   // in SEQUENCIA order
};

// Reads production order `ordem` in `tr`.
Folha leFolha(kit::db::Transaction& tr, qint64 ordem);

// The description column: one starting " - ," (a finishing) prints as eight
// blanks and its characters 6 to 65 in 7-point type; any other whole in
// 10-point.
struct Descricao {
    QString texto;
    int pontos = 10;
};
Descricao descricao(const QString& descricao);

// Previews the sheet (modal, without minimise and maximise buttons);
// `imprimeM2` is the "Imprimir Qtde." box.
void imprime(QWidget* owner, const Folha& folha, bool imprimeM2);

}  // namespace improd

class TF_Improd : public QObject {
public:
    TF_Improd(QWidget* owner, improd::Folha folha, bool imprimeM2);

    kit::report::Report QuickRep1;

    void PageHeaderBeforePrint(kit::report::Band& band, bool& printBand);
    void DetailBeforePrint(kit::report::Band& band, bool& printBand);

private:
    improd::Folha folha_;
    bool imprimeM2_;
    kit::report::MemoryDataset itens_;
};

extern TF_Improd* F_Improd;
