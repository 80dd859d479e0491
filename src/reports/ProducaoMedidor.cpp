/*
 * Reads the commission rate first, then the measurer's orders in one pass, working out each
 * commission and both totals as the rows arrive.
 */
#include "reports/ProducaoMedidor.h"

namespace reports {

ProducaoDoMedidor reuneProducaoDoMedidor(kit::db::Transaction& tr, const QString& medidor, const QDate& de,
                                         const QDate& ate)
{
    ProducaoDoMedidor r;
    kit::db::Query p(tr.database(), &tr);
    p.setSql("select first 1 COMISSAO_MEDIDOR from PARAM");
    p.open();
    // With no row in PARAM the rate stays 0: the orders are still listed, each with commission 0.
    if (!p.eof()) r.taxa = p.fieldByName("COMISSAO_MEDIDOR").asDouble();

    kit::db::Query q(tr.database(), &tr);
    q.setSql("select DATA_PRODUCAO, N_VENDA, SEQUENCIA, DESCRICAO, VALOR from MOVIPRO where MEDIDOR = :M "
             "and DATA_PRODUCAO >= :DE and DATA_PRODUCAO < :ATE order by N_VENDA, SEQUENCIA");
    q.setParam("M", medidor);
    q.setParam("DE", de.startOfDay());
    // The bound is the midnight after `ate`, itself excluded: a period ending on 31 March stops
    // just before 1 April 00:00.
    q.setParam("ATE", ate.addDays(1).startOfDay());
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        OrdemDoMedidor o{q.fieldByName("DATA_PRODUCAO").asDateTime(), q.fieldByName("N_VENDA").asInt(),
                         q.fieldByName("SEQUENCIA").asInt(), q.fieldByName("DESCRICAO").asString(),
                         q.fieldByName("VALOR").asDouble(), 0};
        // At a rate of 3, a value of 200 earns 6.
        o.comissao = o.valor * r.taxa / 100;
        r.totalValor += o.valor;
        r.totalComissao += o.comissao;
        r.ordens.push_back(o);
    }
    return r;
}

}  // namespace reports
