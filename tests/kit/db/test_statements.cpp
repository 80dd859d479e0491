// Update statements generated from a table, its key and its columns, and
// the refusal of text a column cannot hold.
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kit::db;
using kit::test::Linha;
using kit::test::TestDb;

namespace {

// Rows of the two scratch tables: KT by its key and required description,
// KX by its two-column text key.
Linha linhaKt(int codigo, const QString& descricao) { return Linha("KT").com("CODIGO", codigo).com("DESCRICAO", descricao); }
Linha linhaKx(const QString& serie, const QString& numero, const QString& nota)
{
    return Linha("KX").com("SERIE", serie).com("NUMERO", numero).com("NOTA", nota);
}

const QStringList kNowait{"read_committed", "rec_version", "nowait"};

struct Statements : ::testing::Test {
    TestDb t;
    void SetUp() override
    {
        t.db().executeImmediate(
            "CREATE TABLE KT (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(10), DESCRICAO VARCHAR(40) NOT NULL, "
            "VALOR NUMERIC(9,2), SALDO NUMERIC(15,3), OBS BLOB SUB_TYPE 1, DATA TIMESTAMP)");
        t.db().executeImmediate("CREATE GENERATOR GEN_KT_ID");
        // A key that is text, in two columns.
        t.db().executeImmediate("CREATE TABLE KX (SERIE VARCHAR(10) NOT NULL, NUMERO VARCHAR(10) NOT NULL, NOTA VARCHAR(20), "
                                "PRIMARY KEY (SERIE, NUMERO))");
    }
    static TableStatements kt()
    {
        TableStatements s;
        s.table = "KT";
        s.columns = QStringList{"NOME", "DESCRICAO", "VALOR", "SALDO", "OBS"};
        return s;
    }
};

}  // namespace

TEST_F(Statements, AnAlterationWritesOnlyTheListedColumnsItChanged)
{
    linhaKt(1, "GRANITO").com("NOME", "A").com("VALOR", 100).com("SALDO", 10).grava(t);
    Transaction tr(&t.db());
    tr.setParams(kNowait);
    Query q(&t.db(), &tr);
    q.setSql("select * from KT");
    TableStatements s = kt();
    s.alterable = QStringList{"NOME", "DESCRICAO", "VALOR", "SALDO"};
    q.setTableStatements(s);
    q.open();

    // Another workstation moves the stock and the price after this one read the row.
    t.exec("update KT set SALDO = SALDO + 5, VALOR = 120 where CODIGO = 1");

    q.edit();
    q.fieldByName("DESCRICAO").setString("GRANITO BRANCO");
    q.fieldByName("VALOR").setDouble(100);     // the value read: no change
    q.fieldByName("OBS").setString("nota");    // not alterable here
    EXPECT_EQ(q.changedColumns(), (QStringList{"DESCRICAO", "OBS"}));
    q.post();
    tr.commit();
    EXPECT_EQ(t.rows("select NOME, DESCRICAO, VALOR, SALDO, OBS from KT"),
              (QList<QVariantList>{{"A", "GRANITO BRANCO", 120.0, 15.0, QVariant()}}));
}

