/*
 * Drives the TF_Sql console the way a user does and checks both the window and the MARCAS and
 * USUARIOS rows behind it. The fixture stores three brands and puts a master user in the session,
 * because statements run for a master only. Most tests go through abreConsole, which queues a
 * callback for the next modal, opens the console and lets the callback work inside it before the
 * modal call returns. Inside, destrava has to run before the three action buttons respond. Checks
 * on the tables read through env.t, which sees committed work, so they can tell a committed change
 * from one the console still holds.
 */
#include "app/U_Abertura.h"
#include "app/U_Sql.h"
#include "data/Rights.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "stock/U_C_Chapa.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

using kit::test::AppEnv;
using kit::ui::test::TestPrompts;
using kit::ui::test::NaTela;
using kit::ui::test::leave;
using kit::ui::test::type;

namespace {

bool destravado(TF_Sql& f) { return f.BitBtn1->isEnabled() && f.BitBtn2->isEnabled() && f.BitBtn4->isEnabled(); }
// Not the negation of destravado: with some of the three buttons enabled and others not, both
// return false, so a half-locked window fails either expectation.
bool travado(TF_Sql& f) { return !f.BitBtn1->isEnabled() && !f.BitBtn2->isEnabled() && !f.BitBtn4->isEnabled(); }

// Opens the console as its openers do; `inside` acts on it, then "Sair".
void abreConsole(AppEnv& env, std::function<void(TF_Sql&)> inside)
{
    // Queued before runModal, which hands it the open window. Capturing by reference holds because
    // the modal call returns before this function does.
    env.seams.modals.once<TF_Sql>([&](TF_Sql& f) {
        inside(f);
        f.BitBtn3->click();
        // mrNone gives no result of its own, so the window closes through the click on BitBtn3
        // above.
        return kit::ui::mrNone;
    });
    kit::ui::runModal<TF_Sql>(nullptr, F_Sql);
    // Checked at each opening, so every test using this helper also proves that the global pointer
    // does not outlive its window.
    EXPECT_EQ(F_Sql, nullptr);
}

// Types the access code and leaves the field, then the SQL text.
void destrava(TF_Sql& f)
{
    type(f.Edit1, kChaveSql);
    leave(f.Edit1);
    // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper only: the
    // calling lambda goes on with the buttons disabled.
    ASSERT_TRUE(destravado(f));
}

// googletest builds a new fixture for each test, so every test starts with the same three brands
// and one master, whatever the test before it changed.
class Sql : public ::testing::Test {
protected:
    // Starts without the main window; a test that enters through the menu has to bring it up
    // first.
    AppEnv env{AppEnv::Start::DataModule};

    Sql()
    {
        for (auto [c, d] : {std::pair{1, "BRANCO"}, {2, "PRETO"}, {3, "VERDE"}})
            kit::test::linhas::descricao("MARCAS", c, d).grava(env.t);
        // The console runs statements for a master user only.
        env.addUser("00009", "MESTRE", "MESTRE", "S");
        // The user's row has to be stored first, since the session is filled for that code.
        env.fillSession("00009");
    }

    // Reads outside the console's transaction: a change the console has not committed yet still
    // shows the old text here.
    QString descri(int codigo) { return env.t.scalar("select DESCRICAO from MARCAS where CODIGO = :C", {{"C", codigo}}).toString(); }
};

}  // namespace

// Opening the console asks for no right. A user whose 202 positions are all N gets in from both
// menu entries and meets the locked buttons instead of a refusal.
TEST_F(Sql, BothEntriesOpenItLockedForAUserWithNoRights)
{
    env.addUser("00001", "ANA", "SENHA1", "N", QString(202, 'N'));
    env.startMainWindow();
    env.login("SENHA1");
    env.seams.prompts.clearShown();
    for (const char* entrada : {"sp1", "CorreodoArquivodeProduo1"}) {
        SCOPED_TRACE(entrada);
        // Set inside the handler, so it also proves that the entry opened the console. If no modal
        // came up, the checks in the handler would be skipped without a failure.
        bool aberta = false;
        env.seams.modals.once<TF_Sql>([&](TF_Sql& f) {
            aberta = F_Sql == &f && f.owner() == F_Abertura;
            EXPECT_EQ(f.caption(), "SQL");
            EXPECT_TRUE(travado(f));
            EXPECT_TRUE(f.BitBtn3->isEnabled());
            EXPECT_EQ(f.Label1->text(), "Chave:");
            EXPECT_EQ(f.Edit1->echoMode(), QLineEdit::Password);
            // isVisibleTo asks whether the box would show with the window on screen, so it tells a
            // box hidden on purpose from one whose window is not displayed yet.
            EXPECT_FALSE(f.CheckBox1->isVisibleTo(&f));
            return kit::ui::mrCancel;
        });
        env.main().findChild<QAction*>(entrada)->trigger();
        EXPECT_TRUE(aberta);
        EXPECT_EQ(F_Sql, nullptr);
    }
    env.seams.prompts.expectNothingShown();
}

