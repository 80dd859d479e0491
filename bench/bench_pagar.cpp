// Payables over 100,000 titles: the payment window's cheques in hand among
// 100,000 cheques, its period list and one
// keystroke of its history search (reading the list again, and typed on a
// short list), beside the same selects run raw through
// isql-fb; a payment of 50 marked titles (one transaction) beside its
// statements run raw; the history of 50 titles corrected through the
// dataset layer and through the entry's domain function, each of which writes only the
// changed column and only where it still holds what was read, beside the
// plain updates by key run raw, so that the cost of that condition shows;
// and the payables report laid out over growing
// numbers of titles, its time per page; the peak memory of the payables
// report and of the payment window's list printout over every paid and
// every open title, beside the window's list alone. The raw figures are
// isql-fb's time for the statements, its start left out.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/Comandos.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "forms/Pesquisa.h"
#include "finance/pagar/Despesas.h"
#include "finance/pagar/Pagamentos.h"
#include "finance/pagar/Titulos.h"
#include "finance/pagar/U_Bpagar.h"
#include "finance/pagar/U_ContasP.h"
#include "finance/pagar/U_Relctap1.h"
#include "kit/report/Document.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Estilo.h"

#include <QApplication>
#include <QProcess>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

const int kTitulos = bench::vezes(100000);
const int kRuns = bench::rodadas(5);
constexpr int kMarcados = 50;
// The number a search that few titles match types (4242 of a depot's
// 100,000 titles): within the titles at any size.
const int kPoucos = bench::vezes(4242);

// Titles due over four years (about 70 a day), a third of them paid, under
// ten expense accounts and a hundred suppliers.
void povoa(bench::ScratchDb& s)
{
    s.exec("insert into CONTAS (CONTA, BANCO, DESCRI, SALDO) values ('001', '237', 'BANCO', 0)");
    s.exec("execute block as declare i integer = 1; begin while (i <= 10) do begin "
           "insert into TABDES (CODIGO, PLCON, DESCRI) values (:i, cast(5000 + 10 * :i as integer), 'DESPESA ' || :i); i = i + 1; end end");
    s.exec("execute block as declare i integer = 1; begin while (i <= 100) do begin "
           "insert into FORNECEDORES (CODIGO, RAZAO) values (:i, 'FORNECEDOR ' || :i); i = i + 1; end end");
    s.exec(QString("execute block as declare i integer = 1; declare f integer; declare p integer; begin while (i <= %1) do "
                   "begin f = mod(i, 100) + 1; p = 5010 + 10 * mod(i, 10); "
                   "insert into CONTASP (CODIGO, CONTA, CODFOR, NOMFOR, TITUL, PLCON, HIST, HIST1, NUMD, DEBIT, CREDI, "
                   "DTLAN, PRED, PC, PLCONH) values (:i, ' ', :f, 'FORNECEDOR ' || :f, 'FORNECEDOR ' || :f, :p, 'DESPESA', "
                   "'COMPRA DE MATERIAL ' || :i, "
                   "'NF' || :i, 100 + mod(:i, 900), case when mod(:i, 3) = 0 then 100 + mod(:i, 900) else 0 end, "
                   "dateadd(mod(:i, 1460) - 5 day to cast('01.01.2023' as timestamp)), "
                   "dateadd(mod(:i, 1460) day to cast('01.01.2023' as timestamp)), "
                   "case when mod(:i, 3) = 0 then '1' else '0' end, 'NORMAL'); i = i + 1; end end")
               .arg(kTitulos));
    s.exec(QString("set generator GEN_CONTASP_ID to %1").arg(kTitulos));
    // A cheque history as long as the titles': all deposited (PRED "1") but
    // the newest hundred, still in hand.
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into CHEQUES (CODIGO, CLIENTE, BANCO, EMITENTE, DOCUMENTO, DATA, DTVEN, VALOR, PRED) values "
                   "(:i, mod(:i, 2000), '237', 'EMITENTE ' || mod(:i, 2000), :i, "
                   "dateadd(mod(:i, 1460) day to cast('01.01.2023' as timestamp)), "
                   "dateadd(mod(:i, 1460) + 30 day to cast('01.01.2023' as timestamp)), 50 + mod(:i, 1000), "
                   "iif(:i > %1 - 100, null, '1')); i = i + 1; end end")
               .arg(kTitulos));
}

