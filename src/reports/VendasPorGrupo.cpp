#include "reports/VendasPorGrupo.h"

#include "data/Comandos.h"
#include "reports/PaginaRelatorio.h"
#include "reports/Trabalho.h"
#include "sales/Recebiveis.h"

#include <stdexcept>

namespace reports {

namespace {

QString codigoDoTipo(TipoItem t)
{
    switch (t) {
    case TipoItem::MateriaPrima: return QStringLiteral("1");
    case TipoItem::Insumos: return QStringLiteral("2");
    case TipoItem::Servicos: return QStringLiteral("3");
    case TipoItem::Todos: break;
    }
    return {};
}

// The statement of the period's items. `porGrupo`: each item under every
// registered group of its description (G_CODIGO), a group of no
// description also taking the items that have none, by group code: the
// printout's groups in their order, walked once.
void consultaDosItens(kit::db::Query& q, const OpcoesVendasGrupo& o, bool porGrupo,
                      const std::optional<QString>& soCodigo = std::nullopt)
{
    const QString tipo = codigoDoTipo(o.tipo);
    // The items of sales: none of a slab withdrawal saved without payment terms.
    // The items drive the join, each finding its group by the description
    // index, so that the period is read once.
    QString sql = QStringLiteral("select i.DATA, i.N_VENDAS, i.DESCRICAO, i.TOTAL_VISTA, i.GRUPO%1 from MOVIMENTO1 i%2 "
                                 "where i.DATA >= :DE and i.DATA < :ATE and i.TIPO = :TIPO and not exists (select 1 "
                                 "from MOVIMENTO m where m.CODIGO = i.N_VENDAS and not ")
                      .arg(porGrupo ? QStringLiteral(", g.CODIGO as G_CODIGO") : QString(),
                           porGrupo ? QStringLiteral(" left join GRUPOS g on g.DESCRICAO = i.GRUPO or "
                                                     "(coalesce(g.DESCRICAO, '') = '' and coalesce(i.GRUPO, '') = '')")
                                    : QString()) +
                  sales::vendaComTermos(QStringLiteral("m")) + QStringLiteral(")");
    if (!tipo.isEmpty()) sql += QStringLiteral(" and i.TIPO_ITEM = :TI");
    if (porGrupo) sql += soCodigo ? QStringLiteral(" and g.CODIGO = :C") : QStringLiteral(" and g.CODIGO is not null");
    else if (o.soGrupo) sql += QStringLiteral(" and i.GRUPO = :G");
    sql += porGrupo ? QStringLiteral(" order by g.CODIGO, i.I_VENDAS") : QStringLiteral(" order by i.GRUPO, i.I_VENDAS");
    q.setSql(sql);
    q.setParam("DE", o.de.startOfDay());
    q.setParam("ATE", o.ate.addDays(1).startOfDay());
    q.setParam("TIPO", QStringLiteral("2"));
    if (!tipo.isEmpty()) q.setParam("TI", tipo);
    if (!porGrupo && o.soGrupo) q.setParam("G", *o.soGrupo);
    if (porGrupo && soCodigo) q.setParam("C", soCodigo->toInt());
}

ItemDoGrupo leItem(kit::db::Query& q)
{
    return {q.fieldByName("DATA").asDateTime(), q.fieldByName("N_VENDAS").asInt(),
            q.fieldByName("DESCRICAO").asString(), q.fieldByName("TOTAL_VISTA").asDouble(),
            q.fieldByName("GRUPO").asString()};
}

}  // namespace

SomasDoPeriodo somaDoPeriodo(kit::db::Transaction& tr, const OpcoesVendasGrupo& o)
{
    kit::db::Query q(tr.database(), &tr);
    q.setUnidirectional(true);
    consultaDosItens(q, o, false);
    q.open();
    SomasDoPeriodo r;
    std::optional<QString> anterior;
    for (; !q.eof(); q.next(), ++r.itens) {
        const ItemDoGrupo i = leItem(q);
        if (!anterior || *anterior != i.grupo) r.somas.push_back({i.grupo, 0, {}, {}});
        anterior = i.grupo;
        VendaDoGrupo& v = r.somas.back();
        v.total += i.total;
        v.descricao = i.descricao;
        v.data = i.data;
    }
    return r;
}

ItensDoGrupo::ItensDoGrupo(kit::db::Transaction& tr, const DadosVendasGrupo& d,
                           const kit::report::MemoryDataset& grupos)
    : LinhasPorMestre(tr, grupos, QStringLiteral("CODIGO"), QStringLiteral("G_CODIGO"))
{
    consultaDosItens(consulta(), d.opcoes, true, d.soCodigo);
}

ItemDoGrupo ItensDoGrupo::le(kit::db::Query& q) { return leItem(q); }

std::optional<ItemDoGrupo> ItensDoGrupo::semLinhas() const
{
    return ItemDoGrupo{{}, 0, {}, 0, mestre().value("DESCRICAO").toString()};
}

QVariant ItensDoGrupo::read(const QString& field, bool) const
{
    const ItemDoGrupo& i = atual();
    if (field == QLatin1String("GRUPO")) return i.grupo;
    if (field == QLatin1String("TOTAL_VISTA")) return i.total;
    if (vazia()) return {};
    if (field == QLatin1String("DATA")) return dataOuNulo(i.data);
    if (field == QLatin1String("N_VENDAS")) return i.pedido;
    if (field == QLatin1String("DESCRICAO")) return i.descricao;
    throw std::invalid_argument("no field " + field.toStdString());
}

void gravaVendasPorGrupo(kit::db::Transaction& tr, int usuario, const std::vector<VendaDoGrupo>& somas)
{
    data::executa(tr, "delete from X_MOVITEMP where USUARIO = :U", {{"U", usuario}});
    LinhasDeTrabalho q(tr, "X_MOVITEMP", {"VENDEDOR", "COMISSAO_VISTA", "DESCRICAO", "DATA"}, usuario);
    for (const auto& s : somas)
        q.grava({s.grupo.left(30), s.total, s.descricao.left(60), s.data.isValid() ? QVariant(s.data) : QVariant()});
}

std::vector<VendaDoGrupo> leVendasPorGrupo(kit::db::Transaction& tr, int usuario)
{
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select VENDEDOR, COMISSAO_VISTA, DESCRICAO, DATA from X_MOVITEMP where USUARIO = :U "
             "order by AMBIENTE, JUNTA, COD1");
    q.setParam("U", usuario);
    q.open();
    std::vector<VendaDoGrupo> r;
    for (q.first(); !q.eof(); q.next())
        r.push_back({q.fieldByName("VENDEDOR").asString(), q.fieldByName("COMISSAO_VISTA").asDouble(),
                     q.fieldByName("DESCRICAO").asString(), q.fieldByName("DATA").asDateTime()});
    return r;
}

