// "Relação de Ordens de Entrega": the production orders the list panel of
// the production-order window shows, in its order, each with its items,
// under the title of the state chosen.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

namespace relordprod {

// The production orders a list shows: its conditions on MOVIPRO, its order
// (MOVIPRO's columns, comma-separated) and their values.
struct Selecao {
    QStringList condicoes;
    QString ordem;
    QVariantMap params;
};

class Ordens;

// Previews the list of the orders `selecao` gives, read through `tr` as its
// pages are laid out, modally.
void imprime(QWidget* owner, kit::db::Transaction& tr, const QString& titulo, const Selecao& selecao);

}  // namespace relordprod

class TF_Relordprod : public QObject {
public:
    // The orders are read as the pages are laid out, each with its items, by
    // one statement in the list's order (ties by number): a list of every
    // order holds only the one being printed.
    TF_Relordprod(QWidget* owner, kit::db::Transaction& tr, const QString& titulo, const relordprod::Selecao& selecao);
    ~TF_Relordprod() override;

    kit::report::Report QuickRep1;

private:
    std::unique_ptr<relordprod::Ordens> ordens_;
    kit::report::MemoryDataset itens_;
};

extern TF_Relordprod* F_Relordprod;
