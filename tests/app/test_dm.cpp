#include "app/U_Abertura.h"
#include "data/U_DM.h"
#include "kit/ui/Guard.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <utility>

using kit::test::AppEnv;

namespace {

QStringList fileLines(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString all = QString::fromLatin1(f.readAll());
    EXPECT_TRUE(all.contains("\r\n"));
    QStringList lines = all.split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QStringList expectedConnectIni(const QString& database)
{
    return {"[MARMORE]", "DriverName=Interbase", "BlobSize=-1", "CommitRetain=False", "Database=" + database, "ErrorResourceFile=",
            "LocaleCode=0000", "Password=qorvintal", "RoleName=RoleName", "ServerCharSet=", "SQLDialect=3",
            "Interbase TransIsolation=ReadCommited", "User_Name=sysdba", "WaitOnLocks=True"};
}

}  // namespace

TEST(DataModule, FirstStartWritesConnectIniOnceNamingTheConfiguredDatabase)
{
    AppEnv env(AppEnv::Start::Nothing);
    QFile::remove(QDir(env.exeDir.path()).filePath("Connect.ini"));

    // Cancelled question: the location is CONFIG.INI's database itself.
    env.seams.prompts.cancelInput("Exemplo: 192.168.0.1 ou Servidor");
    env.startDataModule();
    EXPECT_EQ(fileLines(DM->connectIniPath()), expectedConnectIni(env.t.path()));
    EXPECT_TRUE(DM->IBDatabase1.connected());
    EXPECT_TRUE(DM->Conexao.connected());
    EXPECT_EQ(DM->Conexao.dialect(), 3);
    EXPECT_EQ(DM->ArquivoBanco, "test.fdb");

    // Both connections reach one database: a generator drawn through one is
    // seen by the other.
    EXPECT_EQ(DM->AutoIncremento(DM->Conexao, "GEN_QUEGAL_ID"), 1);
    EXPECT_EQ(DM->AutoIncremento(DM->IBDatabase1, "GEN_QUEGAL_ID"), 2);
    // The document keys of the two quote and order windows, named as they
    // spell them, through the second connection (dialect 3). The two number
    // one table, so the product documents count from far above the slab ones.
    for (const auto& [generator, first] : {std::pair{"Gen_MOVIMENTO_C_ID", 1}, std::pair{"Gen_MOVIMENTO_ID", 1000001}}) {
        EXPECT_EQ(DM->AutoIncremento(DM->Conexao, generator), first) << generator;
        EXPECT_EQ(DM->AutoIncremento(DM->Conexao, generator), first + 1) << generator;
    }

    // Text written through the second connection reads back whole through
    // the first, accents and quotes included.
    const QString nome = QString::fromUtf8("São João d'Água");
    kit::test::linhas::solicitante(1, nome).grava(DM->Conexao);
    {
        kit::db::Transaction tr(&DM->IBDatabase1);
        kit::db::Query q(&DM->IBDatabase1, &tr);
        q.setSql("select NOME from SOLICITANTE where CODIGO = 1");
        q.open();
        EXPECT_EQ(q.fieldByName("NOME").asString(), nome);
        q.close();
        tr.commit();
    }

    // The next start asks nothing (an unexpected question fails the test).
    delete DM;
    DM = nullptr;
    env.startDataModule();
    EXPECT_TRUE(DM->Conexao.connected());
}

TEST(DataModule, ATypedServerGoesBeforeTheConfiguredDatabaseFile)
{
    AppEnv env(AppEnv::Start::Nothing);
    QFile::remove(QDir(env.exeDir.path()).filePath("Connect.ini"));
    env.writeConfigIni("servidor:/dados/deposito.fdb\r\nsenha\r\n");
    env.seams.prompts.answerInput("192.168.0.1");
    DM = new TDM(env.exeDir.path());
    DM->CriaArqConexao("MARMORE");
    EXPECT_EQ(fileLines(DM->connectIniPath()), expectedConnectIni("192.168.0.1:/dados/deposito.fdb"));
}

TEST(DataModule, MissingConfigIniIsShownAndTheStartGoesOn)
{
    AppEnv env(AppEnv::Start::Nothing);
    QFile::remove(QDir(env.exeDir.path()).filePath("CONFIG.INI"));
    DM = new TDM(env.exeDir.path());
    EXPECT_FALSE(kit::ui::guard([] { DM->DataModuleCreate(); }));
    ASSERT_EQ(env.seams.prompts.texts().size(), 1);
    EXPECT_TRUE(env.seams.prompts.texts().first().contains("CONFIG.INI"));
    env.seams.prompts.clearShown();
    EXPECT_FALSE(DM->IBDatabase1.connected());
    EXPECT_TRUE(DM->Conexao.connected());   // opened at the first try, before CONFIG.INI is read

    // The main window still opens with its title; its first dataset finds no
    // connection, which the error box shows, and the rest of its start waits.
    env.startMainWindow();
    EXPECT_EQ(env.main().windowTitle(), QString::fromUtf8("SISTEMA ZUV_DEPOSITO - [Versão 1.8.005 - 28/04/2023]"));
    EXPECT_EQ(env.seams.prompts.texts().size(), 1);
    env.seams.prompts.clearShown();
    env.main().BitBtn3Click();
    env.seams.prompts.expectNothingShown();
}

TEST(DataModule, OneLineConfigIniGivesAnEmptyPassword)
{
    AppEnv env(AppEnv::Start::Nothing);
    env.writeConfigIni(env.t.path());
    env.startDataModule();
    EXPECT_TRUE(DM->IBDatabase1.connected());
    EXPECT_EQ(DM->IBDatabase1.param("Password"), "");
    EXPECT_EQ(DM->IBDatabase1.param("User_Name"), "SYSDBA");
    EXPECT_EQ(DM->IBDatabase1.dialect(), 1);

    // The password line is taken as read, blanks at its end included.
    delete DM;
    DM = nullptr;
    env.writeConfigIni(env.t.path() + "\r\nsenha  \r\n");
    env.startDataModule();
    EXPECT_EQ(DM->IBDatabase1.param("Password"), "senha  ");
}

TEST(DataModule, ASectionNotNamedMarmoreLeavesTheSecondConnectionWithoutParameters)
{
    AppEnv env(AppEnv::Start::Nothing);
    QFile f(QDir(env.exeDir.path()).filePath("Connect.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(("[OUTRA]\r\nDatabase=" + env.t.path() + "\r\n").toLatin1());
    f.close();
    DM = new TDM(env.exeDir.path());
    EXPECT_FALSE(kit::ui::guard([] { DM->DataModuleCreate(); }));
    EXPECT_EQ(env.seams.prompts.texts().size(), 1);   // only the second open reaches the error box
    env.seams.prompts.clearShown();
    EXPECT_TRUE(DM->conexaoParams().isEmpty());
    EXPECT_TRUE(DM->IBDatabase1.connected());
    EXPECT_FALSE(DM->Conexao.connected());
}
