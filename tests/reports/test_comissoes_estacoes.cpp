// Two workstations gathering the commission reports at the same moment,
// over the Firebird server: each keeps its own work rows and totals.
#include "reports/Comissoes.h"
#include "reports/ExtratoComissao.h"
#include "support/DataEnv.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"

#include <gtest/gtest.h>

using namespace kit::test;

namespace {

// Plays two workstations in one thread, with two connections whose transactions are open together,
// and checks that the work rows of users 1 and 2 stay apart. Sales are seeded locally, handed to
// the server, gathered and written by both sides, then read back once both have committed. With
// nowait a lock conflict fails at once; a waiting transaction would hang the test, since the other
// could only commit later on this same thread.
const QStringList kNowait{"read_committed", "rec_version", "nowait"};

TEST(ComissoesEmDuasEstacoes, EachUserKeepsItsOwnWorkRows)
{
    NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    DataEnv env{Start::Nothing};
    // Gives 101 and 102 to CARLOS, worth 100 and 200 on 1 and 2 March, and 103 to ANA, worth 300
    // on 3 March.
    for (int i = 1; i <= 3; ++i)
        linhas::movimento(100 + i)
            .com("TIPO", "2")
            .com("DATA", QDate(2024, 3, i).startOfDay())
            .com("VENDEDOR", i == 3 ? "ANA" : "CARLOS")
            .com("VALOR", 100.0 * i)
            .grava(env.t);
    linhas::comissaoArquiteto(1, 101, "1", "1", 80).com("DATA", QDate(2024, 3, 1).startOfDay()).com("VENDEDOR", "BIA").grava(env.t);
    servidor.recebe(env);
    auto a = servidor.conecta();
    auto b = servidor.conecta();
    kit::db::Transaction ta(a.get()), tb(b.get());
    ta.setParams(kNowait);
    tb.setParams(kNowait);

    // Both gather before either commits: the first the whole month, the
    // second only its first two days.
    const auto pa = reports::pedidosDoPeriodo(ta, QDate(2024, 3, 1), QDate(2024, 3, 31));
    // Leaves out 103, so user 2 gets CARLOS alone with 300, while user 1 gets both sellers.
    const auto pb = reports::pedidosDoPeriodo(tb, QDate(2024, 3, 1), QDate(2024, 3, 2));
    reports::gravaVendas(ta, 1, reports::vendidoPorVendedor(pa), pa);
    reports::gravaVendas(tb, 2, reports::vendidoPorVendedor(pb), pb);
    const auto ra = reports::reuneRtAPagar(ta, QDate(2024, 3, 31), false);
    // The cut-off of 28 February falls before the commission of 1 March, so user 2 gathers none
    // and user 1 gathers one.
    const auto rb = reports::reuneRtAPagar(tb, QDate(2024, 2, 28), false);
    reports::gravaRtAPagar(ta, 1, ra);
    reports::gravaRtAPagar(tb, 2, rb);
    ta.commit();
    tb.commit();

    // A new transaction on the first connection reads both users' rows, so a row filed under the
    // wrong user would change the counts.
    kit::db::Transaction la(a.get());
    const auto va = reports::leVendidos(la, 1);
    ASSERT_EQ(va.size(), 2u);
    EXPECT_DOUBLE_EQ(va[0].total, 300);   // ANA
    EXPECT_DOUBLE_EQ(va[1].total, 300);   // CARLOS: 100 + 200
    const auto vb = reports::leVendidos(la, 2);
    ASSERT_EQ(vb.size(), 1u);
    EXPECT_DOUBLE_EQ(vb[0].total, 300);
    EXPECT_EQ(reports::lePedidos(la, 1).size(), 3u);
    EXPECT_EQ(reports::lePedidos(la, 2).size(), 2u);
    EXPECT_EQ(servidor.linha("select count(*) from X_MOVITEMP where USUARIO = 1"), "1");
    EXPECT_EQ(servidor.linha("select count(*) from X_MOVITEMP where USUARIO = 2"), "0");
    la.commit();
}

}  // namespace