// Two workstations read one row; the other saves first. A column both
// changed keeps the other's value and this save writes nothing; a column
// only this one changed merges with the other's.
TEST_F(Statements, AnAlterationNeverOverwritesAColumnChangedElsewhereSinceItWasRead)
{
    struct Case {
        const char* name;
        const char* other;    // committed at the other workstation after the read
        const char* column;   // what this workstation changes
        QVariant value;
        bool conflict;
        QVariantList after;   // NOME, DESCRICAO, VALOR, SALDO, OBS
    };
    const Case cases[] = {
        {"mesmo texto", "update KT set NOME = 'OUTRO' where CODIGO = 1", "NOME", "MEU", true,
         {"OUTRO", "GRANITO", 10.0, 1.5, "nota"}},
        {"texto de nulo a valor", "update KT set NOME = 'OUTRO', VALOR = null where CODIGO = 1", "VALOR", 12.5, true,
         {"OUTRO", "GRANITO", QVariant(), 1.5, "nota"}},
        {"mesmo numero", "update KT set VALOR = 11 where CODIGO = 1", "VALOR", 12.5, true,
         {"A", "GRANITO", 11.0, 1.5, "nota"}},
        {"mesmo memo", "update KT set OBS = 'outra nota' where CODIGO = 1", "OBS", "minha nota", true,
         {"A", "GRANITO", 10.0, 1.5, "outra nota"}},
        {"outro campo", "update KT set NOME = 'OUTRO', OBS = 'outra nota' where CODIGO = 1", "VALOR", 12.5, false,
         {"OUTRO", "GRANITO", 12.5, 1.5, "outra nota"}},
        {"mesmo valor gravado la", "update KT set SALDO = 1.5, NOME = 'OUTRO' where CODIGO = 1", "SALDO", 2.25, false,
         {"OUTRO", "GRANITO", 10.0, 2.25, "nota"}},
        {"memo, outro campo", "update KT set VALOR = 11 where CODIGO = 1", "OBS", "minha nota", false,
         {"A", "GRANITO", 11.0, 1.5, "minha nota"}},
    };
    auto other = t.connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.exec("delete from KT");
        linhaKt(1, "GRANITO").com("NOME", "A").com("VALOR", 10).com("SALDO", 1.5).com("OBS", "nota").grava(t);
        Transaction tr(&t.db());
        tr.setParams(kNowait);
        Query q(&t.db(), &tr);
        q.setSql("select * from KT");
        q.setTableStatements(kt());
        q.open();
        kit::test::numaTransacao(*other, c.other, {}, [](Query& w) { w.execSql(); });
        q.edit();
        q.fieldByName(c.column).setValue(c.value);
        try {
            q.post();
            EXPECT_FALSE(c.conflict) << "saved over the other workstation's value";
        } catch (const RowChangedElsewhere& e) {
            EXPECT_TRUE(c.conflict) << e.what();
            EXPECT_EQ(q.state(), DatasetState::Browse);
            // The row shows what the database holds now.
            EXPECT_EQ(q.fieldByName("NOME").value(), c.after.at(0));
            EXPECT_EQ(q.fieldByName("OBS").asString(), c.after.at(4).toString());
        }
        tr.commit();
        EXPECT_EQ(t.rows("select NOME, DESCRICAO, VALOR, SALDO, OBS from KT"), (QList<QVariantList>{c.after}));
    }
}

// The server keeps a date-time to a tenth of a millisecond, the row is read
// to the millisecond: such a value still counts as the one read, and only
// a real change elsewhere refuses the save.
TEST_F(Statements, ADateTimeStoredFinerThanItIsReadIsStillTheValueRead)
{
    linhaKt(1, "GRANITO").grava(t);
    TableStatements s = kt();
    s.columns << "DATA";
    struct Case {
        const char* stored;
        const char* other;   // committed elsewhere after the read; null: nothing
        bool conflict;
    };
    const Case cases[] = {
        {"update KT set DATA = '2026-12-01 10:00:00.1234'", nullptr, false},
        {"update KT set DATA = '2026-12-01 10:00:00.0009'", nullptr, false},
        {"update KT set DATA = '2026-12-01 10:00:00.1234'", "update KT set DATA = '2026-12-01 10:00:00.1254'", true},
        {"update KT set DATA = '2026-12-01 10:00:00.1234'", "update KT set DATA = '2026-12-01 10:00:00.1224'", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored + std::string(" / ") + (c.other ? c.other : "-"));
        t.exec(c.stored);
        Transaction tr(&t.db());
        tr.setParams(kNowait);
        Query q(&t.db(), &tr);
        q.setSql("select * from KT");
        q.setTableStatements(s);
        q.open();
        if (c.other) t.exec(c.other);
        q.edit();
        q.fieldByName("DATA").setValue(QDateTime(QDate(2026, 12, 2), QTime(8, 0)));
        if (c.conflict)
            EXPECT_THROW(q.post(), RowChangedElsewhere);
        else
            EXPECT_NO_THROW(q.post());
        tr.commit();
        EXPECT_EQ(t.scalar("select DATA from KT").toDateTime() == QDateTime(QDate(2026, 12, 2), QTime(8, 0)), !c.conflict);
    }
}

