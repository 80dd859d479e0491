#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/image/Jpeg.h"
#include "kit/ui/Controls.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using kit::test::AppEnv;

namespace {

// Inserts a row giving `USUARIO` and filling every other required column
// with a value of its type, so that any work table takes it.
void insertWorkRow(kit::test::TestDb& t, const QString& table, const QVariant& user, int n)
{
    const auto required = t.rows("select trim(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE from RDB$RELATION_FIELDS rf "
                                 "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                                 "where rf.RDB$RELATION_NAME = :T and rf.RDB$NULL_FLAG = 1",
                                 {{"T", table.toUpper()}});
    kit::test::Linha linha(table);
    linha.com("USUARIO", user);
    for (const QVariantList& r : required) {
        const QString col = r[0].toString();
        if (col == "USUARIO") continue;
        const int type = r[1].toInt();
        linha.com(col, (type == 14 || type == 37) ? QVariant(QString::number(n)) : QVariant(n));
    }
    linha.grava(t);
}

bool userIsText(kit::test::TestDb& t, const QString& table)
{
    const int type = t.scalar("select f.RDB$FIELD_TYPE from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                              "where rf.RDB$RELATION_NAME = :T and rf.RDB$FIELD_NAME = 'USUARIO'",
                              {{"T", table.toUpper()}})
                         .toInt();
    return type == 14 || type == 37;
}

// Another copy of the program on the same computer (a second user of a
// terminal server, a second window): its own data module, with its own
// connections read from the same CONFIG.INI and Connect.ini, and its own
// main window. The program reaches its data module through the global DM,
// so each step of this copy runs with DM on its module.
class OutraCopia {
public:
    explicit OutraCopia(AppEnv& env) : dm_(std::make_unique<TDM>(env.exeDir.path()))
    {
        roda([&] {
            dm_->DataModuleCreate();
            janela_ = std::make_unique<TF_Abertura>();
            janela_->beginModal(false);
            janela_->runShow();
        });
    }
    ~OutraCopia()
    {
        // The session must not keep the transaction of a window that goes.
        if (data::sessao().transacaoPrincipal == &janela_->IBTransaction1) data::sessao().transacaoPrincipal = nullptr;
        roda([&] { janela_.reset(); });
    }
    void login(const QString& senha)
    {
        roda([&] {
            kit::ui::test::type(janela_->Edit2, senha);
            kit::ui::test::leave(janela_->Edit2);
        });
    }
    void fecha()
    {
        roda([&] { janela_->close(); });
    }
    TDM& dm() { return *dm_; }

private:
    void roda(const std::function<void()>& passo)
    {
        TDM* daOutra = DM;
        DM = dm_.get();
        passo();
        DM = daOutra;
    }

    std::unique_ptr<TDM> dm_;
    std::unique_ptr<TF_Abertura> janela_;
};

}  // namespace