TEST_F(Sql, TheAccessCodeUnlocksOnlyWhenTheFieldIsLeft)
{
    // sai says whether the field is left after typing, destrava what is expected. The third case
    // types the right code and still expects a locked window, because the comparison waits for the
    // field to lose the focus.
    struct Caso {
        const char* nome;
        QString digitado;
        bool sai;
        bool destrava;
    };
    const Caso casos[] = {
        {"the code", "QTRVN_64", true, true},
        {"typed in lower case", "qtrvn_64", true, true},
        {"never leaving the field", "QTRVN_64", false, false},
        {"a wrong code", "QTRVN_65", true, false},
        {"the code and more", "QTRVN_640", true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        abreConsole(env, [&](TF_Sql& f) {
            type(f.Edit1, c.digitado);
            // The field turns what is typed into capitals, which is why the lower-case entry
            // unlocks as well.
            EXPECT_EQ(f.Edit1->text(), c.digitado.toUpper());
            if (c.sai) leave(f.Edit1);
            EXPECT_EQ(destravado(f), c.destrava);
            EXPECT_EQ(travado(f), !c.destrava);
        });
    }
    // Once unlocked, a wrong code typed afterwards locks nothing again.
    abreConsole(env, [&](TF_Sql& f) {
        destrava(f);
        type(f.Edit1, "ERRADO");
        leave(f.Edit1);
        EXPECT_TRUE(destravado(f));
    });
    env.seams.prompts.expectNothingShown();
}

TEST_F(Sql, ExecutarSqlShowsTheRowsAndReportsAFailingTextInTheServersWords)
{
    abreConsole(env, [&](TF_Sql& f) {
        destrava(f);
        f.Memo1->setPlainText("select CODIGO, DESCRICAO\nfrom MARCAS\norder by CODIGO desc");
        f.BitBtn1->click();
        ASSERT_EQ(f.DBGrid1->rowCount(), 3);
        // The order is descending, so row 0 is code 3 and row 2 is code 1; column 1 is DESCRICAO.
        EXPECT_EQ(f.DBGrid1->cellText(0, 1), "VERDE");
        EXPECT_EQ(f.DBGrid1->cellText(2, 1), "BRANCO");
        // Looked at only: the grid takes no typing.
        EXPECT_FALSE(f.DBGrid1->model()->flags(f.DBGrid1->model()->index(0, 1)) & Qt::ItemIsEditable);
        // The navigator moves the dataset's cursor and fieldByName reads the record under it: the
        // last one in descending order is code 1.
        f.DBNavigator1->press(kit::ui::DBNavigator::Button::Last);
        EXPECT_EQ(f.Qy_Sql.fieldByName("DESCRICAO").asString(), "BRANCO");

        f.Memo1->setPlainText("select * from TABELA_QUE_NAO_EXISTE");
        f.BitBtn1->click();
        // An assertion rather than an expectation, since the next line indexes the first prompt.
        ASSERT_EQ(env.seams.prompts.shown().size(), 1u);
        EXPECT_EQ(env.seams.prompts.shown()[0].kind, TestPrompts::Kind::ErrorBox);
        EXPECT_TRUE(env.seams.prompts.last().contains("TABELA_QUE_NAO_EXISTE"));
        // The three rows of the earlier query must be gone, or they would pass for the result of
        // the failed text.
        EXPECT_EQ(f.DBGrid1->rowCount(), 0);

        // The window stays usable.
        f.Memo1->setPlainText("select DESCRICAO from MARCAS where CODIGO = 2");
        f.BitBtn1->click();
        ASSERT_EQ(f.DBGrid1->rowCount(), 1);
        EXPECT_EQ(f.DBGrid1->cellText(0, 0), "PRETO");
    });
}

TEST_F(Sql, ExecutarScriptCommitsAtOnceAndSendsTheTextAsOneStatement)
{
    abreConsole(env, [&](TF_Sql& f) {
        destrava(f);
        // The doubled quote and the colon inside the literal must reach the server as typed. A
        // colon read as a parameter marker would break the statement.
        f.Memo1->setPlainText("update MARCAS set DESCRICAO = 'D''AVILA: CINZA' where CODIGO = 1");
        f.BitBtn2->click();
        env.seams.prompts.expectShown(kSqlSucesso, TestPrompts::Kind::Message);
        // Another workstation sees it while the console is still open.
        EXPECT_EQ(descri(1), "D'AVILA: CINZA");

        // Two statements are one text to the server, which refuses it whole.
        env.seams.prompts.clearShown();
        f.Memo1->setPlainText("update MARCAS set DESCRICAO = 'X' where CODIGO = 2;\nupdate MARCAS set DESCRICAO = 'Y' where CODIGO = 3");
        f.BitBtn2->click();
        ASSERT_EQ(env.seams.prompts.shown().size(), 1u);
        EXPECT_EQ(env.seams.prompts.shown()[0].kind, TestPrompts::Kind::ErrorBox);
        env.seams.prompts.expectNotShown(kSqlSucesso);
        // Both rows are read back, because running the first statement alone would also have shown
        // an error and yet changed code 2.
        EXPECT_EQ(descri(2), "PRETO");
        EXPECT_EQ(descri(3), "VERDE");

        // A select runs, reports success and shows no rows.
        env.seams.prompts.clearShown();
        f.Memo1->setPlainText("select * from MARCAS");
        f.BitBtn2->click();
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{kSqlSucesso});
        EXPECT_EQ(f.DBGrid1->rowCount(), 0);
    });
}

