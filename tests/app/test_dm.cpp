#include "app/U_Abertura.h"
#include "data/U_DM.h"
#include "kit/ui/Guard.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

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
    // Only the second open reaches the error box, which says what is missing.
    EXPECT_EQ(env.seams.prompts.texts(),
              QStringList{QString::fromUtf8("O arquivo Connect.ini não indica o banco de dados: falta a linha \"Database=\" na seção [MARMORE].\n"
                                            "Ela deve indicar o mesmo banco da linha 1 do arquivo CONFIG.INI.")});
    env.seams.prompts.clearShown();
    EXPECT_TRUE(DM->conexaoParams().isEmpty());
    EXPECT_TRUE(DM->IBDatabase1.connected());
    EXPECT_FALSE(DM->Conexao.connected());
}

// However an editor saved CONFIG.INI, the database opens with the password
// of line 2 and line 3 is read: a byte-order mark, and lines ending in CR LF,
// LF or CR alone (the last line with or without its end).
TEST(DataModule, ConfigIniIsReadWhateverMarkAndLineEndsTheEditorSaved)
{
    struct Caso {
        const char* nome;
        QByteArray marca;       // written before line 1
        const char* fim;        // the line end
        bool fimNaUltima;
        QStringConverter::Encoding codificacao;
    };
    const QByteArray utf8(QByteArray::fromHex("EFBBBF"));
    const QByteArray utf16le(QByteArray::fromHex("FFFE"));
    const Caso casos[] = {
        {"CR LF", {}, "\r\n", true, QStringConverter::Latin1},
        {"LF", {}, "\n", true, QStringConverter::Latin1},
        {"CR alone", {}, "\r", true, QStringConverter::Latin1},
        {"CR alone, none after the last line", {}, "\r", false, QStringConverter::Latin1},
        {"UTF-8 mark, CR LF", utf8, "\r\n", true, QStringConverter::Utf8},
        {"UTF-8 mark, CR alone", utf8, "\r", false, QStringConverter::Utf8},
        {"UTF-8 mark, LF", utf8, "\n", true, QStringConverter::Utf8},
        {"UTF-16 mark (Windows' \"Unicode\"), CR LF", utf16le, "\r\n", true, QStringConverter::Utf16LE},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AppEnv env(AppEnv::Start::Nothing);
        const QString fim = QString::fromLatin1(c.fim);
        const QString texto = env.t.path() + fim + "masterkey" + fim + "MENUS=COMPLETO" + (c.fimNaUltima ? fim : QString());
        QFile f(QDir(env.exeDir.path()).filePath("CONFIG.INI"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.marca + QStringEncoder(c.codificacao).encode(texto));
        f.close();
        env.startDataModule();
        EXPECT_TRUE(DM->IBDatabase1.connected());
        EXPECT_EQ(DM->IBDatabase1.databaseName(), env.t.path());
        EXPECT_EQ(DM->IBDatabase1.param("Password"), "masterkey");
        EXPECT_EQ(DM->menus(), TDM::Menus::Completo);
        env.seams.prompts.expectNothingShown();
    }

    // A path with an accent, as a UTF-8 editor saves it without a mark, and
    // as a Latin-1 one does: the same folder either way.
    for (const auto codificacao : {QStringConverter::Utf8, QStringConverter::Latin1}) {
        AppEnv env(AppEnv::Start::Nothing);
        const QString pasta = QDir(env.exeDir.path()).filePath(QString::fromUtf8("Depósito"));
        ASSERT_TRUE(QDir().mkpath(pasta));
        const QString banco = QDir(pasta).filePath("zuv.fdb");
        ASSERT_TRUE(QFile::copy(env.t.path(), banco));
        QFile f(QDir(env.exeDir.path()).filePath("CONFIG.INI"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringEncoder(codificacao).encode(banco + "\r\nmasterkey\r\n"));
        f.close();
        env.startDataModule();
        EXPECT_TRUE(DM->IBDatabase1.connected());
        EXPECT_EQ(DM->IBDatabase1.databaseName(), banco);
    }
}

// A message quotes a bad line by a short piece of it, and never the
// password: a line 3 of 100.000 characters, and a line 1 naming no database,
// which is told in Portuguese while the server's words go to the log.
TEST(DataModule, ABadLineIsQuotedByAShortPieceAndThePasswordNever)
{
    {
        AppEnv env(AppEnv::Start::Nothing);
        const QString longa = "MENUS=" + QString(100000, 'X');
        env.writeConfigIni(env.t.path() + "\r\nmasterkey\r\n" + longa + "\r\n");
        env.startDataModule();
        EXPECT_TRUE(DM->IBDatabase1.connected());
        EXPECT_EQ(DM->menus(), TDM::Menus::Padrao);
        const QStringList textos = env.seams.prompts.texts();
        ASSERT_EQ(textos.size(), 1);
        EXPECT_TRUE(textos[0].startsWith("A linha 3 do arquivo CONFIG.INI (\"" + longa.left(TDM::TrechoMaximo) + "...\")"))
            << textos[0].left(200).toStdString();
        EXPECT_LT(textos[0].size(), 400);
    }
    struct Caso {
        const char* nome;
        QString linha1;
    };
    const Caso casos[] = {
        {"a missing file", "/nao/existe/deposito.fdb"},
        {"a long line", "/dados/" + QString(5000, 'd') + ".fdb"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AppEnv env(AppEnv::Start::Nothing);
        env.writeConfigIni(c.linha1 + "\r\nSenhaSecreta9\r\n");
        DM = new TDM(env.exeDir.path());
        EXPECT_FALSE(kit::ui::guard([] { DM->DataModuleCreate(); }));
        EXPECT_FALSE(DM->IBDatabase1.connected());
        const QStringList textos = env.seams.prompts.texts();
        ASSERT_EQ(textos.size(), 1);
        EXPECT_EQ(textos[0], QString::fromUtf8("Não foi possível abrir o banco de dados \"%1\", indicado na linha 1 do arquivo CONFIG.INI.\n"
                                               "Confira nessa linha o caminho do banco (e o servidor, se houver) e, na linha 2, a senha.\n"
                                               "O motivo dado pelo servidor foi gravado no arquivo zuv_deposito.log.")
                                 .arg(TDM::trechoDaLinha(c.linha1)));
        EXPECT_FALSE(textos[0].contains("SenhaSecreta9"));
        EXPECT_LT(textos[0].size(), 400);
        QFile log(QDir(env.exeDir.path()).filePath("zuv_deposito.log"));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(log.readAll().contains("I/O error"));
    }
}

// Connect.ini naming a database that does not open (a local file left there
// while CONFIG.INI names the server, a file moved): the start tells it in
// Portuguese, naming Connect.ini and that database, as line 1's failure is
// told; the server's words go to the log. The first connection stays open.
TEST(DataModule, ASecondConnectionThatDoesNotOpenIsToldNamingConnectIni)
{
    AppEnv env(AppEnv::Start::Nothing);
    const QString banco = "/nao/existe/deposito.fdb";
    QFile f(QDir(env.exeDir.path()).filePath("Connect.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(("[MARMORE]\r\nDriverName=Interbase\r\nDatabase=" + banco +
             "\r\nPassword=SenhaSecreta9\r\nSQLDialect=3\r\nUser_Name=sysdba\r\n").toLatin1());
    f.close();
    // As the program starts: the data module under the guard, whose box shows
    // what went wrong.
    DM = new TDM(env.exeDir.path());
    EXPECT_FALSE(kit::ui::guard([] { DM->DataModuleCreate(); }));
    EXPECT_EQ(env.seams.prompts.texts(),
              QStringList{QString::fromUtf8("Não foi possível abrir o banco de dados \"%1\", indicado na linha \"Database=\" do arquivo Connect.ini.\n"
                                            "Confira nessa linha o caminho do banco (e o servidor, se houver): ela deve indicar o mesmo banco "
                                            "da linha 1 do arquivo CONFIG.INI.\n"
                                            "O motivo dado pelo servidor foi gravado no arquivo zuv_deposito.log.")
                              .arg(banco)});
    EXPECT_TRUE(DM->IBDatabase1.connected());
    EXPECT_FALSE(DM->Conexao.connected());
    QFile log(QDir(env.exeDir.path()).filePath("zuv_deposito.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString registro = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(registro.contains("Connect.ini")) << registro.toStdString();
    EXPECT_TRUE(registro.contains("I/O error")) << registro.toStdString();
}
