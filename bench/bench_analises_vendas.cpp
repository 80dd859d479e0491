// The sales analyses over 100,000 order items, 20,000 production orders and
// 50,000 cash-book rows: the sales detail by product, the marketing
// statistics and the site analysis gathered, each beside the same selects
// run raw through isql-fb (through one attachment, its start left out); and the sales
// detail printout laid out over growing numbers of products, its time per
// page; and the peak memory of the sales detail, of the sales by group
// (every item of the year under its group) and of the production by
// measurer (every production order of the year) over the year, each in a
// process of its own. (The marketing statistics print one chart of the modalities and
// the site analysis one order's lists: neither grows with the data.)
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/Sessao.h"
#include "kit/report/Document.h"
#include "kit/text/Text.h"
#include "kit/ui/Estilo.h"
#include "reports/AnaliseObra.h"
#include "reports/EstatisticaMarketing.h"
#include "reports/ProducaoMedidor.h"
#include "reports/U_Relmed1.h"
#include "reports/U_Relvenda1.h"
#include "reports/U_Relvenp1.h"
#include "reports/VendasPorGrupo.h"
#include "reports/VendasPorProduto.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

namespace {

const int kItens = bench::vezes(100000);
const int kProducao = bench::vezes(20000);
const int kCaixa = bench::vezes(50000);
const int kProdutos = bench::vezes(5000);
// The orders the items belong to, a fourth of the items; never fewer than
// reach the order analysed below (1234), in a small run.
const int kPedidos = std::max(kItens / 4, 1250);
const int kRuns = bench::rodadas(5);
constexpr int kUsuarioDoDetalhe = 1;
constexpr int kGrupos = 20;

// (Dialect 1: mod() gives a float, so it is made an integer before it
// becomes text.) Items of 25,000 orders over 2024, a fifth of them quotes, on 5,000
// products of the four lines and three currencies, the items spread over 20 groups; 40 expense accounts,
// half of them cost-marked; the cash book over the same year.
void povoa(bench::ScratchDb& s)
{
    s.exec("update PARAM set INDICE_COLOCACAO = 12");
    s.exec("insert into DOLAR (CODIGO, DATA, VALOR) values (1, '01.01.2024', 5.1)");
    s.exec("insert into EURO (CODIGO, DATA, VALOR) values (1, '01.01.2024', 5.9)");
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, ORIGEM, PERDA, VL_VENDA, GANHO_LIQ) values (:i, "
                   "'PRODUTO ' || cast(:i as varchar(11)), cast(cast(mod(:i, 4) + 1 as integer) as varchar(1)), "
                   "cast(cast(mod(:i, 3) + 1 as integer) as varchar(1)), 5, 100, 30); i = i + 1; end end")
               .arg(kProdutos));
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into MOVIMENTO (CODIGO, TIPO, DATA, VALOR, MAODEOBRA, DESCONTO, COLOCADOR, NOMCLI, OBRA) "
                   "values (:i, case when mod(:i, 5) = 0 then '1' else '2' end, "
                   "dateadd(mod(:i, 366) day to cast('01.01.2024' as timestamp)), 1000 + mod(:i, 5000), mod(:i, 300), "
                   "mod(:i, 50), 'MODALIDADE ' || cast(cast(mod(:i, 12) as integer) as varchar(2)), 'CLIENTE ' || cast(:i as varchar(11)), "
                   "'OBRA'); i = i + 1; end end")
               .arg(kPedidos));
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, DATA, TIPO_ITEM, COD_PRODUTO, DESCRICAO, "
                   "TOTAL_VISTA, QTDE, QTDE_M2, UM, PR_CUSTO, PR_FRETE, PR_ICMS_D, GRUPO) values (:i, mod(:i, %2) + 1, "
                   "case when mod(mod(:i, %2) + 1, 5) = 0 then '1' else '2' end, "
                   "dateadd(mod(mod(:i, %2) + 1, 366) day to cast('01.01.2024' as timestamp)), "
                   "cast(cast(mod(:i, 4) + 1 as integer) as varchar(1)), cast(cast(mod(:i * 7, %3) + 1 as integer) as varchar(10)), 'ITEM', "
                   "case when mod(:i, 50) = 0 then -20 else 50 + mod(:i, 900) end, 1 + mod(:i, 5), 2 + mod(:i, 7), "
                   "case when mod(:i, 3) = 0 then 'ML' else 'M2' end, 40, 2, mod(:i, 2) * 12, "
                   "'GRUPO ' || cast(cast(mod(:i, %4) + 1 as integer) as varchar(2))); i = i + 1; end end")
               .arg(kItens)
               .arg(kPedidos)
               .arg(kProdutos)
               .arg(kGrupos));
    for (int i = 1; i <= kGrupos; ++i)
        s.exec(QString("insert into GRUPOS (CODIGO, DESCRICAO) values (%1, 'GRUPO %1')").arg(i));
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into MOVIPRO (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, DATA_PRODUCAO, VALOR, MEDIDOR) values "
                   "(:i, mod(:i, %2) + 1, 1, 'ORDEM', dateadd(mod(:i, 366) day to cast('01.01.2024' as timestamp)), "
                   "100 + mod(:i, 400), 'MEDIDOR'); i = i + 1; end end")
               .arg(kProducao)
               .arg(kPedidos));
    for (int i = 1; i <= 40; ++i)
        s.exec(QString("insert into TABDES (CODIGO, PLCON, DESCRI, CL) values (%1, '%2', 'DESPESA %1', %3)")
                   .arg(i)
                   .arg(5000 + 10 * i)
                   .arg(i % 2 ? "'X'" : "null"));
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into CAIXA (CODIGO, CONTA, DEBIT, CREDI, DTLAN, PLCON) values (:i, '001', "
                   "case when mod(:i, 9) = 0 then 0 else 10 + mod(:i, 90) end, case when mod(:i, 9) = 0 then 15 else 0 end, "
                   "dateadd(mod(:i, 366) day to cast('01.01.2024' as timestamp)), cast(cast(5010 + 10 * mod(:i, 40) as integer) as varchar(5))); "
                   "i = i + 1; end end")
               .arg(kCaixa));
    // Every kind of row for the order analysed.
    s.exec("insert into AMX_PRODUTO (CODIGO, VALOR) values (1, 3.5)");
    for (int i = 1; i <= 50; ++i) {
        s.exec(QString("insert into AMX_SAIDA1 (N_SAIDA, COD_PRO, PRODUTO, QTDE, N_PEDIDO) values (%1, 1, 'A', 2, 1234)").arg(i));
        s.exec(QString("insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_PRO, PRODUTO, QTDE, VALOR, N_PEDIDO) values (%1, 1, 1, 'A', 3, 10, 1234)").arg(i));
        s.exec(QString("insert into CONTASR (CODIGO, C_VENDA, VALOR_PA, VALOR_PG) values (%1, 1234, 100, 20)").arg(i));
        s.exec(QString("insert into CONTASP (CODIGO, PEDIDO, DEBIT, CREDI) values (%1, 1234, 50, 0)").arg(i));
        s.exec(QString("insert into COMICOLO (CODIGO, VENDA, CREDI, METRAGEM) values (%1, 1234, 30, 2)").arg(i));
        s.exec(QString("insert into COMISSOES (CODIGO, C_VENDA, COMISSAO_ARQ) values (%1, 1234, 5)").arg(i));
        s.exec(QString("insert into COMIARQ (CODIGO, C_VENDA, COMISSAO_ARQ) values (%1, 1234, 7)").arg(i));
    }
}