// Whose rows a start finds in the work tables, and which of them it takes:
// rows without an owner from the 24 tables of its list; in the tables the
// program fills, keyed by the copy that wrote them, also the rows of a copy
// that has ended and those under the starting copy's own number (left by an
// older version of the program, which keyed them by the user's code). A
// running copy's rows stay, whether it attached before or after this one;
// the text-keyed tables keep every owner's rows. A copy that attached after
// this one and has ended already keeps its rows until a later start: its
// number tells it from a running one only once this copy's snapshot of the
// attachments is older than its start.
TEST(MainWindow, StartUpPurgesRowsWithoutAUserAndThoseOfEndedCopiesButNoRunningCopysRows)
{
    AppEnv env(AppEnv::Start::Nothing);
    const auto encerra = [&] { return data::copiaDaConexao(*env.t.connect()); };
    // A copy that ran and ended: its attachment is gone.
    const int encerrada = encerra();
    // A copy still running, attached before this one: the test's connection.
    const int antes = data::copiaDaConexao(env.t.db());
    env.startDataModule();
    // This copy's own number; one that attached later and ended; and one a
    // copy attaching later would take.
    const int propria = data::copiaDaConexao(DM->IBDatabase1);
    const int encerradaDepois = encerra();
    const int depois = encerradaDepois + 1000;
    ASSERT_LT(encerrada, propria);
    ASSERT_LT(antes, propria);
    ASSERT_LT(propria, encerradaDepois);

    struct Dono {
        const char* nome;
        QVariant numero, texto;   // in a table keyed by a number, by a text
        bool ficaNumero, ficaTexto;
    };
    const std::vector<Dono> donos{
        {"sem dono", QVariant(), QVariant(), false, false},
        {"vazio", QVariant(), QVariant(""), false, true},
        {"código de usuário", QVariant(), QVariant("00001"), false, true},
        {"cópia encerrada", encerrada, QString::number(encerrada), false, true},
        {"cópia rodando", antes, QString::number(antes), true, true},
        {"esta cópia", propria, QString::number(propria), false, true},
        {"cópia posterior encerrada", encerradaDepois, QString::number(encerradaDepois), true, true},
        {"cópia posterior", depois, QString::number(depois), true, true},
    };
    const QStringList kept{"X_FICPROTEMP"};
    QStringList tabelas = TF_Abertura::purgedWorkTables() + kept;
    for (const QString& table : TF_Abertura::workTablesByCopy())
        if (!tabelas.contains(table, Qt::CaseInsensitive)) tabelas << table;
    for (const QString& table : tabelas) {
        const bool text = userIsText(env.t, table);
        int n = 0;
        for (const Dono& d : donos) {
            const QVariant dono = text ? d.texto : d.numero;
            // "sem dono" is the only null owner of each table.
            if (dono.isNull() && std::string(d.nome) != "sem dono") continue;
            insertWorkRow(env.t, table, dono, ++n);
        }
    }
    env.startMainWindow();
    env.seams.prompts.expectNothingShown();
    delete F_Abertura;   // closing commits the purge with the main transaction
    F_Abertura = nullptr;

    for (const QString& table : tabelas) {
        SCOPED_TRACE(table.toStdString());
        const bool text = userIsText(env.t, table);
        const bool purgada = TF_Abertura::purgedWorkTables().contains(table, Qt::CaseInsensitive);
        const bool porCopia = TF_Abertura::workTablesByCopy().contains(table, Qt::CaseInsensitive);
        EXPECT_EQ(porCopia, !text) << "every table keyed by a number is keyed by the copy";
        EXPECT_EQ(env.t.scalar("select count(*) from " + table + " where USUARIO is null").toInt(), purgada ? 0 : 1);
        for (const Dono& d : donos) {
            const QVariant dono = text ? d.texto : d.numero;
            if (dono.isNull()) continue;
            const bool fica = text ? d.ficaTexto : (d.ficaNumero || !porCopia);
            EXPECT_EQ(env.t.scalar("select count(*) from " + table + " where USUARIO = :U", {{"U", dono}}).toInt(), fica ? 1 : 0)
                << d.nome;
        }
    }
}

TEST(MainWindow, ShowsItsTitleDateCheckAndCompanyBanner)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.t.exec("update EMPRESA set NOME1 = :N, FONTE = 20", {{"N", QString::fromUtf8("Mármores São José")}});
    env.startMainWindow();
    TF_Abertura& w = env.main();
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("SISTEMA ZUV_DEPOSITO - [Versão 1.8.005 - 28/04/2023]"));
    EXPECT_EQ(w.Label6->text(), "12/12/2026");
    EXPECT_EQ(w.Label7->text(), "09:30:15");
    EXPECT_EQ(w.EvLabel3D1->text(), QString::fromUtf8("Mármores São José"));
    EXPECT_FALSE(w.SpeedButton9->isEnabled());
    EXPECT_FALSE(w.SpeedButton6->isEnabled());
    EXPECT_FALSE(w.BitBtn1->isEnabled());
    EXPECT_FALSE(w.RotinaDiaria1->isEnabled());
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_FALSE(w.Timer3->isActive());
    EXPECT_FALSE(w.Cadastros->menuAction()->isVisible());
    EXPECT_FALSE(w.CadastrodeUsurios1->menuAction()->isVisible());

    w.BitBtn2Click();
    EXPECT_TRUE(w.Panel2->isHidden());

    // Each activation fills the screen's work area again.
    w.resize(300, 200);
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(w.isActiveWindow());
    // Maximised: the title bar, the window and its status bar all within it.
    EXPECT_TRUE(w.isMaximized());
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(w.frameGeometry()));
    w.hide();
}

