// The receivables follow-up by seller over 100,000 sale instalments of 200
// sellers: the instalments counted for the window's gauge and read as the
// printout reads them (one statement each), for every seller and then for
// one, beside the same statements run raw through isql-fb (its start left
// out). The layout, which reads the rows as it goes and has no raw
// counterpart, is printed per page, for a tenth of the rows and for all of
// them, to show it grows linearly with the pages; and the printout's peak
// memory for every seller over the whole period.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/Sessao.h"
#include "data/U_DM.h"
#include "finance/receber/SituacaoVendedor.h"
#include "finance/receber/U_Ctarec2.h"
#include "kit/report/Document.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Estilo.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

const int kRows = bench::vezes(100000);
constexpr int kSellers = 200;
const int kRuns = bench::rodadas(3);

// Each instalment a sale of its own; sellers "VENDEDOR 0".."VENDEDOR 199";
// due dates over 1,000 days; a third received.
void povoa(bench::ScratchDb& s)
{
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into MOVIMENTO (CODIGO, TIPO, CODCLI, NOMCLI, VENDEDOR) values (:i, '2', mod(:i, 2000), "
                   "'CLIENTE ' || mod(:i, 2000), 'VENDEDOR ' || mod(:i, %2)); "
                   "insert into CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, SEQU, TIPO, "
                   "HIST_PGTO, FPGTO) values (:i, :i, mod(:i, 2000), 'CLIENTE ' || mod(:i, 2000), '01.01.2024', "
                   "dateadd(mod(:i, 1000) day to cast('01.01.2024' as timestamp)), 100, "
                   "case when mod(:i, 3) = 0 then 100 else 0 end, 1, '0', case when mod(:i, 3) = 0 then '1' else '0' end, "
                   "'4'); i = i + 1; end end")
               .arg(kRows)
               .arg(kSellers));
    s.exec("execute block as declare i integer = 0; begin while (i < 2000) do begin "
           "insert into CLIENTES (CLI_NUMERO, CLI_NOME) values (:i, 'CLIENTE ' || :i); i = i + 1; end end");
    s.exec("insert into TABDESH (CODIGO, DESCRI) values (4, 'BOLETO')");
}

// The program's statements with the values written in (every seller, or
// one through his sales): the count, then the instalments.
QString raw(const char* vendedor, const QString& until)
{
    const QString datas = "EXTRACT(YEAR FROM R.DTLAN), EXTRACT(MONTH FROM R.DTLAN), EXTRACT(DAY FROM R.DTLAN), "
                          "EXTRACT(YEAR FROM R.DTVEN), EXTRACT(MONTH FROM R.DTVEN), EXTRACT(DAY FROM R.DTVEN), "
                          "EXTRACT(YEAR FROM R.DTPGTO), EXTRACT(MONTH FROM R.DTPGTO), EXTRACT(DAY FROM R.DTPGTO)";
    const QString origem = vendedor ? QString("MOVIMENTO M LEFT JOIN CONTASR R ON R.C_VENDA = M.CODIGO")
                                    : QString("CONTASR R JOIN MOVIMENTO M ON M.CODIGO = R.C_VENDA");
    const QString periodo = vendedor ? QString("M.VENDEDOR = '%1' AND R.DTVEN + 0 >= '01.01.2024' AND R.DTVEN + 0 < '%2'")
                                           .arg(vendedor, until)
                                     : QString("R.DTVEN >= '01.01.2024' AND R.DTVEN < '%1'").arg(until);
    return QString("SELECT COUNT(*) FROM %2 WHERE %3;\n"
                   "SELECT R.CODIGO, R.C_VENDA, C.CLI_NOME, %1, COALESCE(R.VALOR_PA, 0), COALESCE(R.VALOR_PG, 0), "
                   "(SELECT FIRST 1 T.DESCRI FROM TABDESH T WHERE CAST(T.CODIGO AS VARCHAR(11)) = R.FPGTO) FROM %2 "
                   "LEFT JOIN CLIENTES C ON C.CLI_NUMERO = R.C_CLIENTE WHERE %3 ORDER BY R.DTVEN, R.CODIGO")
        .arg(datas, origem, periodo);
}