// Each raw side runs the statements the program runs, with their values
// written in.
const char* kVendasPorProduto =
    "select first 1 INDICE_COLOCACAO from PARAM;\n"
    "select MAODEOBRA, DESCONTO from MOVIMENTO where DATA >= '01.01.2024' and DATA < '01.01.2025' and TIPO = '2';\n"
    "select CODIGO, DESCRICAO, LINHA, ORIGEM, PERDA, VL_VENDA, GANHO_LIQ from PRODUTOS;\n"
    "select COD_PRODUTO, DESCRICAO, TOTAL_VISTA, QTDE, QTDE_M2, UM, PR_FRETE, PR_ICMS_D, PR_CUSTO_PRODUCAO, "
    "PR_CUSTO_FIXO, PR_CUSTO_INSUMOS, PR_GANHO_LIQ, PR_CUSTO from MOVIMENTO1 where DATA >= '01.01.2024' and "
    "DATA < '01.01.2025' and TIPO = '2' order by COD_PRODUTO, I_VENDAS;\n"
    "select c.CREDI, c.DEBIT from TABDES t join CAIXA c on c.PLCON = t.PLCON where t.CL = 'X' and "
    "c.DTLAN >= '01.01.2024' and c.DTLAN < '01.01.2025';\n"
    "Select * from DOLAR Order By Data;\n"
    "Select * from EURO Order By Data";