TEST(MainWindow, TheLogoComesFromTheCurrentFolderNotTheExecutables)
{
    AppEnv env(AppEnv::Start::DataModule);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    const QByteArray jpeg = kit::image::encodeJpeg(picture);
    const auto writeLogo = [&](const QString& dir) {
        QFile f(QDir(dir).filePath("logo.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(jpeg);
    };
    QTemporaryDir current;
    struct Back {
        QString dir;
        ~Back() { QDir::setCurrent(dir); }
    } back{QDir::currentPath()};
    ASSERT_TRUE(QDir::setCurrent(current.path()));

    writeLogo(env.exeDir.path());
    env.startMainWindow();
    EXPECT_TRUE(env.main().Image1->pixmap().isNull());

    writeLogo(current.path());
    env.restartMainWindow();
    EXPECT_EQ(env.main().Image1->pixmap().size(), QSize(40, 20));
    env.seams.prompts.expectNothingShown();
}

TEST(MainWindow, StatusBarShowsUserDateTimeWithMinutesAndVersion)
{
    AppEnv env;
    env.addUser("00001", "MARIA", "ABC123", "S");
    delete F_Abertura;
    env.startMainWindow();
    env.login("abc123");
    env.seams.clock.set(QDateTime(QDate(2026, 3, 7), QTime(8, 45, 3)));
    env.main().Timer1Timer();
    const auto& p = env.main().statusPanels;
    EXPECT_EQ(p[1]->text(), "MARIA");
    EXPECT_EQ(p[2]->text(), "07/03/2026");
    EXPECT_EQ(p[3]->text(), "08:45:03");
    EXPECT_EQ(p[4]->text(), "V.001.08");
    // Its width when the window has room for it.
    EXPECT_EQ(p[1]->sizeHint().width(), 400);
    EXPECT_EQ(p[1]->maximumWidth(), 400);
}

TEST(MainWindow, LoginWritesTheAccessLogAndInUseFlagAndExitSetsItBack)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "SENHA1", "N", {}, "TMP_M");
    env.addUser("00002", "JOSE", "OUTRA", "S", {}, "TMP_M");
    env.startMainWindow();
    TF_Abertura& w = env.main();
    env.login("senha1");
    env.seams.prompts.expectNothingShown();
    // Typed in upper case, each character shown as "*".
    EXPECT_EQ(w.Edit2->text(), "SENHA1");
    EXPECT_EQ(w.Edit2->displayText(), "******");
    EXPECT_TRUE(w.loggedIn());
    EXPECT_EQ(w.Edit1->text(), "ANA");
    EXPECT_TRUE(w.Panel4->isHidden());
    for (QMenu* m : {w.Cadastros, w.RotinaDiaria1, w.Relatorios1, w.Financeiro1, w.Utilitarios1, w.Eventuais1})
        EXPECT_TRUE(m->isEnabled()) << m->title().toStdString();
    for (QPushButton* b : {w.SpeedButton1, w.SpeedButton2, w.SpeedButton3, w.SpeedButton5, w.SpeedButton6, w.SpeedButton8,
                           w.SpeedButton9, w.BitBtn1})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // Enabled, the hidden ones stay hidden.
    EXPECT_TRUE(w.SpeedButton1->isHidden());
    EXPECT_FALSE(w.Cadastros->menuAction()->isVisible());
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_TRUE(w.Timer3->isActive());
    EXPECT_FALSE(w.CadastrodeUsurios1->isEnabled());   // not a master
    EXPECT_EQ(env.t.rows("select DESCRICAO, DATA, AMBIENTE from QUEGAL"),
              (QList<QVariantList>{{"ANA", QDateTime(QDate(2026, 12, 12), QTime(0, 0)), "09:30:15"}}));
    EXPECT_EQ(env.t.scalar("select ALIAS_REMOTO from USUARIOS where CODIGO = '00001'").toString(), "2");

    // A rights change saved meanwhile at another workstation survives the exit.
    env.t.exec("update USUARIOS set LIBERA = 'SSS', SENHA = 'NOVA' where CODIGO = '00001'");
    w.close();
    EXPECT_EQ(env.t.rows("select ALIAS_REMOTO, LIBERA, SENHA from USUARIOS where CODIGO = '00001'"),
              (QList<QVariantList>{{"1", "SSS", "NOVA"}}));
    EXPECT_EQ(env.t.scalar("select ALIAS_REMOTO from USUARIOS where CODIGO = '00002'").toString(), "TMP_M");
    EXPECT_FALSE(DM->IBDatabase1.connected());
}

