// The receivables follow-up by seller over 100,000 sale instalments of 200
// sellers: the user's work rows built (delete + one INSERT ... SELECT on the
// server) and read back by the printout, for every seller and for one,
// beside the same statements and the printout's select run raw through
// isql-fb (their own elapsed time). The layout, which has no raw
// counterpart, is printed per page, for a tenth of the rows and for all of
// them, to show it grows linearly with the pages.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/Sessao.h"
#include "data/U_DM.h"
#include "finance/receber/SituacaoVendedor.h"
#include "finance/receber/U_Ctarec2.h"
#include "finance/receber/U_Rsitvenda.h"
#include "kit/ui/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRows = 100000;
constexpr int kSellers = 200;
constexpr int kRuns = 3;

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

QString raw(const QString& where, const QString& until)
{
    return QString("DELETE FROM X_RECTEMP WHERE USUARIO = 1;\n"
                   "INSERT INTO X_RECTEMP (COD1, CODIGO, C_VENDA, C_CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, DTPGTO, SEQU, "
                   "TIPO, HIST_PGTO, HIST1, USUARIO) SELECT GEN_ID(GEN_X_RECTEMP_ID, 1), X.* FROM (SELECT R.CODIGO, "
                   "R.C_VENDA, R.C_CLIENTE, R.DTLAN, R.DTVEN, R.VALOR_PA, R.VALOR_PG, R.DTPGTO, R.SEQU, R.TIPO, "
                   "R.HIST_PGTO, R.FPGTO, 1 AS USUARIO FROM CONTASR R JOIN MOVIMENTO M ON M.CODIGO = R.C_VENDA WHERE R.DTVEN >= "
                   "'01.01.2024' AND R.DTVEN < '%2'%1 ORDER BY R.DTVEN, R.CODIGO) X;\n"
                   "SELECT X.C_VENDA, C.CLI_NOME, X.DTLAN, X.DTVEN, X.DTPGTO, X.VALOR_PA, X.VALOR_PG, (SELECT FIRST 1 "
                   "T.DESCRI FROM TABDESH T WHERE CAST(T.CODIGO AS VARCHAR(11)) = X.HIST1) FROM X_RECTEMP X LEFT JOIN "
                   "CLIENTES C ON C.CLI_NUMERO = X.C_CLIENTE WHERE X.USUARIO = 1 ORDER BY X.COD1;\nCOMMIT")
        .arg(where, until);
}

}  // namespace

ZUV_BANCADA(situacao_vendedor)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    bench::ScratchDb s;
    std::printf("filling %d instalments of %d sellers: %.0f ms\n", kRows, kSellers, bench::timeMs([&] { povoa(s); }));
    std::fflush(stdout);
    s.db().close();
    const double rawAll = bench::isqlMedianMs(s.path(), raw("", "01.01.2027"), kRuns);
    const double rawOne = bench::isqlMedianMs(s.path(), raw(" AND M.VENDEDOR = 'VENDEDOR 17'", "01.01.2027"), kRuns);

    QTemporaryDir dir;
    bench::writeProgramConfig(dir.path(), s.path());
    DM = new TDM(dir.path());
    DM->DataModuleCreate();
    data::sessao().usuario.numero = 1;

    TF_Rsitvenda w;
    F_Rsitvenda = &w;
    w.MaskEdit1->setDate(QDate(2024, 1, 1));
    w.MaskEdit2->setDate(QDate(2026, 12, 31));
    auto rows = [&](const QDate& ate, std::optional<QString> vendedor) {
        situacaoVendedor::Selecao sel{QDate(2024, 1, 1), ate, situacaoVendedor::Data::Vencimento, situacaoVendedor::Condicao::Todas,
                              std::move(vendedor), 1};
        int n = 0;
        const double ms = bench::medianMs(kRuns, [&] {
            kit::db::Transaction tr(&DM->IBDatabase1);
            tr.setParams({"read_committed", "rec_version", "nowait"});
            n = situacaoVendedor::preencheTrabalho(tr, sel);
            tr.commit();
        });
        return std::pair{ms, n};
    };
    // The printout's rows read (as its constructor reads them), and the
    // layout of its pages on top, which has no raw counterpart.
    // The printout reads the work rows in a transaction of its opener's.
    auto read = [&] {
        return bench::medianMs(kRuns, [&] {
            kit::db::Transaction tr(&DM->IBDatabase1);
            TF_Ctarec2 r(Acompanhamento{&tr, {}, false, {}, {}});
        });
    };
    auto layout = [&](int* pages) {
        return bench::medianMs(kRuns, [&] {
            kit::db::Transaction tr(&DM->IBDatabase1);
            TF_Ctarec2 r(Acompanhamento{&tr, {}, false, {}, {}});
            *pages = static_cast<int>(r.QuickRep1.generate().pages.size());
        });
    };
    auto report = [&](const char* label, double rowsMs, int n, double rawMs) {
        const double readMs = read();
        int pages = 0;
        const double layoutMs = std::max(layout(&pages) - readMs, 0.0);
        bench::printVs(label, rowsMs + readMs, rawMs);
        std::printf("  %d rows written in %.1f ms (%.3f ms per 1,000 rows), read in %.1f ms; %d pages, layout %.3f ms "
                    "per page\n",
                    n, rowsMs, n ? rowsMs * 1000 / n : 0, readMs, pages, pages ? layoutMs / pages : 0);
        std::fflush(stdout);
    };

    const auto [allMs, all] = rows(QDate(2026, 12, 31), std::nullopt);
    report("work rows written and read, every seller", allMs, all, rawAll);
    const auto [oneMs, one] = rows(QDate(2026, 12, 31), QString("VENDEDOR 17"));
    report("work rows written and read, one seller", oneMs, one, rawOne);
    const auto [tenthMs, tenth] = rows(QDate(2024, 4, 10), std::nullopt);
    report("work rows written and read, a tenth of the period", tenthMs, tenth, -1);

    F_Rsitvenda = nullptr;
    delete DM;
    DM = nullptr;
    return 0;
}
