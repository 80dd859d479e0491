/*
 * Analyses what was produced in a period, from either the production orders or the delivery
 * orders. analisaProducao picks one of two walks, each of which fills the production lines and the
 * services by product, and then adds up the totals. gravaAnaliseProducao stores both lists in work
 * tables under the user's code, and leServicosProduzidos reads the services back from there. The
 * two sources fill the lines differently, so the totals by unit are taken from a different list
 * for each.
 */
#include "reports/AnaliseProducao.h"

#include "data/Comandos.h"
#include "forms/Relatorio.h"
#include "reports/Trabalho.h"

#include <QHash>

#include <optional>

namespace reports {

namespace {

// The service rows by product code, in the order they were first met: a
// period's items are many, its services few.
class Servicos {
public:
    explicit Servicos(std::vector<ServicoProduzido>& v) : v_(v)
    {
        // Indexes rows already in the vector, so further quantities are added to them instead of
        // creating duplicates.
        for (size_t i = 0; i < v_.size(); ++i) posicao_.insert(v_[i].codProduto, i);
    }
    // The service row of that product code, appended when there is none.
    ServicoProduzido& de(const QString& codigo)
    {
        const auto it = posicao_.constFind(codigo);
        if (it != posicao_.constEnd()) return v_[*it];
        posicao_.insert(codigo, v_.size());
        v_.push_back({codigo, {}, 0, {}});
        return v_.back();
    }

private:
    // The caller's vector itself, which must outlive this object. Positions are kept instead of
    // pointers because they stay valid when the vector grows.
    std::vector<ServicoProduzido>& v_;
    QHash<QString, size_t> posicao_;
};

// The period's bounds, its last day whole.
QVariantMap periodo(const QDate& de, const QDate& ate)
{
    // The upper bound is the start of the following day and is compared with "<". For 1 to 31
    // March, ATE is 1 April at 00:00, so a row of 31 March at 18:30 is included.
    return {{"DE", de.startOfDay()}, {"ATE", ate.addDays(1).startOfDay()}};
}

// Opens `q` on the period. The rows are walked once: only what the analysis
// gathers stays in memory, not every item of a long period as well.
void abreNoPeriodo(kit::db::Query& q, const QDate& de, const QDate& ate)
{
    // The statement must already be set and use both :DE and :ATE.
    const QVariantMap p = periodo(de, ate);
    for (auto it = p.cbegin(); it != p.cend(); ++it) q.setParam(it.key(), it.value());
    q.setUnidirectional(true);
    q.open();
}

// The gauge steps once per order: `ordens` counts the period's orders that
// have items (the orders the walk meets) first, then the gauge steps as the
// order code changes along the rows. Without a gauge nothing is counted.
class PassoPorOrdem {
public:
    PassoPorOrdem(relatorio::Progresso* p, kit::db::Transaction& tr, const QString& ordens, const QDate& de,
                  const QDate& ate)
        : p_(p)
    {
        // The count statement needs the same conditions as the walk, or the gauge would end early
        // or overrun.
        if (p_) p_->inicia(static_cast<int>(data::escalar(tr, ordens, periodo(de, ate))));
    }
    void em(int ordem)
    {
        // comecou_ makes the first order step even when its code is 0, the initial value of
        // anterior_.
        if (!p_ || (comecou_ && anterior_ == ordem)) return;
        comecou_ = true;
        anterior_ = ordem;
        p_->passo();
    }

private:
    relatorio::Progresso* p_;
    bool comecou_ = false;
    int anterior_ = 0;
};

void producaoDasOrdens(kit::db::Transaction& tr, const QDate& de, const QDate& ate, relatorio::Progresso* progresso,
                       AnaliseProducao& a)
{
    kit::db::Query q(tr.database(), &tr);
    // Every item of the finished orders, the products' registry beside it;
    // the items of one order by product, orders one after another.
    q.setSql("select o.CODIGO as ORDEM, i.COD_PRODUTO, i.DESCRICAO, i.JUNTA, i.M2_LANC, i.QTDE, "
             "p.CODIGO as PRODUTO, p.DESCRICAO as DESCRICAO_PRODUTO, p.LINHA, p.UN "
             "from MOVIPRO o join MOVIPRO1 i on i.N_VENDA = o.CODIGO "
             "left join PRODUTOS p on p.CODIGO = i.COD_PRODUTO "
             "where o.DATA_PRODUCAO >= :DE and o.DATA_PRODUCAO < :ATE and o.FINAL = '1' "
             "order by o.CODIGO, i.COD_PRODUTO, i.CODIGO");
    PassoPorOrdem passo(progresso, tr,
                        "select count(*) from MOVIPRO o "
                        "where o.DATA_PRODUCAO >= :DE and o.DATA_PRODUCAO < :ATE and o.FINAL = '1' "
                        "and exists (select 1 from MOVIPRO1 i where i.N_VENDA = o.CODIGO)",
                        de, ate);
    abreNoPeriodo(q, de, ate);

    // The fields are looked up once, before the loop, sparing a search by name on each row.
    kit::db::Field& ordem = q.fieldByName("ORDEM");
    kit::db::Field& juntaDoItem = q.fieldByName("JUNTA");
    kit::db::Field& codProduto = q.fieldByName("COD_PRODUTO");
    kit::db::Field& produto = q.fieldByName("PRODUTO");
    kit::db::Field& descricaoProduto = q.fieldByName("DESCRICAO_PRODUTO");
    kit::db::Field& linha = q.fieldByName("LINHA");
    kit::db::Field& un = q.fieldByName("UN");
    kit::db::Field& descricao = q.fieldByName("DESCRICAO");
    kit::db::Field& m2 = q.fieldByName("M2_LANC");
    kit::db::Field& qtde = q.fieldByName("QTDE");
    // Empty until a first item is kept, so that item opens a line even if its product code is
    // blank; otherwise back() would be called on an empty vector.
    std::optional<QString> anterior;
    for (q.first(); !q.eof(); q.next()) {
        // Steps before items are skipped, because the count includes orders whose items are all
        // skipped.
        passo.em(ordem.asInt());
        const QString junta = juntaDoItem.asString();
        const bool pedra = junta == QLatin1String("1");
        // Only JUNTA "1", measured in M2_LANC, and "3", measured in QTDE, enter the analysis.
        if (!pedra && junta != QLatin1String("3")) continue;
        const QString codigo = codProduto.asString();
        // Just the product code is compared, so a line also continues into the next order when
        // that order's first kept item has the same product. This works as grouping because the
        // rows come sorted by product within each order.
        if (!anterior || *anterior != codigo) a.producao.push_back({});
        anterior = codigo;
        LinhaDeProducao& l = a.producao.back();
        l.codProduto = codigo;
        // PRODUTO is null when the join found no registered product; the item's own description
        // then serves, and JUNTA supplies the line and the unit.
        if (!produto.isNull()) {
            l.descricao = descricaoProduto.asString();
            l.linha = linha.asString().left(1);
            l.um = un.asString();
        } else {
            l.descricao = descricao.asString();
            l.linha = junta.left(1);
            l.um = pedra ? QStringLiteral("M2") : QStringLiteral("ML");
        }
        // Items of 2.5 and 1.5 m² of one product in an order become a single line of 4 m².
        if (pedra) l.qtdeM2 += m2.asDouble();
        else l.qtde += qtde.asDouble();
    }

    Servicos servicos(a.servicos);
    for (const LinhaDeProducao& l : a.producao) {
        // Products of LINHA "1" are left out of the services. The others are added up by product
        // over the whole period, the latest line giving the description and unit.
        if (l.linha == QLatin1String("1")) continue;
        ServicoProduzido& s = servicos.de(l.codProduto);
        s.descricao = l.descricao;
        s.qtde += l.qtde;
        s.um = l.um;
    }
}

void producaoDasEntregas(kit::db::Transaction& tr, const QDate& de, const QDate& ate,
                         relatorio::Progresso* progresso, AnaliseProducao& a)
{
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select e.CODIGO as ORDEM, i.COD_PRODUTO, i.DESCRICAO, i.TIPO_ITEM, i.QTDE, i.QTDE_M2, i.UM "
             "from MOVENTREGA e join MOVENTREGA1 i on i.N_VENDAS = e.CODIGO "
             "where e.DATA >= :DE and e.DATA < :ATE and e.TIPO = '2' "
             "order by e.CODIGO, i.COD_PRODUTO, i.I_VENDAS");
    PassoPorOrdem passo(progresso, tr,
                        "select count(*) from MOVENTREGA e "
                        "where e.DATA >= :DE and e.DATA < :ATE and e.TIPO = '2' "
                        "and exists (select 1 from MOVENTREGA1 i where i.N_VENDAS = e.CODIGO)",
                        de, ate);
    abreNoPeriodo(q, de, ate);

