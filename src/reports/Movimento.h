// The slabs that left the depot: the order items of a period (or of one
// order), counted per day into the user's rows of X_MOVITEMP3, which the
// chart of the sales movement report draws.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/Document.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace reports {

// What the report lists: a period, or every item of one order.
struct FiltroMovimento {
    QDate de, ate;                 // the period (both days included)
    std::optional<int> pedido;     // "Por Pedido": the order number (ITEM_SERV)
};

// One row of the day count: the items of one date.
struct DiaMovimento {
    QDateTime data;
    int dia = 0;            // the day of the month (N_VENDAS)
    QString descricao;      // of one of the items of that date (the greatest)
    int itens = 0;          // TOTAL_VISTA
};

// The select of the items, every value bound; `params` receives them.
QString sqlItensDeSaida(const FiltroMovimento& f, QVariantMap& params);

// The count of the items per date, in date order: one row for each date the
// items carry (exact comparison, time included). The description is the
// greatest of that date's: the list orders nothing among items of one date,
// so no item of it is the last. `params` receives the values.
QString sqlContagemPorDia(const FiltroMovimento& f, QVariantMap& params);

// That count, read apart from the list (so that the list itself is read
// only as far as it is shown).
std::vector<DiaMovimento> movimentoPorDia(kit::db::Transaction& tr, const FiltroMovimento& f);

// The number of items the rows count.
int totalDeItens(const std::vector<DiaMovimento>& dias);

// The chart of the count: one point per row, ordered by the day of the
// month; with no row or only one the chart draws nothing.
kit::report::ChartData graficoDoMovimento(std::vector<DiaMovimento> dias);

// Rewrites the user's X_MOVITEMP3 rows with `dias` (caller's transaction).
void gravaMovimento(kit::db::Transaction& tr, int usuario, const std::vector<DiaMovimento>& dias);
// The user's rows as stored, in key order.
std::vector<DiaMovimento> leMovimento(kit::db::Transaction& tr, int usuario);

}  // namespace reports
