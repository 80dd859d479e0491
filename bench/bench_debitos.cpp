// Money out over a cash book of 100,000 rows and 100,000 commission rows
// over 200 payees: choosing a payee (found in the registry, balance summed
// by the server) beside the same aggregate run raw through isql-fb; one
// debit posting (cash book, journal, balance, paid payable, commit) beside
// its statements run raw, timed over a cash book of 10,000 rows and again
// over 100,000, with the rows each posting changed (any other count than
// the raw statements' fails the run).
// The raw figures are isql-fb's time for the statements, through one
// attachment, its start left out.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/U_DM.h"
#include "finance/contas/Debitos.h"
#include "kit/ui/Estilo.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const int kRows = bench::vezes(100000);
const int kFirst = bench::vezes(10000);
constexpr int kPayees = 200;
constexpr int kPostings = 200;
const int kRuns = bench::rodadas(5);

// Cash-book rows up to `to` in all, keyed after the highest key so far.
void fillCash(bench::ScratchDb& s, int to)
{
    s.exec(QString("execute block as declare i integer; declare k integer; begin "
                   "select coalesce(max(CODIGO), 0), count(*) from CAIXA into :k, :i; "
                   "while (i < %2) do begin i = i + 1; k = k + 1; "
                   "insert into CAIXA (CODIGO, BANCO, CONTA, DEBIT, CREDI, DTLAN, HIST, HIST1, PLCON, NUMD) values "
                   "(:k, '237', case mod(:i, 3) when 0 then '001' when 1 then '002' else '003' end, case when mod(:i, 4) = 0 then 10 + mod(:i, 90) end, "
                   "case when mod(:i, 4) <> 0 then 20 + mod(:i, 70) end, dateadd(mod(:i, 730) day to cast('01.01.2024' as timestamp)), "
                   "'LANCAMENTO ' || :i, 'HISTORICO DO LANCAMENTO ' || :i, '1010', :i); end "
                   "k = gen_id(GEN_CAIXA_ID, :k - gen_id(GEN_CAIXA_ID, 0)); end")
               .arg(to));
}

void povoa(bench::ScratchDb& s)
{
    for (const char* c : {"001", "002", "003"})
        s.exec(QString("insert into CONTAS (CONTA, BANCO, DESCRI, SALDO) values ('%1', '237', 'CONTA %1', 0)").arg(c));
    s.exec("insert into TABDES (CODIGO, DESCRI, PLCON) values (1, 'COMISSOES', '5030')");
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into FUNCIONARIOS (CODIGO, NOME, SETOR) values (:i, 'VENDEDOR ' || :i, '1'); i = i + 1; end end")
               .arg(kPayees));
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into COMISSOES (CODIGO, C_VENDA, TIPO, CODVEN, VENDEDOR, COMISSAO_ARQ, DATA) values "
                   "(:i, :i / 3, case when mod(:i, 5) = 0 then '0' else '1' end, mod(:i, %2) + 1, 'VENDEDOR', "
                   "10 + mod(:i, 50), dateadd(mod(:i, 730) day to cast('01.01.2024' as timestamp))); i = i + 1; end end")
               .arg(kRows)
               .arg(kPayees));
    s.exec(QString("set generator GEN_COMISSOES_ID to %1").arg(kRows));
    fillCash(s, kFirst);
}

QString postingScript(int n)
{
    QStringList s;
    for (int i = 0; i < n; ++i)
        s << "INSERT INTO CAIXA (CODIGO, BANCO, CONTA, DEBIT, DTLAN, HIST, HIST1, PLCON, NUMD, N_CHEQUE) VALUES "
             "(GEN_ID(GEN_CAIXA_ID, 1), (SELECT BANCO FROM CONTAS WHERE CONTA = '001'), '001', 12.5, '15.03.2026', "
             "'ALUGUEL', 'ALUGUEL', '5030', '55', '55') RETURNING CODIGO;\n"
             "INSERT INTO LANDEB (CODIGO, BANCO, CONTA, DEBIT, DTLAN, HIST, HIST1, PLCON, NUMD, N_CHEQUE, CODFOR) "
             "VALUES (GEN_ID(GEN_LANDEB_ID, 1), (SELECT BANCO FROM CONTAS WHERE CONTA = '001'), '001', 12.5, "
             "'15.03.2026', 'ALUGUEL', 'ALUGUEL', '5030', '55', '55', 0) RETURNING CODIGO;\n"
             "UPDATE CONTAS SET SALDO = COALESCE(SALDO, 0) - 12.5 WHERE CONTA = '001' RETURNING SALDO;\n"
             "INSERT INTO CONTASP (CODIGO, CONTA, CODFOR, NOMFOR, TITUL, PLCON, HIST, HIST1, DEBIT, CREDI, DTLAN, "
             "DTPAG, PRED, NUMD, PC) VALUES (GEN_ID(GEN_CONTASP_ID, 1), ' ', '99999', 'Fornecedor', 'Fornecedor', "
             "'5030', 'COMISSOES', 'ALUGUEL', 12.5, 12.5, '15.03.2026', '15.03.2026', '15.03.2026', '55', '1');\n"
             "COMMIT";
    return s.join(";\n");
}

