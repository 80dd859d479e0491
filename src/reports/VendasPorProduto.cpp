/*
 * Gathers a period's order headers, items, product registry and cash-book expenses, and turns them
 * into product rows, a best-seller list and cost totals. reuneVendasPorProduto only reads: it
 * feeds the items one by one to SomaPorProduto, then passes the finished rows to maisVendidos and
 * totaisRelvenp. gravaVendasPorProduto stores rows and best sellers in the user's work tables, and
 * must run before the two reading functions can return them. resumoRelvenp combines the rows read
 * back with the totals worked out earlier, because the cost columns do not come back with the
 * rows.
 */
#include "reports/VendasPorProduto.h"

#include "data/Comandos.h"
#include "reports/Trabalho.h"
#include "sales/Itens.h"

#include <algorithm>

namespace reports {

namespace {

constexpr int kMaisVendidos = 20;

// Goes through an integer because the registry is keyed by QString::number of its numeric code: an
// item's " 007 " and "7" both find key "7". A blank or non-numeric code gives nullptr, which
// callers treat as not registered. The pointer leads into the hash, so it holds only while the
// hash is unchanged.
const ProdutoRegistrado* procura(const RegistroDeProdutos& produtos, const QString& codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    if (!ok) return nullptr;
    auto it = produtos.constFind(QString::number(n));
    return it == produtos.constEnd() ? nullptr : &*it;
}

QVariant texto(const QString& s, int largura) { return s.left(largura); }

// The seven cost columns from column `primeira` on.
CustosDoItem custosDe(kit::db::Query& q, int primeira)
{
    auto v = [&](int i) { return q.field(primeira + i).asDouble(); };
    // The braces fill CustosDoItem by position, so the select list must keep the seven columns in
    // the struct's field order.
    return {v(0), v(1), v(2), v(3), v(4), v(5), v(6)};
}

}  // namespace

// Adds one item to the row of its product, working on a copy that replaces the row only if the new
// total is above 0. Items of one product must arrive together, since only the last row is ever
// compared. Totals of 50, -50 and 20 for one code leave a row of 70: the -50 would bring it to 0
// and is dropped whole, quantity included, then 20 is added to the 50 kept.
void SomaPorProduto::soma(const ItemDeProduto& i)
{
    const bool mesma = codigoDaLinha_ && *codigoDaLinha_ == i.codProduto;
    ProdutoVendido p = mesma ? linhas_.back() : ProdutoVendido{};
    p.codProduto = i.codProduto;
    if (const ProdutoRegistrado* reg = procura(produtos_, i.codProduto)) {
        p.descricao = reg->descricao;
        p.linha = reg->linha;
        p.registrado = true;
    } else {
        p.descricao = i.descricao;
    }
    p.total += i.total;
    p.qtde += i.qtde;
    // Area counts only for items sold by the square metre; the quantity above is summed whatever
    // the unit.
    if (i.um == QLatin1String("M2")) p.qtdeM2 += i.qtdeM2;
    p.um = i.um;
    // Assigning through the base replaces the seven cost columns and touches nothing else of the
    // row: costs are the latest item's, not a sum.
    static_cast<CustosDoItem&>(p) = i;
    if (p.total > 0) {
        if (mesma) linhas_.back() = std::move(p);
        else linhas_.push_back(std::move(p));
        codigoDaLinha_ = i.codProduto;
    } else if (!mesma) {
        // Not made: the product's next item starts its row.
        codigoDaLinha_.reset();
    }
}

// Works from its arguments alone, without the database. A row whose product is unregistered, or
// whose line is neither "1" nor "2", adds to the sales but brings no cost of goods.
TotaisRelvenp totaisRelvenp(const std::vector<ProdutoVendido>& linhas, const RegistroDeProdutos& produtos,
                            const std::vector<CabecalhoDeVenda>& cabecalhos, double indiceColocacao,
                            const sales::Cotacoes& cotacoes, double despesas)
{
    TotaisRelvenp t;
    for (const CabecalhoDeVenda& c : cabecalhos) {
        // The index is a percentage: labour of 200 at an index of 15 costs 30.
        t.custoColocacao += c.maoDeObra * indiceColocacao / 100;
        t.maoDeObra += c.maoDeObra;
        t.desconto += c.desconto;
    }
    for (const ProdutoVendido& p : linhas) {
        const ProdutoRegistrado* reg = procura(produtos, p.codProduto);
        if (reg && p.linha == QLatin1String("1")) {
            double unitario = p.prCusto;
            if (reg->origem == QLatin1String("2")) unitario = p.prCusto * cotacoes.dolar;
            else if (reg->origem == QLatin1String("3")) unitario = p.prCusto * cotacoes.euro;
            // The item's own rate wins; the registry's is used when the item has 0.
            const double taxa = p.prIcmsD != 0 ? p.prIcmsD : reg->perda;
            const double acrescimo = taxa * unitario / 100;
            // Freight is added as it stands, neither converted nor surcharged. A dollar cost of 10
            // at a rate of 5 gives 50; a 10 % surcharge adds 5 and freight 3, so 2 m² cost 2 × 58
            // = 116.
            t.custoChapas += p.qtdeM2 * (unitario + acrescimo + p.prFrete);
        } else if (reg && p.linha == QLatin1String("2")) {
            // Price less net gain, times quantity: 4 units at 100 with a gain of 30 cost 400 - 120
            // = 280.
            t.custoRevenda += p.qtde * reg->vlVenda - p.qtde * reg->ganhoLiq;
        }
        t.somaVendas += p.total;
    }
    t.custoMercadorias = t.custoChapas + t.custoColocacao + t.custoRevenda;
    t.vendasLiquidas = t.somaVendas + t.maoDeObra - t.desconto;
    t.margemBruta = t.vendasLiquidas - t.custoMercadorias;
    // Carried along but not taken off the margin here; resumoRelvenp subtracts it to get the
    // result.
    t.despesas = despesas;
    return t;
}

std::vector<ProdutoVendido> maisVendidos(const std::vector<ProdutoVendido>& linhas)
{
    // Sorts a copy, so the caller's rows stay in code order.
    std::vector<ProdutoVendido> r = linhas;
    std::stable_sort(r.begin(), r.end(),
                     [](const ProdutoVendido& a, const ProdutoVendido& b) { return a.total > b.total; });
    // The size test matters: resize on a shorter list would pad it with empty products.
    if (r.size() > size_t(kMaisVendidos)) r.resize(kMaisVendidos);
    return r;
}

kit::report::ChartData graficoMaisVendidos(const std::vector<ProdutoVendido>& top)
{
    kit::report::ChartData c;
    c.legend = false;
    c.valueFormat = QStringLiteral("#,##0.####");
    // Without rows the chart goes back with no series at all, not with an empty one.
    if (top.empty()) return c;
    kit::report::ChartSeries s;
    s.kind = kit::report::ChartSeries::Kind::Bar;
    s.colourEachBar = true;
    for (const auto& p : top) {
        c.categories << p.descricao;
        s.values.push_back(p.total);
    }
    c.series.push_back(s);
    return c;
}

DadosRelvenp reuneVendasPorProduto(kit::db::Transaction& tr, const QDate& de, const QDate& ate)
{
    // The upper bound is the midnight after the last day and is excluded, so entries at any hour
    // of that day count. With both dates on 5 March, the range runs from 5 March 00:00 up to, but
    // not including, 6 March 00:00.
    const QVariantMap periodo{{"DE", de.startOfDay()}, {"ATE", ate.addDays(1).startOfDay()}, {"TIPO", "2"}};
    // Each statement is walked once: a year's rows are summed as they
    // come, none kept behind the cursor.
    auto abre = [&](kit::db::Query& q, const QString& sql, const QVariantMap& p) {
        q.setUnidirectional(true);
        q.setSql(sql);
        for (auto it = p.begin(); it != p.end(); ++it) q.setParam(it.key(), it.value());
        q.open();
    };

    // Stays 0 when PARAM has no row, which makes the installation cost 0.
    double indice = 0;
    {
        kit::db::Query q(tr.database(), &tr);
        abre(q, "select first 1 INDICE_COLOCACAO from PARAM", {});
        if (!q.eof()) indice = q.fieldByName("INDICE_COLOCACAO").asDouble();
    }
    std::vector<CabecalhoDeVenda> cabecalhos;
    {
        kit::db::Query q(tr.database(), &tr);
        abre(q, "select MAODEOBRA, DESCONTO from MOVIMENTO where DATA >= :DE and DATA < :ATE and TIPO = :TIPO",
             periodo);
        for (q.first(); !q.eof(); q.next())
            cabecalhos.push_back({q.fieldByName("MAODEOBRA").asDouble(), q.fieldByName("DESCONTO").asDouble()});
    }
    RegistroDeProdutos produtos;
    {
        kit::db::Query q(tr.database(), &tr);
        // Loads the whole registry up front, so that looking up an item's product needs no
        // statement of its own. The keys are written the way procura builds them.
        abre(q, "select CODIGO, DESCRICAO, LINHA, ORIGEM, PERDA, VL_VENDA, GANHO_LIQ from PRODUTOS", {});
        for (q.first(); !q.eof(); q.next())
            produtos.insert(QString::number(q.fieldByName("CODIGO").asInteger()),
                            {q.fieldByName("DESCRICAO").asString(), q.fieldByName("LINHA").asString(),
                             q.fieldByName("ORIGEM").asString(), q.fieldByName("PERDA").asDouble(),
                             q.fieldByName("VL_VENDA").asDouble(), q.fieldByName("GANHO_LIQ").asDouble()});
    }
    // Keeps a reference to the registry, which must be filled before the first item and outlive
    // this object.
    SomaPorProduto soma(produtos);
    {
        kit::db::Query q(tr.database(), &tr);
        // Ordering by COD_PRODUTO keeps a product's items together, as the summing requires;
        // I_VENDAS then settles which item comes last and so leaves its costs and unit on the row.
        // The fields are read by position below: 0 to 5, then the costs from 6.
        abre(q,
             "select COD_PRODUTO, DESCRICAO, TOTAL_VISTA, QTDE, QTDE_M2, UM, PR_FRETE, PR_ICMS_D, "
             "PR_CUSTO_PRODUCAO, PR_CUSTO_FIXO, PR_CUSTO_INSUMOS, PR_GANHO_LIQ, PR_CUSTO from MOVIMENTO1 "
             "where DATA >= :DE and DATA < :ATE and TIPO = :TIPO order by COD_PRODUTO, I_VENDAS",
             periodo);
        for (q.first(); !q.eof(); q.next()) {
            ItemDeProduto i;
            i.codProduto = q.field(0).asString();
            i.descricao = q.field(1).asString();
            i.total = q.field(2).asDouble();
            i.qtde = q.field(3).asDouble();
            i.qtdeM2 = q.field(4).asDouble();
            i.um = q.field(5).asString();
            static_cast<CustosDoItem&>(i) = custosDe(q, 6);
            soma.soma(i);
        }
    }
    // An entry crediting the account gives back what another one spent.
    double despesas = 0;
    {
        kit::db::Query q(tr.database(), &tr);
        abre(q,
             "select c.CREDI, c.DEBIT from TABDES t join CAIXA c on c.PLCON = t.PLCON "
             "where t.CL = 'X' and c.DTLAN >= :DE and c.DTLAN < :ATE",
             {{"DE", de.startOfDay()}, {"ATE", ate.addDays(1).startOfDay()}});
        for (q.first(); !q.eof(); q.next()) {
            const double credi = q.field(0).asDouble();
            // A positive credit is subtracted and that entry's debit ignored; otherwise the debit
            // is added. A debit of 500 and an entry crediting 120 leave 380.
            despesas += credi > 0 ? -credi : q.field(1).asDouble();
        }
    }

    DadosRelvenp d;
    // Empties the accumulator, so the best sellers and totals below work from d.produtos.
    d.produtos = soma.tira();
    d.top = maisVendidos(d.produtos);
    d.totais = totaisRelvenp(d.produtos, produtos, cabecalhos, indice, sales::cotacoesAtuais(tr), despesas);
    return d;
}

void limpaVendasPorProduto(kit::db::Transaction& tr, int usuario)
{
    for (const char* t : {"X_MOVITEMP", "X_MOVITEMP1"}) {
        // A table name cannot be a bound parameter, so it is put into the text, from the fixed
        // list above.
        data::executa(tr, QStringLiteral("delete from %1 where USUARIO = :U").arg(QLatin1String(t)), {{"U", usuario}});
        data::executa(tr, QStringLiteral("delete from %1 where USUARIO is null").arg(QLatin1String(t)), {});
    }
}

// Clears before inserting, so that running the report again replaces the earlier rows instead of
// adding to them.
void gravaVendasPorProduto(kit::db::Transaction& tr, int usuario, const DadosRelvenp& dados)
{
    limpaVendasPorProduto(tr, usuario);
    LinhasDeTrabalho q(tr, "X_MOVITEMP",
                       {"COD_PRODUTO", "DESCRICAO", "LINHA", "TOTAL_VISTA", "QTDE", "QTDE_M2", "UM", "PR_FRETE",
                        "PR_ICMS_D", "PR_CUSTO_PRODUCAO", "PR_CUSTO_FIXO", "PR_CUSTO_INSUMOS", "PR_GANHO_LIQ",
                        "PR_CUSTO"},
                       usuario);
    // Values follow the column list above by position. A null LINHA marks an unregistered product,
    // and leVendasPorProduto relies on it to restore `registrado`.
    for (const ProdutoVendido& p : dados.produtos)
        q.grava({texto(p.codProduto, 10), texto(p.descricao, 60), p.registrado ? texto(p.linha, 1) : QVariant(),
                 p.total, p.qtde, p.qtdeM2, texto(p.um, 5), p.prFrete, p.prIcmsD, p.prCustoProducao, p.prCustoFixo,
                 p.prCustoInsumos, p.prGanhoLiq, p.prCusto});
    LinhasDeTrabalho t(tr, "X_MOVITEMP1", {"DESCRICAO", "TOTAL_VISTA"}, usuario);
    for (const ProdutoVendido& p : dados.top) t.grava({texto(p.descricao, 60), p.total});
}

// The cost columns are not selected and stay 0 in the rows returned, so totaisRelvenp cannot be
// worked again from them.
std::vector<ProdutoVendido> leVendasPorProduto(kit::db::Transaction& tr, int usuario, bool porValor)
{
    kit::db::Query q(tr.database(), &tr);
    // The sort column is chosen between two fixed names; COD1 settles the order of equal totals or
    // descriptions.
    q.setSql(QStringLiteral("select COD_PRODUTO, DESCRICAO, LINHA, TOTAL_VISTA, QTDE, QTDE_M2, UM from X_MOVITEMP "
                            "where USUARIO = :U order by %1, COD1")
                 .arg(porValor ? QLatin1String("TOTAL_VISTA") : QLatin1String("DESCRICAO")));
    q.setParam("U", usuario);
    q.open();
    std::vector<ProdutoVendido> r;
    for (q.first(); !q.eof(); q.next()) {
        ProdutoVendido p;
        p.codProduto = q.fieldByName("COD_PRODUTO").asString();
        p.descricao = q.fieldByName("DESCRICAO").asString();
        p.registrado = !q.fieldByName("LINHA").isNull();
        p.linha = q.fieldByName("LINHA").asString();
        p.total = q.fieldByName("TOTAL_VISTA").asDouble();
        p.qtde = q.fieldByName("QTDE").asDouble();
        p.qtdeM2 = q.fieldByName("QTDE_M2").asDouble();
        p.um = q.fieldByName("UM").asString();
        r.push_back(std::move(p));
    }
    return r;
}

std::vector<ProdutoVendido> leMaisVendidos(kit::db::Transaction& tr, int usuario)
{
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select DESCRICAO, TOTAL_VISTA from X_MOVITEMP1 where USUARIO = :U order by COD1");
    q.setParam("U", usuario);
    q.open();
    std::vector<ProdutoVendido> r;
    for (q.first(); !q.eof(); q.next()) {
        ProdutoVendido p;
        p.descricao = q.fieldByName("DESCRICAO").asString();
        p.total = q.fieldByName("TOTAL_VISTA").asDouble();
        r.push_back(std::move(p));
    }
    return r;
}

ResumoRelvenp resumoRelvenp(const std::vector<ProdutoVendido>& linhas, const TotaisRelvenp& totais)
{
    ResumoRelvenp r;
    for (const ProdutoVendido& p : linhas) {
        r.somaVendas += p.total;
        const int l = p.linha.toInt();
        // Line "3" adds to linha[2]. Blank or non-numeric text converts to 0 and is left out, and
        // the length test refuses forms such as "01". Rows left out here still count in
        // somaVendas, so subTotal can be lower than it.
        if (l >= 1 && l <= 4 && p.linha.size() == 1) r.linha[l - 1] += p.total;
        if (p.linha == QLatin1String("1")) r.m2Chapas += p.qtdeM2;
    }
    r.vendasLiquidas = r.somaVendas + totais.maoDeObra - totais.desconto;
    r.custoMercadorias = totais.custoMercadorias;
    r.margemBruta = totais.margemBruta;
    r.despesas = totais.despesas;
    r.resultado = r.margemBruta - r.despesas;
    r.margemPorM2 = r.m2Chapas != 0 ? r.margemBruta / r.m2Chapas : 0;
    // With net sales of 1000 and a result of 250 this gives 25.
    r.ganhoPercentual = r.vendasLiquidas != 0 ? r.resultado / r.vendasLiquidas * 100 : 0;
    r.subTotal = r.linha[0] + r.linha[1] + r.linha[2] + r.linha[3];
    r.desconto = totais.desconto;
    // Measured against the four lines' sum, not net sales: a discount of 50 on 1000 gives 5.
    r.descontoPercentual = r.subTotal != 0 ? r.desconto / r.subTotal * 100 : 0;
    return r;
}

}  // namespace reports
