// The installer account over 100,000 COMICOLO rows and 100,000 sale items:
// choosing an installer in the labour payment (the account's rows and the
// balance) and gathering the installer statement, each beside the same
// selects run raw through isql-fb (through one attachment, its start left out); and
// the statement printout laid out over 1,250 to 5,000 movements, with its
// time per page, which should stay flat as the pages grow.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/U_DM.h"
#include "finance/contas/U_Pginstal.h"
#include "kit/report/Document.h"
#include "kit/ui/Estilo.h"
#include "operations/Colocacao.h"
#include "operations/U_Relcolo.h"
#include "operations/U_Relcolo1.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Fills a scratch database, then times three jobs of the installer account: loading one
// installer's rows and balance in the payment window, gathering a year's statement, and laying out
// the printed statement. The raw selects run first, while this process has the file closed. The
// program's data module is then created on the same file, and both the window and the statement's
// transaction use it. The layout part reads no rows of its own here, because its statement is
// built in memory.
const int kRows = bench::vezes(100000);
constexpr int kInstaladores = 50;
const int kRuns = bench::rodadas(5);
// Must lie in 1 to kInstaladores. CODCOL is 1 + mod(i, 50), so installer 7 owns rows 6, 56, 106
// and so on, 2,000 of 100,000. None of those numbers is a multiple of 10, so every row is a credit
// and the balance has no debit to subtract.
constexpr int kEscolhido = 7;

// Each loop runs inside the server as one statement, and every value derives from the row number,
// so equal sizes give equal data.
void povoa(bench::ScratchDb& s)
{
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into TERCERIZADO (CODIGO, NOME) values (:i, 'COLOCADOR ' || :i); i = i + 1; end end")
               .arg(kInstaladores));
    // Integer division puts four items in a sale: rows 4 to 7 all give N_VENDAS 2. Sale 1 gets
    // only three, as i starts at 1.
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, ID, TIPO, TIPO_ITEM, DESCRICAO, AMBIENTE, QTDE, PR_CUSTO, "
                   "METRAGEM, MAODEOBRA) values (:i, 1 + :i / 4, '1', '2', case when mod(:i, 2) = 0 then '4' else '1' end, "
                   "'ITEM ' || :i, 'SALA', 10, 12, 2, 24); i = i + 1; end end")
               .arg(kRows));
    // Dates cover offsets 0 to 729 from 1 January 2024. As 2024 has 366 days, offset 366 is 1
    // January 2025, so about half the rows fall in the statement's year and the rest form its
    // opening balance.
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into COMICOLO (CODIGO, VENDA, CLIENTE, HISTORICO, DATA, DEBIT, CREDI, CODCOL, COLOCADOR, "
                   "METRAGEM) values (:i, 1 + mod(:i, 25000), 'SALA', 'ITEM ' || :i, "
                   "dateadd(mod(:i, 730) day to cast('01.01.2024' as timestamp)), case when mod(:i, 10) = 0 then 50 end, "
                   "case when mod(:i, 10) <> 0 then 12 + mod(:i, 30) end, 1 + mod(:i, %2), 'COLOCADOR', "
                   "case when mod(:i, 10) <> 0 then 1 end); i = i + 1; end end")
               .arg(kRows)
               .arg(kInstaladores));
    s.exec(QString("set generator GEN_COMICOLO_ID to %1").arg(kRows));
}

}  // namespace