QString payeeScript(int n)
{
    QStringList s;
    for (int i = 0; i < n; ++i)
        s << QString("SELECT NOME FROM FUNCIONARIOS WHERE CODIGO = %1 AND SETOR = '1';\n"
                     "SELECT COALESCE(SUM(CASE WHEN TIPO = '0' THEN -COALESCE(COMISSAO_ARQ, 0) ELSE "
                     "COALESCE(COMISSAO_ARQ, 0) END), 0) FROM COMISSOES WHERE CODVEN = '%1'")
                 .arg(i % kPayees + 1);
    return s.join(";\n");
}

double rawPer(const QString& path, const QString& script, int n)
{
    const double ms = bench::isqlMedianMs(path, script, kRuns);
    return ms > 0 ? ms / n : -1;
}

// What one posting must change, as its raw statements do: the cash-book
// row, the journal row and the paid payable written, the account's balance
// updated.
const bench::Mudancas kLinhasDoDebito{3, 1, 0};

// The postings timed, with the rows each wrote counted: a posting that
// changed other rows than it must (or showed a message) fails the benchmark.
void timeDebit(const char* label, double raw)
{
    kit::db::Transaction tr(&DM->IBDatabase1);
    tr.setParams({"read_committed", "rec_version", "nowait"});
    const debitos::Debito d{"001", "5030", 12.5, QDate(2026, 3, 15), "55", "ALUGUEL"};
    const bench::Medida m = bench::medeEscrita(DM->IBDatabase1, QStringLiteral("lançamento de débito"), kPostings,
                                               kLinhasDoDebito, [&] {
        debitos::lancaDebito(tr, d);
        tr.commit();
    });
    bench::printVs(label, m, raw);
}

}  // namespace

ZUV_BANCADA(debitos)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();

    bench::ScratchDb s;
    std::printf("filling %d commission rows over %d payees, %d cash-book rows: %.0f ms\n", kRows, kPayees, kFirst,
                bench::timeMs([&] { povoa(s); }));
    std::fflush(stdout);

    s.db().close();
    const double rawPayee = rawPer(s.path(), payeeScript(kPayees), kPayees);
    const double rawDebitSmall = rawPer(s.path(), postingScript(kPostings), kPostings);

    QTemporaryDir dir;
    bench::writeProgramConfig(dir.path(), s.path());
    {
        const bench::ModuloDeDados dm(dir.path());
        {
            kit::db::Transaction tr(&DM->IBDatabase1);
            tr.setParams({"read_committed", "rec_version", "nowait"});
            int i = 0;
            int achados = 0;
            const double ms = bench::medianMs(kPayees, [&] {
                const QString codigo = QString::number(i++ % kPayees + 1);
                if (comissoes::nome(tr, comissoes::vendedor(), codigo)) ++achados;
                (void)comissoes::saldo(tr, comissoes::vendedor(), codigo);
            });
            if (achados < kPayees)
                bench::falha(QStringLiteral("escolher o vendedor: %1 de %2 achados").arg(achados).arg(kPayees));
            bench::printVs("choosing a payee of 500 ledger rows (name and balance)", ms, rawPayee);
            tr.commit();
        }
        timeDebit("one debit posting over 10,000 cash-book rows (4 statements + commit)", rawDebitSmall);
    }

    s.db().open();
    fillCash(s, kRows);
    s.db().close();
    const double rawDebitLarge = rawPer(s.path(), postingScript(kPostings), kPostings);
    {
        const bench::ModuloDeDados dm(dir.path());
        timeDebit("one debit posting over 100,000 cash-book rows (4 statements + commit)", rawDebitLarge);
    }
    return 0;
}