    kit::db::Field& ordem = q.fieldByName("ORDEM");
    kit::db::Field& tipoItem = q.fieldByName("TIPO_ITEM");
    kit::db::Field& qtdeM2 = q.fieldByName("QTDE_M2");
    kit::db::Field& qtde = q.fieldByName("QTDE");
    kit::db::Field& um = q.fieldByName("UM");
    kit::db::Field& codProduto = q.fieldByName("COD_PRODUTO");
    kit::db::Field& descricao = q.fieldByName("DESCRICAO");
    Servicos servicos(a.servicos);
    for (q.first(); !q.eof(); q.next()) {
        passo.em(ordem.asInt());
        const QString tipo = tipoItem.asString();
        // One line per item, without grouping. It carries quantities and a unit but no product; a
        // type other than "1" or "3" leaves it at zero.
        LinhaDeProducao l;
        if (tipo == QLatin1String("1")) {
            l.qtdeM2 = qtdeM2.asDouble();
        } else if (tipo == QLatin1String("3")) {
            l.qtde = qtde.asDouble();
            l.um = um.asString();
        }
        a.producao.push_back(l);
        // Everything but type "1" counts as a service, including the types whose production line
        // stayed at zero.
        if (tipo == QLatin1String("1")) continue;
        ServicoProduzido& s = servicos.de(codProduto.asString());
        s.descricao = descricao.asString();
        s.qtde += qtde.asDouble();
        s.um = um.asString();
    }
}

// The match is exact: "ml" in lower case, or a blank unit, falls into outras.
void somaPorUnidade(TotaisProducao& t, const QString& um, double qtde)
{
    if (um == QLatin1String("ML")) t.servicoML += qtde;
    else if (um == QLatin1String("M2")) t.servicoM2 += qtde;
    else t.outras += qtde;
}

}  // namespace

