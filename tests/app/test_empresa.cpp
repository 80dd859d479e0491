// The company data window, driven as a master user does: open it from the
// menu, alter the address, save, and read what EMPRESA and the main window
// hold afterwards.
#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "app/U_Empresa.h"
#include "data/U_DM.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Controls.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include <functional>

using kit::db::DatasetState;
using kit::test::AppEnv;
using namespace kit::test;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

namespace {

const QString kGravacao = QString::fromUtf8("Confirma a gravação?");
const QString kEndereco = QStringLiteral("RUA DAS PEDRAS, 100");
const QByteArray kLogo("\xFF\xD8\xFF\xE0 logo \xFF\xD9", 14);

// Each test starts from this one row with CODIGO 1. The columns the window does not show are
// filled as well, so that a save overwriting them would be noticed.
struct Empresa : RegistriesFixture<AppEnv> {
    void SetUp() override
    {
        // A row as it comes from outside the program: names, tax number,
        // logo and banner font besides the address.
        env.t.exec("update EMPRESA set NOME = 'MARMORARIA MODELO', NOME1 = 'MODELO PEDRAS', FONTE = 18, CNPJ = "
                   "'11.444.777/0001-61', ENDERECO = :E, BAIRRO = 'CENTRO', CIDADE = 'VITORIA', ESTADO = 'ES', "
                   "CEP = '29000-000', TELEFONE = '(27) 3000-0000', EMAIL = 'a@b.com', SITE = 'www.b.com', LOGO = :L "
                   "where CODIGO = 1",
                   {{"E", kEndereco}, {"L", kLogo}});
    }

    // Logs in after SetUp has written the row, because the main window reads EMPRESA when it
    // starts. A test that needs a different table state must change it before calling this.
    void entra(const QString& master = "S")
    {
        env.addUser("00001", "ANA", "SENHA1", master, QString(202, 'S'));
        env.startMainWindow();
        env.login("SENHA1");
    }

    // Reads the table itself and not the window's dataset, so a test can tell typed text from
    // saved text. The column name is spliced in because SQL takes no parameter for an identifier.
    QVariant coluna(const char* nome) { return env.t.scalar(QString("select %1 from EMPRESA where CODIGO = 1").arg(nome)); }

    // Alterar, Grava, in the button states the handlers set.
    static void botoes(TF_Empresa& f, bool altera, bool grava)
    {
        EXPECT_EQ(f.bt_alterar->isEnabled(), altera);
        EXPECT_EQ(f.bt_grava->isEnabled(), grava);
        EXPECT_TRUE(f.bt_sair->isEnabled());
    }
};

}  // namespace

TEST_F(Empresa, OpensOnlyForAMasterUserShowingTheRow)
{
    // Both users get the same 202 rights set to 'S' and differ only in the master flag, so the
    // refusal in the second case can only come from that flag.
    struct Caso {
        const char* master;
        bool abre;
    };
    for (const Caso c : {Caso{"S", true}, Caso{"N", false}}) {
        SCOPED_TRACE(c.master);
        // Hides the fixture's env for this round, which is why the columns checked below are
        // written again through this one.
        AppEnv env(AppEnv::Start::DataModule);
        env.t.exec("update EMPRESA set ENDERECO = :E, SITE = 'www.b.com'", {{"E", kEndereco}});
        env.addUser("00001", "ANA", "SENHA1", c.master, QString(202, 'S'));
        env.startMainWindow();
        env.login("SENHA1");
        bool aberta = false;
        if (c.abre) {
            // Registered only where a window is due. With "N" nothing sets aberta, so it stays
            // false.
            env.seams.modals.once<TF_Empresa>([&](TF_Empresa& f) {
                // The global pointer must already name this window while it is open, and line by
                // line below it is expected to be null again once the window has gone.
                aberta = F_Empresa == &f && f.owner() == F_Abertura;
                EXPECT_EQ(f.caption(), QString::fromUtf8("Manutenção de Dados da Empresa"));
                EXPECT_EQ(f.DBEdit1->text(), kEndereco);
                EXPECT_EQ(f.DBEdit8->text(), "www.b.com");
                EXPECT_EQ(f.Qy_Empresa.state(), DatasetState::Browse);
                botoes(f, true, false);
                for (QToolButton* b : {f.bt_inclui, f.bt_excluir, f.bt_cancela, f.bt_pesquisa})
                    EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
                f.bt_sair->click();
                return ui::mrNone;
            });
        }
        env.main().executaAbridor("DadosdaEmpresa1Click");
        EXPECT_EQ(aberta, c.abre);
        if (c.abre)
            env.seams.prompts.expectNothingShown();
        else
            env.seams.prompts.expectShown(rights::kNaoAutorizado, Kind::Message);
        EXPECT_EQ(F_Empresa, nullptr);
    }
}

