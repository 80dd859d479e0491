// The money reports over 100,000 cash-book rows, 100,000 receivables and
// 20,000 payables: the statement, the cash flow, the financial situation
// and the receivables report gathered, each beside the same selects run raw
// through isql-fb (through one attachment, its start left out), each
// printout's rows read as its pages would read them; and the statement
// laid out over growing numbers of lines, its time per page; at the end
// the peak memory of the statement over the whole cash book and of the
// receivables report over every instalment, each in a process of its own.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/Sessao.h"
#include "data/U_DM.h"
#include "finance/relatorios/Extrato.h"
#include "finance/receber/Receber.h"
#include "finance/receber/U_Ctarec1.h"
#include "finance/relatorios/Situacao.h"
#include "finance/relatorios/U_Extcon.h"
#include "finance/relatorios/U_Extcon1.h"
#include "finance/relatorios/U_Situacao.h"
#include "kit/report/Dataset.h"
#include "kit/report/Document.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Estilo.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const int kCaixa = bench::vezes(100000);
const int kReceber = bench::vezes(100000);
const int kPagar = bench::vezes(20000);
const int kRuns = bench::rodadas(5);

// Rows spread over four years from 01/01/2023: cash-book rows on five
// accounts, receivables (a third settled, part paid every seventh) under
// four payment forms, payables (a third paid).
void povoa(bench::ScratchDb& s)
{
    for (int i = 1; i <= 5; ++i) {
        s.exec(QString("insert into CONTAS (CONTA, BANCO, DESCRI, SALDO) values ('00%1', '237', 'CONTA %1', %2)")
                   .arg(i)
                   .arg(1000 * i));
        s.exec(QString("insert into TABDESH (CODIGO, DESCRI) values (%1, 'FORMA %1')").arg(i));
    }
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into CAIXA (CODIGO, CONTA, DEBIT, CREDI, DTLAN, HIST, HIST1, NUMD) values (:i, "
                   "case mod(:i, 5) when 0 then '001' when 1 then '002' when 2 then '003' when 3 then '004' else '005' end, case when mod(:i, 2) = 0 then 10 + mod(:i, 90) else 0 end, "
                   "case when mod(:i, 2) = 1 then 12 + mod(:i, 90) else 0 end, "
                   "dateadd(mod(:i, 1460) day to cast('01.01.2023' as timestamp)), 'LANCAMENTO', 'HISTORICO ' || cast(:i as varchar(11)), "
                   "'D' || cast(:i as varchar(11))); i = i + 1; end end")
               .arg(kCaixa));
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into CONTASR (CODIGO, C_VENDA, C_CLIENTE, SEQU, DTLAN, DTVEN, VALOR_PA, VALOR_PG, CARTORIO, "
                   "TARIFA, MULTA, HIST_PGTO, FPGTO) values (:i, :i / 3, mod(:i, 500) + 1, mod(:i, 3), "
                   "dateadd(mod(:i, 1460) - 30 day to cast('01.01.2023' as timestamp)), "
                   "dateadd(mod(:i, 1460) day to cast('01.01.2023' as timestamp)), 100 + mod(:i, 400), "
                   "case when mod(:i, 3) = 0 then 100 + mod(:i, 400) when mod(:i, 7) = 0 then 50 else 0 end, "
                   "mod(:i, 5), mod(:i, 3), mod(:i, 2), case when mod(:i, 3) = 0 then '1' else '0' end, "
                   "cast(mod(:i, 6) + 1 as varchar(10))); i = i + 1; end end")
               .arg(kReceber));
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into CONTASP (CODIGO, CODFOR, NOMFOR, DEBIT, CREDI, PRED, DTPAG, PC) values (:i, '1', 'FORNECEDOR', "
                   "100 + mod(:i, 900), case when mod(:i, 3) = 0 then 100 + mod(:i, 900) else 0 end, "
                   "dateadd(mod(:i, 1460) day to cast('01.01.2023' as timestamp)), "
                   "case when mod(:i, 3) = 0 then dateadd(mod(:i, 1460) day to cast('01.01.2023' as timestamp)) end, "
                   "case when mod(:i, 3) = 0 then '1' else '0' end); i = i + 1; end end")
               .arg(kPagar));
}

