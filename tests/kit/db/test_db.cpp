/*
 * Runs the query layer against a real scratch database: typed fields and parameters, editing
 * through update statements, transactions, cursor movement, master and detail, and reuse of
 * prepared statements. Each database test starts with an empty KT table and a fresh generator,
 * writes its rows through the test database helper, and then works with a Query bound to a
 * Transaction. Edits move from fields to post, and reach other readers only once the transaction
 * commits, so the tests commit before they check the stored rows through the helper. Locals are
 * declared transaction first and query second, so that the query is destroyed before the
 * transaction it runs in. Two tests near the end need no database, because they look only at how
 * SQL text is split and how parameter names are found.
 */
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>

using namespace kit::db;
using kit::test::Linha;
using kit::test::TestDb;

namespace {

// A row of the scratch table with its key and its required description.
Linha linhaKt(int codigo, const QString& descricao) { return Linha("KT").com("CODIGO", codigo).com("DESCRICAO", descricao); }

// GoogleTest builds a new fixture for each test, so keys and generator values start over and a
// test may count on exact numbers such as a first generated key of 1.
struct Db : ::testing::Test {
    TestDb t;
    void SetUp() override
    {
        // The column sizes are part of the tests: NOME holds 10 characters for the length checks,
        // DESCRICAO is the required field, and VALOR keeps two decimals for the rounding check.
        // Changing one means changing the expected messages and values below.
        t.db().executeImmediate(
            "CREATE TABLE KT (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(10), DESCRICAO VARCHAR(40) NOT NULL, "
            "VALOR NUMERIC(9,2), PESO DOUBLE PRECISION, DATA TIMESTAMP, OBS BLOB SUB_TYPE 1, FOTO BLOB SUB_TYPE 0, FLAG CHAR(1))");
        // A new generator stands at zero and is stepped before it answers, so the first key drawn
        // is 1.
        t.db().executeImmediate("CREATE GENERATOR GEN_KT_ID");
    }
    // The OLD_ parameters carry the key as it was read, while the plain names carry the edited
    // values. This lets an update find its row even when CODIGO itself was changed, and the
    // refresh then looks for the row under its new key.
    UpdateSql ktUpdates()
    {
        UpdateSql u;
        u.insertSql = "insert into KT (CODIGO, NOME, DESCRICAO, VALOR, PESO, DATA, OBS, FOTO, FLAG) "
                      "values (:CODIGO, :NOME, :DESCRICAO, :VALOR, :PESO, :DATA, :OBS, :FOTO, :FLAG)";
        u.modifySql = "update KT set CODIGO = :CODIGO, NOME = :NOME, DESCRICAO = :DESCRICAO, VALOR = :VALOR, PESO = :PESO, "
                      "DATA = :DATA, OBS = :OBS, FOTO = :FOTO, FLAG = :FLAG where CODIGO = :OLD_CODIGO";
        u.deleteSql = "delete from KT where CODIGO = :OLD_CODIGO";
        u.refreshSql = "select * from KT where CODIGO = :CODIGO";
        return u;
    }
};

}  // namespace

TEST_F(Db, EveryColumnTypeRoundTripsThroughBoundParametersInDialect1)
{
    const QString accents = QString::fromUtf8("São João d'Água");
    QByteArray jpeg("\xff\xd8\x00\x01binary\x00tail", 16);
    // Five characters repeated 5000 times make a memo of 25,000 characters, far longer than any
    // VARCHAR in the table, so the blob has to come back whole.
    QString longMemo = QString::fromUtf8("ação ").repeated(5000);
    t.exec("insert into KT (CODIGO, NOME, DESCRICAO, VALOR, PESO, DATA, OBS, FOTO, FLAG) "
           "values (:C, :N, :D, :V, :P, :DT, :O, :F, :FL)",
           {{"C", 1}, {"N", QString::fromUtf8("Zé")}, {"D", accents}, {"V", 1234.565}, {"P", 2.5},
            {"DT", QDateTime(QDate(2026, 12, 12), QTime(14, 5, 9))}, {"O", longMemo}, {"F", jpeg}, {"FL", QVariant()}});

    Transaction tr(&t.db());
    Query q(&t.db(), &tr);
    // Searching by the accented text checks the encoding twice: the stored text and the bound
    // parameter must agree for the row to be found at all.
    q.setSql("select * from KT where DESCRICAO = :D");
    q.setParam("D", accents);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 1);
    EXPECT_EQ(q.fieldByName("NOME").asString(), QString::fromUtf8("Zé"));
    EXPECT_EQ(q.fieldByName("DESCRICAO").asString(), accents);
    EXPECT_EQ(q.fieldByName("VALOR").type(), FieldType::Numeric);
    EXPECT_DOUBLE_EQ(q.fieldByName("VALOR").asDouble(), 1234.57);   // rounded to the column's cents
    EXPECT_EQ(q.fieldByName("VALOR").asString(), "1234.57");
    EXPECT_DOUBLE_EQ(q.fieldByName("PESO").asDouble(), 2.5);
    EXPECT_EQ(q.fieldByName("DATA").type(), FieldType::DateTime);   // dialect 1: a date carries its time
    EXPECT_EQ(q.fieldByName("DATA").asDateTime().date(), QDate(2026, 12, 12));
    EXPECT_EQ(q.fieldByName("DATA").asDateTime().time(), QTime(14, 5, 9));
    EXPECT_EQ(q.fieldByName("OBS").asString(), longMemo);
    EXPECT_EQ(q.fieldByName("FOTO").asBytes(), jpeg);
    // A null reads as an empty text and as zero, so only isNull tells it from a stored blank or a
    // stored 0.
    EXPECT_TRUE(q.fieldByName("FLAG").isNull());
    EXPECT_EQ(q.fieldByName("FLAG").asString(), "");
    EXPECT_EQ(q.fieldByName("FLAG").asInteger(), 0);
    // The size is the declared length of the column, 10, and not the length of the value in it,
    // which is 2.
    EXPECT_EQ(q.fieldByName("NOME").size(), 10);
}