const char* kPeriodo = "Select * from Contasp Where Pred >= '01.03.2024' and Pred <= '31.03.2024' and PC < '1' Order By Pred";

// What the payment of the 50 titles runs, as literal statements.
QString pagamentoScript()
{
    QStringList s;
    for (int i = 1; i <= kMarcados; ++i) {
        const QString c = QString::number(i * 3 + 1);
        s << "INSERT INTO LANDEB (CODIGO, BANCO, CONTA, DEBIT, DTLAN, HIST, HIST1, PLCON, NUMD, N_CHEQUE, CODFOR, NOMFOR) "
             "VALUES (GEN_ID(GEN_LANDEB_ID, 1), (SELECT BANCO FROM CONTAS WHERE CONTA = '001'), '001', 150, '15.03.2024', "
             "'FORNECEDOR 1', 'FORNECEDOR 1', '5010', '999', '999', 1, 'FORNECEDOR 1') RETURNING CODIGO";
        s << "UPDATE CONTASP SET DTPAG = '15.03.2024', PC = '1', HIST1 = 'Ref.pgto', CONTA = '001', CREDI = 150, "
             "NUMD = '999', BX = NULL WHERE CODIGO = " + c + " AND BX = 'X'";
    }
    s << "INSERT INTO CAIXA (CODIGO, BANCO, CONTA, DEBIT, DTLAN, HIST, HIST1, PLCON, NUMD, N_CHEQUE) VALUES "
         "(GEN_ID(GEN_CAIXA_ID, 1), (SELECT BANCO FROM CONTAS WHERE CONTA = '001'), '001', 7500, '15.03.2024', "
         "'Referente', 'Referente', '5010', '999', '999') RETURNING CODIGO";
    s << "UPDATE CONTAS SET SALDO = COALESCE(SALDO, 0) - 7500 WHERE CONTA = '001' RETURNING SALDO";
    s << "ROLLBACK";
    return s.join(";\n");
}

// The titles whose history the alteration steps correct, all open: the 50
// of codes 3001 to 3075 (the last 75 codes of a small run's titles) that a
// third of them (the paid ones) leaves.
const int kPrimeiroAlterado = kTitulos >= 3100 ? 3001 : kTitulos - 99;
const QString kAlteradosSql =
    QStringLiteral("select * from CONTASP where CODIGO between %1 and %2 and PC = '0' order by CODIGO")
        .arg(kPrimeiroAlterado)
        .arg(kPrimeiroAlterado + 74);
constexpr int kAlterados = 50;
QString historicoCorrigido(qint64 codigo) { return QStringLiteral("COMPRA DE MATERIAL %1 CORRIGIDA").arg(codigo); }

// The same corrections as the raw statements: each title's history written
// by its key, with no condition on what it held.
QString alteracaoScript()
{
    QStringList s;
    for (int i = kPrimeiroAlterado; i < kPrimeiroAlterado + 75; ++i)
        if (i % 3 != 0)
            s << QString("UPDATE CONTASP SET HIST1 = '%1' WHERE CODIGO = %2").arg(historicoCorrigido(i)).arg(i);
    s << "ROLLBACK";
    return s.join(";\n");
}

}  // namespace

