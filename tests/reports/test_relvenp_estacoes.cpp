// Two workstations gathering the sales detail by product at the same moment,
// over the Firebird server: each keeps its own product and top-product rows.
#include "reports/VendasPorProduto.h"
#include "support/DataEnv.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"

#include <gtest/gtest.h>

using namespace kit::test;

namespace {

const QStringList kNowait{"read_committed", "rec_version", "nowait"};

TEST(VendasPorProdutoEmDuasEstacoes, EachUserKeepsItsOwnWorkRows)
{
    NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    DataEnv env{Start::Nothing};
    for (int i = 1; i <= 3; ++i) {
        linhas::produto(i, QStringLiteral("PRODUTO %1").arg(i)).com("LINHA", "3").grava(env.t);
        linhas::itemDeMovimento(i, 100)
            .com("TIPO", "2")
            .com("DATA", QDate(2024, 3, i).startOfDay())
            .com("COD_PRODUTO", QString::number(i))
            .com("TOTAL_VISTA", 100.0 * i)
            .grava(env.t);
    }
    servidor.recebe(env);
    auto a = servidor.conecta();
    auto b = servidor.conecta();
    kit::db::Transaction ta(a.get()), tb(b.get());
    ta.setParams(kNowait);
    tb.setParams(kNowait);

    // Both gather and write before either commits: the first the whole
    // month, the second only its first day.
    const auto da = reports::reuneVendasPorProduto(ta, QDate(2024, 3, 1), QDate(2024, 3, 31));
    const auto db = reports::reuneVendasPorProduto(tb, QDate(2024, 3, 1), QDate(2024, 3, 1));
    reports::gravaVendasPorProduto(ta, 1, da);
    reports::gravaVendasPorProduto(tb, 2, db);
    ta.commit();
    tb.commit();

    kit::db::Transaction l(a.get());
    EXPECT_EQ(reports::leVendasPorProduto(l, 1, true).size(), 3u);
    EXPECT_EQ(reports::leMaisVendidos(l, 1).front().descricao, "PRODUTO 3");
    const auto pb = reports::leVendasPorProduto(l, 2, false);
    ASSERT_EQ(pb.size(), 1u);
    EXPECT_DOUBLE_EQ(pb[0].total, 100);
    EXPECT_EQ(servidor.linha("select count(*) from X_MOVITEMP1 where USUARIO = 2"), "1");
    l.commit();
}

}  // namespace
