// Rows edited in memory and written by key inside the caller's transaction.
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

using namespace kit::db;
using kit::test::Linha;
using kit::test::TestDb;

namespace {

// An item row of document `numero` under its sequence key.
Linha linhaItem(int numero, const QString& seq) { return Linha("ITEM").com("NUMERO", numero).com("SEQ", seq); }

const QStringList kNowait{"read_committed", "rec_version", "nowait"};

struct Client : ::testing::Test {
    TestDb t;
    std::unique_ptr<Connection> second;   // the second connection of a document window
    void SetUp() override
    {
        t.db().executeImmediate("CREATE TABLE DOC (NUMERO INTEGER NOT NULL PRIMARY KEY, CLIENTE VARCHAR(30) NOT NULL, "
                                "TOTAL NUMERIC(15,2), OBS BLOB SUB_TYPE 1)");
        t.db().executeImmediate("CREATE TABLE ITEM (NUMERO INTEGER NOT NULL, SEQ VARCHAR(5) NOT NULL, CHAPA VARCHAR(9), "
                                "M2 NUMERIC(9,3), PRIMARY KEY (NUMERO, SEQ))");
        t.db().executeImmediate("CREATE GENERATOR GEN_DOC_ID");
        t.db().executeImmediate("SET GENERATOR GEN_DOC_ID TO 1");
        Linha("DOC").com("NUMERO", 1).com("CLIENTE", "ANA").com("TOTAL", 100).com("OBS", "nota").grava(t);
        linhaItem(1, "A").com("CHAPA", "000000001").com("M2", 2.5).grava(t);
        linhaItem(1, "B'X").com("CHAPA", "000000002").com("M2", 3).grava(t);
        second = t.connect();
        second->open();
    }
    void header(ClientDataset& d)
    {
        d.setSql("select * from DOC where NUMERO = :NUMERO");
        d.setParam("NUMERO", 1);
        TableStatements s;
        s.table = "DOC";
        s.keys = QStringList{"NUMERO"};
        s.columns = QStringList{"CLIENTE", "TOTAL", "OBS"};
        d.setTableStatements(s);
        d.setGeneratorField("NUMERO", "GEN_DOC_ID");
    }
    void items(ClientDataset& d)
    {
        d.setSql("select * from ITEM where NUMERO = :NUMERO order by SEQ");
        d.setParam("NUMERO", 1);
        TableStatements s;
        s.table = "ITEM";
        s.keys = QStringList{"NUMERO", "SEQ"};
        s.columns = QStringList{"CHAPA", "M2"};
        d.setTableStatements(s);
    }
    void load(ClientDataset& d)
    {
        Transaction tr(second.get());
        tr.setParams(kNowait);
        d.load(tr);
        tr.commit();   // the rows stay
    }
    QList<QVariantList> itemRows() { return t.rows("select NUMERO, SEQ, CHAPA, M2 from ITEM order by NUMERO, SEQ"); }
};

}  // namespace

TEST_F(Client, EditsStayInMemoryUntilAppliedInTheCallersTransaction)
{
    ClientDataset doc(second.get()), it(second.get());
    header(doc);
    items(it);
    load(doc);
    load(it);
    ASSERT_TRUE(doc.active());
    EXPECT_EQ(doc.fieldByName("OBS").asString(), "nota");   // blobs read at load
    EXPECT_EQ(it.recordCount(), 2);

    doc.edit();
    doc.fieldByName("TOTAL").setDouble(250.5);
    doc.post();
    ASSERT_TRUE(it.locate("SEQ", "B'X"));
    it.edit();
    it.fieldByName("M2").setDouble(4.125);
    it.post();
    ASSERT_TRUE(it.locate("SEQ", "A"));
    it.del();
    it.append();
    it.fieldByName("NUMERO").setInteger(1);
    it.fieldByName("SEQ").setString("C");
    it.fieldByName("CHAPA").setString("000000003");
    it.post();
    // A row added and removed again never reaches the database.
    it.append();
    it.fieldByName("NUMERO").setInteger(1);
    it.fieldByName("SEQ").setString("D");
    it.post();
    it.del();

    EXPECT_EQ(doc.changeCount(), 1);
    EXPECT_EQ(it.changeCount(), 3);
    EXPECT_EQ(it.recordCount(), 2);
    EXPECT_EQ(t.scalar("select TOTAL from DOC").toDouble(), 100.0);   // nothing written yet

    Transaction save(second.get());
    save.setParams(kNowait);
    EXPECT_EQ(doc.apply(save), 0);
    EXPECT_EQ(it.apply(save), 0);
    EXPECT_FALSE(doc.hasChanges());
    EXPECT_FALSE(it.hasChanges());
    EXPECT_EQ(t.scalar("select TOTAL from DOC").toDouble(), 100.0);   // not committed yet
    save.commit();
    EXPECT_EQ(t.rows("select CLIENTE, TOTAL, OBS from DOC"), (QList<QVariantList>{{"ANA", 250.5, "nota"}}));
    EXPECT_EQ(itemRows(), (QList<QVariantList>{{1LL, "B'X", "000000002", 4.125}, {1LL, "C", "000000003", QVariant()}}));
    EXPECT_TRUE(doc.active());
}

TEST_F(Client, AnAlterationWritesOnlyWhatChangedSoAnotherWorkstationsChangeStays)
{
    ClientDataset doc(second.get());
    header(doc);
    load(doc);
    t.exec("update DOC set TOTAL = 300 where NUMERO = 1");   // meanwhile, elsewhere
    doc.edit();
    doc.fieldByName("CLIENTE").setString("BIA");
    doc.post();
    doc.edit();
    doc.fieldByName("OBS").setString("outra nota");
    doc.post();
    EXPECT_EQ(doc.changeCount(), 1);   // two alterations of one row are one change
    Transaction save(second.get());
    EXPECT_EQ(doc.apply(save), 0);
    save.commit();
    EXPECT_EQ(t.rows("select CLIENTE, TOTAL, OBS from DOC"), (QList<QVariantList>{{"BIA", 300.0, "outra nota"}}));
}

