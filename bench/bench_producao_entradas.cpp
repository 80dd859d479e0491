// The production analysis and the entry report at scale: 20,000 production
// items of 5,000 finished orders, 20,000 delivery items and 20,000 purchase
// lines. Each gathering beside the same statements run raw through isql-fb,
// and the entry report laid out
// over growing numbers of lines, its time per page; then the peak memory of
// each printout over the whole period, in a process of its own.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/Comandos.h"
#include "data/Sessao.h"
#include "forms/Relatorio.h"
#include "kit/report/Document.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Estilo.h"
#include "reports/AnaliseProducao.h"
#include "reports/EntradaContabil.h"
#include "reports/U_Relproducao.h"
#include "reports/U_Relsai1.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>

namespace {

const int kOrdens = bench::vezes(5000);
constexpr int kItensPorOrdem = 4;
const int kEntradas = bench::vezes(20000);
const int kRuns = bench::rodadas(5);

// Over four years from 01/01/2023: 300 products (one in three of line "1"),
// finished production orders with stone and service items, delivery
// orders (delivered) with items of every kind, purchase invoices of five
// lines each. Integer variables: in dialect 1 an expression such as
// mod(i, 300) would print as "12.000".
void povoa(bench::ScratchDb& s)
{
    s.exec("execute block as declare i integer = 1; begin while (i <= 300) do begin "
           "insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, UN) values (:i, 'PRODUTO ' || :i, "
           "case when mod(:i, 3) = 0 then '1' else '3' end, case when mod(:i, 3) = 0 then 'M2' when mod(:i, 3) = 1 "
           "then 'ML' else 'UN' end); i = i + 1; end end");
    s.exec(QString("execute block as declare i integer = 1; declare j integer; declare p integer; declare k integer; begin "
                   "while (i <= %1) do begin "
                   "insert into MOVIPRO (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, DATA_PRODUCAO, FINAL) values (:i, :i, 1, "
                   "'ORDEM', dateadd(mod(:i, 1460) day to cast('01.01.2023' as timestamp)), '1'); "
                   "insert into MOVENTREGA (CODIGO, TIPO, DATA) values (:i, '2', "
                   "dateadd(mod(:i, 1460) day to cast('01.01.2023' as timestamp))); "
                   "j = 1; while (j <= %2) do begin p = mod(:i * 7 + :j, 320) + 1; k = mod(:j, 4) + 1; "
                   "insert into MOVIPRO1 (CODIGO, N_VENDA, DESCRICAO, COD_PRODUTO, JUNTA, M2_LANC, QTDE) values "
                   "((:i - 1) * %2 + :j, :i, 'ITEM', :p, case when mod(:p, 3) = 0 then '1' else '3' end, 1.5, 2); "
                   "insert into MOVENTREGA1 (I_VENDAS, N_VENDAS, COD_PRODUTO, DESCRICAO, TIPO_ITEM, QTDE, QTDE_M2, UM) "
                   "values ((:i - 1) * %2 + :j, :i, cast(:p as varchar(10)), 'PRODUTO ' || :p, "
                   "cast(:k as varchar(1)), 2, 1.5, 'ML'); j = j + 1; end i = i + 1; end end")
               .arg(kOrdens)
               .arg(kItensPorOrdem));
    s.exec(QString("execute block as declare i integer = 1; declare n integer; declare p integer; begin "
                   "while (i <= %1) do begin n = (i - 1 - mod(i - 1, 5)) / 5 + 1; p = mod(i, 300) + 1; "
                   "if (mod(i, 5) = 1) then insert into ENTRADA (CODIGO, N_NOTA, CFOP, FORNECEDOR, VLICMS) values "
                   "(:n, cast(:n as varchar(15)), '1102', 'FORNECEDOR ' || mod(:n, 50), 120); "
                   "insert into ENTRADA1 (CODIGO, N_ENTRADA, COD_PRO, PRODUTO, DATA_MOVIMENTO, QTDE, VALOR) values "
                   "(:i, :n, :p, 'PRODUTO ' || :p, dateadd(mod(:i, 1460) day to cast('01.01.2023' as timestamp)), 5.5, "
                   "80); i = i + 1; end end")
               .arg(kEntradas));
}

const char* kProducaoSql =
    "select o.CODIGO, i.COD_PRODUTO, i.DESCRICAO, i.JUNTA, i.M2_LANC, i.QTDE, p.CODIGO, p.DESCRICAO, p.LINHA, p.UN "
    "from MOVIPRO o join MOVIPRO1 i on i.N_VENDA = o.CODIGO left join PRODUTOS p on p.CODIGO = i.COD_PRODUTO "
    "where o.DATA_PRODUCAO >= '01.01.2023' and o.DATA_PRODUCAO < '01.01.2027' and o.FINAL = '1' "
    "order by o.CODIGO, i.COD_PRODUTO, i.CODIGO";
const char* kEntregasSql =
    "select e.CODIGO, i.COD_PRODUTO, i.DESCRICAO, i.TIPO_ITEM, i.QTDE, i.QTDE_M2, i.UM from MOVENTREGA e join "
    "MOVENTREGA1 i on i.N_VENDAS = e.CODIGO where e.DATA >= '01.01.2023' and e.DATA < '01.01.2027' and "
    "e.TIPO = '2' order by e.CODIGO, i.COD_PRODUTO, i.I_VENDAS";
// What the window's gauge counts first: the period's orders with items.
const char* kOrdensSql =
    "select count(*) from MOVIPRO o where o.DATA_PRODUCAO >= '01.01.2023' and o.DATA_PRODUCAO < '01.01.2027' and "
    "o.FINAL = '1' and exists (select 1 from MOVIPRO1 i where i.N_VENDA = o.CODIGO)";
// The movement's moment read as its parts, as the report reads it.
const char* kEntradasSql =
    "select EXTRACT(YEAR FROM l.DATA_MOVIMENTO), EXTRACT(MONTH FROM l.DATA_MOVIMENTO), "
    "EXTRACT(DAY FROM l.DATA_MOVIMENTO), EXTRACT(HOUR FROM l.DATA_MOVIMENTO), EXTRACT(MINUTE FROM l.DATA_MOVIMENTO), "
    "EXTRACT(SECOND FROM l.DATA_MOVIMENTO), l.COD_PRO, l.PRODUTO, l.VALOR, l.QTDE, e.CODIGO, e.VLICMS, e.N_NOTA, "
    "e.CFOP, e.FORNECEDOR from ENTRADA1 l left join ENTRADA e on e.CODIGO = l.N_ENTRADA where l.DATA_MOVIMENTO >= "
    "'01.01.2023' and l.DATA_MOVIMENTO < '01.01.2027' order by l.DATA_MOVIMENTO, l.CODIGO";

// What the analysis with its work rows written runs: the production read,
// the user's work rows cleared, then the work rows' own insert once a row,
// its values written in (isql-fb quits without committing).
QString producaoGravada(const reports::AnaliseProducao& a)
{
    QStringList sql{kProducaoSql};
    for (const char* t : {"X_MOVITEMP", "X_MOVITEMP1", "X_MOVITEMP2"})
        sql << QStringLiteral("DELETE FROM %1 WHERE USUARIO = 1").arg(QLatin1String(t));
    auto insere = [&](const char* tabela, const QStringList& colunas, const QVariantList& valores) {
        sql << bench::insercaoDeTrabalho(tabela, colunas, valores, 1);
    };
    using data::textoOuNulo;
    for (const reports::LinhaDeProducao& l : a.producao)
        insere("X_MOVITEMP", {"COD_PRODUTO", "DESCRICAO", "LINHA", "UM", "QTDE_M2", "QTDE"},
               {textoOuNulo(l.codProduto.left(10)), textoOuNulo(l.descricao.left(60)), textoOuNulo(l.linha.left(1)),
                textoOuNulo(l.um.left(5)), l.qtdeM2, l.qtde});
    for (const reports::ServicoProduzido& v : a.servicos)
        insere("X_MOVITEMP2", {"COD_PRODUTO", "DESCRICAO", "QTDE", "UM"},
               {textoOuNulo(v.codProduto.left(10)), textoOuNulo(v.descricao.left(60)), v.qtde,
                textoOuNulo(v.um.left(5))});
    return sql.join(";\n");
}

// One printout over the whole period of `banco`, in this process alone:
// the production analysis of the production or the delivery orders
// ("Processar", its work rows and its printout) or the entry report over
// every line, gathered, laid out and printed. Prints the peak memory (KiB)
// before and after, and the pages.
int memoriaDoRelatorio(const QString& banco, const QString& qual)
{
    const QDate de(2023, 1, 1), ate(2026, 12, 31);
    return bench::impressaoMedida(banco, [&](kit::db::Transaction& tr, const QString& pdf) {
        if (qual == QLatin1String("entradas")) {
            TF_Relsai1 r(reports::reuneEntradas(tr, {de, ate, {}}), "01/01/2023", "31/12/2026");
            return bench::imprimeRelatorio(r.QuickRep1, pdf);
        }
        const auto fonte = qual == QLatin1String("entregas") ? reports::FonteProducao::OrdensDeEntrega
                                                             : reports::FonteProducao::OrdensDeProducao;
        // With the window's gauge, as "Processar" runs it.
        kit::ui::GaugeBar gauge;
        relatorio::Progresso progresso(&gauge);
        reports::gravaAnaliseProducao(tr, 1, reports::analisaProducao(tr, fonte, de, ate, &progresso));
        TF_Relproducao r({"01/01/2023", "31/12/2026", {}, {}, {}, {}}, reports::leServicosProduzidos(tr, 1));
        return bench::imprimeRelatorio(r.QuickRep1, pdf);
    });
}

}  // namespace