const char* kMarketing =
    "select COLOCADOR, count(*) from MOVIMENTO where DATA >= '01.01.2024' and DATA < '01.01.2025' and "
    "COLOCADOR is not null group by COLOCADOR order by COLOCADOR";
const char* kObra =
    "select OBRA, NOMCLI, VALOR from MOVIMENTO where CODIGO = 1234 and TIPO = '2';\n"
    "select sum(QTDE_M2) from MOVIMENTO1 where N_VENDAS = 1234 and TIPO_ITEM = '1';\n"
    "select first 1 INDICE_COLOCACAO from PARAM;\n"
    "select s.DATA_SAIDA, s.N_SAIDA, s.COD_PRO, s.PRODUTO, s.QTDE, p.VALOR from AMX_SAIDA1 s "
    "left join AMX_PRODUTO p on p.CODIGO = s.COD_PRO where s.N_PEDIDO = 1234 order by s.DATA_SAIDA, s.N_SAIDA;\n"
    "select DATA_ENTRADA, N_ENTRADA, COD_PRO, PRODUTO, QTDE, VALOR from ENTRADA1 where N_PEDIDO = 1234 "
    "order by DATA_ENTRADA, CODIGO;\n"
    "select DTVEN, C_CLIENTE, CLIENTE, VALOR_PA, VALOR_PG, DTPGTO from CONTASR where C_VENDA = 1234 "
    "order by DTVEN, SEQU, CODIGO;\n"
    "select PRED, CODFOR, NOMFOR, DEBIT, CREDI, DTPAG from CONTASP where PEDIDO = 1234 order by PRED, CODIGO;\n"
    "select DATA, HISTORICO, CLIENTE, METRAGEM, CREDI from COMICOLO where VENDA = 1234 order by DATA, CODIGO;\n"
    "select DATA, NOMCLI, VENDEDOR, COMISSAO_ARQ from COMISSOES where C_VENDA = 1234 and COMISSAO_ARQ > 0 "
    "order by DATA, CODIGO;\n"
    "select DATA, NOMCLI, VENDEDOR, COMISSAO_ARQ from COMIARQ where C_VENDA = 1234 and COMISSAO_ARQ > 0 "
    "order by DATA, CODIGO";

// The writes of the sales detail as the program makes them: the user's
// work rows cleared, then one insert a product and one a best seller.
QString gravacaoVendasPorProduto(const reports::DadosRelvenp& d)
{
    QStringList sql;
    for (const char* t : {"X_MOVITEMP", "X_MOVITEMP1"}) {
        sql << QStringLiteral("delete from %1 where USUARIO = 1").arg(QLatin1String(t));
        sql << QStringLiteral("delete from %1 where USUARIO is null").arg(QLatin1String(t));
    }
    auto insere = [&](const char* tabela, const QStringList& colunas, const QVariantList& valores) {
        sql << bench::insercaoDeTrabalho(tabela, colunas, valores, 1);
    };
    const QStringList colunas{"COD_PRODUTO", "DESCRICAO", "LINHA", "TOTAL_VISTA", "QTDE", "QTDE_M2", "UM",
                              "PR_FRETE", "PR_ICMS_D", "PR_CUSTO_PRODUCAO", "PR_CUSTO_FIXO", "PR_CUSTO_INSUMOS",
                              "PR_GANHO_LIQ", "PR_CUSTO"};
    for (const reports::ProdutoVendido& p : d.produtos)
        insere("X_MOVITEMP", colunas,
               {p.codProduto.left(10), p.descricao.left(60), p.registrado ? QVariant(p.linha.left(1)) : QVariant(),
                p.total, p.qtde, p.qtdeM2, p.um.left(5), p.prFrete, p.prIcmsD, p.prCustoProducao, p.prCustoFixo,
                p.prCustoInsumos, p.prGanhoLiq, p.prCusto});
    for (const reports::ProdutoVendido& p : d.top) insere("X_MOVITEMP1", {"DESCRICAO", "TOTAL_VISTA"}, {p.descricao.left(60), p.total});
    return sql.join(";\n");
}