// The main window closed (its exit closes the database), the database
// opened again and a new main window started in the same run: its lists
// open and the login goes through as the first one did.
TEST(MainWindow, AfterTheExitTheDatabaseOpensAgainAndTheNextMainWindowLogsIn)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "SENHA1", "N", {}, "TMP_M");
    env.startMainWindow();
    env.login("SENHA1");
    ASSERT_TRUE(env.main().loggedIn());
    env.main().close();
    ASSERT_FALSE(DM->IBDatabase1.connected());

    DM->IBDatabase1.open();
    env.startMainWindow();   // the window closed goes only now, its lists with it
    env.login("SENHA1");
    env.seams.prompts.expectNothingShown();
    EXPECT_TRUE(env.main().loggedIn());
    EXPECT_EQ(env.main().Edit1->text(), "ANA");
    EXPECT_EQ(env.t.rows("select DESCRICAO from QUEGAL"), (QList<QVariantList>{{"ANA"}, {"ANA"}}));
    EXPECT_EQ(env.t.scalar("select ALIAS_REMOTO from USUARIOS where CODIGO = '00001'").toString(), "2");
    env.main().close();
    EXPECT_EQ(env.t.scalar("select ALIAS_REMOTO from USUARIOS where CODIGO = '00001'").toString(), "1");
    EXPECT_FALSE(DM->IBDatabase1.connected());
}

// Two copies of the program logged in as one user, as the warning allows:
// whichever logs in or closes second finds the flag already where the other
// put it. That is no failure: nothing is told but the warning, and after
// both exits the user is no longer in use.
TEST(MainWindow, TwoCopiesLoggedInAsOneUserLogInAndCloseInAnyOrderWithoutAnError)
{
    struct Caso {
        const char* nome;
        bool segundaAbreAntes;   // the second copy read the flag before the first logged in
        bool primeiraSaiAntes;
    };
    const Caso casos[] = {
        {"second warned, first closes first", false, true},
        {"second warned, second closes first", false, false},
        {"both started before either logged in, first closes first", true, true},
        {"both started before either logged in, second closes first", true, false},
    };
    const QString aviso = QString::fromUtf8("O sistema já esta em uso para o usuario: ANA, ou foi encerrado de forma inesperada");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AppEnv env(AppEnv::Start::DataModule);
        env.addUser("00001", "ANA", "SENHA1", "N", {}, "TMP_M");
        const auto flag = [&] { return env.t.scalar("select ALIAS_REMOTO from USUARIOS where CODIGO = '00001'").toString(); };
        env.startMainWindow();
        std::unique_ptr<OutraCopia> segunda;
        if (c.segundaAbreAntes) segunda = std::make_unique<OutraCopia>(env);
        env.login("SENHA1");
        ASSERT_TRUE(env.main().loggedIn());
        if (!c.segundaAbreAntes) segunda = std::make_unique<OutraCopia>(env);
        segunda->login("SENHA1");
        // The warning comes from the flag as the copy read it when it started.
        EXPECT_EQ(env.seams.prompts.texts(), c.segundaAbreAntes ? QStringList{} : QStringList{aviso});
        env.seams.prompts.clearShown();
        EXPECT_EQ(flag(), "2");

        if (c.primeiraSaiAntes) {
            env.main().close();
            segunda->fecha();
        } else {
            segunda->fecha();
            env.main().close();
        }
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(flag(), "1");
        EXPECT_FALSE(DM->IBDatabase1.connected());
        EXPECT_FALSE(segunda->dm().IBDatabase1.connected());
    }
}

