// "Relação de Ordens de Entrega": the production orders the list panel of
// the production-order window shows, in its order, each with its items,
// under the title of the state chosen.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <vector>

namespace relordprod {

struct Item {
    qint64 ordem = 0;   // the item's N_VENDA: the production order's key
    QString descricao, oe;
};

struct Ordem {
    qint64 codigo = 0;
    int venda = 0;
    QString descricao;
    QDate producao, data, previsao;
    std::vector<Item> itens;
};

struct Lista {
    QString titulo;
    std::vector<Ordem> ordens;
};

// Reads the orders `codigos`, in that order, with their items.
Lista leLista(kit::db::Transaction& tr, const QString& titulo, const std::vector<qint64>& codigos);

// Previews the list, modally.
void imprime(QWidget* owner, const Lista& lista);

}  // namespace relordprod

class TF_Relordprod : public QObject {
public:
    TF_Relordprod(QWidget* owner, relordprod::Lista lista);

    kit::report::Report QuickRep1;

private:
    relordprod::Lista lista_;
    kit::report::MemoryDataset ordens_;
    kit::report::MemoryDataset itens_;
};

extern TF_Relordprod* F_Relordprod;