// A date box gives the midnight of the day it shows. On a column that holds
// a time of day too, a box left on that day writes nothing over it, whether
// the table's statements, a window's own statements that write the whole
// row, or a client dataset applied later write the row; another day is
// written.
TEST_F(Statements, ADateFieldLeftOnTheDayOfTheDateTimeReadKeepsItsTimeOfDay)
{
    const QDateTime comHora(QDate(2026, 12, 1), QTime(14, 30, 15));
    TableStatements s = kt();
    s.columns << "DATA";
    UpdateSql inteira;
    inteira.modifySql = "update KT set NOME = :NOME, DATA = :DATA where CODIGO = :OLD_CODIGO";
    enum class Via { Tabela, Inteira, Cliente };
    struct Case {
        const char* name;
        Via via;
        QDate dia;
        QDateTime depois;
    };
    const Case cases[] = {
        {"table statements, same day", Via::Tabela, QDate(2026, 12, 1), comHora},
        {"whole-row statement, same day", Via::Inteira, QDate(2026, 12, 1), comHora},
        {"client dataset, same day", Via::Cliente, QDate(2026, 12, 1), comHora},
        {"table statements, another day", Via::Tabela, QDate(2026, 12, 2), QDate(2026, 12, 2).startOfDay()},
        {"whole-row statement, another day", Via::Inteira, QDate(2026, 12, 2), QDate(2026, 12, 2).startOfDay()},
        {"client dataset, another day", Via::Cliente, QDate(2026, 12, 2), QDate(2026, 12, 2).startOfDay()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.exec("delete from KT");
        linhaKt(1, "GRANITO").com("NOME", "A").com("DATA", comHora).grava(t);
        Transaction tr(&t.db());
        tr.setParams(kNowait);
        std::unique_ptr<Query> q = c.via == Via::Cliente ? std::make_unique<ClientDataset>(&t.db())
                                                         : std::make_unique<Query>(&t.db(), &tr);
        q->setSql("select * from KT");
        if (c.via == Via::Inteira) q->setUpdateSql(inteira);
        else q->setTableStatements(s);
        if (c.via == Via::Cliente) static_cast<ClientDataset&>(*q).load(tr);
        else q->open();
        q->edit();
        q->fieldByName("NOME").setString("B");
        q->fieldByName("DATA").setDate(c.dia);
        q->post();
        if (c.via == Via::Cliente) EXPECT_EQ(static_cast<ClientDataset&>(*q).apply(tr), 0);
        tr.commit();
        EXPECT_EQ(t.scalar("select NOME from KT").toString(), "B");
        EXPECT_EQ(t.scalar("select DATA from KT").toDateTime(), c.depois);
    }
}

// A row saved through the table's statements is read again in the save's
// own transaction, before afterPost: it shows as stored. An alteration shows
// another workstation's change to a column it left alone (merged, not
// written over), also when it changed nothing itself; an insert shows what
// the server filled in, and a row the server gave a key of its own keeps
// what was posted.
TEST_F(Statements, ASavedRowShowsAsStoredBeforeItsAfterPost)
{
    t.db().executeImmediate("CREATE TABLE KD (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(10), "
                            "SITUACAO VARCHAR(1) DEFAULT 'A')");
    // Its key is given by the server, so the dataset may post it empty.
    t.db().executeImmediate("CREATE TABLE KG (CODIGO INTEGER, NOME VARCHAR(10))");
    t.db().executeImmediate("CREATE GENERATOR GEN_KG_ID");
    t.db().executeImmediate("CREATE TRIGGER KG_CODIGO FOR KG BEFORE INSERT AS BEGIN "
                            "IF (NEW.CODIGO IS NULL) THEN NEW.CODIGO = GEN_ID(GEN_KG_ID, 1); END");
    struct Case {
        const char* name;
        const char* table;
        const char* column;   // what this workstation types (null: an insert of NOME only)
        QVariant value;
        const char* other;    // committed at the other workstation after the read
        const char* shown;    // the column whose stored value must show
        QVariant stored;
    };
    const Case cases[] = {
        {"alteracao", "KT", "VALOR", 12.5, "update KT set NOME = 'OUTRO' where CODIGO = 1", "NOME", "OUTRO"},
        {"alteracao sem mudanca", "KT", "VALOR", 10.0, "update KT set NOME = 'OUTRO' where CODIGO = 1", "NOME", "OUTRO"},
        {"alteracao do memo", "KT", "NOME", "MEU", "update KT set OBS = 'outra nota' where CODIGO = 1", "OBS",
         "outra nota"},
        {"inclusao", "KD", nullptr, {}, nullptr, "SITUACAO", "A"},
        {"inclusao com chave do servidor", "KG", nullptr, {}, nullptr, "NOME", "NOVO"},
    };
    auto other = t.connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.exec("delete from KT");
        linhaKt(1, "GRANITO").com("NOME", "A").com("VALOR", 10).com("OBS", "nota").grava(t);
        Transaction tr(&t.db());
        tr.setParams(kNowait);
        Query q(&t.db(), &tr);
        q.setSql(QStringLiteral("select * from %1 order by CODIGO").arg(c.table));
        TableStatements s = kt();
        if (QLatin1String(c.table) != QLatin1String("KT")) {
            s.table = c.table;
            s.columns = QStringList{"NOME"};
        }
        q.setTableStatements(s);
        QVariant beforeCommit;
        q.afterPost = [&](Query& p) { beforeCommit = p.fieldByName(c.shown).value(); };
        q.open();
        if (c.column) {
            kit::test::numaTransacao(*other, c.other, {}, [](Query& w) { w.execSql(); });
            q.edit();
            q.fieldByName(c.column).setValue(c.value);
        } else {
            q.append();
            if (QLatin1String(c.table) == QLatin1String("KD")) q.fieldByName("CODIGO").setInteger(1);
            q.fieldByName("NOME").setString("NOVO");
        }
        q.post();
        EXPECT_EQ(beforeCommit.toString().toStdString(), c.stored.toString().toStdString());
        EXPECT_EQ(q.fieldByName(c.shown).asString().toStdString(), c.stored.toString().toStdString());
        EXPECT_EQ(q.recordCount(), 1);
        tr.commit();
        if (c.column) {
            EXPECT_EQ(t.scalar(QStringLiteral("select %1 from KT where CODIGO = 1").arg(c.column)).toString(),
                      c.value.toString());
        }
    }
}

