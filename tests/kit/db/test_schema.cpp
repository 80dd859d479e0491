#include "kit/db/Schema.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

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

TEST(Schema, ANewDatabaseHoldsTheOneRowTablesAndNoUsers)
{
    kit::test::TestDb t;
    for (const char* table : {"EMPRESA", "PARAM", "CODIFICADOR", "TEXTOS"})
        EXPECT_EQ(t.scalar(QString("select count(*) from %1").arg(table)).toInt(), 1) << table;
    EXPECT_EQ(t.scalar("select count(*) from USUARIOS").toInt(), 0);
    // Counters start at zero, so the first code drawn is 1.
    EXPECT_EQ(t.scalar("select CLIENTES from CODIFICADOR").toInt(), 0);
}
