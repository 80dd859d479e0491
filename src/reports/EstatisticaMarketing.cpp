/*
 * Counts a period's sales documents per modality, with each one's share, keeps the counts as the
 * user's work rows and draws them as a bar chart. contaModalidades makes the figures,
 * gravaMarketing stores them, and leMarketing rebuilds the same structure from the rows for
 * graficoMarketing or a listing.
 */
#include "reports/EstatisticaMarketing.h"

#include "data/Comandos.h"
#include "reports/Trabalho.h"

namespace reports {

Marketing contaModalidades(kit::db::Transaction& tr, const QDate& de, const QDate& ate)
{
    // Grouped on the text as stored: the column's collation tells letter
    // case apart.
    kit::db::Query q(tr.database(), &tr);
    // Documents with a null modality are left out of the total too, so the shares are of the
    // counted ones only.
    q.setSql("select COLOCADOR, count(*) from MOVIMENTO where DATA >= :DE and DATA < :ATE "
             "and COLOCADOR is not null group by COLOCADOR order by COLOCADOR");
    q.setParam("DE", de.startOfDay());
    q.setParam("ATE", ate.addDays(1).startOfDay());
    q.open();
    Marketing m;
    for (q.first(); !q.eof(); q.next()) {
        m.modalidades.push_back({q.field(0).asString(), q.field(1).asInt(), 0});
        m.total += m.modalidades.back().vendas;
    }
    // Needs the finished total, hence a second loop. With 3 of 12 documents the share is 25;
    // without the cast the integer division would give 0.
    for (auto& c : m.modalidades) c.percentual = m.total ? double(c.vendas) / m.total * 100 : 0;
    return m;
}

void gravaMarketing(kit::db::Transaction& tr, int usuario, const Marketing& m)
{
    data::executa(tr, "delete from X_MOVITEMP where USUARIO = :U", {{"U", usuario}});
    LinhasDeTrabalho q(tr, "X_MOVITEMP", {"VENDEDOR", "DESCRICAO", "N_VENDAS", "TOTAL_VISTA"}, usuario);
    for (const auto& c : m.modalidades) q.grava({c.modalidade.left(50), c.modalidade.left(60), c.vendas, c.percentual});
}

// The total is summed again from the stored counts, while the percentages are taken as stored. The
// modality comes from VENDEDOR, so a text longer than 50 characters returns cut.
Marketing leMarketing(kit::db::Transaction& tr, int usuario)
{
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select VENDEDOR, N_VENDAS, TOTAL_VISTA from X_MOVITEMP where USUARIO = :U "
             "order by AMBIENTE, JUNTA, COD1");
    q.setParam("U", usuario);
    q.open();
    Marketing m;
    for (q.first(); !q.eof(); q.next()) {
        m.modalidades.push_back({q.field(0).asString(), q.field(1).asInt(), q.field(2).asDouble()});
        m.total += m.modalidades.back().vendas;
    }
    return m;
}

kit::report::ChartData graficoMarketing(const Marketing& m)
{
    kit::report::ChartData c;
    c.legend = false;
    if (m.modalidades.empty()) return c;
    kit::report::ChartSeries s;
    s.kind = kit::report::ChartSeries::Kind::Bar;
    s.colourEachBar = true;
    for (const auto& v : m.modalidades) {
        c.categories << v.modalidade;
        s.values.push_back(v.vendas);
    }
    c.series.push_back(s);
    return c;
}

}  // namespace reports