TEST_F(Client, FailuresAreCountedWithTheirMessagesAndTheLogsAreKeptForTheCallerToRollBack)
{
    ClientDataset doc(second.get()), it(second.get());
    header(doc);
    items(it);
    load(doc);
    load(it);
    doc.edit();
    doc.fieldByName("CLIENTE").setString("BIA");
    doc.post();
    ASSERT_TRUE(it.locate("SEQ", "A"));
    it.edit();
    it.fieldByName("M2").setDouble(9);
    it.post();
    ASSERT_TRUE(it.locate("SEQ", "B'X"));
    it.del();
    it.append();
    it.fieldByName("NUMERO").setInteger(1);
    it.fieldByName("SEQ").setString("C");
    it.post();

    // Another workstation removes one item and adds the key this one adds.
    t.exec("delete from ITEM where SEQ = 'A'");
    linhaItem(1, "C").grava(t);

    Transaction save(second.get());
    save.setParams(kNowait);
    EXPECT_EQ(ClientDataset::apply(save, {&doc, &it}), 2);
    EXPECT_TRUE(doc.failures().isEmpty());
    ASSERT_EQ(it.failures().size(), 2);
    EXPECT_TRUE(it.failures()[0].startsWith("ITEM 1/A: ")) << it.failures()[0].toStdString();
    EXPECT_TRUE(it.failures()[0].contains(QString::fromUtf8("excluído ou alterado em outra estação")));
    EXPECT_TRUE(it.failures()[1].startsWith("ITEM 1/C: ")) << it.failures()[1].toStdString();
    EXPECT_TRUE(it.failures()[1].contains("PRIMARY")) << it.failures()[1].toStdString();   // the server's own words
    EXPECT_EQ(it.changeCount(), 3);
    EXPECT_EQ(doc.changeCount(), 1);   // the header's change waits with the items'
    save.rollback();
    // Header and items were one unit: nothing of either was written.
    EXPECT_EQ(t.scalar("select CLIENTE from DOC").toString(), "ANA");
    EXPECT_EQ(itemRows(), (QList<QVariantList>{{1LL, "B'X", "000000002", 3.0}, {1LL, "C", QVariant(), QVariant()}}));

    // Once the conflicting row is gone the same log applies whole.
    t.exec("delete from ITEM where SEQ = 'C'");
    linhaItem(1, "A").com("M2", 2.5).grava(t);   // as it was read: the alteration still applies
    Transaction again(second.get());
    EXPECT_EQ(ClientDataset::apply(again, {&doc, &it}), 0);
    EXPECT_FALSE(doc.hasChanges() || it.hasChanges());
    again.commit();
    EXPECT_EQ(t.scalar("select CLIENTE from DOC").toString(), "BIA");
    EXPECT_EQ(itemRows(), (QList<QVariantList>{{1LL, "A", QVariant(), 9.0}, {1LL, "C", QVariant(), QVariant()}}));
}

TEST_F(Client, ANewDocumentTakesItsKeyFromTheGeneratorAndItsTextIsCheckedLikeAQuerys)
{
    ClientDataset doc(second.get());
    header(doc);
    doc.setParam("NUMERO", -1);   // no such document: an empty set to fill
    load(doc);
    EXPECT_TRUE(doc.isEmpty());
    doc.append();
    EXPECT_THROW(doc.fieldByName("CLIENTE").setString(QString::fromUtf8("大理")), DatasetError);
    EXPECT_THROW(doc.post(), DatasetError);   // CLIENTE is required
    doc.fieldByName("CLIENTE").setString("CAIO");
    doc.post();
    EXPECT_EQ(doc.fieldByName("NUMERO").asInteger(), 2);
    Transaction save(second.get());
    EXPECT_EQ(doc.apply(save), 0);
    save.commit();
    EXPECT_EQ(t.rows("select NUMERO, CLIENTE from DOC order by NUMERO"), (QList<QVariantList>{{1LL, "ANA"}, {2LL, "CAIO"}}));
}

// A row deleted in memory goes at the apply only while it holds what was
// loaded: an item another workstation changed since is a failure, and
// stays; one as loaded goes.
TEST_F(Client, ADeletionAppliesOnlyToARowStillAsLoaded)
{
    ClientDataset it(second.get());
    items(it);
    load(it);
    ASSERT_TRUE(it.locate("SEQ", "A"));
    it.del();
    ASSERT_TRUE(it.locate("SEQ", "B'X"));
    it.del();
    t.exec("update ITEM set M2 = 4 where SEQ = 'A'");   // meanwhile, elsewhere

    Transaction save(second.get());
    save.setParams(kNowait);
    EXPECT_EQ(it.apply(save), 1);
    ASSERT_EQ(it.failures().size(), 1);
    EXPECT_TRUE(it.failures()[0].startsWith("ITEM 1/A: ")) << it.failures()[0].toStdString();
    save.rollback();
    EXPECT_EQ(itemRows(), (QList<QVariantList>{{1LL, "A", "000000001", 4.0}, {1LL, "B'X", "000000002", 3.0}}));

    // Put back as it was loaded, it goes with the other.
    t.exec("update ITEM set M2 = 2.5 where SEQ = 'A'");
    Transaction again(second.get());
    EXPECT_EQ(it.apply(again), 0);
    again.commit();
    EXPECT_EQ(itemRows(), QList<QVariantList>{});
}