TEST_F(Empresa, SavingWritesOnlyTheEightColumnsAndTheMainWindowKeepsItsRowUntilTheNextStart)
{
    entra();
    // The banner comes from NOME1, not from NOME.
    const QString banner = env.main().EvLabel3D1->text();
    EXPECT_EQ(banner, "MODELO PEDRAS");
    // Changed outside meanwhile: a save must not write back what the window read.
    env.abre("DadosdaEmpresa1Click", F_Empresa, [&](TF_Empresa& f) {
        // The window has already read NOME 'MARMORARIA MODELO' and FONTE 18. A save that wrote the
        // whole row would bring those back over 'OUTRO NOME' and 20.
        env.t.exec("update EMPRESA set NOME = 'OUTRO NOME', FONTE = 20");
        f.bt_alterar->click();
        botoes(f, false, true);
        ui::test::type(f.DBEdit3, "SERRA");
        ui::test::type(f.DBEdit4, "ESX");   // cut to the column's two characters
        ui::test::type(f.DBEdit7, "vendas@modelo.com");
        // The answer has to be lined up before the click, since the question is asked while the
        // click is being handled.
        env.seams.prompts.answerYes(kGravacao);
        f.bt_grava->click();
        botoes(f, true, false);
        EXPECT_EQ(f.Qy_Empresa.state(), DatasetState::Browse);
    });
    // Three columns carry the typing (SERRA, ES and the new e-mail), NOME and FONTE carry the
    // outside change, and the rest are as SetUp wrote them.
    EXPECT_EQ(env.t.rows("select ENDERECO, BAIRRO, CIDADE, ESTADO, CEP, TELEFONE, EMAIL, SITE, NOME, NOME1, FONTE, CNPJ "
                         "from EMPRESA"),
              (QList<QVariantList>{{kEndereco, "CENTRO", "SERRA", "ES", "29000-000", "(27) 3000-0000", "vendas@modelo.com",
                                    "www.b.com", "OUTRO NOME", "MODELO PEDRAS", 20, "11.444.777/0001-61"}}));
    EXPECT_EQ(coluna("LOGO").toByteArray(), kLogo);
    env.seams.prompts.expectShown(kGravacao);

    // The main window goes on with the row it read at start.
    EXPECT_EQ(env.main().tEmpresa.fieldByName("CIDADE").asString(), "VITORIA");
    EXPECT_EQ(env.main().EvLabel3D1->text(), banner);
    // Only a new start reads the row again, which brings in both the saved city and the name
    // changed outside.
    env.restartMainWindow();
    EXPECT_EQ(env.main().tEmpresa.fieldByName("CIDADE").asString(), "SERRA");
    EXPECT_EQ(env.main().tEmpresa.fieldByName("NOME").asString(), "OUTRO NOME");
}

TEST_F(Empresa, AnsweringNoKeepsTheTypingAndGravaWaitsForAlterar)
{
    entra();
    env.abre("DadosdaEmpresa1Click", F_Empresa, [&](TF_Empresa& f) {
        f.bt_alterar->click();
        ui::test::type(f.DBEdit2, "PRAIA");
        env.seams.prompts.answerNo(kGravacao);
        f.bt_grava->click();
        // After a No the buttons look as they did on opening, although the dataset is still in
        // Edit. The two states are therefore checked separately.
        botoes(f, true, false);
        EXPECT_EQ(f.Qy_Empresa.state(), DatasetState::Edit);
        EXPECT_EQ(f.DBEdit2->text(), "PRAIA");
        EXPECT_EQ(coluna("BAIRRO").toString(), "CENTRO");

        // Pressing Alterar again carries on with the pending edit. If it read the row afresh,
        // PRAIA would give way to CENTRO.
        f.bt_alterar->click();
        botoes(f, false, true);
        EXPECT_EQ(f.DBEdit2->text(), "PRAIA");
        env.seams.prompts.answerYes(kGravacao);
        f.bt_grava->click();
    });
    EXPECT_EQ(coluna("BAIRRO").toString(), "PRAIA");
}