TEST_F(Statements, AnUnchangedRowWritesNothingEvenWhileAnotherWorkstationHoldsIt)
{
    linhaKt(1, "A").grava(t);
    auto other = t.connect();
    Transaction held(other.get());
    held.setParams(kNowait);
    Query lock(other.get(), &held);
    lock.setSql("update KT set NOME = 'OUTRA' where CODIGO = 1");
    lock.execSql();

    Transaction tr(&t.db());
    tr.setParams(kNowait);
    Query q(&t.db(), &tr);
    q.setSql("select * from KT");
    q.setTableStatements(kt());
    q.open();
    q.edit();
    q.fieldByName("DESCRICAO").setString("A");
    q.post();   // nothing changed: no statement, no conflict
    q.edit();
    q.fieldByName("DESCRICAO").setString("B");
    try {
        q.post();
        FAIL() << "the row is held by the other workstation";
    } catch (const Error& e) {
        EXPECT_TRUE(e.isUpdateConflict()) << e.what();
    }
    EXPECT_EQ(q.state(), DatasetState::Edit);
}

TEST_F(Statements, InsertRefreshAndDeleteGoByTheBoundKey)
{
    Transaction tr(&t.db());
    tr.setParams(kNowait);
    Query q(&t.db(), &tr);
    q.setSql("select * from KT order by CODIGO");
    q.setTableStatements(kt());
    q.setGeneratorField("CODIGO", "GEN_KT_ID");
    q.open();
    for (const char* d : {"GRANITO", "MARMORE"}) {
        q.append();
        q.fieldByName("DESCRICAO").setString(d);
        q.fieldByName("SALDO").setDouble(1.5);
        q.post();
    }
    EXPECT_EQ(t.rows("select CODIGO, DESCRICAO, SALDO from KT order by CODIGO").size(), 0);   // not committed yet
    tr.commitRetaining();
    EXPECT_EQ(t.rows("select CODIGO, DESCRICAO, SALDO from KT order by CODIGO"),
              (QList<QVariantList>{{1LL, "GRANITO", 1.5}, {2LL, "MARMORE", 1.5}}));

    t.exec("update KT set NOME = 'NOVO' where CODIGO = 1");
    ASSERT_TRUE(q.locate("CODIGO", 1));
    q.refresh();
    EXPECT_EQ(q.fieldByName("NOME").asString(), "NOVO");
    q.del();
    tr.commit();
    EXPECT_EQ(t.scalar("select count(*) from KT").toInt(), 1);
}