namespace {

// The payables report over every title of `banco`, in this process alone:
// laid out, previewed and printed. Prints the peak memory (KiB) before and
// after, the pages, and the milliseconds of the layout and of the printing.
int memoriaDoRelatorio(const QString& banco, bool simples)
{
    QTemporaryDir dir;
    bench::writeProgramConfig(dir.path(), banco);
    DM = new TDM(dir.path());
    DM->DataModuleCreate();
    data::sessao().empresa["NOME"] = "MARMORARIA";
    despesas::Opcoes o;
    o.situacao = despesas::Situacao::Todas;
    o.de = QDate(2000, 1, 1);
    o.ate = QDate(2099, 12, 31);
    const long antes = bench::picoKiB();
    kit::db::Transaction tr(&DM->IBDatabase1);
    double layout = 0, impressao = 0;
    int paginas = 0;
    long depoisDoLayout = 0;
    std::size_t bytes = 0;
    {
        TF_Relctap1 r(tr, o, simples, false);
        kit::report::Document doc;
        layout = bench::timeMs([&] { doc = r.QuickRep1.generate(); });
        depoisDoLayout = bench::picoKiB();
        paginas = doc.pageCount();
        for (const kit::report::Page& p : doc.pages) bytes += sizeof p + p.items.bytes();
        impressao = bench::imprimeEmPdf(doc, dir.filePath("relatorio.pdf"));
    }
    tr.rollback();
    std::printf("%ld %ld %d %.1f %.1f %ld %zu\n", antes, bench::picoKiB(), paginas, layout, impressao, depoisDoLayout,
                bytes);
    delete DM;
    DM = nullptr;
    return 0;
}

// The payment window's list over every title's due date, paid ("Baixados")
// or open ("Em Aberto"), in this process alone, as a person gets it: the
// window opened, the period typed and left, the state chosen, then, when
// `imprime`, "Imprimir" previewed and printed. Without the printout the
// figure is the window's own list (the rows its grid shows). Prints the
// peak memory (KiB) before and after, and the pages.
int memoriaDaLista(const QString& banco, bool baixados, bool imprime)
{
    return bench::impressaoMedida(banco, [&](kit::db::Transaction& tr, const QString& pdf) {
        // The window reads through a transaction of its own; the one handed
        // here is only rolled back after.
        tr.start();
        bench::PreviewQueImprime previa(pdf);
        TipoBaixaPagar = "2";
        TF_Bpagar w;
        F_Bpagar = &w;
        w.show();
        w.runShow();
        QApplication::processEvents();
        w.MaskEdit1->setText("01/01/2023");
        w.MaskEdit2->setText("31/12/2026");
        w.MaskEdit2Exit();
        if (baixados) w.rb_Baixados->click();
        QApplication::processEvents();
        if (w.Qy_Contasp.isEmpty()) bench::falha(QStringLiteral("a janela de baixa não listou títulos"));
        if (imprime) w.bt_Imprimir->click();
        QApplication::processEvents();
        w.close();
        F_Bpagar = nullptr;
        return previa.paginas;
    });
}

}  // namespace

