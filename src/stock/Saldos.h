// Corrections of a product's stock figures (PRODUTOS): a quantity entered
// into stock, the balance, the minimum, the unit and the forecasts.
//
// Each writes only its own columns of one product, inside the caller's
// transaction, and never commits. A quantity entered is added on the
// server to the balance as it stands. The other corrections set a figure
// the user typed over the one the window showed: each is written only
// where the product still holds the figure shown (data::altera), so a sale,
// a receipt or another workstation's correction posted meanwhile is never
// undone; nothing is written then, and kit::db::RowChangedElsewhere tells
// the window to show the product read again.
#pragma once

#include "data/Operacao.h"
#include "kit/db/Db.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace saldos {

inline const QString kProdutoExcluido =
    QStringLiteral("Este produto foi excluído em outra estação. Nada foi gravado; pesquise-o novamente.");

// The product's figures the corrections compare with: the window keeps
// them, as read, when it shows them (data::linhaDe), and hands them over
// as `mostrada`.
inline const QStringList kFigurasMostradas{"SALDO_M2", "SALDO_MINIMO", "UN", "PREV15", "PREV30", "PREV60", "PREV90"};

// Adds `quantidade` to the balance; with `descontaPerda`, less the
// product's loss percentage (PERDA).
void entra(kit::db::Transaction& tr, qint64 produto, double quantidade, bool descontaPerda);
// Sets the balance counted against the one shown; the forecast total
// (SALPREV) follows. Not turned into the difference from the balance
// shown: whether the count saw the stones a sale took meanwhile is not
// known, so the user is shown the new balance and decides again.
void fixaSaldo(kit::db::Transaction& tr, qint64 produto, double saldo, const QVariantMap& mostrada);
void fixaMinimo(kit::db::Transaction& tr, qint64 produto, double minimo, const QVariantMap& mostrada);
// The unit, in upper case, at most five characters.
void fixaUnidade(kit::db::Transaction& tr, qint64 produto, const QString& unidade, const QVariantMap& mostrada);

struct Previsoes {
    double p15 = 0, p30 = 0, p60 = 0, p90 = 0;
};
// Sets the forecasts that differ from those shown; the forecast total
// follows from the balance and the four as stored.
void fixaPrevisoes(kit::db::Transaction& tr, qint64 produto, const Previsoes& p, const QVariantMap& mostrada);

}  // namespace saldos