double totalDeVendas(const std::vector<VendaDoGrupo>& somas)
{
    double t = 0;
    for (const auto& s : somas) t += s.total;
    return t;
}

kit::report::ChartData graficoPorGrupo(const std::vector<VendaDoGrupo>& somas)
{
    kit::report::ChartData c;
    c.legend = false;
    c.valueFormat = QStringLiteral("#,##0.####");
    if (somas.empty()) return c;
    kit::report::ChartSeries s;
    s.kind = kit::report::ChartSeries::Kind::Bar;
    s.colourEachBar = true;
    for (const auto& v : somas) {
        c.categories << v.grupo;
        s.values.push_back(v.total);
    }
    c.series.push_back(s);
    return c;
}

DadosVendasGrupo reuneVendasPorGrupo(kit::db::Transaction& tr, int usuario, const OpcoesVendasGrupo& o,
                                     const std::optional<QString>& soCodigo)
{
    DadosVendasGrupo d;
    d.titulo = QStringLiteral("Vendas Por Grupo no Período de:  ") + textoData(o.de) + QStringLiteral("    Até   ")
               + textoData(o.ate);
    kit::db::Query g(tr.database(), &tr);
    g.setSql(soCodigo ? "select CODIGO, DESCRICAO from GRUPOS where CODIGO = :C order by CODIGO"
                      : "select CODIGO, DESCRICAO from GRUPOS order by CODIGO");
    if (soCodigo) g.setParam("C", soCodigo->toInt());
    g.open();
    for (g.first(); !g.eof(); g.next())
        d.grupos.push_back({g.fieldByName("CODIGO").asString(), g.fieldByName("DESCRICAO").asString()});
    d.opcoes = o;
    d.soCodigo = soCodigo;
    d.grafico = graficoPorGrupo(leVendasPorGrupo(tr, usuario));
    return d;
}

}  // namespace reports