TEST_F(Db, QuotesAndWildcardsInBoundTextAreData)
{
    // The quote, the semicolon and the comment dashes would each break or end a statement if the
    // text were pasted into the SQL. Bound as a parameter, they come back exactly as given.
    t.exec("insert into KT (CODIGO, DESCRICAO) values (1, :D)", {{"D", "O'Brien; drop table KT --"}});
    t.exec("insert into KT (CODIGO, DESCRICAO) values (2, 'MARMORE')");
    EXPECT_EQ(t.scalar("select DESCRICAO from KT where CODIGO = 1").toString(), "O'Brien; drop table KT --");
    // A LIKE pattern longer than the column is still a valid search.
    EXPECT_EQ(t.scalar("select count(*) from KT where UPPER(DESCRICAO) LIKE :N",
                       {{"N", "%" + QString("M").repeated(1) + "%"}}).toInt(), 1);
    // The pattern has 62 characters against a column of 40. The search must run and count zero;
    // the length limit that applies to a field being written does not apply to a search parameter.
    EXPECT_EQ(t.scalar("select count(*) from KT where UPPER(DESCRICAO) LIKE :N", {{"N", "%" + QString("X").repeated(60) + "%"}}).toInt(), 0);
    EXPECT_EQ(t.scalar("select count(*) from KT where DESCRICAO LIKE :N", {{"N", "%"}}).toInt(), 2);
}

TEST_F(Db, AReopenedStatementTakesALongerTextThanItsLastRun)
{
    // A search dialog reopens one statement on every keystroke, each time
    // with a longer pattern.
    linhaKt(1, "GRANITO").grava(t);
    Transaction tr(&t.db());
    Query q(&t.db(), &tr);
    q.setSql("select CODIGO from KT where DESCRICAO LIKE :N");
    // The patterns grow from 3 characters to 10 and then drop back to 3. The last one, %A%, finds
    // GRANITO only if nothing is left over from the longer text before it. GRANITOS is the one
    // entry that matches no row.
    for (const char* typed : {"G", "GR", "GRANITO", "GRANITOS", "A"}) {
        // On the first pass the query was never opened, so close must also accept a query that is
        // already closed.
        q.close();
        // Only %1 is replaced; the percent signs around it stay as wildcards, so G becomes %G%.
        q.setParam("N", QString("%%1%").arg(typed));
        q.open();
        EXPECT_EQ(q.isEmpty(), QString(typed) == "GRANITOS") << typed;
    }
}

TEST_F(Db, TextLongerThanItsFieldIsRefusedNamingTheFieldNeverCut)
{
    Transaction tr(&t.db());
    Query q(&t.db(), &tr);
    q.setSql("select * from KT");
    q.setUpdateSql(ktUpdates());
    q.open();
    q.append();
    q.fieldByName("CODIGO").setInteger(7);
    q.fieldByName("NOME").setDisplayLabel("Nome");
    // This name has 9 characters but 11 bytes in UTF-8. It must be accepted by a column of 10, so
    // the limit counts characters and not bytes.
    q.fieldByName("NOME").setString(QString::fromUtf8("Conceição"));
    try {
        q.fieldByName("NOME").setString(QString::fromUtf8("Conceição Aparecida"));
        FAIL() << "a text longer than its column was taken";
    } catch (const DatasetError& e) {
        // The exception names the column, which code can use to find the field, while the message
        // shown to the user carries the display label.
        EXPECT_EQ(e.fieldName(), "NOME");
        EXPECT_EQ(QString::fromStdString(e.what()), QString::fromUtf8("O campo \"Nome\" aceita no máximo 10 caracteres; o texto tem 19."));
    }
    // The value before the refusal stays; the row can still be saved.
    EXPECT_EQ(q.fieldByName("NOME").asString(), QString::fromUtf8("Conceição"));
    // DESCRICAO is NOT NULL, so without a value here the post would be refused for a reason this
    // test is not about.
    q.fieldByName("DESCRICAO").setString("x");
    q.post();
    tr.commit();
    EXPECT_EQ(t.scalar("select NOME from KT").toString(), QString::fromUtf8("Conceição"));
}