// The flag that cannot be put back at the exit is told, saying what was not
// registered and why, with the server's words in the log; the exit still
// closes the database. The user's row deleted at another workstation during
// the session, or held there by an alteration not yet committed.
TEST(MainWindow, AnExitWhoseFlagCannotBePutBackIsToldAndStillClosesTheDatabase)
{
    struct Caso {
        const char* nome;
        const char* outraEstacao;   // left uncommitted there
        const char* motivo;
    };
    const Caso casos[] = {
        {"deleted", nullptr, "ele foi excluído em outra estação."},
        {"held", "update USUARIOS set NOME = 'ANA MARIA' where CODIGO = '00001'",
         "o cadastro dele está sendo alterado em outra estação."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AppEnv env(AppEnv::Start::DataModule);
        env.addUser("00001", "ANA", "SENHA1", "N", {}, "TMP_M");
        env.startMainWindow();
        env.login("SENHA1");
        ASSERT_TRUE(env.main().loggedIn());
        auto outra = env.t.connect();
        kit::db::Transaction tr(outra.get());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        kit::db::Query q(outra.get(), &tr);
        q.setSql(c.outraEstacao ? c.outraEstacao : "delete from USUARIOS where CODIGO = '00001'");
        q.execSql();
        if (!c.outraEstacao) tr.commit();

        env.main().close();
        EXPECT_EQ(env.seams.prompts.texts(),
                  QStringList{QString::fromUtf8("Não foi possível registrar a saída do usuário ANA no cadastro de usuários: ") +
                              QString::fromUtf8(c.motivo)});
        EXPECT_FALSE(DM->IBDatabase1.connected());
        QFile log(QDir(env.exeDir.path()).filePath("zuv_deposito.log"));
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QString::fromUtf8("Não foi possível registrar a saída do usuário ANA")));
        if (c.outraEstacao) tr.rollback();
    }
}

TEST(MainWindow, ClosingBeforeAnyLoginWritesNothing)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "SENHA1", "N", {}, "2");
    env.startMainWindow();
    env.main().BitBtn3Click();
    EXPECT_EQ(env.t.scalar("select ALIAS_REMOTO from USUARIOS").toString(), "2");
    EXPECT_EQ(env.t.scalar("select count(*) from QUEGAL").toInt(), 0);
}

TEST(MainWindow, WrongPasswordChangesNothingAndSetupCodeOpensOnlyTheUserRegistry)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "SENHA1");
    // Stored in lower case: the field upper-cases what is typed.
    env.addUser("00002", "JOSE", "abc123");
    env.startMainWindow();
    TF_Abertura& w = env.main();
    // A wrong password, the lower-case one typed as stored, a longer text
    // that begins with a password, and the field left empty.
    for (const char* typed : {"errada", "abc123", "SENHA12", ""}) {
        SCOPED_TRACE(typed);
        w.Edit2->clear();
        env.login(typed);
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{QString::fromUtf8("Usuario não localizado")});
        env.seams.prompts.clearShown();
        EXPECT_FALSE(w.loggedIn());
        EXPECT_FALSE(w.Panel4->isHidden());
        EXPECT_FALSE(w.RotinaDiaria1->isEnabled());
        EXPECT_FALSE(w.SpeedButton9->isEnabled());
        EXPECT_FALSE(w.BitBtn1->isEnabled());
        EXPECT_FALSE(w.Timer1->isActive());
        EXPECT_FALSE(w.Timer3->isActive());
        EXPECT_TRUE(w.Edit1->text().isEmpty());
    }
    EXPECT_EQ(env.t.scalar("select count(*) from QUEGAL").toInt(), 0);
    EXPECT_EQ(env.t.rows("select distinct ALIAS_REMOTO from USUARIOS"), (QList<QVariantList>{{"TMP_M"}}));

    w.Edit2->clear();
    env.login("kw4627");
    EXPECT_TRUE(w.CadastrodeUsurios1->isEnabled());
    EXPECT_TRUE(w.CadastrodeUsurios1->menuAction()->isVisible());
    EXPECT_FALSE(w.RotinaDiaria1->isEnabled());
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_TRUE(w.Panel4->isHidden());
    w.close();
    EXPECT_EQ(env.t.scalar("select count(*) from QUEGAL").toInt(), 0);
    EXPECT_EQ(env.t.rows("select distinct ALIAS_REMOTO from USUARIOS"), (QList<QVariantList>{{"TMP_M"}}));
}