TEST_F(Statements, AKeyHoldingQuotesIsBoundNotSpliced)
{
    linhaKx("A'1", "X\"2", "antes").grava(t);
    linhaKx("A", "1", "outra").grava(t);
    Transaction tr(&t.db());
    Query q(&t.db(), &tr);
    q.setSql("select * from KX order by SERIE desc");
    TableStatements s;
    s.table = "KX";
    s.keys = QStringList{"SERIE", "NUMERO"};
    s.columns = QStringList{"NOTA"};
    q.setTableStatements(s);
    q.open();
    ASSERT_EQ(q.fieldByName("SERIE").asString(), "A'1");
    q.edit();
    q.fieldByName("NUMERO").setString("X'3");   // the key itself may change
    q.fieldByName("NOTA").setString("depois");
    q.post();
    tr.commitRetaining();
    EXPECT_EQ(t.rows("select SERIE, NUMERO, NOTA from KX order by SERIE"),
              (QList<QVariantList>{{"A", "1", "outra"}, {"A'1", "X'3", "depois"}}));
    q.del();
    tr.commit();
    EXPECT_EQ(t.rows("select SERIE, NUMERO, NOTA from KX"), (QList<QVariantList>{{"A", "1", "outra"}}));
}

TEST(TableStatementsText, NamesThatAreNotPlainIdentifiersAreRefused)
{
    TableStatements s;
    s.table = "KT";
    s.columns = QStringList{"NOME"};
    EXPECT_EQ(s.modifySql({"NOME", "OUTRA"}),
              "update KT set NOME = :NOME where CODIGO = :OLD_CODIGO and NOME is not distinct from :OLD_NOME");
    EXPECT_EQ(s.modifySql({"OUTRA"}), "");
    s.table = "KT where 1=1 --";
    EXPECT_THROW(s.deleteSql(), DatasetError);
    s.table = "KT";
    s.keys = QStringList{};
    EXPECT_THROW(s.deleteSql(), DatasetError);
}

// Text the database's character set cannot hold, or longer than its column.
TEST_F(Statements, TextTheColumnCannotHoldIsRefusedNamingTheFieldBeforeAnythingIsWritten)
{
    linhaKt(1, "GRANITO").com("NOME", "A").grava(t);
    struct Case {
        const char* field;
        QString text;
        bool taken;
    };
    const Case cases[] = {
        {"DESCRICAO", QString::fromUtf8("Mármore São Gabriel ç"), true},
        {"DESCRICAO", QString::fromUtf8("大理石"), false},
        {"DESCRICAO", QString::fromUtf8("Granito 😀"), false},
        {"DESCRICAO", QString::fromUtf8("€ euro"), false},   // not in ISO 8859-1
        {"NOME", QString("1234567890"), true},
        {"NOME", QString("12345678901"), false},
        {"OBS", QString::fromUtf8("nota ") + QString::fromUtf8("大"), false},
        {"OBS", QString("x").repeated(5000), true},
    };
    Transaction tr(&t.db());
    Query q(&t.db(), &tr);
    q.setSql("select * from KT");
    q.setTableStatements(kt());
    q.open();
    for (const Case& c : cases) {
        q.edit();
        Field& f = q.fieldByName(c.field);
        const QString before = f.asString();
        try {
            f.setString(c.text);
            EXPECT_TRUE(c.taken) << c.text.toStdString();
            EXPECT_EQ(f.asString(), c.text);
        } catch (const DatasetError& e) {
            EXPECT_FALSE(c.taken) << c.text.toStdString();
            EXPECT_EQ(e.fieldName(), c.field);
            EXPECT_TRUE(QString::fromStdString(e.what()).startsWith(QStringLiteral("O campo \"%1\"").arg(c.field))) << e.what();
            EXPECT_EQ(f.asString(), before);
        }
        q.cancel();
    }

    // A value bound straight into a write is held to the same rule.
    Query w(&t.db(), &tr);
    w.setSql("update KT set DESCRICAO = :DESCRICAO where CODIGO = 1");
    w.setParam("DESCRICAO", QString::fromUtf8("大理"));
    try {
        w.execSql();
        FAIL() << "stored as question marks";
    } catch (const DatasetError& e) {
        EXPECT_EQ(e.fieldName(), "DESCRICAO");
    }
    w.setParam("DESCRICAO", QString("x").repeated(41));
    EXPECT_THROW(w.execSql(), DatasetError);
    tr.commit();
    EXPECT_EQ(t.scalar("select DESCRICAO from KT").toString(), "GRANITO");

    // A search for such a text simply finds nothing.
    EXPECT_EQ(t.scalar("select count(*) from KT where DESCRICAO = :D", {{"D", QString::fromUtf8("大理")}}).toInt(), 0);
}