TEST_F(Db, TextThatIsNoNumberOrDateIsRefusedInPortugueseNamingTheField)
{
    linhaKt(1, "GRANITO").com("NOME", "abc").grava(t);
    Transaction tr(&t.db());
    Query q(&t.db(), &tr);
    q.setSql("select * from KT");
    q.setUpdateSql(ktUpdates());
    q.open();
    q.fieldByName("VALOR").setDisplayLabel("Valor (R$)");
    // The row must be in editing first; otherwise the writes below would be refused for the state
    // of the query and not for their text.
    q.edit();
    struct Caso {
        const char* campo;
        std::function<void(Field&)> faz;
        const char* mensagem;
    };
    // Builds a setter that hands the text to the general setValue, so the type of the column
    // decides how it is converted. The captured pointers are to string literals, which live as
    // long as the program.
    const auto poe = [](const char* texto) { return [texto](Field& f) { f.setValue(QString::fromUtf8(texto)); }; };
    // The message follows the type of the column and the shape of the text: a bad day alone is an
    // invalid date, while a good day with hour 25 is an invalid date and time. VALOR shows its
    // label because one was set above; the others show the column name.
    const Caso casos[] = {
        {"CODIGO", poe("abc"), "O campo \"CODIGO\" não tem um número inteiro válido: abc"},
        {"VALOR", poe("abc"), "O campo \"Valor (R$)\" não tem um número válido: abc"},
        {"PESO", poe("1,2,3"), "O campo \"PESO\" não tem um número válido: 1,2,3"},
        {"DATA", poe("31/02/2026"), "O campo \"DATA\" não tem uma data válida: 31/02/2026"},
        {"DATA", poe("01/02/2026 25:00:00"), "O campo \"DATA\" não tem uma data e hora válidas: 01/02/2026 25:00:00"},
        // A text column read as a number.
        {"NOME", [](Field& f) { f.asInteger(); }, "O campo \"NOME\" não tem um número inteiro válido: abc"},
        {"NOME", [](Field& f) { f.asDouble(); }, "O campo \"NOME\" não tem um número válido: abc"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        try {
            c.faz(q.fieldByName(c.campo));
            // This records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "taken";
        } catch (const DatasetError& e) {
            EXPECT_EQ(QString::fromStdString(e.what()), QString::fromUtf8(c.mensagem));
            // The exception gives the column name even for VALOR, whose message shows the label.
            EXPECT_EQ(e.fieldName(), c.campo);
        }
    }
    q.cancel();

    // A parameter given as text names the parameter.
    const std::pair<const char*, const char*> parametros[] = {
        {"select CODIGO from KT where VALOR = :VALOR", "O campo \"VALOR\" não tem um número válido: abc"},
        {"select CODIGO from KT where PESO = :PESO", "O campo \"PESO\" não tem um número válido: abc"},
        {"select CODIGO from KT where DATA = :DATA", "O campo \"DATA\" não tem uma data válida: abc"},
    };
    for (const auto& [sql, mensagem] : parametros) {
        SCOPED_TRACE(sql);
        Query p(&t.db(), &tr);
        p.setSql(sql);
        // Each statement ends in its parameter, so what follows the colon is the parameter name:
        // the first one gives VALOR.
        const QString nome = QString::fromLatin1(sql).section(':', 1);
        // Setting the text sits outside the try on purpose: it must be accepted here, and the
        // refusal must come from open.
        p.setParam(nome, QStringLiteral("abc"));
        try {
            p.open();
            ADD_FAILURE() << "taken";
        } catch (const DatasetError& e) {
            EXPECT_EQ(QString::fromStdString(e.what()), QString::fromUtf8(mensagem));
        }
    }
}

TEST_F(Db, EditInsertDeleteGoThroughTheUpdateStatementsWithGeneratorKeys)
{
    Transaction tr(&t.db());
    tr.setParams({"read_committed", "rec_version", "nowait"});
    Query q(&t.db(), &tr);
    q.setSql("select * from KT order by CODIGO");
    q.setUpdateSql(ktUpdates());
    q.setGeneratorField("CODIGO", "GEN_KT_ID");
    std::vector<std::string> events;
    q.beforePost = [&](Query&) { events.push_back("beforePost"); };
    q.afterPost = [&](Query&) { events.push_back("afterPost"); };
    // The handler writes to a field, so the new row must already be in editing when this event
    // fires.
    q.onNewRecord = [&](Query& d) { events.push_back("newRecord"); d.fieldByName("FLAG").setString("N"); };
    q.afterCancel = [&](Query&) { events.push_back("afterCancel"); };
    q.afterDelete = [&](Query&) { events.push_back("afterDelete"); };
    std::vector<DatasetState> states;
    q.onStateChange = [&](Query& d) { states.push_back(d.state()); };
    q.open();
    EXPECT_TRUE(q.isEmpty());

    // No key is set here; the generator supplies 1, 2 and 3 in turn.
    for (const char* d : {"GRANITO", "MARMORE", "QUARTZO"}) {
        q.append();
        q.fieldByName("DESCRICAO").setString(d);
        q.post();
    }
    EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 3);
    EXPECT_EQ(q.fieldByName("FLAG").asString(), "N");

    // A cancelled insert leaves no row behind. It shows in the event list as a newRecord followed
    // by afterCancel, with no post between them.
    q.insert();
    q.fieldByName("DESCRICAO").setString("DESCARTAR");
    q.cancel();
    EXPECT_EQ(q.recordCount(), 3);

    ASSERT_TRUE(q.locate("DESCRICAO", "MARMORE"));
    q.edit();
    q.fieldByName("VALOR").setDouble(10.10);
    q.post();
    ASSERT_TRUE(q.locate("CODIGO", 1));
    q.del();
    // Makes the work permanent while the query stays open on its rows, which the next two checks
    // rely on.
    tr.commitRetaining();
    EXPECT_TRUE(q.active());
    EXPECT_EQ(q.recordCount(), 2);

    EXPECT_EQ(t.rows("select CODIGO, DESCRICAO, VALOR from KT order by CODIGO"),
              (QList<QVariantList>{{2LL, "MARMORE", 10.1}, {3LL, "QUARTZO", QVariant()}}));
    // Three appended rows give three events each, the cancelled row gives two, the edit gives a
    // beforePost and an afterPost without newRecord, and the deletion gives one.
    EXPECT_EQ(events, (std::vector<std::string>{"newRecord", "beforePost", "afterPost", "newRecord", "beforePost", "afterPost", "newRecord",
                                                "beforePost", "afterPost", "newRecord", "afterCancel", "beforePost", "afterPost",
                                                "afterDelete"}));
    // Opening reports Browse first, and the first append then reports Insert.
    EXPECT_EQ(states.front(), DatasetState::Browse);
    EXPECT_EQ(states[1], DatasetState::Insert);
}

