#include "kit/db/Schema.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kit::db;

TEST(Schema, LoadingIntoADatabaseThatHasTablesFailsBeforeChangingAnything)
{
    kit::test::TestDb t;
    const int before = schema::userTableCount(t.db());
    try {
        schema::load(t.db(), kit::test::schemaDir());
        if (before > 0) FAIL() << "a second load must be refused";
    } catch (const Error& e) {
        EXPECT_GT(before, 0);
        EXPECT_NE(std::string(e.what()).find("já possui tabelas"), std::string::npos);
    }
    EXPECT_EQ(schema::userTableCount(t.db()), before);
}

TEST(Schema, AFailingStatementLeavesNoHalfAppliedSchema)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("s/ddl"));
    QFile f(dir.filePath("s/ddl/01_a.sql"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("CREATE TABLE GOOD (CODIGO INTEGER NOT NULL PRIMARY KEY);\nCREATE GENERATOR GEN_GOOD_ID;\n"
            "CREATE INDEX GOOD_IDX1 ON GOOD (CODIGO);\nCREATE TABLE BAD (X NO_SUCH_TYPE);\n");
    f.close();
    Connection c;
    c.setDialect(1);
    c.setParam("User_Name", "SYSDBA");
    c.setParam("Password", "x");
    schema::createDatabase(c, dir.filePath("new.fdb"));
    EXPECT_THROW(schema::load(c, dir.filePath("s")), Error);
    EXPECT_EQ(schema::userTableCount(c), 0);
    c.close();
}

TEST(Schema, ANewDatabaseWhoseFirstRowsFailIsNotLeftBehind)
{
    // Tables and rows commit separately; a failure in the rows must not
    // leave a database with tables and no company or settings row, which
    // a later creation would then skip as already there.
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("s/ddl"));
    QDir().mkpath(dir.filePath("s/rows"));
    QFile ddl(dir.filePath("s/ddl/01_a.sql"));
    ASSERT_TRUE(ddl.open(QIODevice::WriteOnly));
    ddl.write("CREATE TABLE EMPRESA (CODIGO INTEGER NOT NULL PRIMARY KEY);\n");
    ddl.close();
    QFile rows(dir.filePath("s/rows/first.sql"));
    ASSERT_TRUE(rows.open(QIODevice::WriteOnly));
    rows.write("INSERT INTO EMPRESA (CODIGO) VALUES (1);\nINSERT INTO PARAM (CODIGO) VALUES (1);\n");
    rows.close();

    const QString file = dir.filePath("new.fdb");
    Connection c;
    c.setDialect(1);
    c.setParam("User_Name", "SYSDBA");
    c.setParam("Password", "x");
    EXPECT_THROW(schema::build(c, file, dir.filePath("s")), Error);
    EXPECT_FALSE(c.connected());
    EXPECT_FALSE(QFile::exists(file));

    // A file already there is refused and kept.
    QFile other(file);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("not a database");
    other.close();
    EXPECT_THROW(schema::build(c, file, kit::test::schemaDir()), Error);
    EXPECT_TRUE(QFile::exists(file));
}

TEST(Schema, ANewDatabaseHoldsTheOneRowTablesAndNoUsers)
{
    kit::test::TestDb t;
    for (const char* table : {"EMPRESA", "PARAM", "CODIFICADOR", "TEXTOS"})
        EXPECT_EQ(t.scalar(QString("select count(*) from %1").arg(table)).toInt(), 1) << table;
    EXPECT_EQ(t.scalar("select count(*) from USUARIOS").toInt(), 0);
    // Counters start at zero, so the first code drawn is 1.
    EXPECT_EQ(t.scalar("select CLIENTES from CODIFICADOR").toInt(), 0);
}

TEST(Schema, LocalWorkTablesAreCreatedAndASecondRunKeepsTheirRows)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("local/tmp_m.sqlite");
    QDir().mkpath(dir.filePath("local"));
    const QString sql = kit::test::schemaDir() + "/local/local.sql";
    schema::createLocalTables(file, sql);

    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &h), SQLITE_OK);
    const auto one = [&](const char* q) {
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(h, q, -1, &st, nullptr), SQLITE_OK) << q;
        const int rc = sqlite3_step(st);
        const QString v = rc == SQLITE_ROW ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) : QString();
        sqlite3_finalize(st);
        return v;
    };
    EXPECT_EQ(one("select group_concat(name, ' ') from (select name from sqlite_master where type = 'table' "
                  "and name not like 'sqlite%' order by name)"),
              "Ambiente Carta Movcompra Movitemp Movitemp1 Rectemp");
    // Keys count up by themselves; the name index ignores case.
    ASSERT_EQ(sqlite3_exec(h, "insert into Ambiente (Nome) values ('sala'); insert into Ambiente (Nome) values ('COZINHA');", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    EXPECT_EQ(one("select group_concat(Cod1) from Ambiente"), "1,2");
    EXPECT_EQ(one("select Nome from Ambiente indexed by Ambiente_iNome where Nome = 'Sala' collate nocase"), "sala");
    sqlite3_close(h);

    schema::createLocalTables(file, sql);
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &h), SQLITE_OK);
    EXPECT_EQ(one("select count(*) from Ambiente"), "2");
    sqlite3_close(h);
}

TEST(Schema, TheDemoRowsLoadIntoANewDatabase)
{
    // The tests use none of these rows; this only keeps the demo script in
    // step with the tables.
    kit::test::TestDb t;
    schema::runScript(t.db(), kit::test::schemaDir() + "/demo/demo.sql");
    EXPECT_EQ(t.scalar("select MASTER from USUARIOS where SENHA = 'ADMIN'").toString(), "S");
    EXPECT_GT(t.scalar("select count(*) from CHAPA where STATUS = '0'").toInt(), 0);
    // A row added after the demo takes the next key, not one of the demo's.
    EXPECT_EQ(t.db().generatorValue("GEN_CHAPA_ID"), t.scalar("select max(CODIGO) from CHAPA").toLongLong() + 1);
}

TEST(Schema, IndexStatisticsAreReadAgainOverTheRowsLoaded)
{
    // Indexes made over empty tables plan as if every key were unique until
    // their statistics are recomputed over the rows.
    kit::test::TestDb t;
    schema::runScript(t.db(), kit::test::schemaDir() + "/demo/demo.sql");
    const QString sel = "select RDB$STATISTICS from RDB$INDICES where RDB$INDEX_NAME = 'CHAPA_IDX5'";
    const double antes = t.scalar(sel).toDouble();
    schema::recomputeStatistics(t.db());
    const double depois = t.scalar(sel).toDouble();
    const int chaves = t.scalar("select count(distinct ENTRADA) from CHAPA").toInt();
    ASSERT_GT(chaves, 0);
    EXPECT_NE(antes, depois);
    EXPECT_NEAR(depois, 1.0 / chaves, 1e-6);
}