ZUV_BANCADA(colocacao)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();

    bench::ScratchDb s;
    std::printf("filling %d installer rows and %d sale items: %.0f ms\n", kRows, kRows, bench::timeMs([&] { povoa(s); }));
    std::fflush(stdout);

    s.db().close();
    const QString conta = QString("Select * from COMICOLO Where CODCOL = %1 Order By data, codigo;\n"
                                  "Select coalesce(sum(CREDI), 0) - coalesce(sum(DEBIT), 0) from COMICOLO Where CODCOL = %1")
                              .arg(kEscolhido);
    // The opening balance stops where the year starts, so no row counts twice. The excluded upper
    // bound, 1 January 2026, keeps rows of 31 December at any hour.
    const QString extrato =
        QString("Select coalesce(sum(CREDI), 0) - coalesce(sum(DEBIT), 0) from COMICOLO Where CODCOL = %1 and DATA > "
                "'01.01.1900' and DATA < '01.01.2025';\n"
                "Select DATA, VENDA, HISTORICO, CLIENTE, METRAGEM, CREDI, DEBIT from COMICOLO Where CODCOL = %1 and "
                "DATA >= '01.01.2025' and DATA < '01.01.2026' Order By DATA, CODIGO")
            .arg(kEscolhido);
    const double rawConta = bench::isqlMedianMs(s.path(), conta, kRuns);
    const double rawExtrato = bench::isqlMedianMs(s.path(), extrato, kRuns);
    // If either raw time is not positive, both comparisons below get -1 instead.
    const bool temIsql = rawConta > 0 && rawExtrato > 0;

    QTemporaryDir dir;
    bench::writeProgramConfig(dir.path(), s.path());
    DM = new TDM(dir.path());
    DM->DataModuleCreate();

    {
        TF_Pginstal w;
        F_Pginstal = &w;
        w.runShow();
        const int i = w.DBLookupComboBox3->findData(kEscolhido);
        const double ms = bench::medianMs(kRuns, [&] {
            // Qt emits no change signal when the index is already current, so later runs depend on
            // the explicit exit call below.
            w.DBLookupComboBox3->setCurrentIndex(i);
            w.DBLookupComboBox3Exit();
            w.Qy_Comicolo.last();   // every row fetched, as the raw select does
        });
        bench::printVs("labour payment: an installer's rows and balance", ms, temIsql ? rawConta : -1);
        F_Pginstal = nullptr;
    }
    {
        kit::db::Transaction tr(&DM->IBDatabase1);
        tr.setParams({"read_committed", "rec_version", "nowait", "read"});
        const double ms = bench::medianMs(kRuns, [&] {
            colocacao::extrato(tr, kEscolhido, QDate(2025, 1, 1), QDate(2025, 12, 31));
        });
        tr.commit();
        bench::printVs("installer statement gathered for one year", ms, temIsql ? rawExtrato : -1);
    }
    {
        TF_Relcolo w;
        F_Relcolo = &w;
        // The balance grows by 24 a line from 100, so 1,250 lines end at 30,100. Dates wrap after
        // 365 lines, so they do not ascend throughout.
        for (int n : {1250, 2500, 5000}) {
            colocacao::Extrato e;
            e.anterior = 100;
            double saldo = e.anterior;
            for (int i = 0; i < n; ++i) {
                colocacao::LinhaDoExtrato l;
                l.data = QDate(2025, 1, 1).addDays(i % 365);
                l.venda = 1000 + i;
                l.historico = QString("ITEM %1 - SALA").arg(i);
                l.metragem = 2;
                l.credito = 24;
                l.unitario = 12;
                saldo += l.credito;
                l.saldo = saldo;
                e.linhas.push_back(l);
            }
            e.total = saldo;
            w.extrato = e;
            int paginas = 0;
            const double ms = bench::medianMs(bench::rodadas(3), [&] {
                // Built anew in each run, so the time includes constructing the report as well as
                // generating its pages.
                TF_Relcolo1 r(&w, w.extrato, {});
                paginas = r.QuickRep1.generate().pageCount();
            });
            std::printf("statement of %d movements laid out: %.1f ms, %d pages, %.3f ms per page\n", n, ms, paginas,
                        paginas ? ms / paginas : 0.0);
        }
        F_Relcolo = nullptr;
    }

    // Deleted only after the blocks above have ended, since their transaction points at this
    // module's database.
    delete DM;
    DM = nullptr;
    return 0;
}
