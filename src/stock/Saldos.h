// Corrections of a product's stock figures (PRODUTOS): a quantity entered
// into stock, the balance, the minimum, the unit and the forecasts.
//
// Each writes only its own columns of one product, computed on the server
// from what the row holds when it is written, inside the caller's
// transaction, and never commits.
#pragma once

#include "data/Operacao.h"
#include "kit/db/Db.h"

#include <QString>

namespace saldos {

inline const QString kProdutoExcluido =
    QStringLiteral("Este produto foi excluído em outra estação. Nada foi gravado; pesquise-o novamente.");

// Adds `quantidade` to the balance; with `descontaPerda`, less the
// product's loss percentage (PERDA).
void entra(kit::db::Transaction& tr, qint64 produto, double quantidade, bool descontaPerda);
// Sets the balance; the forecast total (SALPREV) follows.
void fixaSaldo(kit::db::Transaction& tr, qint64 produto, double saldo);
void fixaMinimo(kit::db::Transaction& tr, qint64 produto, double minimo);
// The unit, in upper case, at most five characters.
void fixaUnidade(kit::db::Transaction& tr, qint64 produto, const QString& unidade);

struct Previsoes {
    double p15 = 0, p30 = 0, p60 = 0, p90 = 0;
};
// Sets the four forecasts; the forecast total follows from the balance.
void fixaPrevisoes(kit::db::Transaction& tr, qint64 produto, const Previsoes& p);

}  // namespace saldos