TEST_F(Db, RequiredFieldIsReportedAndTheRowStaysInEditing)
{
    Transaction tr(&t.db());
    Query q(&t.db(), &tr);
    q.setSql("select * from KT");
    q.setUpdateSql(ktUpdates());
    q.setGeneratorField("CODIGO", "GEN_KT_ID");
    q.open();
    q.append();
    q.fieldByName("NOME").setString("A");
    try {
        q.post();
        FAIL() << "post without DESCRICAO";
    } catch (const DatasetError& e) {
        EXPECT_STREQ(e.what(), "O campo \"DESCRICAO\" precisa ser preenchido.");
        EXPECT_EQ(e.fieldName(), "DESCRICAO");
    }
    // A refused post keeps the row and the values typed so far, so the user can fill in the
    // missing field and post again.
    EXPECT_EQ(q.state(), DatasetState::Insert);
    EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 1);   // the generator filled the key before the check
    q.fieldByName("DESCRICAO").setString("OK");
    q.post();
    EXPECT_EQ(q.state(), DatasetState::Browse);
}

TEST_F(Db, WritingOutsideEditingIsRefused)
{
    linhaKt(1, "A").grava(t);
    Transaction tr(&t.db());
    Query q(&t.db(), &tr);
    q.setSql("select * from KT");
    q.open();
    EXPECT_THROW(q.fieldByName("NOME").setString("x"), DatasetError);
    // Starting an edit works even without update statements; the lack of them is only reported at
    // the post.
    q.edit();
    q.fieldByName("NOME").setString("x");
    EXPECT_THROW(q.post(), DatasetError);   // no update statements: read-only
}

TEST_F(Db, CommitRetainingKeepsTheCursorAndRollbackRetainingUndoesToTheLastCommit)
{
    for (int i = 1; i <= 5; ++i) linhaKt(i, "X").grava(t);
    Transaction tr(&t.db());
    Query q(&t.db(), &tr);
    q.setSql("select * from KT order by CODIGO");
    q.setUpdateSql(ktUpdates());
    q.open();
    // Two steps from the first row lead to CODIGO 3, the row whose change will be kept.
    q.next();
    q.next();
    q.edit();
    q.fieldByName("NOME").setString("GRAVADO");
    q.post();
    tr.commitRetaining();
    EXPECT_TRUE(q.active());
    EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 3);
    // The cursor must still move after the retaining commit; a query reopened by the commit would
    // stand on row 1 again and this step would give 2.
    q.next();
    EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 4);
    q.edit();
    q.fieldByName("NOME").setString("DESFEITO");
    q.post();
    // Undoes only what came after the retaining commit: the change to row 4 is lost and the one to
    // row 3 stays.
    tr.rollbackRetaining();
    EXPECT_TRUE(q.active());
    tr.commit();   // a plain commit closes the transaction's queries
    EXPECT_FALSE(q.active());
    EXPECT_EQ(t.rows("select CODIGO from KT where NOME is not null"), (QList<QVariantList>{{3LL}}));
}

