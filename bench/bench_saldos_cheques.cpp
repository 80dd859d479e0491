// The balance correction over a cash book of 100,000 rows on 50 accounts,
// and the received-cheque query over 100,000 cheques by a due-date period
// and by value; one keystroke of the query window's drawer and number
// searches, the destination window's number search and the cost-centre
// correction's history search over the cash book; each beside the same
// statements run raw through isql-fb.
// At the end, the peak memory of the cheque query window listing every
// cheque and printing the list, and of the listing alone, each in a
// process of its own.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/U_DM.h"
#include "finance/contas/Correcoes.h"
#include "finance/contas/U_Corcentro.h"
#include "finance/cheques/MovimentoCheques.h"
#include "finance/cheques/U_Consch.h"
#include "finance/cheques/U_Destch.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Estilo.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kRows = bench::vezes(100000);
constexpr int kContas = 50;
const int kRuns = bench::rodadas(5);

void povoa(bench::ScratchDb& s)
{
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into CONTAS (CONTA, BANCO, DESCRI, SALDO) values (lpad(:i, 3, '0'), '237', 'CONTA ' || :i, 0); "
                   "i = i + 1; end end")
               .arg(kContas));
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into CAIXA (CODIGO, BANCO, CONTA, DEBIT, CREDI, DTLAN, HIST, PLCON) values (:i, '237', "
                   "lpad(mod(:i, %2) + 1, 3, '0'), case when mod(:i, 4) = 0 then 10 + mod(:i, 90) end, "
                   "case when mod(:i, 4) <> 0 then 20 + mod(:i, 70) + 0.25 end, "
                   "dateadd(mod(:i, 730) day to cast('01.01.2024' as timestamp)), 'LANCAMENTO ' || :i, "
                   "'50' || lpad(mod(:i, 50), 2, '0')); "
                   "i = i + 1; end end")
               .arg(kRows)
               .arg(kContas));
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into CHEQUES (CODIGO, CLIENTE, BANCO, N_BANCO, EMITENTE, DOCUMENTO, DATA, DTVEN, VALOR, PRED) "
                   "values (:i, mod(:i, 2000), '237', 'BRADESCO', 'EMITENTE ' || mod(:i, 2000), :i, "
                   "dateadd(mod(:i, 730) day to cast('01.01.2024' as timestamp)), "
                   "dateadd(mod(:i, 730) + 30 day to cast('01.01.2024' as timestamp)), 50 + mod(:i, 1000) + 0.5, "
                   "case mod(:i, 3) when 0 then '1' when 1 then null else 'X' end); i = i + 1; end end")
               .arg(kRows));
}

// The columns the query window lists and prints beyond those the queries
// timed read: the drawer's agency and account, the order each cheque paid
// and where the ones passed on went.
void completaCheques(bench::ScratchDb& s)
{
    s.exec("update CHEQUES set AGENCIA = cast(cast(mod(CODIGO, 9000) + 1000 as integer) as varchar(5)), "
           "CONTA = cast(cast(mod(CODIGO, 2000) * 37 + 10000 as integer) as varchar(8)) || '-' || "
           "cast(cast(mod(CODIGO, 10) as integer) as varchar(1)), PEDIDO = mod(CODIGO, 30000) + 1, "
           "DESTINO = case when PRED = '1' then 'PGTO FORNECEDOR ' || cast(cast(mod(CODIGO, 300) as integer) as "
           "varchar(3)) end");
}

QString raw(const cheques::Consulta& c)
{
    QString sql = c.sql;
    for (auto it = c.params.begin(); it != c.params.end(); ++it) {
        const QVariant& v = it.value();
        const QString lit = v.typeId() == QMetaType::QDate ? v.toDate().toString("dd.MM.yyyy") : v.toString();
        sql.replace(":" + it.key(), "'" + lit + "'");
    }
    return sql;
}

double lista(kit::db::Connection& db, const cheques::Consulta& c)
{
    return bench::medianMs(kRuns, [&] {
        kit::db::Transaction tr(&db);
        tr.setParams({"read_committed", "rec_version", "nowait"});
        kit::db::Query q(&db, &tr);
        cheques::abre(q, c);
        q.fetchAll();
        tr.rollback();
    });
}

// Every cheque was entered between these days.
const QDate kPrimeiroDia(2024, 1, 1), kUltimoDia = kPrimeiroDia.addDays(729);