// A search value longer than its column is matched whole, never cut to the
// column's length first.
TEST_F(Statements, ASearchValueLongerThanItsColumnIsMatchedWhole)
{
    linhaKt(1, "GRANITO").com("NOME", "0123456789").grava(t);
    linhaKt(2, "MARMORE").com("NOME", "01234").grava(t);
    struct Case {
        const char* where;
        QString value;
        int found;
    };
    const Case cases[] = {
        {"NOME like :N", "%0123456789%", 1},    // the pattern is longer than the column, the text is not
        {"NOME like :N", "%123456789%", 1},
        {"NOME like :N", "%01234567890%", 0},   // cut, it would find row 1
        {"NOME = :N", "0123456789X", 0},        // cut, it would find row 1
        {"NOME = :N", "01234", 1},
        {"NOME like :N or DESCRICAO like :D", "%0123456789%", 1},
    };
    Transaction tr(&t.db());
    Query q(&t.db(), &tr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        q.close();
        q.setSql(QStringLiteral("select CODIGO from KT where %1").arg(c.where));
        q.setParam("N", c.value);
        q.setParam("D", "nada");
        q.open();
        int n = 0;
        for (q.first(); !q.eof(); q.next()) ++n;
        EXPECT_EQ(n, c.found);
    }
    // The same query again with a short value, and with a longer one still.
    q.close();
    q.setSql("select count(*) from KT where NOME like :N");
    for (const auto& [valor, achadas] : {std::pair{QString("%34%"), 2}, std::pair{QString("%" + QString("9").repeated(30) + "%"), 0},
                                         std::pair{QString("0%"), 2}}) {
        q.close();
        q.setParam("N", valor);
        q.open();
        EXPECT_EQ(q.field(0).asInt(), achadas) << valor.toStdString();
    }
    tr.commit();
}

TEST_F(Statements, FieldsComeFromTheDescribeAndADeclarationStatesOnlyWhatDiffers)
{
    linhaKt(1, "GRANITO").com("NOME", "A").grava(t);
    Transaction tr(&t.db());
    Query q(&t.db(), &tr);
    q.setSql("select * from KT");
    q.declareField("NOME").setDisplayLabel("Nome");
    q.declareField("DESCRICAO").setSize(7);   // the window keeps fewer than the column
    q.open();
    EXPECT_EQ(q.fieldByName("NOME").type(), FieldType::Text);
    EXPECT_EQ(q.fieldByName("NOME").size(), 10);
    EXPECT_EQ(q.fieldByName("NOME").displayLabel(), "Nome");
    EXPECT_EQ(q.fieldByName("DESCRICAO").size(), 7);
    EXPECT_EQ(q.fieldByName("VALOR").type(), FieldType::Numeric);
    EXPECT_EQ(q.fieldByName("VALOR").scale(), 2);
    EXPECT_TRUE(q.fieldByName("CODIGO").required());   // NOT NULL, not declared
    q.edit();
    EXPECT_THROW(q.fieldByName("DESCRICAO").setString("GRANITOS"), DatasetError);
    q.cancel();
}