// The sales detail over the year of `banco`, every product, in this
// process alone, as the window runs it: "Processar" gathers the year and
// writes the work rows, "Imprimir" reads them back (by description) and
// lays the printout out, which is printed. Prints the peak memory (KiB)
// before and after, and the pages.
int memoriaDoDetalhamento(const QString& banco)
{
    const QDate de(2024, 1, 1), ate(2024, 12, 31);
    return bench::impressaoMedida(banco, [&](kit::db::Transaction& tr, const QString& pdf) {
        reports::TotaisRelvenp totais;
        kit::report::ChartData naJanela;
        {
            const reports::DadosRelvenp d = reports::reuneVendasPorProduto(tr, de, ate);
            reports::gravaVendasPorProduto(tr, kUsuarioDoDetalhe, d);
            totais = d.totais;
            naJanela = reports::graficoMaisVendidos(d.top);
        }
        DadosRelvenp1 p;
        p.titulo = "Detalhamento Geral de Vendas no Período de:  01/01/2024    Até   31/12/2024";
        p.totalTexto = kit::text::formatFloat("#############,0.00", totais.vendasLiquidas);
        p.totais = totais;
        p.produtos = reports::leVendasPorProduto(tr, kUsuarioDoDetalhe, false);
        p.grafico = reports::graficoMaisVendidos(reports::leMaisVendidos(tr, kUsuarioDoDetalhe));
        TF_Relvenp1 r(p);
        return bench::imprimeRelatorio(r.QuickRep1, pdf);
    });
}

// The sales by group over the year of `banco`, every group, in this process
// alone, as the window runs it: "Processar" gathers the year's items and
// writes one work row a group (the chart), "Imprimir" gathers and lays the
// printout out, which is printed. Prints the peak memory (KiB) before and
// after, and the pages.
int memoriaDosGrupos(const QString& banco)
{
    reports::OpcoesVendasGrupo o;
    o.de = QDate(2024, 1, 1);
    o.ate = QDate(2024, 12, 31);
    return bench::impressaoMedida(banco, [&](kit::db::Transaction& tr, const QString& pdf) {
        reports::gravaVendasPorGrupo(tr, kUsuarioDoDetalhe, reports::somaDoPeriodo(tr, o).somas);
        const auto dados = reports::reuneVendasPorGrupo(tr, kUsuarioDoDetalhe, o, std::nullopt);
        TF_Relvenda1 r(tr, dados);
        return bench::imprimeRelatorio(r.QuickRep1, pdf);
    });
}

// The production of the one measurer over the year of `banco` (every
// production order), in this process alone, as the window's "Imprimir"
// does it: gathered, laid out and printed. Prints the peak memory (KiB)
// before and after, and the pages.
int memoriaDoMedidor(const QString& banco)
{
    return bench::impressaoMedida(banco, [&](kit::db::Transaction& tr, const QString& pdf) {
        const reports::ProducaoDoMedidor dados =
            reports::reuneProducaoDoMedidor(tr, "MEDIDOR", QDate(2024, 1, 1), QDate(2024, 12, 31));
        TextosMedidor t;
        t.periodo = "Relatório de Ordem de Produção por Medidor no Período de:  01/01/2024    Até   31/12/2024";
        t.medidor = "Medidor:  MEDIDOR";
        TF_Relmed1 r(dados, t);
        return bench::imprimeRelatorio(r.QuickRep1, pdf);
    });
}

}  // namespace