ZUV_BANCADA(pagar)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == "--memoria") {
        const QString modo = args[3];
        if (modo.startsWith("lista-"))
            return memoriaDaLista(args[2], modo.contains("baixados"), !modo.endsWith("-sem-impressao"));
        return memoriaDoRelatorio(args[2], modo == "simples");
    }

    bench::ScratchDb s;
    std::printf("filling %d titles: %.0f ms\n", kTitulos, bench::timeMs([&] { povoa(s); }));
    std::fflush(stdout);
    // The raw script pays the titles it finds marked.
    s.exec(QString("update CONTASP set BX = 'X' where CODIGO <= %1 and mod(CODIGO, 3) = 1").arg(kMarcados * 3 + 1));

    s.db().close();
    const double rawPeriodo = bench::isqlMedianMs(s.path(), kPeriodo, kRuns);
    const double rawPagamento = bench::isqlMedianMs(s.path(), pagamentoScript(), kRuns);
    const double rawAlteracao = bench::isqlMedianMs(s.path(), alteracaoScript(), kRuns);

    double estreita = 0, cheques = 0;
    bench::Tecla busca, buscaComum, numero, numeroComum, contas, contasComum;
    int chequesLidos = 0;
    QString sqlCheques;
    int linhasEstreita = 0;
    QString sqlEstreita;
    QTemporaryDir dir;
    bench::writeProgramConfig(dir.path(), s.path());
    DM = new TDM(dir.path());
    DM->DataModuleCreate();

    {
        TipoBaixaPagar = "2";
        TF_Bpagar w;
        F_Bpagar = &w;
        w.runShow();
        // The cheques in hand, listed as the window opens them.
        cheques = bench::medianMs(kRuns, [&] {
            w.Qy_Cheques.close();
            w.Qy_Cheques.open();
            w.Qy_Cheques.first();
        });
        chequesLidos = w.Qy_Cheques.fetchedCount();
        sqlCheques = bench::paginaLida(w.Qy_Cheques);
        const double periodo = bench::medianMs(kRuns, [&] {
            w.MaskEdit1->setText("01/03/2024");
            w.MaskEdit2->setText("31/03/2024");
            w.MaskEdit2Exit();
            w.Qy_Contasp.fetchAll();
        });
        bench::printVs("period list of one month (all rows read)", periodo, rawPeriodo);
        w.rb_Historico->click();
        // The grid reads the rows it shows; the raw side runs the last
        // keystroke's statements and reads as many.
        w.show();
        busca = bench::tecla(kRuns, w.ed_Historico, QStringLiteral("MATERIAL %1").arg(kPoucos), QStringLiteral("MATERIAL %1").arg(kPoucos + 1), w.Qy_Amostra, w.Qy_Contasp);
        buscaComum = bench::tecla(kRuns, w.ed_Historico, "MATERIA", "MATERIAL", w.Qy_Amostra, w.Qy_Contasp);
        // A keystroke typed on a short list: the list of "MATERIAL 424"
        // read (not timed), then its next letter timed. The window narrows
        // the titles it holds; the raw side runs the statement that gives
        // the longer text's list and reads as many rows as the grid shows.
        const QString base = QStringLiteral("MATERIAL 424");
        std::vector<double> vezes;
        for (int i = 0; i < kRuns; ++i) {
            w.ed_Historico->setText(base);
            QApplication::processEvents();
            vezes.push_back(bench::timeMs([&] {
                w.ed_Historico->setText(base + QStringLiteral("2"));
                QApplication::processEvents();
            }));
        }
        std::sort(vezes.begin(), vezes.end());
        estreita = vezes[vezes.size() / 2];
        linhasEstreita = w.Qy_Contasp.recordCount();
        sqlEstreita = bench::literal(w.Qy_Contasp).replace("'" + base + "'", "'" + base + "2'");
        sqlEstreita = bench::primeiras(linhasEstreita + 1, sqlEstreita);
        bench::semMensagens("uma tecla na busca por histórico", {pesquisa::kNenhumRegistro});
        // The document number search: a number few titles hold (NF4242,
        // NF42420 to NF42429...), then one most hold.
        w.rb_Documento->click();
        numero = bench::tecla(kRuns, w.ed_Documento, QStringLiteral("NF%1").arg(kPoucos), QStringLiteral("NF%1").arg(kPoucos + 1), w.Qy_Amostra, w.Qy_Contasp);
        numeroComum = bench::tecla(kRuns, w.ed_Documento, "NF1", "NF", w.Qy_Amostra, w.Qy_Contasp);
        bench::semMensagens("uma tecla na busca por número");
        w.hide();
        w.close();
        F_Bpagar = nullptr;
    }

    // The payables window's searches: the list of the titles that hold the
    // text, in due-date order, standing on the last.
    {
        TF_ContasP e;
        F_ContasP = &e;
        e.show();
        e.runShow();
        QApplication::processEvents();
        e.bt_PesqHistorico->click();
        contas = bench::tecla(kRuns, e.ed_PesqHistorico, QStringLiteral("MATERIAL %1").arg(kPoucos), QStringLiteral("MATERIAL %1").arg(kPoucos + 1), e.Qy_Amostra, e.Qy_ContasP);
        contasComum = bench::tecla(kRuns, e.ed_PesqHistorico, "MATERIA", "MATERIAL", e.Qy_Amostra, e.Qy_ContasP);
        bench::semMensagens("uma tecla na pesquisa de contas a pagar");
        e.hide();
        e.close();
        F_ContasP = nullptr;
    }

    {
        std::vector<pagamentos::Titulo> titulos;
        for (int i = 1; i <= kMarcados; ++i) {
            pagamentos::Titulo t;
            t.codigo = i * 3 + 1;
            t.codfor = "1";
            t.nomfor = "FORNECEDOR 1";
            t.plcon = "5010";
            t.debit = 150;
            titulos.push_back(t);
        }
        // As the raw statements: a journal row per title and the one
        // cash-book row written; each title and the account's balance updated.
        const bench::Mudancas linhasDoPagamento{kMarcados + 1, kMarcados + 1, 0};
        const bench::Medida ms = bench::medeEscrita(DM->IBDatabase1, "pagar 50 títulos", kRuns, linhasDoPagamento, [&] {
            kit::db::Transaction tr(&DM->IBDatabase1);
            tr.setParams({"read_committed", "rec_version", "nowait"});
            pagamentos::pagaVarios(tr, titulos, "001", QDate(2024, 3, 15), "999");
            tr.rollback();
        });
        bench::printVs("payment of 50 marked titles (one transaction)", ms, rawPagamento);
    }

    // The history of 50 titles corrected through the dataset layer, as a
    // window's grid saves a row: the titles listed, each edited and posted
    // (the table's statements write only the history, and only where it
    // still holds what was read), in one transaction rolled back. The list
    // is read again before each run, off the clock.
    {
        const bench::Mudancas linhasDaAlteracao{0, kAlterados, 0};
        std::vector<double> vezes;
        for (int r = 0; r < kRuns; ++r) {
            kit::db::Transaction tr(&DM->IBDatabase1);
            tr.setParams({"read_committed", "rec_version", "nowait"});
            kit::db::Query q(&DM->IBDatabase1, &tr);
            q.setSql(kAlteradosSql);
            q.open();
            q.fetchAll();
            kit::db::TableStatements t;
            t.table = "CONTASP";
            for (const auto& f : q.fields())
                if (f->name() != QLatin1String("CODIGO")) t.columns << f->name();
            q.setTableStatements(t);
            if (q.recordCount() != kAlterados)
                bench::falha(QStringLiteral("alteração pelo conjunto de dados: %1 títulos listados, devem ser %2")
                                 .arg(q.recordCount())
                                 .arg(kAlterados));
            vezes.push_back(bench::escritaMedida(
                DM->IBDatabase1,
                QStringLiteral("alterar 50 títulos pelo conjunto de dados (rodada %1 de %2)").arg(r + 1).arg(kRuns),
                linhasDaAlteracao, [&] {
                    for (q.first(); !q.eof(); q.next()) {
                        q.edit();
                        q.fieldByName("HIST1").setString(historicoCorrigido(q.fieldByName("CODIGO").asInteger()));
                        q.post();
                    }
                    tr.rollback();
                }));
        }
        bench::printVs("alteration of 50 titles' history through the dataset (one transaction)",
                       bench::Medida{bench::mediana(vezes), linhasDaAlteracao}, rawAlteracao);
    }

    // The same correction saved as the entry window saves a title, through
    // its domain function (titulos::altera): each title's entry as the
    // window fills it, the history changed, beside the title as the window
    // read it; the account and supplier are looked up as the window's save
    // does, and only the columns that differ are written, each where it
    // still holds what was read, under the condition that the title has no
    // payment. The entries and rows as read are taken before each run, off
    // the clock; one transaction, rolled back.
    {
        struct Titulo {
            qint64 codigo;
            titulos::Entrada e;
            QVariantMap lida;
        };
        const bench::Mudancas linhasDaAlteracao{0, kAlterados, 0};
        std::vector<double> vezes;
        for (int r = 0; r < kRuns; ++r) {
            kit::db::Transaction tr(&DM->IBDatabase1);
            tr.setParams({"read_committed", "rec_version", "nowait"});
            std::vector<Titulo> lista;
            {
                kit::db::Query q(&DM->IBDatabase1, &tr);
                q.setSql(kAlteradosSql);
                q.open();
                for (q.first(); !q.eof(); q.next()) {
                    Titulo t{q.fieldByName("CODIGO").asInteger(), {}, data::linhaDe(q, titulos::kColunasLidas)};
                    t.e.plcon = q.fieldByName("PLCON").asString();
                    t.e.codfor = q.fieldByName("CODFOR").asString();
                    t.e.dtlan = q.fieldByName("DTLAN").asDate();
                    t.e.vencimento = q.fieldByName("PRED").asDate();
                    t.e.numd = q.fieldByName("NUMD").asString();
                    t.e.valor = q.fieldByName("DEBIT").asDouble();
                    t.e.hist1 = historicoCorrigido(t.codigo);
                    t.e.forma = q.fieldByName("PLCONH").asString();
                    lista.push_back(t);
                }
            }
            if (lista.size() != size_t(kAlterados))
                bench::falha(QStringLiteral("alteração por titulos::altera: %1 títulos lidos, devem ser %2")
                                 .arg(lista.size())
                                 .arg(kAlterados));
            vezes.push_back(bench::escritaMedida(
                DM->IBDatabase1,
                QStringLiteral("alterar 50 títulos por titulos::altera (rodada %1 de %2)").arg(r + 1).arg(kRuns),
                linhasDaAlteracao, [&] {
                    for (const Titulo& t : lista) titulos::altera(tr, t.codigo, t.e, t.lida);
                    tr.rollback();
                }));
        }
        bench::printVs("alteration of 50 titles' history through titulos::altera (one transaction)",
                       bench::Medida{bench::mediana(vezes), linhasDaAlteracao}, rawAlteracao);
    }

    // The report laid out over one year and over the four (its items read
    // as the pages are laid out): the time a page should stay flat.
    data::sessao().empresa["NOME"] = "MARMORARIA";
    for (int anos : {1, 4}) {
        despesas::Opcoes o;
        o.situacao = despesas::Situacao::Todas;
        o.de = QDate(2023, 1, 1);
        o.ate = QDate(2022 + anos, 12, 31);
        for (bool simples : {false, true}) {
            kit::db::Transaction tr(&DM->IBDatabase1);
            TF_Relctap1 r(tr, o, simples, false);
            int paginas = 0;
            const double ms = bench::medianMs(bench::rodadas(3), [&] { paginas = r.QuickRep1.generate().pageCount(); });
            std::printf("payables report, %s, %d year%s: %d pages, %.0f ms, %.2f ms per page\n",
                        simples ? "plain" : "grouped", anos, anos > 1 ? "s" : "", paginas, ms,
                        paginas ? ms / paginas : 0.0);
            std::fflush(stdout);
            tr.rollback();
        }
    }

    delete DM;
    DM = nullptr;
    // isql-fb attaches once this process holds the file no longer.
    for (const auto& [rotulo, t] :
         {std::pair{"one keystroke of the history search, a few titles match", busca},
          std::pair{"one keystroke of the history search, most titles match", buscaComum},
          std::pair{"one keystroke of the document number search, a few titles match", numero},
          std::pair{"one keystroke of the document number search, most titles match", numeroComum},
          std::pair{"one keystroke of the payables window's history search, a few titles match", contas},
          std::pair{"one keystroke of the payables window's history search, most titles match", contasComum}})
        bench::printVs(rotulo, t.ms, bench::isqlMedianMs(s.path(), t.sql, kRuns));
    std::printf("(typed on: %d titles listed)\n", linhasEstreita);
    std::printf("cheques in hand read on opening: %d\n", chequesLidos);
    bench::printVs(QString("the cheques in hand listed on opening, of %1 cheques").arg(kTitulos).toUtf8().constData(),
                   cheques, bench::isqlMedianMs(s.path(), sqlCheques, kRuns));
    bench::printVs("one keystroke typed on in the history search, a few titles match", estreita,
                   bench::isqlMedianMs(s.path(), sqlEstreita, kRuns));
    // The peak memory of the whole report, grouped and plain, each in a
    // process of its own.
    for (const char* modo : {"agrupado", "simples"}) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(bench::atalho("pagar"), {"--memoria", s.path(), modo});
        p.waitForFinished(-1);
        const QList<QByteArray> f = bench::camposDaUltimaLinha(p.readAllStandardOutput());
        if (p.exitCode() != 0 || f.size() < 7) bench::falha(QStringLiteral("o relatório de contas a pagar não foi impresso"));
        const double pico = f[1].toDouble() / 1024;
        std::printf("payables report over every title, %s (%s pages): %.0f MB peak (%.0f MB before it), goal 200 MB: %s; "
                    "layout %.2f ms a page, printing %.2f ms a page\n",
                    modo, f[2].constData(), pico, f[0].toDouble() / 1024, pico <= 200 ? "met" : "NOT met",
                    f[3].toDouble() / std::max(1, f[2].toInt()), f[4].toDouble() / std::max(1, f[2].toInt()));
        std::printf("  %.0f MB peak once laid out, before printing; the document %.1f KiB a page\n", f[5].toDouble() / 1024,
                    f[6].toDouble() / 1024 / std::max(1, f[2].toInt()));
        std::fflush(stdout);
    }
    // The payment window's list printout ("Imprimir") over every paid and
    // every open title, and the same lists without it; paid titles carry
    // their payment date (written only now, so that the figures above stay
    // as they were).
    s.db().open();
    s.exec("update CONTASP set DTPAG = dateadd(mod(CODIGO, 20) day to PRED) where PC = '1'");
    s.db().close();
    for (const auto& [modo, rotulo] :
         {std::pair{"lista-baixados", "payment window's list printout, every paid title over four years"},
          std::pair{"lista-baixados-sem-impressao", "  the same list in the window, not printed"},
          std::pair{"lista-abertos", "payment window's list printout, every open title over four years"},
          std::pair{"lista-abertos-sem-impressao", "  the same list in the window, not printed"}})
        bench::picoDaImpressao("pagar", s.path(), modo, rotulo);
    return 0;
}
