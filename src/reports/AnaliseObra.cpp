/*
 * Gathers one order's figures in a DadosObra and works out its result. reuneObra runs the readers
 * in turn on the caller's transaction: the header first, which refuses an unknown order, then the
 * lists. totalizaObra then sums the lists, and resultadoDaObra computes from those totals without
 * touching the database. Most lists go through linhasDe, which turns each row into a struct by
 * field position, so a select's column order and its reader must change together.
 */
#include "reports/AnaliseObra.h"

#include "data/Operacao.h"

namespace reports {

namespace {

QString juntos(const QString& a, const QString& b) { return a + QStringLiteral(" - ") + b; }

// The statement has to contain the parameter :C, which receives the order's code. It is read as
// Latin-1, so accented letters in a UTF-8 literal would come out wrong.
void abre(kit::db::Query& q, const char* sql, int codigo)
{
    q.setSql(QString::fromLatin1(sql));
    q.setParam("C", codigo);
    q.open();
}

// Each row of `sql` (the order's code as :C) read by `le`.
template <class T, class Le>
std::vector<T> linhasDe(kit::db::Transaction& tr, const char* sql, int codigo, Le le)
{
    kit::db::Query q(tr.database(), &tr);
    abre(q, sql, codigo);
    std::vector<T> r;
    for (q.first(); !q.eof(); q.next()) r.push_back(le(q));
    return r;
}

// Shared by the commissions and the RT: the select must give date, client, beneficiary and amount,
// in that order.
std::vector<ComissaoDaObra> comissoesDe(kit::db::Transaction& tr, const char* sql, int codigo)
{
    return linhasDe<ComissaoDaObra>(tr, sql, codigo, [](kit::db::Query& q) {
        return ComissaoDaObra{q.field(0).asDateTime(), q.field(1).asString(), q.field(2).asString(),
                              q.field(3).asDouble()};
    });
}

// The zero test avoids a division by zero for an order without value. A part of 250 in a whole of
// 1000 gives 25.
double percentual(double parte, double todo) { return todo != 0 ? parte / todo * 100 : 0; }

// The order's header, the square metres it sold and the fixed cost per
// square metre.
void leCabecalho(kit::db::Transaction& tr, DadosObra& d)
{
    {
        kit::db::Query q(tr.database(), &tr);
        abre(q, "select OBRA, NOMCLI, VALOR from MOVIMENTO where CODIGO = :C and TIPO = '2'", d.codigo);
        // No row also covers a code that exists under another TIPO: it is refused as not found as
        // well.
        if (q.eof()) data::recusa(kPedidoNaoEncontrado);
        d.obra = q.field(0).asString();
        d.cliente = q.field(1).asString();
        d.valor = q.field(2).asDouble();
    }
    {
        kit::db::Query q(tr.database(), &tr);
        abre(q, "select sum(QTDE_M2) from MOVIMENTO1 where N_VENDAS = :C and TIPO_ITEM = '1'", d.codigo);
        d.ValorRelobra = q.field(0).asDouble();
    }
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select first 1 INDICE_COLOCACAO from PARAM");
    q.open();
    // With no row in PARAM the index stays 0, and so does the fixed cost.
    if (!q.eof()) d.indiceColocacao = q.field(0).asDouble();
}

// What the warehouse issued for the job and what was bought for it.
void leMateriais(kit::db::Transaction& tr, DadosObra& d)
{
    // The left join keeps issues whose product is no longer registered. The value uses the price
    // in the product registry at the time of reading, not one stored with the issue: 3 units at 40
    // give 120.
    d.saidas = linhasDe<SaidaDaObra>(
        tr,
        "select s.DATA_SAIDA, s.N_SAIDA, s.COD_PRO, s.PRODUTO, s.QTDE, p.VALOR from AMX_SAIDA1 s "
        "left join AMX_PRODUTO p on p.CODIGO = s.COD_PRO where s.N_PEDIDO = :C "
        "order by s.DATA_SAIDA, s.N_SAIDA",
        d.codigo, [](kit::db::Query& q) {
            const double qtde = q.field(4).asDouble();
            return SaidaDaObra{q.field(0).asDateTime(), q.field(1).asInt(),
                               juntos(q.field(2).asString(), q.field(3).asString()), qtde,
                               qtde * q.field(5).asDouble()};
        });
    // Unlike the issues, a purchase carries its own unit price, so later changes in the product
    // registry do not alter it.
    d.compras = linhasDe<CompraDaObra>(
        tr,
        "select DATA_ENTRADA, N_ENTRADA, COD_PRO, PRODUTO, QTDE, VALOR from ENTRADA1 where N_PEDIDO = :C "
        "order by DATA_ENTRADA, CODIGO",
        d.codigo, [](kit::db::Query& q) {
            const double qtde = q.field(4).asDouble();
            const double valor = q.field(5).asDouble();
            return CompraDaObra{q.field(0).asDateTime(), q.field(1).asInt(),
                                juntos(q.field(2).asString(), q.field(3).asString()), qtde, valor, valor * qtde};
        });
}

// The job's receivables and payables.
void leContas(kit::db::Transaction& tr, DadosObra& d)
{
    // The last value is the open balance: 1000 due with 400 received leaves 600. It goes negative
    // when more was received than was due.
    d.receber = linhasDe<ReceberDaObra>(
        tr,
        "select DTVEN, C_CLIENTE, CLIENTE, VALOR_PA, VALOR_PG, DTPGTO from CONTASR where C_VENDA = :C "
        "order by DTVEN, SEQU, CODIGO",
        d.codigo, [](kit::db::Query& q) {
            const double pa = q.field(3).asDouble(), pg = q.field(4).asDouble();
            return ReceberDaObra{q.field(0).asDateTime(), juntos(q.field(1).asString(), q.field(2).asString()), pa,
                                 pg, q.field(5).asDateTime(), pa - pg};
        });
    // DEBIT is the amount owed and CREDI the amount paid; their difference is what is still to
    // pay.
    d.pagar = linhasDe<PagarDaObra>(
        tr,
        "select PRED, CODFOR, NOMFOR, DEBIT, CREDI, DTPAG from CONTASP where PEDIDO = :C "
        "order by PRED, CODIGO",
        d.codigo, [](kit::db::Query& q) {
            const double debito = q.field(3).asDouble(), credito = q.field(4).asDouble();
            return PagarDaObra{q.field(0).asDateTime(), juntos(q.field(1).asString(), q.field(2).asString()),
                               debito, credito, q.field(5).asDateTime(), debito - credito};
        });
}

// The installation entries, the seller commissions and the architect's
// reserve.
void leServicos(kit::db::Transaction& tr, DadosObra& d)
{
    d.colocacoes = linhasDe<ColocacaoDaObra>(
        tr, "select DATA, HISTORICO, CLIENTE, METRAGEM, CREDI from COMICOLO where VENDA = :C order by DATA, CODIGO",
        d.codigo, [](kit::db::Query& q) {
            return ColocacaoDaObra{q.field(0).asDateTime(), juntos(q.field(1).asString(), q.field(2).asString()),
                                   q.field(3).asDouble(), q.field(4).asDouble()};
        });
    d.comissoes = comissoesDe(tr,
                              "select DATA, NOMCLI, VENDEDOR, COMISSAO_ARQ from COMISSOES where C_VENDA = :C "
                              "and COMISSAO_ARQ > 0 order by DATA, CODIGO",
                              d.codigo);
    d.rt = comissoesDe(tr,
                       "select DATA, NOMCLI, VENDEDOR, COMISSAO_ARQ from COMIARQ where C_VENDA = :C "
                       "and COMISSAO_ARQ > 0 order by DATA, CODIGO",
                       d.codigo);
}

}  // namespace

DadosObra reuneObra(kit::db::Transaction& tr, int codigo)
{
    DadosObra d;
    d.codigo = codigo;
    leCabecalho(tr, d);
    leMateriais(tr, d);
    leContas(tr, d);
    leServicos(tr, d);
    // Has to come after the readers, since it sums the lists they fill.
    totalizaObra(d);
    return d;
}

void totalizaObra(DadosObra& d)
{
    // Starting from zero lets the function be called again on the same data, after a list changes,
    // without doubling the totals.
    d.totalSaidas = d.totalCompras = d.qtdeComprada = d.totalAReceber = d.totalAPagar = d.totalPagarDebito =
        d.totalColocacao = d.totalComissoes = d.totalRt = 0;
    for (const auto& s : d.saidas) d.totalSaidas += s.valor;
    for (const auto& c : d.compras) {
        d.totalCompras += c.total;
        d.qtdeComprada += c.qtde;
    }
    for (const auto& r : d.receber) d.totalAReceber += r.aReceber;
    for (const auto& p : d.pagar) {
        d.totalAPagar += p.aPagar;
        // Sums the full debit, paid or not. The result uses this total as its expenses, while
        // totalAPagar holds just the open part.
        d.totalPagarDebito += p.valor;
    }
    for (const auto& c : d.colocacoes) d.totalColocacao += c.valor;
    for (const auto& c : d.comissoes) d.totalComissoes += c.valor;
    for (const auto& c : d.rt) d.totalRt += c.valor;
}

// Needs the totals already set by totalizaObra; it does not sum the lists itself. Example: a sale
// of 10000, 20 m² at an index of 50 (fixed cost 1000), expenses 3000, commissions 500, RT 200 and
// installation 800 leave 10000 - 5500 = 4500, which is 45%.
ResultadoObra resultadoDaObra(const DadosObra& d)
{
    ResultadoObra r;
    r.m2Vendido = d.ValorRelobra;
    r.m2Comprado = d.qtdeComprada;
    r.diferenca = r.m2Vendido - r.m2Comprado;
    r.totalMaterial = d.totalCompras;
    r.venda = d.valor;
    r.despesas = d.totalPagarDebito;
    r.comissoes = d.totalComissoes;
    r.rt = d.totalRt;
    r.colocacao = d.totalColocacao;
    r.custoFixo = d.indiceColocacao * d.ValorRelobra;
    // The purchases and issues are shown, not subtracted.
    r.resultado = r.venda - (r.custoFixo + r.despesas + r.comissoes + r.rt + r.colocacao);
    // Comes to 100, or 0 when the order has no value.
    r.pVenda = percentual(r.venda, d.valor);
    r.pDespesas = percentual(r.despesas, d.valor);
    r.pComissoes = percentual(r.comissoes, d.valor);
    r.pRt = percentual(r.rt, d.valor);
    r.pColocacao = percentual(r.colocacao, d.valor);
    r.pCustoFixo = percentual(r.custoFixo, d.valor);
    r.pResultado = percentual(r.resultado, d.valor);
    return r;
}

}  // namespace reports
