// Rows written from a map of columns: every value a bound parameter, names
// checked before they go into the statement, the empty stored as null.
#include "data/Comandos.h"

#include "kit/db/Db.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class Comandos : public ::testing::Test {
protected:
    kit::test::TestDb t;
    kit::db::Transaction tr{&t.db()};

};

}  // namespace

TEST_F(Comandos, InsereBindsEachColumnAndDrawsTheGeneratedKey)
{
    tr.start();
    // A value that would break a spliced statement goes in as it is.
    EXPECT_EQ(data::insere(tr, "GRUPOS", {{"CODIGO", 7}, {"DESCRICAO", "D'AGUA; --"}}), 1);
    t.exec("set generator GEN_GRUPOS_ID to 40");
    EXPECT_EQ(data::insere(tr, "GRUPOS", {{"DESCRICAO", data::textoOuNulo("")}}, "CODIGO"), 1);
    tr.commit();
    const auto rows = t.rows("select CODIGO, DESCRICAO from GRUPOS order by CODIGO");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QVariantList{7, "D'AGUA; --"}));
    EXPECT_EQ(rows[1][0].toInt(), 41);
    EXPECT_TRUE(rows[1][1].isNull());
}

TEST_F(Comandos, AlteraTouchesOnlyTheRowsOfItsKeyANullKeyIncluded)
{
    using kit::test::linhas::descricao;
    descricao("GRUPOS", 1, "MARMORES").grava(t);
    descricao("GRUPOS", 2, "").com("DESCRICAO", QVariant()).grava(t);
    descricao("GRUPOS", 3, "GRANITOS").grava(t);
    tr.start();
    // The key column is set too: its old value is a parameter of its own.
    EXPECT_EQ(data::altera(tr, "GRUPOS", {{"CODIGO", 10}, {"DESCRICAO", "QUARTZITOS"}}, {{"CODIGO", 1}}), 1);
    EXPECT_EQ(data::altera(tr, "GRUPOS", {{"DESCRICAO", "SEM NOME"}}, {{"DESCRICAO", QVariant()}}), 1);
    EXPECT_EQ(data::altera(tr, "GRUPOS", {{"DESCRICAO", "X"}}, {{"CODIGO", 99}}), 0);
    EXPECT_EQ(data::altera(tr, "GRUPOS", {}, {{"CODIGO", 3}}), 0);
    // A sum grows on the server from what the row holds.
    EXPECT_EQ(data::altera(tr, "GRUPOS", {}, {{"CODIGO", 3}}, {{"CODIGO", 4}}), 1);
    EXPECT_EQ(data::altera(tr, "GRUPOS", {}, {{"CODIGO", 7}}, {{"CODIGO", -4}}), 1);
    tr.commit();
    const auto rows = t.rows("select CODIGO, DESCRICAO from GRUPOS order by CODIGO");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], (QVariantList{2, "SEM NOME"}));
    EXPECT_EQ(rows[1], (QVariantList{3, "GRANITOS"}));
    EXPECT_EQ(rows[2], (QVariantList{10, "QUARTZITOS"}));
}

TEST_F(Comandos, ANameThatIsNoIdentifierNeverReachesTheDatabase)
{
    tr.start();
    const QVariantMap ok{{"DESCRICAO", "X"}};
    EXPECT_THROW(data::insere(tr, "GRUPOS; drop table GRUPOS", ok), std::invalid_argument);
    EXPECT_THROW(data::insere(tr, "GRUPOS", {{"DESCRICAO) values ('X'); --", "X"}}), std::invalid_argument);
    EXPECT_THROW(data::insere(tr, "GRUPOS", ok, "CODIGO, DESCRICAO"), std::invalid_argument);
    EXPECT_THROW(data::altera(tr, "GRUPOS", ok, {{"1 = 1 or CODIGO", 1}}), std::invalid_argument);
    EXPECT_THROW(data::proximoValor(tr, "GEN_GRUPOS_ID, 100) from RDB$DATABASE --"), std::invalid_argument);
    tr.rollback();
}

TEST_F(Comandos, AKeyDrawnInTheOperationsTransactionFollowsItsGeneratorAndOutlivesARollback)
{
    tr.start();
    const qint64 primeiro = data::proximoValor(tr, "GEN_GRUPOS_ID");
    EXPECT_EQ(data::proximoValor(tr, "GEN_GRUPOS_ID"), primeiro + 1);
    tr.rollback();
    // A generator is outside the transaction: a key once drawn is never given again.
    tr.start();
    EXPECT_EQ(data::proximoValor(tr, "GEN_GRUPOS_ID"), primeiro + 2);
    tr.rollback();
}

TEST(ComandosNulos, TheEmptyTextAndTheInvalidDateAreNull)
{
    EXPECT_TRUE(data::textoOuNulo("").isNull());
    EXPECT_EQ(data::textoOuNulo(" "), QVariant(" "));
    EXPECT_TRUE(data::dataOuNula(QDate()).isNull());
    EXPECT_EQ(data::dataOuNula(QDate(2026, 3, 1)), QVariant(QDate(2026, 3, 1).startOfDay()));
}
