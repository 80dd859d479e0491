// The shared-server road: several workstations reach one database through a
// Firebird server ("host:path"). Runs when the test script has started the
// server on loopback (ZUV_FB_SERVER, ZUV_FB_DBDIR, ZUV_FB_PASSWORD).
#include "kit/db/Schema.h"
#include "support/BancoNoServidor.h"

#include <gtest/gtest.h>

using namespace kit::db;

namespace {

struct Server : ::testing::Test {
    kit::test::BancoNoServidor banco;

    void SetUp() override
    {
        if (!banco.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    }
};

}  // namespace

TEST_F(Server, SchemaBuildsThroughTheServerAndTwoWorkstationsShareIt)
{
    auto a = banco.cria();
    EXPECT_GT(schema::userTableCount(*a), 50);

    auto b = banco.conecta();
    // A generator is drawn once across workstations.
    EXPECT_EQ(a->generatorValue("GEN_QUEGAL_ID"), 1);
    EXPECT_EQ(b->generatorValue("GEN_QUEGAL_ID"), 2);

    const QStringList nowait{"read_committed", "rec_version", "nowait"};
    Transaction ta(a.get()), tb(b.get());
    ta.setParams(nowait);
    tb.setParams(nowait);
    Query qa(a.get(), &ta), qb(b.get(), &tb);
    qa.setSql("update CODIFICADOR set VENDAS = VENDAS + 1");
    qa.execSql();
    qb.setSql("update CODIFICADOR set VENDAS = VENDAS + 1");
    try {
        qb.execSql();
        FAIL() << "the row is held by the other workstation";
    } catch (const Error& e) {
        EXPECT_TRUE(e.isUpdateConflict()) << e.what();
    }
    tb.rollback();
    ta.commit();
    qb.setSql("select VENDAS from CODIFICADOR");
    qb.open();
    EXPECT_EQ(qb.field(0).asInteger(), 1);
    qb.close();
    tb.commit();
    b->close();
    a->close();
}
