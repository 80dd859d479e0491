#include "reports/EntradaContabil.h"

namespace reports {

std::vector<LinhaDeEntrada> reuneEntradas(kit::db::Transaction& tr, const OpcoesEntrada& o)
{
    // Each line meets its own header or none: a line whose header is gone
    // never shows another invoice's data.
    QString sql = QStringLiteral(
        "select l.DATA_MOVIMENTO, l.COD_PRO, l.PRODUTO, l.VALOR, l.QTDE, "
        "e.CODIGO as CABECALHO, e.VLICMS, e.N_NOTA, e.CFOP, e.FORNECEDOR "
        "from ENTRADA1 l left join ENTRADA e on e.CODIGO = l.N_ENTRADA "
        "where l.DATA_MOVIMENTO >= :DE and l.DATA_MOVIMENTO < :ATE");
    if (o.soProduto) sql += QStringLiteral(" and l.COD_PRO = :P");
    sql += QStringLiteral(" order by l.DATA_MOVIMENTO, l.CODIGO");
    kit::db::Query q(tr.database(), &tr);
    q.setSql(sql);
    q.setParam("DE", o.de.startOfDay());
    q.setParam("ATE", o.ate.addDays(1).startOfDay());
    if (o.soProduto) q.setParam("P", *o.soProduto);
    q.open();
    std::vector<LinhaDeEntrada> r;
    for (q.first(); !q.eof(); q.next()) {
        LinhaDeEntrada l;
        l.data = q.fieldByName("DATA_MOVIMENTO").asDateTime();
        l.codPro = q.fieldByName("COD_PRO").asInt();
        l.produto = q.fieldByName("PRODUTO").asString();
        l.valor = q.fieldByName("VALOR").asDouble();
        l.qtde = q.fieldByName("QTDE").asDouble();
        l.temCabecalho = !q.fieldByName("CABECALHO").isNull();
        if (l.temCabecalho) {
            if (!q.fieldByName("VLICMS").isNull()) l.icms = q.fieldByName("VLICMS").asDouble();
            l.nota = q.fieldByName("N_NOTA").asString();
            l.cfop = q.fieldByName("CFOP").asString();
            l.fornecedor = q.fieldByName("FORNECEDOR").asString();
        }
        r.push_back(l);
    }
    return r;
}

}  // namespace reports