// An alteration or a deletion of a row another workstation deleted, or
// changed so that the statement's condition no longer holds, writes nothing
// and says so in Portuguese; the dataset leaves the edit and shows the row
// as the database holds it now (read again by its refresh statement, or the
// whole list read again when there is none), or no longer shows it. An
// insert, and a write whose row is still there, go on as before.
TEST_F(Statements, AWriteThatFindsNoRowIsToldAndTheRowIsReadAgain)
{
    enum Comandos { Gerados, Proprios, ProprioSemReleitura };
    struct Case {
        const char* name;
        Comandos comandos;       // the table's statements, or a window's own with a condition on NOME
        const char* other;       // what the other workstation does to row 2, committed
        bool deletes;            // the dataset deletes the row instead of altering its description
        QList<QVariantList> shown;   // CODIGO, NOME, DESCRICAO of each row the dataset holds afterwards
        qint64 current;          // the row the cursor is on afterwards
    };
    const QList<QVariantList> semADois{{1LL, "A", "UM"}, {3LL, "C", "TRES"}};
    const QList<QVariantList> comONovoNome{{1LL, "A", "UM"}, {2LL, "Z", "DOIS"}, {3LL, "C", "TRES"}};
    const char* exclui = "delete from KT where CODIGO = 2";
    const char* renomeia = "update KT set NOME = 'Z' where CODIGO = 2";
    const Case cases[] = {
        {"altera a excluida", Gerados, exclui, false, semADois, 3},
        {"exclui a excluida", Gerados, exclui, true, semADois, 3},
        {"altera a de chave mudada", Gerados, "update KT set CODIGO = 20 where CODIGO = 2", false, semADois, 3},
        {"altera a excluida, comandos proprios", Proprios, exclui, false, semADois, 3},
        {"altera a de nome mudado", Proprios, renomeia, false, comONovoNome, 2},
        {"exclui a de nome mudado", Proprios, renomeia, true, comONovoNome, 2},
        {"exclui a de nome mudado, comandos gerados", Gerados, renomeia, true, comONovoNome, 2},
        {"altera a excluida, sem releitura", ProprioSemReleitura, exclui, false, semADois, 3},
        {"exclui a de nome mudado, sem releitura", ProprioSemReleitura, renomeia, true, comONovoNome, 2},
    };
    UpdateSql proprios;
    proprios.refreshSql = "select CODIGO, NOME, DESCRICAO from KT where CODIGO = :CODIGO";
    proprios.insertSql = "insert into KT (CODIGO, NOME, DESCRICAO) values (:CODIGO, :NOME, :DESCRICAO)";
    proprios.modifySql = "update KT set DESCRICAO = :DESCRICAO where CODIGO = :OLD_CODIGO and NOME is not distinct from :OLD_NOME";
    proprios.deleteSql = "delete from KT where CODIGO = :OLD_CODIGO and NOME is not distinct from :OLD_NOME";
    UpdateSql semReleitura = proprios;
    semReleitura.refreshSql.clear();
    auto other = t.connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.exec("delete from KT");
        linhaKt(1, "UM").com("NOME", "A").grava(t);
        linhaKt(2, "DOIS").com("NOME", "B").grava(t);
        linhaKt(3, "TRES").com("NOME", "C").grava(t);
        Transaction tr(&t.db());
        tr.setParams(kNowait);
        Query q(&t.db(), &tr);
        q.setSql("select CODIGO, NOME, DESCRICAO from KT order by CODIGO");
        if (c.comandos == Gerados) q.setTableStatements(kt());
        else q.setUpdateSql(c.comandos == Proprios ? proprios : semReleitura);
        q.open();
        ASSERT_TRUE(q.locate("CODIGO", 2));

        kit::test::numaTransacao(*other, c.other, {}, [](Query& w) { w.execSql(); });
        try {
            if (c.deletes) {
                q.del();
            } else {
                q.edit();
                q.fieldByName("DESCRICAO").setString("NOVA");
                q.post();
            }
            FAIL() << "the write found no row and said nothing";
        } catch (const Error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QString::fromUtf8("O registro foi excluído ou alterado em outra estação. Os dados foram relidos."));
            EXPECT_TRUE(e.isUpdateConflict());
            EXPECT_TRUE(e.isRecordDeleted());
        }
        EXPECT_EQ(q.state(), DatasetState::Browse);
        EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), c.current);
        QList<QVariantList> shown;
        for (q.first(); !q.eof(); q.next())
            shown << QVariantList{q.fieldByName("CODIGO").value(), q.fieldByName("NOME").value(), q.fieldByName("DESCRICAO").value()};
        EXPECT_EQ(shown, c.shown);

        // The dataset goes on: an insert, and an alteration of a row still there.
        q.append();
        q.fieldByName("CODIGO").setInteger(4);
        q.fieldByName("DESCRICAO").setString("QUATRO");
        q.post();
        ASSERT_TRUE(q.locate("CODIGO", 1));
        q.edit();
        q.fieldByName("DESCRICAO").setString("UM E MEIO");
        q.post();
        tr.commit();
        EXPECT_EQ(t.scalar("select count(*) from KT where DESCRICAO = 'NOVA'").toInt(), 0);
        EXPECT_EQ(t.rows("select DESCRICAO from KT where CODIGO in (1, 4) order by CODIGO"),
                  (QList<QVariantList>{{"UM E MEIO"}, {"QUATRO"}}));
    }
}

