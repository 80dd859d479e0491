// Slab states as slab documents move them, over 100,000 slabs: a quote of 200
// slabs reserved and then sold in one transaction, beside isql-fb running
// the same 400 updates raw in one transaction; each run counts the slabs it
// moved and the rows it changed, and one that moved fewer than 200, or
// changed other rows than those 400 updates, fails. Then, when a Firebird server
// runs on loopback (ZUV_FB_SERVER, ZUV_FB_DBDIR), two workstations reserving
// overlapping slabs at alternating interleavings: tries, conflicts reported
// and slabs held by two documents. A slab in two documents, a slab whose
// state disagrees with them, or a reservation refused although none of its
// slabs was held (by an earlier round or by the other workstation's open
// one) fails the run.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/Operacao.h"
#include "kit/db/Schema.h"
#include "sales/Reservas.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

const int kSlabs = bench::vezes(100000);
constexpr int kQuote = 200;
// The free half of the stock, CODIGO 1..kLivres; the quote's slabs spread
// over it, every kPasso-th.
const int kLivres = kSlabs / 2;
const int kPasso = std::max(1, std::min(247, (kLivres - 1) / (kQuote - 1)));
const int kRuns = bench::rodadas(5);

QString numero(int codigo) { return QString::number(codigo).rightJustified(9, QLatin1Char('0')); }

void povoa(bench::ScratchDb& s)
{
    s.exec("insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, ORIGEM) values (1, 'GRANITO PRETO', '1', '1')");
    s.exec(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                   "insert into CHAPA (CODIGO, NUMERO, DESCRICAO, CODPRO, STATUS) values (:i, lpad(:i, 9, '0'), "
                   "'GRANITO PRETO', 1, case when :i > %2 then '1' else '0' end); i = i + 1; end end")
               .arg(kSlabs)
               .arg(kLivres));
    // The reserved half is held by quotes of 100 items each.
    s.exec(QString("execute block as declare i integer = %1; begin while (i <= %2) do begin "
                   "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, N_FABRICANTE, ID) values (:i, 1 + :i / 100, "
                   "lpad(:i, 9, '0'), '1'); i = i + 1; end end")
               .arg(kLivres + 1)
               .arg(kSlabs));
}

void concorrencia()
{
    const QString host = qEnvironmentVariable("ZUV_FB_SERVER");
    const QString dir = qEnvironmentVariable("ZUV_FB_DBDIR");
    if (host.isEmpty() || dir.isEmpty()) {
        std::printf("two workstations: no server (set ZUV_FB_SERVER and ZUV_FB_DBDIR)\n");
        return;
    }
    const QString path = dir + "/bench_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".fdb";
    auto estacao = [&] {
        auto c = std::make_unique<kit::db::Connection>();
        c->setDatabaseName(host + ":" + path);
        c->setDialect(1);
        c->setParam("User_Name", "SYSDBA");
        c->setParam("Password", qEnvironmentVariable("ZUV_FB_PASSWORD", "masterkey"));
        c->setParam("lc_ctype", "ISO8859_1");
        return c;
    };
    auto a = estacao();
    bench::criaBanco(*a, host + ":" + path);
    constexpr int kPool = 300;
    a->executeImmediate(QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                "insert into CHAPA (CODIGO, NUMERO, STATUS) values (:i, lpad(:i, 9, '0'), '0'); "
                                "i = i + 1; end end")
                            .arg(kPool));
    auto b = estacao();
    b->open();
    kit::db::Connection* estacoes[2] = {a.get(), b.get()};

    std::mt19937 sorte(20261212);
    std::uniform_int_distribution<int> chapa(1, kPool);
    int tentativas = 0, recusas = 0, semMotivo = 0, tomadasDuasVezes = 0, documento = 0, item = 0;
    // The slabs held by the reservations committed since the last reset.
    QSet<QString> tomadas;
    const QStringList nowait{"read_committed", "rec_version", "nowait"};
    const int rodadas = bench::pequena() ? 20 : 200;
    for (int rodada = 0; rodada < rodadas; ++rodada) {
        // Both stations pick 4 slabs; who goes first alternates.
        const int primeiro = rodada % 2;
        kit::db::Transaction tr0(estacoes[primeiro]), tr1(estacoes[1 - primeiro]);
        tr0.setParams(nowait);
        tr1.setParams(nowait);
        kit::db::Transaction* trs[2] = {&tr0, &tr1};
        bool ok[2] = {true, true};
        int docs[2] = {++documento, ++documento};
        QStringList escolha[2];
        for (auto& e : escolha)
            for (int k = 0; k < 4; ++k) e << numero(chapa(sorte));
        for (int s = 0; s < 2; ++s) {
            ++tentativas;
            // What it may find held: the earlier rounds' slabs, and the
            // first workstation's when that one went through (still open).
            QSet<QString> ocupadas = tomadas;
            if (s == 1 && ok[0]) ocupadas.unite(QSet<QString>(escolha[0].begin(), escolha[0].end()));
            try {
                escolha[s].removeDuplicates();
                sales::reserva(*trs[s], escolha[s], docs[s]);
                kit::db::Query q(trs[s]->database(), trs[s]);
                q.setSql("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, N_FABRICANTE, ID) values (:I, :N, :F, '1')");
                for (const QString& n : escolha[s]) {
                    q.setParam("I", ++item);
                    q.setParam("N", docs[s]);
                    q.setParam("F", n);
                    q.execSql();
                }
                // Reserved although one of its slabs was held: taken twice.
                if (ocupadas.intersects(QSet<QString>(escolha[s].begin(), escolha[s].end()))) ++tomadasDuasVezes;
            } catch (const data::Recusa&) {
                ++recusas;
                ok[s] = false;
                trs[s]->rollback();
                // A lost race is refused; a reservation of slabs nobody held is not.
                if (!ocupadas.intersects(QSet<QString>(escolha[s].begin(), escolha[s].end()))) ++semMotivo;
            }
        }
        for (int s = 0; s < 2; ++s)
            if (ok[s]) {
                trs[s]->commit();
                tomadas.unite(QSet<QString>(escolha[s].begin(), escolha[s].end()));
            }
        // Every few rounds the quotes go, so that the stations keep meeting.
        if (rodada % 10 == 9) {
            a->executeImmediate("update CHAPA set STATUS = '0'");
            a->executeImmediate("delete from MOVIMENTO1");
            tomadas.clear();
        }
    }
    kit::db::Transaction tr(a.get());
    kit::db::Query q(a.get(), &tr);
    q.setSql("select count(*) from (select N_FABRICANTE from MOVIMENTO1 group by N_FABRICANTE having count(*) > 1)");
    q.open();
    const int duplas = q.field(0).asInt() + tomadasDuasVezes;
    q.close();
    q.setSql("select count(*) from CHAPA C where (C.STATUS = '1') <> exists (select 1 from MOVIMENTO1 M where "
             "M.N_FABRICANTE = C.NUMERO)");
    q.open();
    const int desencontros = q.field(0).asInt();
    q.close();
    tr.commit();
    b->close();
    a->dropDatabase();
    std::printf("two workstations: %d tries, %d conflicts reported (%d over slabs nobody held), %d slabs in two "
                "documents, %d slabs whose state disagrees with the documents\n",
                tentativas, recusas, semMotivo, duplas, desencontros);
    if (duplas || desencontros || semMotivo)
        bench::falha(QStringLiteral("duas estações: %1 chapas em dois documentos, %2 chapas em situação diferente da "
                                    "dos documentos, %3 reservas recusadas sem chapa ocupada")
                         .arg(duplas)
                         .arg(desencontros)
                         .arg(semMotivo));
}

}  // namespace