// What each gathering reads, as the raw selects of the same rows.
const char* kExtrato =
    "select * from CAIXA where DTLAN < '01.03.2024';\n"
    "select DEBIT, CREDI from CAIXA where DTLAN >= '01.03.2024' and DTLAN <= '31.03.2024';\n"
    "select DTLAN, HIST, HIST1, CONTA, N_CHEQUE, NUMD, DEBIT, CREDI from CAIXA where DTLAN >= '01.03.2024' and "
    "DTLAN <= '31.03.2024' order by DTLAN, CODIGO;\n"
    "select * from CONTAS;\n"
    "select VALOR_PA, VALOR_PG from CONTASR where DTVEN >= '01.03.2024' and (HIST_PGTO is null or HIST_PGTO < '1' or HIST_PGTO > '1');\n"
    "select VALOR_PA, VALOR_PG from CONTASR where DTVEN < '01.03.2024' and (HIST_PGTO is null or HIST_PGTO < '1' or HIST_PGTO > '1');\n"
    "select DEBIT, CREDI from CONTASP where PRED >= '01.03.2024' and (PC is null or PC < '1' or PC > '1');\n"
    "select DEBIT, CREDI from CONTASP where PRED < '01.03.2024' and (PC is null or PC < '1' or PC > '1')";
const char* kFluxo =
    "select SALDO from CONTAS;\n"
    "select DTVEN, VALOR_PA, VALOR_PG from CONTASR where DTVEN >= '01.03.2024' and DTVEN <= '31.03.2024' and "
    "coalesce(HIST_PGTO, '0') <> '1' order by DTVEN;\n"
    "select PRED, DEBIT, CREDI from CONTASP where PRED >= '01.03.2024' and PRED <= '31.03.2024' and "
    "coalesce(PC, '0') <> '1' order by PRED;\n"
    "select VALOR_PA, VALOR_PG from CONTASR where DTVEN < '01.03.2024' and (HIST_PGTO is null or HIST_PGTO < '1' or HIST_PGTO > '1');\n"
    "select DEBIT, CREDI from CONTASP where PRED < '01.03.2024' and (PC is null or PC < '1' or PC > '1')";
// The financial situation reads each table once, only the columns its
// figures use (dates as their parts), and sorts the period's rows from the
// overall ones itself.
const char* kSituacao =
    "select first 1 JUROS from PARAM;\n"
    "select EXTRACT(YEAR FROM DTVEN), EXTRACT(MONTH FROM DTVEN), EXTRACT(DAY FROM DTVEN), VALOR_PA, VALOR_PG, "
    "CARTORIO, TARIFA, MULTA, HIST_PGTO from CONTASR;\n"
    "select EXTRACT(YEAR FROM PRED), EXTRACT(MONTH FROM PRED), EXTRACT(DAY FROM PRED), EXTRACT(YEAR FROM DTPAG), "
    "EXTRACT(MONTH FROM DTPAG), EXTRACT(DAY FROM DTPAG), DEBIT, CREDI, PC from CONTASP;\n"
    "select SALDO from CONTAS";
// What the situation read before: each row set by a select of its own.
const char* kSituacaoPorConjunto =
    "select * from CONTASR where DTVEN >= '01.03.2024' and DTVEN <= '31.03.2024' and HIST_PGTO <> '1';\n"
    "select * from CONTASR where DTVEN >= '01.03.2024' and DTVEN <= '31.03.2024';\n"
    "select * from CONTASR where DTVEN >= '01.03.2024' and DTVEN <= '31.03.2024' and HIST_PGTO = '1';\n"
    "select * from CONTASR where HIST_PGTO <> '1';\n"
    "select * from CONTASR;\n"
    "select * from CONTASR where HIST_PGTO = '1';\n"
    "select * from CONTASP where PRED >= '01.03.2024' and PRED <= '31.03.2024' and PC <> '1';\n"
    "select * from CONTASP where DTPAG >= '01.03.2024' and DTPAG <= '31.03.2024' and PC = '1';\n"
    "select * from CONTASP where PC <> '1';\n"
    "select * from CONTASP where PC = '1';\n"
    "select SALDO from CONTAS";