// The printout for every seller over the whole period of `banco`, in this
// process alone, as the window's "Imprimir" makes it: the instalments
// counted, then read by the printout as it is laid out and printed, the
// transaction open throughout. Prints the peak memory (KiB) before and
// after, and the pages.
int memoriaDoImpresso(const QString& banco)
{
    const situacaoVendedor::Selecao sel{QDate(2024, 1, 1), QDate(2026, 12, 31), situacaoVendedor::Data::Vencimento,
                                        situacaoVendedor::Condicao::Todas, std::nullopt};
    return bench::impressaoMedida(banco, [&](kit::db::Transaction& tr, const QString& pdf) {
        data::sessao().usuario.numero = 1;
        tr.setParams({"read_committed", "rec_version", "nowait"});
        if (situacaoVendedor::conta(tr, sel) == 0) bench::falha(QStringLiteral("nenhuma parcela"));
        Acompanhamento a;
        a.selecao = sel;
        a.titulo = situacaoVendedor::titulo(sel.data, sel.condicao) + QStringLiteral("01/01/2024  E  31/12/2026");
        TF_Ctarec2 r(tr, a);
        return bench::imprimeRelatorio(r.QuickRep1, pdf);
    });
}

}  // namespace

ZUV_BANCADA(situacao_vendedor)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("--memoria")) return memoriaDoImpresso(args[2]);

    bench::ScratchDb s;
    std::printf("filling %d instalments of %d sellers: %.0f ms\n", kRows, kSellers, bench::timeMs([&] { povoa(s); }));
    std::fflush(stdout);
    s.db().close();
    const double rawAll = bench::isqlMedianMs(s.path(), raw(nullptr, "01.01.2027"), kRuns);
    const double rawOne = bench::isqlMedianMs(s.path(), raw("VENDEDOR 17", "01.01.2027"), kRuns);

    QTemporaryDir dir;
    bench::writeProgramConfig(dir.path(), s.path());
    DM = new TDM(dir.path());
    DM->DataModuleCreate();
    data::sessao().usuario.numero = 1;

    // The instalments counted as the window counts them for its gauge, then
    // read as the printout reads them while it lays its pages out.
    const auto selecao = [](const QDate& ate, std::optional<QString> vendedor) {
        return situacaoVendedor::Selecao{QDate(2024, 1, 1), ate, situacaoVendedor::Data::Vencimento,
                                         situacaoVendedor::Condicao::Todas, std::move(vendedor)};
    };
    auto report = [&](const char* label, const QDate& ate, std::optional<QString> vendedor, double rawMs) {
        Acompanhamento a;
        a.selecao = selecao(ate, std::move(vendedor));
        const auto transacao = [](kit::db::Transaction& tr) { tr.setParams({"read_committed", "rec_version", "nowait"}); };
        int contadas = 0, n = 0;
        const double ms = bench::medianMs(kRuns, [&] {
            kit::db::Transaction tr(&DM->IBDatabase1);
            transacao(tr);
            contadas = situacaoVendedor::conta(tr, a.selecao);
            {
                situacaoVendedor::Parcelas parcelas(tr, a.selecao);
                n = 0;
                for (parcelas.first(); !parcelas.eof(); parcelas.next()) ++n;
            }
            tr.rollback();
        });
        if (n == 0) bench::falha(QStringLiteral("%1: nenhuma parcela").arg(label));
        if (contadas != n) bench::falha(QStringLiteral("%1: %2 contadas, %3 lidas").arg(label).arg(contadas).arg(n));
        kit::db::Transaction tr(&DM->IBDatabase1);
        transacao(tr);
        int pages = 0;
        double layoutMs = 0;
        {
            TF_Ctarec2 r(tr, a);
            layoutMs = bench::medianMs(kRuns, [&] { pages = static_cast<int>(r.QuickRep1.generate().pages.size()); });
        }
        tr.rollback();
        if (rawMs == 0)
            std::printf("%-52s %9.1f ms\n", label, ms);
        else
            bench::printVs(label, ms, rawMs);
        std::printf("  %d rows read; %d pages, layout %.3f ms per page\n", n, pages, pages ? layoutMs / pages : 0);
        std::fflush(stdout);
    };

    report("instalments read for the printout, every seller", QDate(2026, 12, 31), std::nullopt, rawAll);
    report("one seller, after every seller", QDate(2026, 12, 31), QString("VENDEDOR 17"), rawOne);
    report("a tenth of the period, every seller", QDate(2024, 4, 10), std::nullopt, 0);

    delete DM;
    DM = nullptr;

    // The printout's peak memory in a process of its own, once this one has
    // let the database go.
    s.db().close();
    bench::picoDaImpressao("situacao_vendedor", s.path(), QStringLiteral("todos"),
                           "follow-up printout of every seller over three years");
    return 0;
}
