/*
 * Writes stock corrections to one PRODUTOS row at a time, on the transaction the caller passes in.
 * The four setters name their new columns and go through fixa, which hands the comparison with the
 * shown figures to data::altera and then recomputes SALPREV if the figure is part of that sum.
 * entra takes another path: a relative update, tried again on conflict, that needs no shown
 * figures.
 */
#include "stock/Saldos.h"

#include "data/Comandos.h"
#include "data/Reintento.h"
#include "kit/text/Text.h"

namespace saldos {

namespace {

QString ocupado(qint64 produto) { return QStringLiteral("O produto %1 está sendo alterado em outra estação.").arg(produto); }

// A figure typed over the one shown.
void fixa(kit::db::Transaction& tr, qint64 produto, const QVariantMap& novos, const QVariantMap& mostrada,
          bool totalPrevisto)
{
    const int escritas =
        data::altera(tr, {QStringLiteral("PRODUTOS"), {{"CODIGO", produto}}, mostrada, novos, {}, {}, ocupado(produto)});
    // The minimum and the unit are not terms of the sum, so their setters pass false and stop
    // here.
    if (escritas == 0 || !totalPrevisto) return;
    // Computed from the row as this transaction has just written and holds it.
    data::executa(tr,
                  "update PRODUTOS set SALPREV = COALESCE(SALDO_M2, 0) + COALESCE(PREV15, 0) + COALESCE(PREV30, 0) + "
                  "COALESCE(PREV60, 0) + COALESCE(PREV90, 0) where CODIGO = :CODIGO",
                  {{"CODIGO", produto}});
}

}  // namespace

void entra(kit::db::Transaction& tr, qint64 produto, double quantidade, bool descontaPerda)
{
    // Another workstation entering stock of the same product holds its row
    // for a moment: the write is tried again meanwhile.
    int n = 0;
    data::reintenta(
        [&] {
            // With PERDA 10, a quantity of 50 adds 50 * (100 - 10) / 100 = 45; a null PERDA counts
            // as 0 and adds all 50. A null balance starts from 0.
            n = data::executa(
                tr,
                descontaPerda
                    ? QStringLiteral("update PRODUTOS set SALDO_M2 = COALESCE(SALDO_M2, 0) + CAST(:Q AS DOUBLE PRECISION) "
                                     "* (100 - COALESCE(PERDA, 0)) / 100 where CODIGO = :CODIGO")
                    : QStringLiteral("update PRODUTOS set SALDO_M2 = COALESCE(SALDO_M2, 0) + CAST(:Q AS DOUBLE PRECISION) "
                                     "where CODIGO = :CODIGO"),
                {{"Q", quantidade}, {"CODIGO", produto}});
        },
        [&](const kit::db::Error&) { return ocupado(produto); });
    // CODIGO picks the row, so a count of 0 means the product is gone; throwing keeps the caller
    // from going on as if the stock had been entered.
    if (n != 1) throw data::Recusa(kProdutoExcluido);
}

void fixaSaldo(kit::db::Transaction& tr, qint64 produto, double saldo, const QVariantMap& mostrada)
{
    fixa(tr, produto, {{"SALDO_M2", saldo}}, mostrada, true);
}

void fixaMinimo(kit::db::Transaction& tr, qint64 produto, double minimo, const QVariantMap& mostrada)
{
    fixa(tr, produto, {{"SALDO_MINIMO", minimo}}, mostrada, false);
}

void fixaUnidade(kit::db::Transaction& tr, qint64 produto, const QString& unidade, const QVariantMap& mostrada)
{
    // Cut after the case change, so the limit holds for the text as stored: "metros" becomes
    // "METRO".
    fixa(tr, produto, {{"UN", kit::text::upper(unidade).left(5)}}, mostrada, false);
}

void fixaPrevisoes(kit::db::Transaction& tr, qint64 produto, const Previsoes& p, const QVariantMap& mostrada)
{
    // The balance is not among the new values; the total takes it from the row.
    fixa(tr, produto, {{"PREV15", p.p15}, {"PREV30", p.p30}, {"PREV60", p.p60}, {"PREV90", p.p90}}, mostrada, true);
}

}  // namespace saldos