// The cheque query window of `banco`, in this process alone, as a person
// uses it: opened (it lists every cheque by entry date), the period
// criterion chosen and the whole span of entry dates typed, every state
// ("Todos", as it opens); then, when `imprime`, "Imprimir" previewed and
// printed. Prints the peak memory (KiB) before and after, and the pages
// (none when not printed).
int memoriaDaConsulta(const QString& banco, bool imprime)
{
    return bench::impressaoMedida(banco, [&](kit::db::Transaction& tr, const QString& pdf) {
        // The window reads through a transaction of its own; the one handed
        // here is only rolled back after.
        tr.start();
        bench::PreviewQueImprime previa(pdf);
        TF_Consch w;
        F_Consch = &w;
        w.show();
        if (!w.RadioButton11->isChecked()) bench::falha("a consulta de cheques não abriu em \"Todos\"");
        w.RadioButton1->click();
        w.MaskEdit1->setDate(kPrimeiroDia);
        w.MaskEdit2->setDate(kUltimoDia);
        w.MaskEdit2Exit();
        QApplication::processEvents();
        bench::semMensagens("a lista de todos os cheques");
        if (imprime) w.BitBtn1Click();
        bench::semMensagens("a impressão da lista de cheques");
        if (imprime && previa.paginas == 0) bench::falha("a lista de cheques não foi impressa");
        F_Consch = nullptr;
        return previa.paginas;
    });
}

// One search a run in a window (bench::tecla), and the messages it showed.
struct Busca {
    const char* rotulo;
    bench::Tecla tecla;
};

Busca mede(const char* rotulo, QLineEdit* campo, const QString& a, const QString& b, const kit::db::Query& amostra,
           kit::db::Query& lista, QPushButton* botao = nullptr)
{
    Busca r{rotulo, bench::tecla(kRuns, campo, a, b, amostra, lista, botao)};
    bench::semMensagens(QString::fromUtf8(rotulo));
    return r;
}

}  // namespace