// Users added or changed at another workstation while the program waits
// at its login panel (the server's demo script, the user registry of
// another copy): the login finds them as stored, with no restart, and an
// old password no longer logs in.
TEST(MainWindow, TheLoginFindsTheUsersAsStoredNowNotAsTheyWereAtTheStart)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "SENHA1", "N", {}, "1");
    env.startMainWindow();
    TF_Abertura& w = env.main();
    env.addUser("00002", "ADMINISTRADOR", "ADMIN", "S", {}, "1");
    env.t.exec("update USUARIOS set SENHA = 'NOVA' where CODIGO = '00001'");

    env.login("SENHA1");
    EXPECT_EQ(env.seams.prompts.texts(), QStringList{QString::fromUtf8("Usuario não localizado")});
    env.seams.prompts.clearShown();
    EXPECT_FALSE(w.loggedIn());

    w.Edit2->clear();
    env.login("ADMIN");
    env.seams.prompts.expectNothingShown();
    ASSERT_TRUE(w.loggedIn());
    EXPECT_EQ(w.Edit1->text(), "ADMINISTRADOR");
    EXPECT_TRUE(w.CadastrodeUsurios1->isEnabled());
    EXPECT_EQ(data::sessao().usuario.codigo, "00002");
    // The new user's in-use flag is set at the login and put back at the exit.
    EXPECT_EQ(env.t.rows("select CODIGO, ALIAS_REMOTO from USUARIOS order by CODIGO"),
              (QList<QVariantList>{{"00001", "1"}, {"00002", "2"}}));
    w.close();
    EXPECT_EQ(env.t.scalar("select ALIAS_REMOTO from USUARIOS where CODIGO = '00002'").toString(), "1");
}

TEST(MainWindow, AUserAlreadyFlaggedInUseIsWarnedAndStillLogsIn)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "SENHA1", "S", {}, "2");
    // The same password again: the first row wins, for the warning, the
    // session and the flag alike.
    env.addUser("00002", "BETO", "SENHA1", "N", {}, "TMP_M");
    env.startMainWindow();
    env.login("SENHA1");
    env.seams.prompts.expectShown(QString::fromUtf8("O sistema já esta em uso para o usuario: ANA, ou foi encerrado de forma inesperada"));
    EXPECT_TRUE(env.main().loggedIn());
    EXPECT_EQ(env.main().Edit1->text(), "ANA");
    EXPECT_TRUE(env.main().CadastrodeUsurios1->isEnabled());
    EXPECT_EQ(env.t.rows("select DESCRICAO from QUEGAL"), (QList<QVariantList>{{"ANA"}}));
    EXPECT_EQ(env.t.rows("select CODIGO, ALIAS_REMOTO from USUARIOS order by CODIGO"),
              (QList<QVariantList>{{"00001", "2"}, {"00002", "TMP_M"}}));
}

