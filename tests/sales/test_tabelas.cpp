// The sales document tables: one set of rows under two names, the two
// generator pairs, and the area's decimals under each name.
#include "kit/db/Db.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

namespace linhas = kit::test::linhas;

// A header and an item written through the second names, as the slab
// windows write them.
kit::test::Linha cabecalhoC(int codigo) { return kit::test::Linha("MOVIMENTO_C").com("CODIGO", codigo); }
// iVendas is the item's own key and nVendas is the CODIGO of the header it belongs to, as in
// itemC(70, 7) under cabecalhoC(7). Both are ints, so swapped arguments still compile.
kit::test::Linha itemC(int iVendas, int nVendas)
{
    return kit::test::Linha("MOVIMENTO_C1").com("I_VENDAS", iVendas).com("N_VENDAS", nVendas);
}

// The tests count whole tables and read single values with no where clause, so they rely on t
// holding no document rows at the start. GoogleTest builds a new fixture object, and with it a new
// t, for each test.
class TabelasDeVenda : public ::testing::Test {
protected:
    kit::test::TestDb t;
};

}  // namespace

TEST_F(TabelasDeVenda, EveryTableTheQuoteWindowsUseExists)
{
    // RDB$RELATIONS lists views as well as tables, so a count of 1 proves that the name exists but
    // not which of the two it is. The names are in upper case because Firebird stores unquoted
    // names that way.
    for (const char* tabela : {"MOVIMENTO", "MOVIMENTO1", "MOVIMENTO_C", "MOVIMENTO_C1", "MOVCOLOCA", "MOVCOLOCA1",
                               "AMBIENTE", "X_MOVITEMP", "X_MOVITEMP1", "X_MOVITEMP2", "X_AMBIENTE", "X_PARCETEMP"})
        EXPECT_EQ(t.scalar("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :N", {{"N", tabela}}).toInt(), 1)
            << tabela;
    // Looking the generators up in the catalogue draws no value from them.
    for (const char* g : {"GEN_MOVIMENTO_C_ID", "GEN_MOVIMENTO_C1_ID", "GEN_MOVIMENTO_ID", "GEN_MOVIMENTO1_ID",
                          "GEN_X_MOVITEMP_ID", "GEN_X_AMBIENTE_ID", "GEN_MOVENTREGA_ID", "GEN_MOVENTREGA1_ID"})
        EXPECT_EQ(t.scalar("select count(*) from RDB$GENERATORS where RDB$GENERATOR_NAME = :N", {{"N", g}}).toInt(), 1)
            << g;
    // The second names show every column of the first and their own extras.
    const QString faltando =
        "select count(*) from RDB$RELATION_FIELDS a where a.RDB$RELATION_NAME = :A and not exists (select 1 from "
        "RDB$RELATION_FIELDS b where b.RDB$RELATION_NAME = :B and b.RDB$FIELD_NAME = a.RDB$FIELD_NAME)";
    // The query counts the columns of A that B lacks, by name only, so a differing type would not
    // show. It also gives 0 when A does not exist, which is why the existence checks above matter.
    EXPECT_EQ(t.scalar(faltando, {{"A", "MOVIMENTO"}, {"B", "MOVIMENTO_C"}}).toInt(), 0);
    EXPECT_EQ(t.scalar(faltando, {{"A", "MOVIMENTO1"}, {"B", "MOVIMENTO_C1"}}).toInt(), 0);
    cabecalhoC(1).com("CODEMP", 4).grava(t);
    // Writing these columns shows that the second name accepts values for them, beyond listing
    // them in the catalogue. Of the five, ID_FRETE alone is read back below.
    itemC(1, 1)
        .com("TOTAL_PRAZO_M", 1)
        .com("PRECO_UNIT_M", 2)
        .com("TOTAL_VISTA_M", 3)
        .com("SOMA", "x")
        .com("ID_FRETE", 4)
        .grava(t);
    EXPECT_EQ(t.scalar("select CODEMP from MOVIMENTO_C").toInt(), 4);
    EXPECT_EQ(t.scalar("select ID_FRETE from MOVIMENTO_C1").toDouble(), 4.0);
}