// A deletion through the table's statements goes by the key and by what the
// row held when it was read: a row another workstation changed since stays,
// and the dataset shows it as it is now. A row still as read goes, whatever
// awkward value it holds: padded text, accents, money in a scaled column,
// a float, a date-time finer than it is read, a memo, a picture.
TEST_F(Statements, ADeletionGoesOnlyWhileTheRowHoldsWhatWasReadAndAlwaysWhenItDoes)
{
    t.db().executeImmediate(
        "CREATE TABLE KA (CODIGO INTEGER NOT NULL PRIMARY KEY, FIXO CHAR(6), TEXTO VARCHAR(20), PRECO NUMERIC(9,2), "
        "SALDO NUMERIC(15,3), TAXA DOUBLE PRECISION, FRACAO FLOAT, DIA DATE, QUANDO TIMESTAMP, OBS BLOB SUB_TYPE 1, "
        "FOTO BLOB SUB_TYPE 0)");
    TableStatements ka;
    ka.table = "KA";
    ka.columns = QStringList{"FIXO", "TEXTO", "PRECO", "SALDO", "TAXA", "FRACAO", "DIA", "QUANDO", "OBS", "FOTO"};
    const QByteArray foto("\x00\xff\x10 JPEG \x00", 11);
    struct Case {
        const char* name;
        const char* other;   // committed elsewhere after the read; null: nothing
        bool refused;
    };
    const Case cases[] = {
        {"como lida", nullptr, false},
        {"mesmos valores regravados", "update KA set FIXO = 'AB', TEXTO = 'AÇÃO Ü', PRECO = 0.29, SALDO = 1234567.891 "
                                      "where CODIGO = 1", false},
        {"texto fixo", "update KA set FIXO = 'ABC' where CODIGO = 1", true},
        {"texto de valor a vazio", "update KA set TEXTO = '' where CODIGO = 1", true},
        {"dinheiro", "update KA set PRECO = 0.3 where CODIGO = 1", true},
        {"saldo", "update KA set SALDO = 1234567.892 where CODIGO = 1", true},
        {"taxa", "update KA set TAXA = 0.2 where CODIGO = 1", true},
        {"fracao", "update KA set FRACAO = 0.2 where CODIGO = 1", true},
        {"dia", "update KA set DIA = '2024-03-01' where CODIGO = 1", true},
        {"hora, fora do milissegundo lido", "update KA set QUANDO = '2026-12-01 10:00:00.1254' where CODIGO = 1", true},
        {"memo", "update KA set OBS = 'linha 1' where CODIGO = 1", true},
        {"memo, no fim", "update KA set OBS = OBS || 'y' where CODIGO = 1", true},
        {"figura", "update KA set FOTO = 'outra' where CODIGO = 1", true},
        {"de valor a nulo", "update KA set TAXA = null where CODIGO = 1", true},
    };
    auto other = t.connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.exec("delete from KA");
        Linha("KA")
            .com("CODIGO", 1)
            .com("FIXO", "AB")
            .com("TEXTO", QString::fromUtf8("AÇÃO Ü"))
            .com("PRECO", 0.29)
            .com("SALDO", 1234567.891)
            .com("TAXA", 0.1)
            .com("FRACAO", 0.1)
            .com("DIA", QDate(2024, 2, 29))
            .com("OBS", QStringLiteral("linha 1\r\nlinha 2 ") + QString(40000, QLatin1Char('x')))
            .com("FOTO", foto)
            .grava(t);
        t.exec("update KA set QUANDO = '2026-12-01 10:00:00.1234'");
        Linha("KA").com("CODIGO", 2).grava(t);
        Transaction tr(&t.db());
        tr.setParams(kNowait);
        Query q(&t.db(), &tr);
        q.setSql("select * from KA order by CODIGO");
        q.setTableStatements(ka);
        q.open();
        if (c.other) kit::test::numaTransacao(*other, c.other, {}, [](Query& w) { w.execSql(); });
        if (c.refused) {
            EXPECT_THROW(q.del(), RowChangedElsewhere);
            // The row stays, shown as it is now.
            EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 1);
            EXPECT_EQ(q.recordCount(), 2);
        } else {
            EXPECT_NO_THROW(q.del());
            EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 2);
        }
        // The row with nothing in it goes as read too.
        if (q.fieldByName("CODIGO").asInteger() == 1) q.next();
        EXPECT_NO_THROW(q.del());
        tr.commit();
        EXPECT_EQ(t.rows("select CODIGO from KA"), c.refused ? QList<QVariantList>{{1LL}} : QList<QVariantList>{});
    }
}