// Neither block commits by itself. At the closing brace the query is destroyed first and then the
// transaction, which ends with the action it was given: row 1 is kept and row 2 is dropped.
TEST_F(Db, TransactionEndsWithItsDefaultActionWhenReleased)
{
    {
        Transaction tr(&t.db());
        tr.setDefaultAction(EndAction::CommitRetaining);
        Query q(&t.db(), &tr);
        q.setSql("insert into KT (CODIGO, DESCRICAO) values (1, 'kept')");
        q.execSql();
    }
    {
        Transaction tr(&t.db());
        tr.setDefaultAction(EndAction::Rollback);
        Query q(&t.db(), &tr);
        q.setSql("insert into KT (CODIGO, DESCRICAO) values (2, 'dropped')");
        q.execSql();
    }
    EXPECT_EQ(t.rows("select CODIGO from KT"), (QList<QVariantList>{{1LL}}));
}

TEST_F(Db, NowaitWriteOnARowHeldByAnotherWorkstationFailsAtOnceAsAConflict)
{
    linhaKt(1, "A").grava(t);
    auto other = t.connect();
    // With nowait the second write fails at once. If it waited, the test would hang, because the
    // commit that frees the row comes later in this same thread.
    const QStringList nowait{"read_committed", "rec_version", "nowait"};
    Transaction t1(&t.db()), t2(other.get());
    t1.setParams(nowait);
    t2.setParams(nowait);
    Query q1(&t.db(), &t1), q2(other.get(), &t2);
    q1.setSql("update KT set NOME = 'PRIMEIRO' where CODIGO = 1");
    q1.execSql();
    // The first update holds the row from here until t1 commits, so the second one meets a change
    // that is not yet committed.
    EXPECT_EQ(q1.rowsAffected(), 1);
    q2.setSql("update KT set NOME = 'SEGUNDO' where CODIGO = 1");
    try {
        q2.execSql();
        FAIL() << "the second workstation should not get the row";
    } catch (const Error& e) {
        EXPECT_TRUE(e.isUpdateConflict()) << e.what();
    }
    t2.rollback();
    t1.commit();
    EXPECT_EQ(t.scalar("select NOME from KT where CODIGO = 1").toString(), "PRIMEIRO");
}

TEST_F(Db, ServerErrorsCarryTheServersMessageAndAreNotConflicts)
{
    t.exec("insert into KT (CODIGO, DESCRICAO) values (1, 'A')");
    try {
        t.exec("insert into KT (CODIGO, DESCRICAO) values (1, 'B')");
        FAIL();
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("PRIMARY"), std::string::npos) << e.what();
        // A duplicate key must not pass for a conflict between workstations, since trying the same
        // insert again would fail in the same way.
        EXPECT_FALSE(e.isUpdateConflict());
    }
    EXPECT_THROW(t.exec("select * from NO_SUCH_TABLE"), Error);
}

TEST_F(Db, OpeningAStatementThatReturnsNoRowsRunsIt)
{
    // Row 1 holds a null name and row 2 an empty one. The deletion asks for IS NULL, so only row 1
    // goes, which also shows that an empty text is stored as a text and not as null.
    linhaKt(1, "A").com("NOME", QVariant()).grava(t);
    linhaKt(2, "B").com("NOME", "").grava(t);
    Transaction tr(&t.db());
    Query q(&t.db(), &tr);
    // The mixed case is deliberate: telling a statement that returns no rows must not depend on
    // how its keywords are written.
    q.setSql("Delete from KT Where Nome IS NULL");
    q.open();
    EXPECT_FALSE(q.active());
    tr.commit();
    EXPECT_EQ(t.rows("select CODIGO from KT"), (QList<QVariantList>{{2LL}}));
}

TEST_F(Db, ParameterValuesSurviveLinesAddedAfterThem)
{
    for (int i = 1; i <= 3; ++i) linhaKt(i, QString("ITEM %1").arg(i)).grava(t);
    Transaction tr(&t.db());
    Query q(&t.db(), &tr);
    q.clearSql();
    q.addSql("SELECT * FROM KT");
    q.addSql("WHERE UPPER(DESCRICAO) LIKE :N");
    // The value is given while the text still lacks its last line. If addSql dropped it, the LIKE
    // would compare with null and find nothing.
    q.paramByName("N").value = "%2%";
    q.addSql("Order By DESCRICAO");
    q.open();
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 2);
}