TEST_F(TabelasDeVenda, RowsWrittenUnderOneNameAreTheRowsOfTheOther)
{
    // A slab document saved through the second names is found through the first.
    cabecalhoC(7).com("TIPO", "1").com("ID", "1").com("NOMCLI", "ANA").com("VALOR", 260).grava(t);
    itemC(70, 7).com("N_FABRICANTE", "000000041").com("ID", "1").com("TOTAL_VISTA", 260).grava(t);
    EXPECT_EQ(t.rows("select CODIGO, NOMCLI, VALOR from MOVIMENTO where ID = '1'"),
              (QList<QVariantList>{{7, "ANA", 260.0}}));
    EXPECT_EQ(t.rows("select I_VENDAS, N_FABRICANTE from MOVIMENTO1 where N_VENDAS = 7 and ID = '1'"),
              (QList<QVariantList>{{70, "000000041"}}));

    // Changes and deletes go both ways.
    t.exec("update MOVIMENTO_C1 set TOTAL_VISTA = 300 where I_VENDAS = 70");
    // Each change is read through the name it was not made under, so the value has to have reached
    // the shared row.
    EXPECT_EQ(t.scalar("select TOTAL_VISTA from MOVIMENTO1 where I_VENDAS = 70").toDouble(), 300.0);
    t.exec("update MOVIMENTO1 set DESCRICAO = 'GRANITO' where I_VENDAS = 70");
    EXPECT_EQ(t.scalar("select DESCRICAO from MOVIMENTO_C1 where I_VENDAS = 70").toString(), "GRANITO");
    t.exec("update MOVIMENTO set TIPO = '2' where CODIGO = 7");
    EXPECT_EQ(t.scalar("select TIPO from MOVIMENTO_C where CODIGO = 7").toString(), "2");

    // The delete runs on its own Query because the affected row count is read from that object.
    // The commit must come before the counts below: they are not given tr, and another transaction
    // does not see an uncommitted delete.
    kit::db::Transaction tr(&t.db());
    kit::db::Query q(&t.db(), &tr);
    q.setSql("delete from MOVIMENTO_C1 where I_VENDAS = 70");
    q.execSql();
    EXPECT_EQ(q.rowsAffected(), 1);   // a delete by key tells it found the row
    tr.commit();
    t.exec("delete from MOVIMENTO where CODIGO = 7");
    EXPECT_EQ(t.scalar("select count(*) from MOVIMENTO1").toInt(), 0);
    EXPECT_EQ(t.scalar("select count(*) from MOVIMENTO_C").toInt(), 0);
}

TEST_F(TabelasDeVenda, TheAreaHasTwoDecimalsThroughTheSecondNameAndThreeThroughTheFirst)
{
    itemC(1, 1).com("QTDE_M2", 5.2371).grava(t);
    // The first name can show three decimals, so 5.24 here rather than 5.237 proves that the
    // rounding happened on writing, not on reading.
    EXPECT_DOUBLE_EQ(t.scalar("select QTDE_M2 from MOVIMENTO1 where I_VENDAS = 1").toDouble(), 5.24);
    EXPECT_DOUBLE_EQ(t.scalar("select QTDE_M2 from MOVIMENTO_C1 where I_VENDAS = 1").toDouble(), 5.24);
    // An update rounds as an insert does. 2.005 lies halfway and goes up to 2.01; cutting the
    // third decimal off would give 2.00.
    t.exec("update MOVIMENTO_C1 set QTDE_M2 = 2.005 where I_VENDAS = 1");
    EXPECT_DOUBLE_EQ(t.scalar("select QTDE_M2 from MOVIMENTO1 where I_VENDAS = 1").toDouble(), 2.01);

    linhas::itemDeMovimento(2, 1).com("QTDE_M2", 5.2371).grava(t);
    EXPECT_DOUBLE_EQ(t.scalar("select QTDE_M2 from MOVIMENTO1 where I_VENDAS = 2").toDouble(), 5.237);
    // The row still holds 5.237, as the line before shows, so here the second name rounds on
    // reading.
    EXPECT_DOUBLE_EQ(t.scalar("select QTDE_M2 from MOVIMENTO_C1 where I_VENDAS = 2").toDouble(), 5.24);
}

// Both pairs supply keys to the same rows, so an overlap would give two documents one key. Three
// passes draw 1 to 3 for slab headers and 1000001 to 1000003 for the others.
TEST_F(TabelasDeVenda, KeysOfTheTwoGeneratorPairsNeverMeet)
{
    // Whichever window saves first, and however many times each draws.
    for (int i = 0; i < 3; ++i) {
        // The name is passed in mixed case although the catalogue check above finds it in upper
        // case, so the lookup must not depend on case.
        const qint64 slab = t.db().generatorValue("Gen_MOVIMENTO_C_ID");
        const qint64 produto = t.db().generatorValue("GEN_MOVIMENTO_ID");
        cabecalhoC(static_cast<int>(slab)).grava(t);
        linhas::movimento(static_cast<int>(produto)).grava(t);
        const qint64 itemSlab = t.db().generatorValue("Gen_MOVIMENTO_C1_ID");
        const qint64 itemProduto = t.db().generatorValue("GEN_MOVIMENTO1_ID");
        // The item takes its own key from one generator and its header's key from the value drawn
        // earlier in the same pass.
        itemC(static_cast<int>(itemSlab), static_cast<int>(slab)).grava(t);
        linhas::itemDeMovimento(static_cast<int>(itemProduto), static_cast<int>(produto)).grava(t);
    }
    // Three passes with one slab and one other document each make 6 headers, and likewise 6 items.
    EXPECT_EQ(t.scalar("select count(*) from MOVIMENTO").toInt(), 6);
    EXPECT_EQ(t.scalar("select count(*) from MOVIMENTO1").toInt(), 6);
    // Slab documents are numbered from 1, the others far above them.
    EXPECT_EQ(t.rows("select CODIGO from MOVIMENTO order by CODIGO"),
              (QList<QVariantList>{{1}, {2}, {3}, {1000001}, {1000002}, {1000003}}));
}
