#include "reports/Movimento.h"

#include "data/Comandos.h"

#include <algorithm>

namespace reports {

namespace {

// What the grid and the printed list read of each item: a year runs to
// tens of thousands of items, kept while the window shows them, and an item
// row holds some eighty columns.
const QString kColunasItens =
    QStringLiteral("Select DATA, N_VENDAS, N_FABRICANTE, DESCRICAO, ITEM_SERV, COMPRIMENTO, LARGURA");

// The filter's condition, its values put in `params`.
QString ondeSaida(const FiltroMovimento& f, QVariantMap& params)
{
    params.clear();
    params["TIPO"] = QStringLiteral("2");
    if (f.pedido) {
        params["PEDIDO"] = *f.pedido;
        return QStringLiteral("ITEM_SERV = :PEDIDO and TIPO = :TIPO");
    }
    // The last day counts whole, whatever time the items carry.
    params["DE"] = f.de.startOfDay();
    params["ATE"] = f.ate.addDays(1).startOfDay();
    return QStringLiteral("Data >= :DE and Data < :ATE and Tipo = :TIPO");
}

}  // namespace

QString sqlItensDeSaida(const FiltroMovimento& f, QVariantMap& params)
{
    // The few items of one order are found by their order number and then
    // sorted; ordered by the bare column, the server would walk the date
    // index over every item of every order instead.
    return kColunasItens + QStringLiteral(" from Movimento_c1 Where ") + ondeSaida(f, params) +
           (f.pedido ? QStringLiteral("\nOrder By Data + 0") : QStringLiteral("\nOrder By Data"));
}

QString sqlContagemPorDia(const FiltroMovimento& f, QVariantMap& params)
{
    // Counted by the server: a year's tens of thousands of items never
    // travel, only a row per date. One order's items are grouped after
    // being found by the order number, for the reason the list gives.
    const QString data = f.pedido ? QStringLiteral("DATA + 0") : QStringLiteral("DATA");
    return QStringLiteral("Select %1 as DATA, COUNT(*) as ITENS, MAX(DESCRICAO) as DESCRICAO from Movimento_c1 Where %2\n"
                          "Group By %1 Order By 1")
        .arg(data, ondeSaida(f, params));
}

std::vector<DiaMovimento> movimentoPorDia(kit::db::Transaction& tr, const FiltroMovimento& f)
{
    QVariantMap params;
    kit::db::Query q(tr.database(), &tr);
    q.setSql(sqlContagemPorDia(f, params));
    for (auto p = params.cbegin(); p != params.cend(); ++p) q.setParam(p.key(), p.value());
    q.setUnidirectional(true);
    q.open();
    kit::db::Field& data = q.field(0);
    kit::db::Field& itens = q.field(1);
    kit::db::Field& descricao = q.field(2);
    std::vector<DiaMovimento> dias;
    for (; !q.eof(); q.next()) {
        const QDateTime d = data.asDateTime();
        dias.push_back({d, d.date().day(), descricao.asString(), static_cast<int>(itens.asInteger())});
    }
    return dias;
}

int totalDeItens(const std::vector<DiaMovimento>& dias)
{
    int n = 0;
    for (const auto& d : dias) n += d.itens;
    return n;
}

kit::report::ChartData graficoDoMovimento(std::vector<DiaMovimento> dias)
{
    kit::report::ChartData c;
    c.legend = false;
    c.valueFormat = QStringLiteral("#,##0.##");
    if (dias.size() <= 1) return c;
    std::stable_sort(dias.begin(), dias.end(), [](const DiaMovimento& a, const DiaMovimento& b) { return a.dia < b.dia; });
    kit::report::ChartSeries s;
    s.kind = kit::report::ChartSeries::Kind::Line;
    s.color = Qt::blue;
    for (const auto& d : dias) {
        c.categories << QString::number(d.dia);
        s.values.push_back(d.itens);
    }
    c.series.push_back(s);
    return c;
}

void gravaMovimento(kit::db::Transaction& tr, int usuario, const std::vector<DiaMovimento>& dias)
{
    data::executa(tr, "delete from X_MOVITEMP3 where USUARIO = :U", {{"U", usuario}});
    // One statement prepared once for every day of the period; the key is
    // drawn by the insert itself.
    kit::db::Query grava(tr.database(), &tr);
    grava.setSql("insert into X_MOVITEMP3 (COD1, N_VENDAS, DATA, DESCRICAO, TOTAL_VISTA, GL, USUARIO) "
                 "values (gen_id(GEN_X_MOVITEMP3_ID, 1), :N, :D, :DESCR, :T, 0, :U)");
    grava.setParam("U", usuario);
    for (const DiaMovimento& d : dias) {
        grava.setParam("N", d.dia);
        grava.setParam("D", d.data);
        grava.setParam("DESCR", d.descricao.left(60));
        grava.setParam("T", d.itens);
        grava.execSql();
    }
}

std::vector<DiaMovimento> leMovimento(kit::db::Transaction& tr, int usuario)
{
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select DATA, N_VENDAS, DESCRICAO, TOTAL_VISTA from X_MOVITEMP3 where USUARIO = :U order by COD1");
    q.setParam("U", usuario);
    q.open();
    kit::db::Field& data = q.fieldByName("DATA");
    kit::db::Field& dia = q.fieldByName("N_VENDAS");
    kit::db::Field& descricao = q.fieldByName("DESCRICAO");
    kit::db::Field& itens = q.fieldByName("TOTAL_VISTA");
    std::vector<DiaMovimento> dias;
    for (q.first(); !q.eof(); q.next())
        dias.push_back({data.asDateTime(), dia.asInt(), descricao.asString(), static_cast<int>(itens.asDouble())});
    return dias;
}

}  // namespace reports