TEST(MainWindow, AFlagWriteRefusedByTheServerIsToldAndTheLoginGoesOn)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "SENHA1", "N", {}, "TMP_M");
    env.startMainWindow();
    // The user registry at another workstation holds the user's row.
    auto outra = env.t.connect();
    kit::db::Transaction tr(outra.get());
    tr.setParams({"read_committed", "rec_version", "nowait"});
    kit::db::Query q(outra.get(), &tr);
    q.setSql("update USUARIOS set NOME = 'ANA MARIA' where CODIGO = '00001'");
    q.execSql();

    TF_Abertura& w = env.main();
    env.login("SENHA1");
    EXPECT_EQ(env.seams.prompts.texts(),
              QStringList{QString::fromUtf8("Não foi possível registrar a entrada do usuário ANA no cadastro de usuários: "
                                            "o cadastro dele está sendo alterado em outra estação.")});
    EXPECT_TRUE(w.loggedIn());
    EXPECT_TRUE(w.BitBtn1->isEnabled());
    EXPECT_TRUE(w.Timer3->isActive());
    EXPECT_FALSE(w.Qy_Abertura.isEditing());
    EXPECT_EQ(env.t.rows("select DESCRICAO from QUEGAL"), (QList<QVariantList>{{"ANA"}}));
    tr.commit();

    // Nothing was written, so the exit has nothing to put back.
    w.close();
    EXPECT_EQ(env.t.rows("select NOME, ALIAS_REMOTO from USUARIOS"), (QList<QVariantList>{{"ANA MARIA", "TMP_M"}}));
}

TEST(MainWindow, LoginSizesTheUserPanelAndTakesTheAccountingReportFromNonMasters)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "SENHA1", "N");
    env.addUser("00002", "JOSE", "SENHA2", "S");
    struct Caso {
        QString senha;
        bool resolucao800;
        int largura;
        bool relatorio;   // "Relatório de Entrada (Contábil)" still shown
    };
    const Caso casos[] = {{"SENHA1", true, 150, false}, {"SENHA2", false, 400, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.senha.toStdString());
        env.restartMainWindow();
        TF_Abertura& w = env.main();
        w.CheckBox1->setChecked(c.resolucao800);
        // As if the menu declared the entry shown: a non-master loses it anyway.
        w.SeparadorEntradaContabil->setVisible(true);
        w.RelatriodeSaidaContbil1->setVisible(true);
        env.login(c.senha);
        EXPECT_TRUE(w.loggedIn());
        EXPECT_EQ(w.statusPanels[1]->sizeHint().width(), c.largura);
        EXPECT_EQ(w.statusPanels[1]->maximumWidth(), c.largura);
        EXPECT_EQ(w.RelatriodeSaidaContbil1->isVisible(), c.relatorio);
        EXPECT_EQ(w.SeparadorEntradaContabil->isVisible(), c.relatorio);
    }
}

TEST(MainWindow, EachSessionHoldsItsOwnUser)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "SENHA1", "S", QString(202, 'S'));
    env.addUser("00002", "JOSE", "SENHA2", "N", "NS");
    env.startMainWindow();
    env.login("SENHA1");
    // A first window kept alive, as another copy of the program would be.
    std::unique_ptr<TF_Abertura> primeira(F_Abertura);
    F_Abertura = nullptr;
    env.startMainWindow();
    TF_Abertura& segunda = env.main();
    env.login("SENHA2");
    env.seams.prompts.expectNothingShown();

    EXPECT_EQ(primeira->Edit1->text(), "ANA");
    EXPECT_EQ(primeira->Qy_UsuarioCODIGO->asString(), "00001");
    EXPECT_EQ(segunda.Edit1->text(), "JOSE");
    EXPECT_EQ(segunda.Qy_UsuarioCODIGO->asString(), "00002");
    segunda.Timer1Timer();
    EXPECT_EQ(segunda.statusPanels[1]->text(), "JOSE");
    // The rights every window reads are the second user's, not the first's.
    EXPECT_TRUE(rights::PosicaoLiberada(2));
    EXPECT_FALSE(rights::PosicaoLiberada(3));
    EXPECT_FALSE(rights::UsuarioMaster());
    EXPECT_FALSE(segunda.CadastrodeUsurios1->isEnabled());
    EXPECT_TRUE(primeira->CadastrodeUsurios1->isEnabled());
    EXPECT_EQ(env.t.rows("select DESCRICAO from QUEGAL order by CODIGO"), (QList<QVariantList>{{"ANA"}, {"JOSE"}}));
    EXPECT_EQ(env.t.rows("select CODIGO, ALIAS_REMOTO from USUARIOS order by CODIGO"),
              (QList<QVariantList>{{"00001", "2"}, {"00002", "2"}}));

    // Each one's exit clears its own user's flag.
    segunda.close();
    EXPECT_EQ(env.t.rows("select CODIGO, ALIAS_REMOTO from USUARIOS order by CODIGO"),
              (QList<QVariantList>{{"00001", "2"}, {"00002", "1"}}));
}