TEST_F(Db, CursorNavigationLocateAndFilter)
{
    // VALOR is the key times 1.5, so a value leads back to one known row. The 250 rows are more
    // than the query reads on opening, which the allFetched check below needs.
    for (int i = 1; i <= 250; ++i) linhaKt(i, QString("D%1").arg(i)).com("VALOR", i * 1.5).grava(t);
    Transaction tr(&t.db());
    Query q(&t.db(), &tr);
    q.setSql("select * from KT order by CODIGO");
    int scrolls = 0;
    q.afterScroll = [&](Query&) { ++scrolls; };
    // A grid rebuilds its rows when told the rows changed.
    struct Observador : DatasetObserver {
        int mudancas = 0;
        void datasetStateChanged(Query*) override { ++mudancas; }
    } grade;
    q.addObserver(&grade);
    q.open();
    EXPECT_FALSE(q.allFetched()) << "the first rows only are read on opening";
    EXPECT_TRUE(q.bof());
    // Stepping back from the first row does not move and raises no error.
    q.prior();
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 1);
    q.last();
    EXPECT_TRUE(q.allFetched());
    EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 250);
    // Stepping past the end sets eof but leaves the last row as the current one, so its fields can
    // still be read.
    q.next();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 250);
    // The third argument ignores case: d17 finds D17.
    EXPECT_TRUE(q.locate("DESCRICAO", "d17", true));
    EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 17);
    // The fourth argument accepts the beginning of a text. D20 also begins D200 to D209, but row
    // 20 comes first in key order.
    EXPECT_TRUE(q.locate("DESCRICAO", "D20", false, true));
    EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 20);
    EXPECT_FALSE(q.locate("CODIGO", 999));
    EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 20);   // a failed locate stays put
    // 30.0 is 20 times 1.5, so the search by value ends on the row where the query already stands.
    EXPECT_TRUE(q.locate("VALOR", 30.0));
    EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 20);
    EXPECT_GE(scrolls, 4);

    grade.mudancas = 0;
    // Of the 250 keys only 100 and 200 divide evenly by 100, so the count and the navigation see
    // two rows, and the query moves to the first of them.
    q.setFilter([](Query& d) { return d.fieldByName("CODIGO").asInteger() % 100 == 0; });
    EXPECT_EQ(grade.mudancas, 1) << "a filter set on an open query changes the rows shown";
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 100);
    q.next();
    EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 200);
    q.next();
    EXPECT_TRUE(q.eof());
    q.clearFilter();
    EXPECT_EQ(grade.mudancas, 2);
    EXPECT_EQ(q.recordCount(), 250);
    q.close();
    EXPECT_FALSE(q.allFetched()) << "a closed query has no rows";
    // The observer is declared after the query and so is destroyed before it; it has to be removed
    // here so that the query holds no pointer to an object that is gone.
    q.removeObserver(&grade);
}

// A one-way walk reads every row in order, keeps the current row and the
// one before it, and starts again from the first.
TEST_F(Db, AOneWayWalkReadsEveryRowAndStartsAgain)
{
    for (int i = 1; i <= 300; ++i) linhaKt(i, QString("D%1").arg(i)).grava(t);
    Transaction tr(&t.db());
    Query q(&t.db(), &tr);
    q.setSql("select CODIGO, DESCRICAO from KT order by CODIGO");
    q.setUnidirectional(true);
    q.open();
    // The second pass starts from a query already walked to its end and stepped back beyond what
    // it keeps, and must still give all 300 rows from the first.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        std::vector<qint64> lidos;
        for (q.first(); !q.eof(); q.next()) lidos.push_back(q.fieldByName("CODIGO").asInteger());
        ASSERT_EQ(lidos.size(), 300u);
        EXPECT_EQ(lidos.front(), 1);
        EXPECT_EQ(lidos.back(), 300);
        EXPECT_TRUE(std::is_sorted(lidos.begin(), lidos.end()));
        // One step back reads the row before; further back, no row.
        q.prior();
        EXPECT_EQ(q.fieldByName("DESCRICAO").asString(), "D299");
        q.prior();
        EXPECT_TRUE(q.fieldByName("CODIGO").isNull());
        // Asking for a row that is no longer kept gives an empty value and not an error.
        EXPECT_EQ(q.valueAt(10, 0), QVariant());
    }
}

TEST_F(Db, DetailFollowsItsMaster)
{
    t.db().executeImmediate("CREATE TABLE KT1 (CODIGO INTEGER NOT NULL, N_VENDAS INTEGER, ITEM VARCHAR(10))");
    linhaKt(1, "A").grava(t);
    linhaKt(2, "B").grava(t);
    for (const auto& [codigo, nVendas, item] : {std::tuple{1, 1, "a1"}, std::tuple{2, 1, "a2"}, std::tuple{3, 2, "b1"}})
        Linha("KT1").com("CODIGO", codigo).com("N_VENDAS", nVendas).com("ITEM", item).grava(t);
    Transaction tr(&t.db());
    Query master(&t.db(), &tr), detail(&t.db(), &tr);
    master.setSql("select * from KT order by CODIGO");
    // The parameter has the name of a column of the master, and its value is taken from the
    // master's current row: two items for key 1, one for key 2.
    detail.setSql("select * from KT1 where N_VENDAS = :CODIGO order by CODIGO");
    detail.setMasterSource(&master);
    // The detail is never opened here directly; it opens, follows each move and closes together
    // with its master.
    master.open();
    EXPECT_EQ(detail.recordCount(), 2);
    master.next();
    EXPECT_EQ(detail.recordCount(), 1);
    EXPECT_EQ(detail.fieldByName("ITEM").asString(), "b1");
    master.close();
    EXPECT_FALSE(detail.active());
}