TEST_F(Empresa, ClosingWithUnsavedTypingLeavesTheRowAsItWas)
{
    entra();
    // Typed after "&Alterar", and typed without it (the field edits the row).
    for (bool alterou : {true, false}) {
        SCOPED_TRACE(alterou);
        env.abre("DadosdaEmpresa1Click", F_Empresa, [&](TF_Empresa& f) {
            if (alterou) f.bt_alterar->click();
            ui::test::type(f.DBEdit5, "99999-999");
            EXPECT_TRUE(f.Qy_Empresa.isEditing());
            // Typing alone puts the dataset into edit but does not enable Grava; only Alterar does
            // that. In the second round the typing therefore cannot be saved.
            EXPECT_EQ(f.bt_grava->isEnabled(), alterou);
            f.bt_sair->click();
        });
        EXPECT_EQ(coluna("CEP").toString(), "29000-000");
    }
    // Leaving with unsaved typing asks no question in either round; the edit is simply dropped.
    env.seams.prompts.expectNothingShown();
}

TEST_F(Empresa, AFailedCommitIsToldAndTheRowShowsWhatTheDatabaseHolds)
{
    env.t.exec("create exception E_FALHA 'falha no commit'");
    // The trigger fires at commit, so the update itself goes through and only the commit fails. It
    // objects to the city RECUSADA alone, which leaves other saves working.
    env.t.exec("create trigger TR_FALHA on transaction commit as begin "
               "if (exists(select 1 from EMPRESA where CIDADE = 'RECUSADA')) then exception E_FALHA; end");
    // The program's connection is closed and opened again once the trigger exists, before the main
    // window starts.
    DM->IBDatabase1.close();
    DM->IBDatabase1.open();
    entra();
    env.abre("DadosdaEmpresa1Click", F_Empresa, [&](TF_Empresa& f) {
        f.bt_alterar->click();
        ui::test::type(f.DBEdit3, "RECUSADA");
        env.seams.prompts.answerYes(kGravacao);
        f.bt_grava->click();
        env.seams.prompts.expectShown(QString::fromUtf8("Houve erro na gravação!"), Kind::Message);
        EXPECT_EQ(coluna("CIDADE").toString(), "VITORIA");
        // Unlike after a No, the typed text does not stay: the field goes back to the stored
        // VITORIA.
        EXPECT_EQ(f.DBEdit3->text(), "VITORIA");
        botoes(f, true, false);

        // The failure must not block the window: with CARIACICA the trigger's condition is false
        // and the same steps now save.
        f.bt_alterar->click();
        ui::test::type(f.DBEdit3, "CARIACICA");
        env.seams.prompts.answerYes(kGravacao);
        f.bt_grava->click();
    });
    EXPECT_EQ(coluna("CIDADE").toString(), "CARIACICA");
}

TEST_F(Empresa, WithoutACompanyRowAlterarSaysSoAndWritesNothing)
{
    env.t.exec("delete from EMPRESA");
    entra();
    env.abre("DadosdaEmpresa1Click", F_Empresa, [&](TF_Empresa& f) {
        // Forgets earlier prompts, so the message checked next must come from the Alterar click.
        env.seams.prompts.clearShown();
        f.bt_alterar->click();
        env.seams.prompts.expectShown(kEmpresaSemDados, Kind::Message);
        botoes(f, true, false);
        EXPECT_FALSE(f.Qy_Empresa.isEditing());
    });
    // Still zero rows: Alterar must not insert one in place of the missing row.
    EXPECT_EQ(env.t.scalar("select count(*) from EMPRESA").toInt(), 0);
}