ZUV_BANCADA(saldos_cheques)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args[1] == QLatin1String("--memoria"))
        return memoriaDaConsulta(args[2], args[3] == QLatin1String("impressao"));

    bench::ScratchDb s;
    std::printf("filling %d cash-book rows on %d accounts and %d cheques: %.0f ms\n", kRows, kContas, kRows,
                bench::timeMs([&] { povoa(s); }));

    const cheques::Consulta periodo = cheques::periodo(cheques::DataDe::Vencimento, QDate(2024, 3, 1), QDate(2024, 3, 31),
                                                       cheques::Estado::Todos, "DTVEN");
    const cheques::Consulta valor = cheques::porValor(150.5, cheques::Estado::NaoBaixados);
    QStringList correcao;
    for (int i = 1; i <= kContas; ++i)
        correcao << QString("UPDATE CONTAS SET SALDO = (SELECT COALESCE(SUM(CREDI), 0) - COALESCE(SUM(DEBIT), 0) FROM CAIXA "
                            "WHERE CAIXA.CONTA = CONTAS.CONTA) WHERE CONTA = '%1'")
                        .arg(i, 3, 10, QChar('0'));
    correcao << "COMMIT";

    s.db().close();
    const double rawCorrecao = bench::isqlMedianMs(s.path(), correcao.join(";\n"), kRuns);
    const double rawPeriodo = bench::isqlMedianMs(s.path(), raw(periodo), kRuns);
    const double rawValor = bench::isqlMedianMs(s.path(), raw(valor), kRuns);
    s.db().open();

    // Each account's balance updated once, as the raw statements do.
    const bench::Medida msCorrecao = bench::medeEscrita(s.db(), QStringLiteral("correção dos saldos"), kRuns,
                                                        bench::Mudancas{0, kContas, 0}, [&] {
        kit::db::Transaction tr(&s.db());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        for (int i = 1; i <= kContas; ++i) correcoes::corrigeSaldo(tr, QString("%1").arg(i, 3, 10, QChar('0')));
        tr.commit();
    });
    bench::printVs("balance correction, 50 accounts", msCorrecao, rawCorrecao);
    bench::printVs("cheque query, due-date period (a month)", lista(s.db(), periodo), rawPeriodo);
    bench::printVs("cheque query, by value in hand", lista(s.db(), valor), rawValor);
    std::fflush(stdout);

    // Drawers are "EMITENTE 0" to "EMITENTE 1999" (fewer in a small run), a
    // cheque each in turn; numbers are the cheques' codes. The searches few
    // rows match type the last two drawers, and 4242 of a depot's 100,000
    // codes.
    const int ultimo = std::min(2000, kRows) - 1;
    const QString poucos = QString::number(bench::vezes(4242)), outros = QString::number(bench::vezes(4242) + 1);
    std::vector<Busca> buscas;
    {
        QTemporaryDir dir;
        bench::writeProgramConfig(dir.path(), s.path());
        DM = new TDM(dir.path());
        DM->DataModuleCreate();
        {
            TF_Consch w;
            F_Consch = &w;
            w.show();
            QApplication::processEvents();
            w.RadioButton2->click();   // "Emitente"
            buscas.push_back(mede("one keystroke of the cheque query's drawer search, a few cheques match", w.Edit1,
                                  QStringLiteral("EMITENTE %1").arg(ultimo - 1), QStringLiteral("EMITENTE %1").arg(ultimo),
                                  w.Qy_Amostra, w.Qy_Cheques));
            buscas.push_back(mede("one keystroke of the cheque query's drawer search, most cheques match", w.Edit1,
                                  "EMITENT", "EMITENTE", w.Qy_Amostra, w.Qy_Cheques));
            w.RadioButton3->click();   // "Cheque"
            buscas.push_back(mede("one keystroke of the cheque query's number search, a few cheques match", w.Edit1,
                                  poucos, outros, w.Qy_Amostra, w.Qy_Cheques));
            w.close();
            F_Consch = nullptr;
        }
        {
            TF_Destch w;
            F_Destch = &w;
            w.show();
            QApplication::processEvents();
            buscas.push_back(mede("the destination window's number search, a few cheques match", w.Edit2, poucos,
                                  outros, w.Qy_Amostra, w.Qy_Cheques, w.Button1));
            buscas.push_back(mede("the destination window's number search, many cheques match", w.Edit2, "1", "2",
                                  w.Qy_Amostra, w.Qy_Cheques, w.Button1));
            w.close();
            F_Destch = nullptr;
        }
        {
            TF_Corcentro w;
            F_Corcentro = &w;
            w.show();
            w.runShow();
            QApplication::processEvents();
            buscas.push_back(mede("one keystroke of the cost-centre correction's history search, a few cash-book rows match",
                                  w.Edit1, "LANCAMENTO " + poucos, "LANCAMENTO " + outros, w.Qy_Amostra, w.Qy_Caixa));
            buscas.push_back(mede("one keystroke of the cost-centre correction's history search, most cash-book rows match",
                                  w.Edit1, "LANCAMENT", "LANCAMENTO", w.Qy_Amostra, w.Qy_Caixa));
            w.close();
            F_Corcentro = nullptr;
        }
        delete DM;
        DM = nullptr;
    }
    s.db().close();
    for (const Busca& b : buscas) bench::printVs(b.rotulo, b.tecla.ms, bench::isqlMedianMs(s.path(), b.tecla.sql, kRuns));
    std::fflush(stdout);
    s.db().open();

    // The rest of every cheque, written only now so that the figures above
    // stay as they were. The period typed in the window lists every cheque
    // (the count also reads past the rows' former versions).
    std::printf("writing the agency, account, order and destination of %d cheques: %.0f ms\n", kRows,
                bench::timeMs([&] { completaCheques(s); }));
    std::fflush(stdout);
    {
        kit::db::Transaction tr(&s.db());
        kit::db::Query q(&s.db(), &tr);
        q.setSql("select count(*) from CHEQUES where DATA >= :DE and DATA < :ATE");
        q.setParam("DE", kPrimeiroDia);
        q.setParam("ATE", kUltimoDia.addDays(1));
        q.open();
        if (q.fields().at(0)->asInt() != kRows) bench::falha("o período não lista todos os cheques");
        tr.rollback();
    }
    // The peak memory of the query window over every cheque, printed and
    // not, each in a process of its own (this one lets the database go
    // first).
    s.db().close();
    bench::picoDaImpressao("saldos_cheques", s.path(), "impressao",
                           "cheque query window listing every cheque by entry date, printed");
    bench::picoDaImpressao("saldos_cheques", s.path(), "lista",
                           "cheque query window listing every cheque by entry date, not printed");
    return 0;
}
