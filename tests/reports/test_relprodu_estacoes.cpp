// Two workstations analysing production at the same moment, over the
// Firebird server: each keeps its own work rows.
#include "reports/AnaliseProducao.h"
#include "support/DataEnv.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"

#include <gtest/gtest.h>

using namespace kit::test;

namespace {

// With nowait Firebird reports a lock conflict at once. If one user's work touched the other's
// rows, the test would fail instead of hanging until a commit.
const QStringList kNowait{"read_committed", "rec_version", "nowait"};

TEST(AnaliseDeProducaoEmDuasEstacoes, EachUserKeepsItsOwnWorkRows)
{
    NoServidor servidor;
    // Skipped, not failed, where no server is running, since two real connections are needed.
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    DataEnv env{Start::Nothing};
    linhas::produto(20, "POLIMENTO").com("LINHA", "3").com("UN", "ML").grava(env.t);
    linhas::ordemDeProducao(1, 500, 1, "ORDEM", QDate(2024, 3, 5))
        .com("DATA_PRODUCAO", QDate(2024, 3, 5).startOfDay())
        .com("FINAL", "1")
        .grava(env.t);
    linhas::itemDeOrdemDeProducao(11, 1, 1, 1, "ITEM", 4).com("COD_PRODUTO", 20).com("JUNTA", "3").grava(env.t);
    linhas::ordemDeEntrega(1, 500, 1, "1", "CLIENTE", QDate(2024, 3, 6)).com("TIPO", "2").grava(env.t);
    linhas::itemDeEntrega(21, 1, "30", "RODAPE", 7, 0).com("TIPO_ITEM", "2").com("UM", "PC").grava(env.t);
    // The rows are prepared in env first and handed to the server before the two stations connect.
    servidor.recebe(env);
    auto a = servidor.conecta();
    auto b = servidor.conecta();
    // One connection and one transaction per station, both open until the work of both is written.
    kit::db::Transaction ta(a.get()), tb(b.get());
    ta.setParams(kNowait);
    tb.setParams(kNowait);

    // Both gather before either commits, each from its own source.
    const QDate de(2024, 3, 1), ate(2024, 3, 31);
    // The second station writes while the first is still uncommitted, which is when clearing or
    // replacing another user's rows would collide.
    reports::gravaAnaliseProducao(ta, 1, reports::analisaProducao(ta, reports::FonteProducao::OrdensDeProducao, de, ate));
    reports::gravaAnaliseProducao(tb, 2, reports::analisaProducao(tb, reports::FonteProducao::OrdensDeEntrega, de, ate));
    ta.commit();
    tb.commit();

    // A new transaction after both commits, reading both users' services over one connection. The
    // 4 ML and the 7 PC must not have replaced or joined each other.
    kit::db::Transaction l(a.get());
    const auto sa = reports::leServicosProduzidos(l, 1);
    const auto sb = reports::leServicosProduzidos(l, 2);
    ASSERT_EQ(sa.size(), 1u);
    EXPECT_EQ(sa[0].descricao, "POLIMENTO");
    EXPECT_DOUBLE_EQ(sa[0].qtde, 4);
    ASSERT_EQ(sb.size(), 1u);
    EXPECT_EQ(sb[0].descricao, "RODAPE");
    EXPECT_DOUBLE_EQ(sb[0].qtde, 7);
    l.commit();
    // Each source held one item, so one production row per user proves that neither run removed or
    // doubled the other's.
    EXPECT_EQ(servidor.linha("select count(*) from X_MOVITEMP where USUARIO = 1"), "1");
    EXPECT_EQ(servidor.linha("select count(*) from X_MOVITEMP where USUARIO = 2"), "1");
}

}  // namespace
