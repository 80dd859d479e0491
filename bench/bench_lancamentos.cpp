// Postings over a cash book of 100,000 rows: one credit posting (cash-book
// row, journal row, balance, commit) through the posting service, beside
// the same three statements and commit run raw through isql-fb (a posting
// that changed other rows than those three fails the run); and the
// last-entries window opened on its last row, beside the rows it read (its
// newest page) read raw by the same statement; and the peak memory of the
// listing of credit and debit entries over the two years (every row of both
// journals), in a process of its own.
// The raw figures are isql-fb's time for the statements, through one
// attachment, its start left out, so that both sides time the statements alone.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/U_DM.h"
#include "finance/contas/Lancamentos.h"
#include "finance/contas/RelacaoLancamentos.h"
#include "finance/contas/U_Relan1.h"
#include "finance/contas/U_Altlanc.h"
#include "kit/ui/Estilo.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const int kRows = bench::vezes(100000);
constexpr int kPostings = 200;   // per isql-fb script, and for the median
const int kRuns = bench::rodadas(5);

// Three accounts, the cash book spread over them and over two years, the
// credit and debit journals beside it (one row each of its credits and
// debits, a tenth with a cheque), and balances that agree with it.
void povoa(bench::ScratchDb& s)
{
    for (const char* c : {"001", "002", "003"})
        s.exec(QString("insert into CONTAS (CONTA, BANCO, DESCRI) values ('%1', '237', 'CONTA %1')").arg(c));
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into CAIXA (CODIGO, BANCO, CONTA, DEBIT, CREDI, DTLAN, HIST, HIST1, PLCON, NUMD) values "
                   "(:i, '237', case mod(:i, 3) when 0 then '001' when 1 then '002' else '003' end, case when mod(:i, 4) = 0 then 10 + mod(:i, 90) end, "
                   "case when mod(:i, 4) <> 0 then 20 + mod(:i, 70) end, dateadd(mod(:i, 730) day to cast('01.01.2024' as timestamp)), "
                   "'LANCAMENTO ' || :i, 'HISTORICO DO LANCAMENTO ' || :i, '1010', :i); i = i + 1; end end")
               .arg(kRows));
    s.exec(QString("set generator GEN_CAIXA_ID to %1").arg(kRows));
    s.exec("insert into LANCRE (CODIGO, BANCO, CONTA, CREDI, DTLAN, HIST, HIST1, PLCON, NUMD, N_CHEQUE, CODFOR) "
           "select CODIGO, BANCO, CONTA, CREDI, DTLAN, HIST, HIST1, PLCON, NUMD, "
           "case when mod(CODIGO, 10) = 0 then NUMD end, mod(CODIGO, 500) + 1 from CAIXA where CREDI is not null");
    s.exec("insert into LANDEB (CODIGO, BANCO, CONTA, DEBIT, DTLAN, HIST, HIST1, PLCON, NUMD, N_CHEQUE, CODFOR) "
           "select CODIGO, BANCO, CONTA, DEBIT, DTLAN, HIST, HIST1, PLCON, NUMD, "
           "case when mod(CODIGO, 10) = 0 then NUMD end, mod(CODIGO, 500) + 1 from CAIXA where DEBIT is not null");
    s.exec(QString("set generator GEN_LANCRE_ID to %1").arg(kRows));
    s.exec(QString("set generator GEN_LANDEB_ID to %1").arg(kRows));
    s.exec("update CONTAS c set SALDO = (select coalesce(sum(CREDI), 0) - coalesce(sum(DEBIT), 0) from CAIXA x "
           "where x.CONTA = c.CONTA)");
}