// The counterpart of ExecutarScript, which commits at once. Here the update waits in the console's
// transaction: code 3 reads VERDE from outside while the window is open and AZUL once it has
// closed.
TEST_F(Sql, AChangeRunByExecutarSqlIsCommittedWhenTheWindowGoes)
{
    abreConsole(env, [&](TF_Sql& f) {
        destrava(f);
        f.Memo1->setPlainText("update MARCAS set DESCRICAO = 'AZUL' where CODIGO = 3");
        f.BitBtn1->click();
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(f.DBGrid1->rowCount(), 0);
        EXPECT_EQ(descri(3), "VERDE");
    });
    EXPECT_EQ(descri(3), "AZUL");
}

TEST_F(Sql, EstoqueDeChapasOpensTheSlabPricingOwnedByTheConsole)
{
    abreConsole(env, [&](TF_Sql& f) {
        destrava(f);
        bool aberta = false;
        // Queued from inside the console's own handler, since the second modal opens while the
        // first is still running.
        env.seams.modals.once<TF_C_Chapa>([&](TF_C_Chapa& c) {
            aberta = F_C_Chapa == &c && c.owner() == &f;
            EXPECT_EQ(c.caption(), "Controle do Estoque de Chapas");
            return kit::ui::mrCancel;
        });
        f.BitBtn4->click();
        EXPECT_TRUE(aberta);
        EXPECT_EQ(F_C_Chapa, nullptr);
    });
}

// Typed at the keyboard from the main window's pop-up entry: the code, Tab
// to leave its field, a statement in the memo, then each button pressed with
// the space bar. A user who is not a master is refused at each button and
// nothing reaches the database, whatever rights he holds; a master runs both.
TEST_F(Sql, OnlyAMasterRunsItsStatementsAnyoneElseIsRefusedAndNothingRuns)
{
    env.addUser("00001", "ANA", "SENHA1", "N", QString(202, 'N'));
    env.addUser("00002", "RUI", "SENHA2", "N", QString(202, 'S'));
    struct Caso {
        const char* nome;
        QString codigo;
        bool master;
    };
    // The master has to come last. His update turns every user into a master, and the two refused
    // cases need users who are not.
    const Caso casos[] = {
        {"a user with no rights", "00001", false},
        {"a user with every right but not master", "00002", false},
        {"a master", "00009", true},
    };
    // Starts at 1, the fixture's master. With the two users added above, an update that runs
    // brings it to 3.
    const auto mestres = [&] { return env.t.scalar("select count(*) from USUARIOS where MASTER = 'S'").toInt(); };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        env.loginAs(c.codigo);
        env.seams.prompts.clearShown();
        const int antes = mestres();
        env.seams.modals.once<TF_Sql>([&](TF_Sql& f) {
            NaTela tela(&f);
            EXPECT_EQ(tela.foco(), f.Edit1);
            tela.digita("qtrvn_64\t");
            EXPECT_EQ(tela.foco(), f.Memo1);
            EXPECT_TRUE(destravado(f));

            tela.digita("update USUARIOS set MASTER = 'S'");
            tela.clica(f.BitBtn2);
            tela.tecla(Qt::Key_Space);
            EXPECT_EQ(env.seams.prompts.texts(), QStringList{c.master ? kSqlSucesso : rights::kNaoAutorizado});
            EXPECT_EQ(mestres(), c.master ? 3 : antes);
            env.seams.prompts.clearShown();

            tela.clica(f.Memo1);
            // Selects the whole memo, so the next typing replaces the update instead of being
            // added to it.
            tela.tecla(Qt::Key_A, Qt::ControlModifier);
            tela.digita("select CODIGO, SENHA from USUARIOS order by CODIGO");
            tela.clica(f.BitBtn1);
            tela.tecla(Qt::Key_Space);
            if (c.master) {
                env.seams.prompts.expectNothingShown();
                // Column 1 is SENHA, in the order of the codes 00001, 00002 and 00009.
                EXPECT_EQ(kit::ui::test::gridColumn(*f.DBGrid1, 1), (QStringList{"SENHA1", "SENHA2", "MESTRE"}));
            } else {
                EXPECT_EQ(env.seams.prompts.texts(), QStringList{rights::kNaoAutorizado});
                EXPECT_EQ(f.DBGrid1->rowCount(), 0);
            }
            return kit::ui::mrCancel;
        });
        env.main().findChild<QAction*>("sp1")->trigger();
        EXPECT_EQ(F_Sql, nullptr);
        // What the console still held went with it: a refused user left nothing.
        EXPECT_EQ(mestres(), c.master ? 3 : antes);
    }
}