TEST(MainWindow, UnreadMessagesBlinkTheIndicatorUntilRead)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "SENHA1");
    env.startMainWindow();
    env.login("SENHA1");
    TF_Abertura& w = env.main();
    w.Timer3Timer();
    EXPECT_TRUE(w.SpeedButton7->isHidden());
    EXPECT_FALSE(w.Timer4->isActive());

    kit::test::Linha("AGENDA_I").com("CODIGO", 1).com("ORIGEM", "00002").com("DESTINO", "00001").com("MENSAGEM", "Oi").grava(env.t);
    w.Timer3Timer();
    EXPECT_FALSE(w.SpeedButton7->isHidden());
    EXPECT_TRUE(w.Timer4->isActive());
    const bool before = w.Panel5->isHidden();
    w.Timer4Timer();
    EXPECT_NE(w.Panel5->isHidden(), before);

    env.t.exec("update AGENDA_I set LIDO = 'X'");
    w.Timer3Timer();
    EXPECT_TRUE(w.SpeedButton7->isHidden());
    EXPECT_TRUE(w.Panel5->isHidden());
    EXPECT_FALSE(w.Timer4->isActive());
}

TEST(MainWindow, SairAsksFirstAndTheButtonsCloseAtOnce)
{
    AppEnv env;
    TF_Abertura& w = env.main();
    env.seams.prompts.answerNo("Tem certeza que deseja sair do sistema?");
    w.Sair1Click();
    EXPECT_TRUE(DM->IBDatabase1.connected());
    env.seams.prompts.answerYes("Tem certeza que deseja sair do sistema?");
    w.Sair1Click();
    EXPECT_FALSE(DM->IBDatabase1.connected());
}

TEST(MainWindow, TheFirstClickOnTheDateButtonCountsAndTheKeysGoOnIntoThePasswordField)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.addUser("00001", "ANA", "SENHA1", "S");
    env.startMainWindow();
    TF_Abertura& w = env.main();
    kit::ui::test::NaTela tela(&w);
    // At start the keys go into the password field.
    EXPECT_EQ(tela.foco(), w.Edit2);
    tela.digita("sen");

    // One click, as the mouse gives it: the date is confirmed at once, the
    // empty or half-typed password is not looked up.
    QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
    QApplication::processEvents();
    env.seams.prompts.expectNothingShown();
    EXPECT_TRUE(w.Panel2->isHidden());
    EXPECT_FALSE(w.loggedIn());
    EXPECT_EQ(tela.foco(), w.Edit2);

    // The typing goes on where it was, and Enter logs in.
    tela.digita("ha1\r");
    env.seams.prompts.expectNothingShown();
    EXPECT_TRUE(w.loggedIn());
    EXPECT_EQ(w.Edit1->text(), "ANA");
}

TEST(MainWindow, ClosingToCorrectTheClockTakesOneClickAndNoLookup)
{
    AppEnv env(AppEnv::Start::DataModule);
    env.startMainWindow();
    TF_Abertura& w = env.main();
    kit::ui::test::NaTela tela(&w);
    ASSERT_EQ(tela.foco(), w.Edit2);
    QTest::mouseClick(w.BitBtn3, Qt::LeftButton);
    QApplication::processEvents();
    env.seams.prompts.expectNothingShown();
    EXPECT_FALSE(DM->IBDatabase1.connected());
}