ZUV_BANCADA(producao_entradas)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("--memoria")) return memoriaDoRelatorio(args[2], args[3]);

    bench::ScratchDb s;
    std::printf("filling %d production and %d delivery items, %d purchase lines: %.0f ms\n",
                kOrdens * kItensPorOrdem, kOrdens * kItensPorOrdem, kEntradas, bench::timeMs([&] { povoa(s); }));
    std::fflush(stdout);

    const QDate de(2023, 1, 1), ate(2026, 12, 31);
    const auto le = [&](const std::function<void(kit::db::Transaction&)>& f) {
        kit::db::Transaction tr(&s.db());
        f(tr);
        tr.rollback();
    };
    // The rows the analysis writes, for its raw side.
    reports::AnaliseProducao analise;
    le([&](auto& tr) { analise = reports::analisaProducao(tr, reports::FonteProducao::OrdensDeProducao, de, ate); });
    const QString gravada = producaoGravada(analise);
    std::printf("work rows written: %zu production, %zu services\n", analise.producao.size(), analise.servicos.size());

    s.db().close();
    const double rawComMedidor = bench::isqlMedianMs(s.path(), QString(kOrdensSql) + ";\n" + kProducaoSql, kRuns);
    const double raw[] = {bench::isqlMedianMs(s.path(), kProducaoSql, kRuns),
                          bench::isqlMedianMs(s.path(), kEntregasSql, kRuns),
                          bench::isqlMedianMs(s.path(), kEntradasSql, kRuns),
                          bench::isqlMedianMs(s.path(), gravada, kRuns)};
    s.db().open();

    bench::printVs("production analysis, production orders",
                   bench::medianMs(kRuns, [&] {
                       le([&](auto& tr) {
                           reports::analisaProducao(tr, reports::FonteProducao::OrdensDeProducao, de, ate);
                       });
                   }),
                   raw[0]);
    bench::printVs("production analysis, production orders, the window's gauge",
                   bench::medianMs(kRuns, [&] {
                       le([&](auto& tr) {
                           kit::ui::GaugeBar gauge;
                           relatorio::Progresso progresso(&gauge);
                           reports::analisaProducao(tr, reports::FonteProducao::OrdensDeProducao, de, ate, &progresso);
                       });
                   }),
                   rawComMedidor);
    bench::printVs("production analysis, delivery orders",
                   bench::medianMs(kRuns, [&] {
                       le([&](auto& tr) { reports::analisaProducao(tr, reports::FonteProducao::OrdensDeEntrega, de, ate); });
                   }),
                   raw[1]);
    // A work row per production line and per service, as the raw side
    // inserts them; the user's work tables start empty, each run rolled back.
    const bench::Mudancas linhasGravadas{static_cast<qint64>(analise.producao.size() + analise.servicos.size()), 0, 0};
    bench::printVs("production analysis with its work rows written",
                   bench::medeEscrita(s.db(), "análise da produção gravada", kRuns, linhasGravadas, [&] {
                       le([&](auto& tr) {
                           reports::gravaAnaliseProducao(
                               tr, 1, reports::analisaProducao(tr, reports::FonteProducao::OrdensDeProducao, de, ate));
                       });
                   }),
                   raw[3]);
    std::vector<reports::LinhaDeEntrada> linhas;
    bench::printVs("entry report, every line",
                   bench::medianMs(kRuns, [&] { le([&](auto& tr) { linhas = reports::reuneEntradas(tr, {de, ate, {}}); }); }),
                   raw[2]);

    for (int n : {5000, 10000, 20000}) {
        std::vector<reports::LinhaDeEntrada> parte(linhas.begin(),
                                                   linhas.begin() + std::min<size_t>(size_t(n), linhas.size()));
        TF_Relsai1 relatorio(parte, "01/01/2023", "31/12/2026");
        int paginas = 0;
        const double ms = bench::medianMs(bench::rodadas(3), [&] { paginas = relatorio.QuickRep1.generate().pageCount(); });
        std::printf("entry report, %d lines: %d pages, %.0f ms, %.2f ms per page\n", n, paginas, ms,
                    paginas ? ms / paginas : 0.0);
        std::fflush(stdout);
    }

    // The peak memory of each printout over the whole period, each in a
    // process of its own (this one lets the database go first).
    s.db().close();
    const std::pair<const char*, const char*> impressos[] = {
        {"producao", "production analysis of the production orders, processed and printed"},
        {"entregas", "production analysis of the delivery orders, processed and printed"},
        {"entradas", "entry report over every line"},
    };
    for (const auto& [modo, nome] : impressos) bench::picoDaImpressao("producao_entradas", s.path(), modo, nome);
    return 0;
}