// The receivables report: the totals' walk, then the lines the printout reads.
const char* kReceberSql =
    "select CODIGO, DESCRI from TABDESH order by CODIGO;\n"
    "select r.VALOR_PA, r.VALOR_PG, r.CARTORIO, r.FPGTO, m.CODIGO, m.TIPO_PGTO from CONTASR r "
    "left join MOVIMENTO m on m.CODIGO = r.C_VENDA where r.DTVEN >= '01.01.2024' and r.DTVEN <= '31.03.2024';\n"
    "select r.*, c.CLI_NOME, m.CODIGO, m.TIPO_PGTO, m.VENDEDOR from CONTASR r left join CLIENTES c on c.CLI_NUMERO = r.C_CLIENTE "
    "left join MOVIMENTO m on m.CODIGO = r.C_VENDA where r.DTVEN >= '01.01.2024' and r.DTVEN <= '31.03.2024' "
    "order by r.DTVEN, r.CODIGO";

// The four years the rows are spread over.
const QDate kInicio(2023, 1, 1), kFim(2026, 12, 31);

// The statement of the whole cash book ("Caixa Geral", post-dated cheques
// counted) or the receivables report of every instalment ("Todas" by due
// date) over the four years of `banco`, in this process alone, as each
// window's "&Imprimir" does it: gathered with the window's gauge, its work
// rows written, the window keeping what it gathered while its printout lays
// it out; laid out and printed. Prints the peak memory (KiB) before and
// after, and the pages.
int memoriaDoImpresso(const QString& banco, bool extratoGeral)
{
    return bench::impressaoMedida(banco, [&](kit::db::Transaction& tr, const QString& pdf) {
        const int usuario = data::sessao().usuario.numero;
        if (extratoGeral) {
            extrato::Opcoes o;
            o.de = kInicio;
            o.ate = kFim;
            o.chequesPre = true;
            o.saldosPeloCaixa = data::sessao().parametro("CONTROLE").mid(extcon::kPosicaoControleSaldos - 1, 1) ==
                                QLatin1String("V");
            kit::ui::GaugeBar gauge;
            relatorio::Progresso progresso(&gauge);
            extrato::Extrato guardado = extrato::reuneExtrato(tr, o, &progresso);
            extrato::gravaContas(tr, usuario, guardado.contas);
            TF_Extcon1 r(tr, guardado, o, QString());
            return bench::imprimeRelatorio(r.QuickRep1, pdf);
        }
        receber::Opcoes o;
        o.condicao = receber::Condicao::Todas;
        o.de = kInicio;
        o.ate = kFim;
        receber::Dados guardados = receber::reune(tr, o);
        receber::grava(tr, usuario, guardados);
        TF_Ctarec1 r(tr, guardados, o);
        return bench::imprimeRelatorio(r.QuickRep1, pdf);
    });
}

}  // namespace