TEST_F(Db, TableComposesItsOwnUpdateStatements)
{
    linhaKt(1, "A").grava(t);
    Transaction tr(&t.db());
    Table tb(&t.db(), &tr);
    tb.setTableName("KT");
    tb.setOrderBy("CODIGO");
    tb.openTable();
    // No update statements were set, yet the edit can be posted, because the table builds them
    // from its own name.
    tb.edit();
    tb.fieldByName("NOME").setString("EMPRESA");
    tb.post();
    tr.commit();
    EXPECT_EQ(t.scalar("select NOME from KT where CODIGO = 1").toString(), "EMPRESA");
}

TEST_F(Db, GeneratorValuesComeFromTheServer)
{
    EXPECT_EQ(t.db().generatorValue("GEN_KT_ID"), 1);
    EXPECT_EQ(t.db().generatorValue("GEN_KT_ID"), 2);
    // A generator belongs to the database and not to a connection, so the second connection goes
    // on with 3 and no two workstations draw the same key.
    auto other = t.connect();
    EXPECT_EQ(other->generatorValue("GEN_KT_ID"), 3);
}

TEST(SqlScript, SplitsOnTerminatorsOutsideQuotesAndComments)
{
    // SET TERM lets the procedure body keep its own semicolons, and the SET TERM lines themselves
    // are not returned. Semicolons in comments and literals do not split, comments are dropped, a
    // doubled quote stays as written, and the last statement counts although nothing ends it.
    const QStringList s = splitSqlScript(
        "-- comment; here\nCREATE TABLE A (X VARCHAR(5));\n/* block; */INSERT INTO A VALUES ('a;b');\n"
        "INSERT INTO A VALUES ('it''s');\nSET TERM ^ ;\nCREATE PROCEDURE P AS BEGIN EXIT; END^\nSET TERM ; ^\nSELECT 1 FROM RDB$DATABASE");
    EXPECT_EQ(s, (QStringList{"CREATE TABLE A (X VARCHAR(5))", "INSERT INTO A VALUES ('a;b')", "INSERT INTO A VALUES ('it''s')",
                              "CREATE PROCEDURE P AS BEGIN EXIT; END", "SELECT 1 FROM RDB$DATABASE"}));
}

TEST(SqlParams, NamesOutsideQuotesAndCommentsOnly)
{
    Query q;
    // The colons in the literals, in the quoted name and in both kinds of comment are skipped. The
    // names are put in capitals and listed once in order of appearance, so :e and :E are one
    // parameter. No connection is needed to find them.
    q.setSql("select ':A', \"x:B\", 'it''s :C' from T -- :D\nwhere E = :e and F = :F_1 /* :G */ and H = :E");
    EXPECT_EQ(q.paramNames(), (QStringList{"E", "F_1"}));
}

TEST_F(Db, UpdateReturningGivesTheNewValueAsOneRow)
{
    linhaKt(1, "A").com("VALOR", 10).grava(t);
    Transaction tr(&t.db());
    Query q(&t.db(), &tr);
    q.setSql("update KT set CODIGO = CODIGO + 1 where DESCRICAO = :D returning CODIGO");
    q.setParam("D", "A");
    q.open();
    ASSERT_TRUE(q.active());
    EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 2);
    q.close();
    // Opening again runs the update again, so the key goes from 2 to 3. A reopen of such a
    // statement is a new write and not a second reading.
    q.open();
    EXPECT_EQ(q.fieldByName("CODIGO").asInteger(), 3);
    tr.commit();
    EXPECT_EQ(t.scalar("select CODIGO from KT").toInt(), 3);
}

