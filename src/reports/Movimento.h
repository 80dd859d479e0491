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

// An order item (MOVIMENTO_C1 with TIPO "2").
struct ItemSaida {
    QDateTime data;
    int nVendas = 0;
    QString nFabricante;
    QString descricao;
    double comprimento = 0, largura = 0;
    int itemServ = 0;
};

// One row of the day count: the items of one date.
struct DiaMovimento {
    QDateTime data;
    int dia = 0;            // the day of the month (N_VENDAS)
    QString descricao;      // the last item's of that date
    int itens = 0;          // TOTAL_VISTA
};

// The select of the items, every value bound; `params` receives them.
QString sqlItensDeSaida(const FiltroMovimento& f, QVariantMap& params);

// The count per date, in the items' order: a date different from the one
// before begins a row (exact comparison, as the items carry it).
std::vector<DiaMovimento> movimentoPorDia(const std::vector<ItemSaida>& itens);

// The same count over the items of the filter, read apart from the list (so
// that the list itself is read only as far as it is shown) and one way:
// only the date and description of the item at hand are held, whatever the
// number of items.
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
