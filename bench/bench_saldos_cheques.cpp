// The balance correction over a cash book of 100,000 rows on 50 accounts,
// and the received-cheque query over 100,000 cheques by a due-date period
// and by value; each beside the same statements run raw through isql-fb.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "finance/contas/Correcoes.h"
#include "finance/cheques/MovimentoCheques.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

#include <cstdio>

namespace {

const int kRows = bench::vezes(100000);
constexpr int kContas = 50;
constexpr int kRuns = 5;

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
                   "dateadd(mod(:i, 730) day to cast('01.01.2024' as timestamp)), 'LANCAMENTO ' || :i, '1010'); "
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

}  // namespace

ZUV_BANCADA(saldos_cheques)
{
    QCoreApplication app(argc, argv);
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

    const double msCorrecao = bench::medianMs(kRuns, [&] {
        kit::db::Transaction tr(&s.db());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        for (int i = 1; i <= kContas; ++i) correcoes::corrigeSaldo(tr, QString("%1").arg(i, 3, 10, QChar('0')));
        tr.commit();
    });
    bench::printVs("balance correction, 50 accounts", msCorrecao, rawCorrecao);
    bench::printVs("cheque query, due-date period (a month)", lista(s.db(), periodo), rawPeriodo);
    bench::printVs("cheque query, by value in hand", lista(s.db(), valor), rawValor);
    return 0;
}
