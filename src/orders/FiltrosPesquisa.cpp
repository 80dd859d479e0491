/*
 * Turns search criteria into SQL text and bound values, then runs them. selecao() builds the
 * statement through onde(), contendo() and periodo() supply the parameter map, and abreLista()
 * gives both to the query. Conditions, table and order go into the text exactly as passed, so
 * whatever the user types belongs in the map.
 */
#include "orders/FiltrosPesquisa.h"

#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Seams.h"

namespace orders {

QString onde(const QStringList& condicoes)
{
    QStringList c;
    for (const QString& s : condicoes)
        if (!s.isEmpty()) c << s;
    // The leading space lets the clause follow a table name directly: {"", "A = 1", "B = 2"} gives
    // " Where A = 1 and B = 2".
    return c.isEmpty() ? QString() : " Where " + c.join(" and ");
}

QStringList selecao(const QString& tabela, const QStringList& condicoes, const QString& ordem, const QString& colunas)
{
    QStringList sql{"Select " + colunas + " from " + tabela + onde(condicoes)};
    if (!ordem.isEmpty()) sql << "Order By " + ordem;
    return sql;
}

void abreLista(kit::db::Query& lista, const QStringList& sql, const QVariantMap& params, bool ultima)
{
    lista.close();
    lista.sql() = sql;
    for (auto it = params.begin(); it != params.end(); ++it) lista.setParam(it.key(), it.value());
    lista.open();
    if (ultima) lista.last();
    else lista.first();
}

QVariantMap contendo(const QString& texto)
{
    return {{"N", QLatin1Char('%') + texto + QLatin1Char('%')}};
}

bool periodo(const kit::ui::MaskDateEdit* de, const kit::ui::MaskDateEdit* ate, QVariantMap& params)
{
    const QDate inicio = de->date();
    const QDate fim = ate->date();
    // Both dates are checked before the map is touched, so a refused period leaves params as it
    // was.
    if (!inicio.isValid() || !fim.isValid()) {
        kit::ui::prompts().message(QStringLiteral("Período inválido: informe as duas datas como dd/mm/aaaa."));
        return false;
    }
    params.insert("DE", QVariant(inicio.startOfDay()));
    params.insert("ATE", QVariant(fim.startOfDay()));
    return true;
}

}  // namespace orders