FonteProducao fonteDaProducao(const QString& entrega)
{
    // The comparison is of text, not numbers: "0" gives production orders, "1" and "2" give
    // delivery orders.
    return QString::compare(entrega, QLatin1String("1")) < 0 ? FonteProducao::OrdensDeProducao
                                                              : FonteProducao::OrdensDeEntrega;
}

AnaliseProducao analisaProducao(kit::db::Transaction& tr, FonteProducao fonte, const QDate& de, const QDate& ate,
                                relatorio::Progresso* progresso)
{
    AnaliseProducao a;
    if (fonte == FonteProducao::OrdensDeProducao) producaoDasOrdens(tr, de, ate, progresso, a);
    else producaoDasEntregas(tr, de, ate, progresso, a);

    for (const LinhaDeProducao& l : a.producao) a.totais.m2 += l.qtdeM2;
    // Production order lines carry every quantity with its unit. For deliveries the services are
    // summed instead, because items of types other than "1" and "3" have their quantity only
    // there.
    if (fonte == FonteProducao::OrdensDeProducao)
        for (const LinhaDeProducao& l : a.producao) somaPorUnidade(a.totais, l.um, l.qtde);
    else
        for (const ServicoProduzido& s : a.servicos) somaPorUnidade(a.totais, s.um, s.qtde);
    return a;
}

void gravaAnaliseProducao(kit::db::Transaction& tr, int usuario, const AnaliseProducao& a)
{
    // Removes the user's earlier rows first, so that a new analysis does not mix with the last
    // one.
    relatorio::limpaTrabalho(tr, {"X_MOVITEMP", "X_MOVITEMP1", "X_MOVITEMP2"}, usuario);
    using data::textoOuNulo;
    LinhasDeTrabalho p(tr, "X_MOVITEMP", {"COD_PRODUTO", "DESCRICAO", "LINHA", "UM", "QTDE_M2", "QTDE"}, usuario);
    // Values follow the order of the column list above, and texts are cut to 10, 60, 1 and 5
    // characters.
    for (const LinhaDeProducao& l : a.producao)
        p.grava({textoOuNulo(l.codProduto.left(10)), textoOuNulo(l.descricao.left(60)), textoOuNulo(l.linha.left(1)),
                 textoOuNulo(l.um.left(5)), l.qtdeM2, l.qtde});
    LinhasDeTrabalho s(tr, "X_MOVITEMP2", {"COD_PRODUTO", "DESCRICAO", "QTDE", "UM"}, usuario);
    for (const ServicoProduzido& v : a.servicos)
        s.grava({textoOuNulo(v.codProduto.left(10)), textoOuNulo(v.descricao.left(60)), v.qtde,
                 textoOuNulo(v.um.left(5))});
}

std::vector<ServicoProduzido> leServicosProduzidos(kit::db::Transaction& tr, int usuario)
{
    kit::db::Query q(tr.database(), &tr);
    // Sorted by description, so the rows need not return in the order they were first met; COD1
    // settles equal descriptions.
    q.setSql("select COD_PRODUTO, DESCRICAO, QTDE, UM from X_MOVITEMP2 where USUARIO = :U order by DESCRICAO, COD1");
    q.setParam("U", usuario);
    q.open();
    std::vector<ServicoProduzido> r;
    for (q.first(); !q.eof(); q.next())
        r.push_back({q.fieldByName("COD_PRODUTO").asString(), q.fieldByName("DESCRICAO").asString(),
                     q.fieldByName("QTDE").asDouble(), q.fieldByName("UM").asString()});
    return r;
}

QString descricaoImpressa(const QString& descricao)
{
    // The ".," mark is dropped before the cut, so it takes none of the 58 characters:
    // ".,POLIMENTO" prints as "POLIMENTO".
    const QString d = descricao.startsWith(QLatin1String(".,")) ? descricao.mid(2) : descricao;
    return d.left(58);
}

}  // namespace reports