ZUV_BANCADA(extrato)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("--memoria"))
        return memoriaDoImpresso(args[2], args[3] == QLatin1String("extrato"));

    bench::ScratchDb s;
    std::printf("filling %d cash-book rows, %d receivables, %d payables: %.0f ms\n", kCaixa, kReceber, kPagar,
                bench::timeMs([&] { povoa(s); }));
    std::fflush(stdout);

    s.db().close();
    const double raw[] = {bench::isqlMedianMs(s.path(), kExtrato, kRuns), bench::isqlMedianMs(s.path(), kFluxo, kRuns),
                          bench::isqlMedianMs(s.path(), kSituacao, kRuns), bench::isqlMedianMs(s.path(), kReceberSql, kRuns),
                          bench::isqlMedianMs(s.path(), kSituacaoPorConjunto, kRuns)};
    s.db().open();

    const QDate de(2024, 3, 1), ate(2024, 3, 31);
    extrato::Opcoes o;
    o.de = de;
    o.ate = ate;
    o.chequesPre = true;
    const auto le = [&](const std::function<void(kit::db::Transaction&)>& f) {
        kit::db::Transaction tr(&s.db());
        f(tr);
        tr.rollback();
    };
    // A gathering and the walk over the rows its printout reads as it lays
    // its pages out.
    const auto percorre = [](kit::report::ReportDataset& linhas) {
        for (linhas.first(); !linhas.eof(); linhas.next()) {
        }
    };
    bench::printVs("statement of one month, whole cash book", bench::medianMs(kRuns, [&] {
                       le([&](auto& tr) {
                           const extrato::Extrato e = extrato::reuneExtrato(tr, o);
                           extrato::Lancamentos linhas(tr, o, e.saldoAnterior);
                           percorre(linhas);
                       });
                   }),
                   raw[0]);
    bench::printVs("cash flow of one month",
                   bench::medianMs(kRuns, [&] { le([&](auto& tr) { extrato::reuneFluxo(tr, de, ate); }); }), raw[1]);
    bench::printVs("financial situation of one month and overall",
                   bench::medianMs(kRuns, [&] { le([&](auto& tr) { situacao::calcula(tr, {de, ate}, QDate(2024, 3, 20)); }); }),
                   raw[2]);
    if (raw[4] > 0) std::printf("%-52s %9s      raw %9.1f ms   (each row set by a select of its own)\n", "", "", raw[4]);
    // The window: "Processar" with its gauges, shown.
    {
        s.db().close();
        QTemporaryDir dir;
        bench::writeProgramConfig(dir.path(), s.path());
        DM = new TDM(dir.path());
        DM->DataModuleCreate();
        TF_Situacao w(nullptr, {de, ate});
        F_Situacao = &w;
        w.show();
        const double ms = bench::medianMs(kRuns, [&] { w.bt_ProcessarClick(); });
        bench::semMensagens("Processar da situação financeira");
        bench::printVs("the window's \"Processar\", its gauges shown", ms, raw[2]);
        w.close();
        F_Situacao = nullptr;
        delete DM;
        DM = nullptr;
        s.db().open();
    }
    receber::Opcoes r;
    r.condicao = receber::Condicao::Todas;
    r.de = QDate(2024, 1, 1);
    r.ate = ate;
    bench::printVs("receivables report of one quarter", bench::medianMs(kRuns, [&] {
                       le([&](auto& tr) {
                           const receber::Dados d = receber::reune(tr, r);
                           receber::Parcelas linhas(tr, r, d.formas);
                           percorre(linhas);
                       });
                   }),
                   raw[3]);

    // The statement laid out: the cash book from its first day over as many
    // days as hold each number of lines (about as many a day each day), its
    // rows read as the pages are laid out.
    data::sessao().empresa["NOME"] = "MARMORARIA";
    for (int n : {2500, 5000, 10000}) {
        o.de = kInicio;
        o.ate = kInicio.addDays((static_cast<qint64>(n) * 1460 + kCaixa - 1) / kCaixa - 1);
        int linhas = 0, paginas = 0;
        double ms = 0;
        le([&](auto& tr) {
            const extrato::Extrato e = extrato::reuneExtrato(tr, o);
            TF_Extcon1 relatorio(tr, e, o, QString());
            extrato::Lancamentos lancamentos(tr, o, e.saldoAnterior);
            for (lancamentos.first(); !lancamentos.eof(); lancamentos.next()) ++linhas;
            ms = bench::medianMs(bench::rodadas(3), [&] { paginas = relatorio.QuickRep1.generate().pageCount(); });
        });
        std::printf("statement, %d lines: %d pages, %.0f ms, %.2f ms per page\n", linhas, paginas, ms,
                    paginas ? ms / paginas : 0.0);
    }

    // The peak memory of each printout over the four years, each in a
    // process of its own (this one lets the database go first).
    s.db().close();
    bench::picoDaImpressao("extrato", s.path(), "extrato", "statement of the whole cash book over four years");
    bench::picoDaImpressao("extrato", s.path(), "receber", "receivables report of every instalment over four years");
    return 0;
}
