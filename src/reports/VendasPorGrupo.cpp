#include "reports/VendasPorGrupo.h"

#include "data/Comandos.h"
#include "reports/PaginaRelatorio.h"
#include "reports/Trabalho.h"
#include "sales/Recebiveis.h"

#include <stdexcept>

namespace reports {

const QString kSemGrupo = QStringLiteral("SEM GRUPO");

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

// The items of the period the report takes (aliased "i"): the items of
// sales, none of a slab withdrawal saved without payment terms, of the
// chosen type and, when one is chosen, of the chosen group. Every statement
// of the report selects by these, so that the chart and the printout sum
// the same items.
QString condicoes(const OpcoesVendasGrupo& o)
{
    QString c = QStringLiteral("i.DATA >= :DE and i.DATA < :ATE and i.TIPO = :TIPO and not exists (select 1 "
                               "from MOVIMENTO m where m.CODIGO = i.N_VENDAS and not ") +
                sales::vendaComTermos(QStringLiteral("m")) + QStringLiteral(")");
    if (!codigoDoTipo(o.tipo).isEmpty()) c += QStringLiteral(" and i.TIPO_ITEM = :TI");
    if (o.soGrupo) c += QStringLiteral(" and i.GRUPO = :G");
    return c;
}

void ligaCondicoes(kit::db::Query& q, const OpcoesVendasGrupo& o)
{
    q.setParam("DE", o.de.startOfDay());
    q.setParam("ATE", o.ate.addDays(1).startOfDay());
    q.setParam("TIPO", QStringLiteral("2"));
    const QString tipo = codigoDoTipo(o.tipo);
    if (!tipo.isEmpty()) q.setParam("TI", tipo);
    if (o.soGrupo) q.setParam("G", *o.soGrupo);
}

// An item's group text without trailing blanks, '' when it has none: the
// database compares texts that differ only in trailing blanks as equal, and
// so must the sums, or one group would break into several.
const QString kTextoDoGrupo = QStringLiteral("trim(trailing from coalesce(i.GRUPO, ''))");

// Per item of the period: G_CODIGO, the registered group it belongs to (of
// the groups of its group text, the one of the lowest code, found by the
// description index; none for a blank group text), and K, its group text.
QString itensComGrupo(const OpcoesVendasGrupo& o, const QString& colunas)
{
    return QStringLiteral("select %1, (select min(d.CODIGO) from GRUPOS d where d.DESCRICAO = i.GRUPO and "
                          "i.GRUPO <> '') as G_CODIGO, %2 as K from MOVIMENTO1 i where %3")
        .arg(colunas, kTextoDoGrupo, condicoes(o));
}

// The order of the printout's headings: the registered groups by code,
// then the unregistered group texts in text order, then the items without
// a group.
const QString kOrdemDosGrupos = QStringLiteral(
    "case when x.G_CODIGO is null then 1 else 0 end, x.G_CODIGO, case when x.K = '' then 1 else 0 end, x.K");

// The key of a heading of the printout, as the items statement gives it.
QString chaveRegistrado(const QString& codigo) { return QStringLiteral("C") + codigo; }
QString chaveDoTexto(const QString& texto) { return QStringLiteral("T") + texto; }

// The statement of the period's items. `porGrupo`: each item under its
// printout heading, in the headings' order, walked once; otherwise in
// group text order, for the chart's control break.
void consultaDosItens(kit::db::Query& q, const OpcoesVendasGrupo& o, bool porGrupo,
                      const std::optional<QString>& soCodigo = std::nullopt)
{
    if (porGrupo) {
        // With one group chosen the items are already those of its
        // description, as the chart sums them: all go under its heading,
        // also when another group of the same description has a lower code.
        const QString chave = soCodigo ? QStringLiteral("cast(:CHAVE as varchar(20))")
                                       : QStringLiteral("case when x.G_CODIGO is null then 'T' || x.K else 'C' || "
                                                        "x.G_CODIGO end");
        const QString sql = QStringLiteral("select x.DATA, x.N_VENDAS, x.DESCRICAO, x.TOTAL_VISTA, x.GRUPO, %1 as CHAVE "
                                           "from (%2) x")
                                .arg(chave, itensComGrupo(o, QStringLiteral("i.DATA, i.N_VENDAS, i.DESCRICAO, "
                                                                            "i.TOTAL_VISTA, i.GRUPO, i.I_VENDAS")));
        q.setSql(sql + QStringLiteral(" order by ") + kOrdemDosGrupos + QStringLiteral(", x.I_VENDAS"));
        if (soCodigo) q.setParam("CHAVE", chaveRegistrado(*soCodigo));
    } else {
        q.setSql(QStringLiteral("select i.DATA, i.N_VENDAS, i.DESCRICAO, i.TOTAL_VISTA, %1 as GRUPO from MOVIMENTO1 i "
                                "where %2 order by %1, i.I_VENDAS")
                     .arg(kTextoDoGrupo, condicoes(o)));
    }
    ligaCondicoes(q, o);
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
    : LinhasPorMestre(tr, grupos, QStringLiteral("CHAVE"), QStringLiteral("CHAVE"))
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
        c.categories << (v.grupo.trimmed().isEmpty() ? kSemGrupo : v.grupo);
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
    for (g.first(); !g.eof(); g.next()) {
        const QString codigo = g.fieldByName("CODIGO").asString();
        d.grupos.push_back({codigo, g.fieldByName("DESCRICAO").asString(), chaveRegistrado(codigo)});
    }
    // The group texts of the period's items that no registered group has,
    // under their own headings, and the items without a group under theirs:
    // the chart counts them too.
    if (!soCodigo) {
        kit::db::Query t(tr.database(), &tr);
        t.setSql(QStringLiteral("select distinct case when x.K = '' then 1 else 0 end as SEM, x.K from (%1) x "
                                "where x.G_CODIGO is null order by 1, 2")
                     .arg(itensComGrupo(o, QStringLiteral("i.GRUPO"))));
        ligaCondicoes(t, o);
        t.open();
        for (t.first(); !t.eof(); t.next()) {
            const QString texto = t.fieldByName("K").asString();
            d.grupos.push_back({QString(), texto.isEmpty() ? kSemGrupo : texto, chaveDoTexto(texto)});
        }
    }
    d.opcoes = o;
    d.soCodigo = soCodigo;
    d.grafico = graficoPorGrupo(leVendasPorGrupo(tr, usuario));
    return d;
}

}  // namespace reports
