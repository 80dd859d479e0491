#include "stock/Saldos.h"

#include "data/Comandos.h"
#include "data/Reintento.h"
#include "kit/text/Text.h"

namespace saldos {

namespace {

void corrige(kit::db::Transaction& tr, qint64 produto, const QString& set, QVariantMap params)
{
    params.insert("CODIGO", produto);
    // Another workstation entering stock of the same product holds its row
    // for a moment: the write is tried again meanwhile.
    int n = 0;
    data::reintenta([&] { n = data::executa(tr, "update PRODUTOS set " + set + " where CODIGO = :CODIGO", params); },
                    [&](const kit::db::Error&) {
                        return QStringLiteral("O produto %1 está sendo alterado em outra estação.").arg(produto);
                    });
    if (n != 1) throw data::Recusa(kProdutoExcluido);
}

}  // namespace

void entra(kit::db::Transaction& tr, qint64 produto, double quantidade, bool descontaPerda)
{
    corrige(tr, produto,
            descontaPerda
                ? QStringLiteral("SALDO_M2 = COALESCE(SALDO_M2, 0) + CAST(:Q AS DOUBLE PRECISION) * (100 - COALESCE(PERDA, 0)) / 100")
                : QStringLiteral("SALDO_M2 = COALESCE(SALDO_M2, 0) + CAST(:Q AS DOUBLE PRECISION)"),
            {{"Q", quantidade}});
}

void fixaSaldo(kit::db::Transaction& tr, qint64 produto, double saldo)
{
    corrige(tr, produto,
            "SALDO_M2 = CAST(:B AS DOUBLE PRECISION), SALPREV = CAST(:B AS DOUBLE PRECISION) + COALESCE(PREV15, 0) + "
            "COALESCE(PREV30, 0) + COALESCE(PREV60, 0) + COALESCE(PREV90, 0)",
            {{"B", saldo}});
}

void fixaMinimo(kit::db::Transaction& tr, qint64 produto, double minimo)
{
    corrige(tr, produto, "SALDO_MINIMO = CAST(:V AS DOUBLE PRECISION)", {{"V", minimo}});
}

void fixaUnidade(kit::db::Transaction& tr, qint64 produto, const QString& unidade)
{
    corrige(tr, produto, "UN = :UN", {{"UN", kit::text::upper(unidade).left(5)}});
}

void fixaPrevisoes(kit::db::Transaction& tr, qint64 produto, const Previsoes& p)
{
    corrige(tr, produto,
            "PREV15 = CAST(:P15 AS DOUBLE PRECISION), PREV30 = CAST(:P30 AS DOUBLE PRECISION), "
            "PREV60 = CAST(:P60 AS DOUBLE PRECISION), PREV90 = CAST(:P90 AS DOUBLE PRECISION), "
            "SALPREV = COALESCE(SALDO_M2, 0) + CAST(:P15 AS DOUBLE PRECISION) + CAST(:P30 AS DOUBLE PRECISION) + "
            "CAST(:P60 AS DOUBLE PRECISION) + CAST(:P90 AS DOUBLE PRECISION)",
            {{"P15", p.p15}, {"P30", p.p30}, {"P60", p.p60}, {"P90", p.p90}});
}

}  // namespace saldos