ZUV_BANCADA(reservas)
{
    bench::ScratchDb s;
    std::printf("filling %d slabs: %.0f ms\n", kSlabs, bench::timeMs([&] { povoa(s); }));
    std::fflush(stdout);

    // A quote of 200 free slabs spread over the stock: every run reserves and
    // sells each of them, and a run that moved fewer did not do the work.
    QStringList quote;
    for (int i = 0; i < kQuote; ++i) quote << numero(1 + i * kPasso);
    const auto confere = [](const char* passo, const sales::Movidas& m) {
        if (m.chapas < kQuote)
            bench::falha(QStringLiteral("%1: %2 de %3 chapas mudaram; %4 números sem chapa%5")
                             .arg(QString::fromUtf8(passo))
                             .arg(m.chapas)
                             .arg(kQuote)
                             .arg(m.semChapa.size())
                             .arg(m.semChapa.isEmpty() ? QString() : QStringLiteral(", o primeiro ") + m.semChapa.first()));
    };
    // Each slab of the quote updated once by the reservation and once more
    // by the sale, as the raw side's updates; nothing else.
    const bench::Medida reservaEVenda = bench::medeEscrita(s.db(), QStringLiteral("reservar e vender"), kRuns,
                                                           bench::Mudancas{0, 2 * kQuote, 0}, [&] {
        kit::db::Transaction tr(&s.db());
        confere("reservar", sales::reserva(tr, quote, 9999));
        confere("vender", sales::vende(tr, quote, 9999));
        tr.rollback();
    });
    const bench::Medida soReserva = bench::medeEscrita(s.db(), QStringLiteral("reservar"), kRuns,
                                                       bench::Mudancas{0, kQuote, 0}, [&] {
        kit::db::Transaction tr(&s.db());
        confere("reservar", sales::reserva(tr, quote, 9999));
        tr.rollback();
    });
    std::printf("of which reserving alone: %.1f ms\n", soReserva.ms);
    bench::printLinhas(soReserva.linhas);

    QStringList raw;
    for (const QString& n : quote)
        raw << QString("update CHAPA set STATUS = '1' where NUMERO = '%1' and coalesce(STATUS, '') = '0'").arg(n);
    for (const QString& n : quote)
        raw << QString("update CHAPA set STATUS = '2' where NUMERO = '%1' and coalesce(STATUS, '') = '1' and not "
                       "exists (select 1 from MOVIMENTO1 M where M.N_FABRICANTE = CHAPA.NUMERO and M.ID = '1' "
                       "and M.N_VENDAS <> 9999)")
                   .arg(n);
    raw << "rollback";
    s.db().close();
    const double rawMs = bench::isqlMedianMs(s.path(), raw.join(";\n"), kRuns);
    bench::printVs("reserve and sell 200 slabs (one transaction)", reservaEVenda, rawMs);

    concorrencia();
    return 0;
}