ZUV_BANCADA(analises_vendas)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("--memoria"))
        return args[3] == QLatin1String("grupos")    ? memoriaDosGrupos(args[2])
               : args[3] == QLatin1String("medidor") ? memoriaDoMedidor(args[2])
                                                     : memoriaDoDetalhamento(args[2]);

    bench::ScratchDb s;
    std::printf("filling %d order items, %d production orders, %d cash-book rows: %.0f ms\n", kItens, kProducao,
                kCaixa, bench::timeMs([&] { povoa(s); }));
    std::fflush(stdout);

    const QDate de(2024, 1, 1), ate(2024, 12, 31);
    const auto le = [&](const std::function<void(kit::db::Transaction&)>& f) {
        kit::db::Transaction tr(&s.db());
        f(tr);
        tr.rollback();
    };
    // The rows the detail writes, for its raw side.
    reports::DadosRelvenp d;
    le([&](auto& tr) { d = reports::reuneVendasPorProduto(tr, de, ate); });
    const QString gravacao = gravacaoVendasPorProduto(d);

    s.db().close();
    const double raw[] = {bench::isqlMedianMs(s.path(), kVendasPorProduto, kRuns),
                          bench::isqlMedianMs(s.path(), kMarketing, kRuns), bench::isqlMedianMs(s.path(), kObra, kRuns),
                          bench::isqlMedianMs(s.path(), QString(kVendasPorProduto) + ";\n" + gravacao, kRuns)};
    s.db().open();

    bench::printVs("sales detail by product, one year",
                   bench::medianMs(kRuns, [&] { le([&](auto& tr) { d = reports::reuneVendasPorProduto(tr, de, ate); }); }),
                   raw[0]);
    // A work row per product and per best seller, as the raw side inserts
    // them; the user's work tables start empty, each run rolled back.
    const bench::Mudancas linhasGravadas{static_cast<qint64>(d.produtos.size() + d.top.size()), 0, 0};
    bench::printVs("sales detail by product, gathered and written",
                   bench::medeEscrita(s.db(), QStringLiteral("detalhamento de vendas gravado"), kRuns, linhasGravadas, [&] {
                       le([&](auto& tr) { reports::gravaVendasPorProduto(tr, 1, reports::reuneVendasPorProduto(tr, de, ate)); });
                   }),
                   raw[3]);
    std::printf("  rows written per run: %zu products and %zu best sellers, one insert each on both sides\n",
                d.produtos.size(), d.top.size());
    bench::printVs("marketing statistics, one year",
                   bench::medianMs(kRuns, [&] { le([&](auto& tr) { reports::contaModalidades(tr, de, ate); }); }),
                   raw[1]);
    bench::printVs("site analysis of one order",
                   bench::medianMs(kRuns, [&] { le([&](auto& tr) { reports::reuneObra(tr, 1234); }); }),
                   raw[2]);

    // The printout laid out over growing numbers of product lines.
    data::sessao().empresa["NOME"] = "MARMORARIA";
    std::printf("products sold in the year: %zu\n", d.produtos.size());
    for (int n : {1250, 2500, 5000}) {
        DadosRelvenp1 p;
        p.titulo = "Detalhamento Geral de Vendas";
        p.totais = d.totais;
        // The year's products repeated up to the size.
        for (int i = 0; i < n && !d.produtos.empty(); ++i) p.produtos.push_back(d.produtos[size_t(i) % d.produtos.size()]);
        p.grafico = reports::graficoMaisVendidos(d.top);
        TF_Relvenp1 relatorio(p);
        int paginas = 0;
        const double ms = bench::medianMs(bench::rodadas(3), [&] { paginas = relatorio.QuickRep1.generate().pageCount(); });
        std::printf("sales detail, %d products: %d pages, %.0f ms, %.2f ms per page\n", n, paginas, ms,
                    paginas ? ms / paginas : 0.0);
    }

    // The sales by group laid out over the year, every group: each group's
    // items read from the database by a statement of their own as the pages
    // are laid out.
    le([&](auto& tr) {
        reports::OpcoesVendasGrupo o;
        o.de = de;
        o.ate = ate;
        reports::gravaVendasPorGrupo(tr, kUsuarioDoDetalhe, reports::somaDoPeriodo(tr, o).somas);
        const auto dados = reports::reuneVendasPorGrupo(tr, kUsuarioDoDetalhe, o, std::nullopt);
        TF_Relvenda1 relatorio(tr, dados);
        int paginas = 0;
        const double ms = bench::medianMs(bench::rodadas(3), [&] { paginas = relatorio.QuickRep1.generate().pageCount(); });
        std::printf("sales by group, %zu groups over the year: %d pages, %.0f ms, %.2f ms per page\n",
                    dados.grupos.size(), paginas, ms, paginas ? ms / paginas : 0.0);
    });

    // The printout's peak memory over the year, in a process of its own
    // (this one lets the database go first).
    s.db().close();
    bench::picoDaImpressao("analises_vendas", s.path(), "detalhamento",
                           "sales detail by product over the year, every product, processed and printed");
    bench::picoDaImpressao("analises_vendas", s.path(), "grupos",
                           "sales by group over the year, every group, processed and printed");
    bench::picoDaImpressao("analises_vendas", s.path(), "medidor",
                           "production by measurer over the year, every production order of the one measurer");
    return 0;
}