// What the service runs for one credit, as literal statements.
QString postingScript(int n)
{
    QStringList s;
    for (int i = 0; i < n; ++i)
        s << "INSERT INTO CAIXA (CODIGO, BANCO, CONTA, TITUL, RECUR, DEBIT, CREDI, DTLAN, HIST, HIST1, PLCON, NUMD, "
             "N_CHEQUE) VALUES (GEN_ID(GEN_CAIXA_ID, 1), (SELECT BANCO FROM CONTAS WHERE CONTA = '001'), '001', NULL, "
             "NULL, NULL, 12.5, '15.03.2026', 'DEPOSITO', 'DEPOSITO', '1020', '55', NULL) RETURNING CODIGO;\n"
             "INSERT INTO LANCRE (CODIGO, BANCO, CONTA, TITUL, RECUR, CREDI, DTLAN, HIST, HIST1, PLCON, NUMD, N_CHEQUE, "
             "CODFOR, NOMFOR) VALUES (GEN_ID(GEN_LANCRE_ID, 1), (SELECT BANCO FROM CONTAS WHERE CONTA = '001'), '001', "
             "NULL, NULL, 12.5, '15.03.2026', 'DEPOSITO', 'DEPOSITO', '1020', '55', NULL, 0, NULL) RETURNING CODIGO;\n"
             "UPDATE CONTAS SET SALDO = COALESCE(SALDO, 0) + 12.5 WHERE CONTA = '001' RETURNING SALDO;\n"
             "COMMIT";
    return s.join(";\n");
}

// The listing of credit and debit entries over the two years of `banco`,
// in this process alone, as the window's "Imprimir" does it: the entries of
// both journals written as the user's work rows, then read again by the
// printout as it lays its pages out; laid out and printed. Prints the peak memory (KiB) before and after, and the pages.
int memoriaDaRelacao(const QString& banco)
{
    return bench::impressaoMedida(banco, [&](kit::db::Transaction& tr, const QString& pdf) {
        relan::Opcoes o;
        o.de = QDate(2024, 1, 1);
        o.ate = QDate(2025, 12, 31);
        relan::grava(tr, 1, o);
        TF_Relan1 r(tr, o, relan::titulo(o.condicao, "01/01/2024", "31/12/2025"), QString());
        return bench::imprimeRelatorio(r.QuickRep1, pdf);
    });
}

}  // namespace

ZUV_BANCADA(lancamentos)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("--memoria")) return memoriaDaRelacao(args[2]);

    bench::ScratchDb s;
    std::printf("filling %d cash-book rows: %.0f ms\n", kRows, bench::timeMs([&] { povoa(s); }));
    std::fflush(stdout);

    // The raw database first: isql-fb opens the file itself (embedded
    // engine), so this process holds no attachment meanwhile.
    s.db().close();
    const double rawPostings = bench::isqlMedianMs(s.path(), postingScript(kPostings), kRuns);
    const double rawPosting = rawPostings > 0 ? rawPostings / kPostings : -1;

    QTemporaryDir dir;
    bench::writeProgramConfig(dir.path(), s.path());
    DM = new TDM(dir.path());
    DM->DataModuleCreate();

    {
        kit::db::Transaction tr(&DM->IBDatabase1);
        tr.setParams({"read_committed", "rec_version", "nowait"});
        const auto credito = lancamentos::credito("001", 12.5, QDate(2026, 3, 15), "DEPOSITO", "1020", "55");
        // As the raw statements: the cash-book and journal rows written, the
        // account's balance updated.
        const bench::Medida m = bench::medeEscrita(DM->IBDatabase1, QStringLiteral("lançamento de crédito"), kPostings,
                                                   bench::Mudancas{2, 1, 0}, [&] {
            lancamentos::lanca(tr, credito);
            tr.commit();
        });
        bench::printVs("one credit posting (3 statements + commit)", m, rawPosting);
    }

    QString pagina;
    int lidas = 0;
    const double openMs = bench::medianMs(kRuns, [&] {
        TF_Altlanc w;
        F_Altlanc = &w;
        w.runShow();
        pagina = bench::paginaLida(w.Qy_Caixa);
        lidas = w.Qy_Caixa.fetchedCount();
        F_Altlanc = nullptr;
    });
    std::printf("last entries: %d rows read on opening\n", lidas);

    delete DM;
    DM = nullptr;
    // isql-fb attaches once this process holds the file no longer.
    bench::printVs(qPrintable(QString("last entries opened on the last of %1 rows").arg(kRows)), openMs,
                   bench::isqlMedianMs(s.path(), pagina, kRuns));
    bench::picoDaImpressao("lancamentos", s.path(), "relacao",
                           "listing of credit and debit entries over two years, both journals");
    return 0;
}