TEST_F(Db, AStatementRunAgainByAnotherQueryGivesItsOwnRowsAndTablesCanStillBeAltered)
{
    for (int i = 1; i <= 3; ++i) linhaKt(i, QString("ITEM %1").arg(i)).com("NOME", QString("N%1").arg(i)).grava(t);
    // Every call makes its own transaction and query with the same text, so a statement reused
    // between calls can only come from the connection they share.
    const auto codigos = [&](const QVariant& desde, const QString& nome) {
        Transaction tr(&t.db());
        Query q(&t.db(), &tr);
        q.setSql("select CODIGO from KT where CODIGO >= :C and NOME <> :N order by CODIGO");
        q.setParam("C", desde);
        q.setParam("N", nome);
        q.open();
        std::vector<qint64> r;
        for (; !q.eof(); q.next()) r.push_back(q.field(0).asInteger());
        return r;
    };
    // Each query its own values, though the statement is the one prepared
    // before; one left with rows unread starts again from its first.
    EXPECT_EQ(codigos(1, "N2"), (std::vector<qint64>{1, 3}));
    {
        Transaction tr(&t.db());
        Query q(&t.db(), &tr);
        q.setSql("select CODIGO from KT where CODIGO >= :C and NOME <> :N order by CODIGO");
        q.setParam("C", 1);
        q.setParam("N", "");
        q.open();
        // Only the first row is looked at before the query is let go, which leaves its statement
        // with rows unread for the next call to take up.
        EXPECT_EQ(q.field(0).asInteger(), 1);
    }
    EXPECT_EQ(codigos(2, ""), (std::vector<qint64>{2, 3}));
    // A text longer than the column, then a short one again.
    EXPECT_EQ(codigos(1, QString(30, QLatin1Char('X'))), (std::vector<qint64>{1, 2, 3}));
    EXPECT_EQ(codigos(3, "N1"), (std::vector<qint64>{3}));

    // A table read by statements kept prepared is altered and dropped all
    // the same, and read afterwards as it is now.
    const auto colunas = [&](const QString& tabela) {
        // The reading transaction ends when the function returns, so it does not hold the table
        // while the statements below alter it.
        Transaction leitura(&t.db());
        Query q(&t.db(), &leitura);
        q.setSql("select * from " + tabela);
        q.open();
        return q.fieldCount();
    };
    const int antes = colunas("KT");
    t.db().executeImmediate("ALTER TABLE KT ADD EXTRA INTEGER");
    // The same text must now show one column more; an answer from the earlier preparation would
    // still give the old count.
    EXPECT_EQ(colunas("KT"), antes + 1);
    t.db().executeImmediate("CREATE TABLE KT2 (C INTEGER)");
    EXPECT_EQ(colunas("KT2"), 1);
    {
        Transaction ddl(&t.db());
        Query q(&t.db(), &ddl);
        q.setSql("DROP TABLE KT2");
        EXPECT_NO_THROW(q.execSql());
        // The server does the actual removal of a table at commit, so a statement still holding
        // KT2 could make this line fail and not only the one above.
        ddl.commit();
    }
    // A new attachment prepares anew.
    t.db().close();
    t.db().open();
    EXPECT_EQ(codigos(1, "N2"), (std::vector<qint64>{1, 3}));
}

// A statement prepared on an attachment that ended is never run again nor
// handed to another query: after the connection closes and opens again, a
// query opened or run before prepares its statement anew, and so does a
// query that runs the text of one let go after the new attachment began.
TEST_F(Db, AQueryPreparedBeforeTheConnectionClosedAndOpenedAgainRunsAgain)
{
    linhaKt(1, "GRANITO").grava(t);
    linhaKt(2, "MARMORE").grava(t);
    Connection& db = t.db();
    Transaction tr(&db);
    Query leitura(&db, &tr), escrita(&db, &tr);
    leitura.setSql("select DESCRICAO from KT where CODIGO = :C");
    escrita.setSql("update KT set NOME = :N where CODIGO = :C");
    auto solta = std::make_unique<Query>(&db, &tr);   // let go only once the connection is open again
    solta->setSql("select count(*) from KT");
    // Closes, sets the key and opens the same query each time, so its statement is reused for as
    // long as the attachment lasts.
    const auto descricao = [&](int codigo) {
        leitura.close();
        leitura.setParam("C", codigo);
        leitura.open();
        return leitura.field(0).asString();
    };
    const auto escreve = [&](const QString& nome) {
        escrita.setParam("N", nome);
        escrita.setParam("C", 1);
        escrita.execSql();
        return escrita.rowsAffected();
    };
    EXPECT_EQ(descricao(1), "GRANITO");
    EXPECT_EQ(escreve("A"), 1);
    solta->open();
    EXPECT_EQ(solta->field(0).asInteger(), 2);
    // Ends the transaction before the connection is closed; the loop does the same at the end of
    // each round, and the same transaction object then serves the next attachment.
    tr.commit();

    // The first round meets statements prepared before the loop, the second meets those prepared
    // during the first round.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        db.close();
        db.open();
        if (solta) {
            // The old query is released after the new attachment began, and the next query has the
            // same text. Were the released statement kept for reuse, this query would receive one
            // that belongs to the ended attachment.
            solta.reset();
            Query outra(&db, &tr);
            outra.setSql("select count(*) from KT");
            outra.open();
            EXPECT_EQ(outra.field(0).asInteger(), 2);
        }
        // Row 2 was not read before the loop, so the expected text cannot be left over from the
        // earlier answer for row 1.
        EXPECT_EQ(descricao(2), "MARMORE");
        EXPECT_EQ(escreve("B"), 1);
        tr.commit();
    }
    EXPECT_EQ(t.scalar("select NOME from KT where CODIGO = 1").toString(), "B");
}
