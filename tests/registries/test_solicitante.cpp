// The requester registry.
#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "kit/ui/DataControls.h"
#include "registries/U_Solicitante.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QToolButton>

using kit::db::DatasetState;
using kit::test::AppEnv;
using namespace kit::test;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

namespace {

// Drives the requester window from the main window over a test database, checking both what the
// window shows and which rows stay in SOLICITANTE. SetUp only seeds data, so each test calls entra
// first to create a user and log in. The tests that open the window do so through env.abre and
// work inside its callback, while linhas() reads the table by its own select, apart from the
// window's dataset. The answer to a confirmation is queued before the click that raises it.
struct Solicitante : RegistriesFixture<AppEnv> {
    void SetUp() override
    {
        insere(linhas::solicitante(1, "CONSTRUTORA ALFA").com("DATA_CADASTRO", QDate(2024, 1, 10)));
        // The generator stands at 20, away from the seeded code 1, so the first generated code can
        // be told apart: it must be 21.
        gerador(env.t, "GEN_SOLICITANTE_ID", 20);
    }

    // The user has to exist before the login that names its password. With master "S" the tests
    // reach the window without any position string; with "N" access depends on the positions in
    // libera.
    void entra(const QString& master, const QString& libera = {})
    {
        env.addUser("00001", "ANA", "SENHA1", master, libera);
        env.startMainWindow();
        env.login("SENHA1");
    }

    // Sorted by code so that callers can compare whole lists and use back() for the highest code.
    // Sharing its name with the namespace used in SetUp is harmless, because lookup of a name
    // before :: ignores functions.
    QList<QVariantList> linhas() { return env.t.rows("select CODIGO, NOME, DATA_CADASTRO from SOLICITANTE order by CODIGO"); }
};

// Takes day, month, year, so dia(10, 1, 2024) is 10 January. The midnight time matches how the
// stored date reads back.
QDateTime dia(int d, int m, int a) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

}  // namespace

TEST_F(Solicitante, AUserWhoIsNotMasterAndLacksPosition173IsRefused)
{
    // Every position the user registry writes does not include 173.
    entra("N", QString(140, 'S'));
    // Clicked directly rather than through env.abre, since no window may open here; the empty list
    // of opened modals proves it.
    env.main().SpeedButton6Click();
    env.seams.prompts.expectShown(rights::kNaoAutorizado, Kind::Message);
    EXPECT_TRUE(env.seams.modals.opened().isEmpty());
}

TEST_F(Solicitante, OpensOnTheFirstRowWithAlterAndDeleteAndWithoutASearch)
{
    entra("S");
    env.abre("SpeedButton6Click", F_Solicitante, [&](TF_Solicitante& f) {
        EXPECT_EQ(f.caption(), "Manutenção do Cadastro Contatos");
        EXPECT_TRUE(f.Query1.active());
        EXPECT_EQ(f.DBEdit4->text(), "CONSTRUTORA ALFA");
        EXPECT_EQ(f.DBEdit3->text(), "10/01/2024");
        // isHidden tells that the button itself was hidden, which isVisible could not tell apart
        // from a hidden parent.
        EXPECT_TRUE(f.bt_pesquisa->isHidden());
        EXPECT_TRUE(f.bt_alterar->isEnabled());
        EXPECT_TRUE(f.bt_excluir->isEnabled());
        EXPECT_TRUE(f.DBEdit1->isEnabled()) << "a code may be typed";

        // Include and save: the generator's next code, and the window stays
        // on the new row.
        f.bt_inclui->click();
        EXPECT_EQ(f.focusWidget(), f.DBEdit3);
        ui::test::type(f.DBEdit3, "15/03/2024");
        ui::test::type(f.DBEdit4, "MARIA DA SILVA");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
        // The code box was left empty, so the code comes from the generator: 20 plus one.
        EXPECT_EQ(f.DBEdit1->text(), "21");
        EXPECT_EQ(f.DBEdit4->text(), "MARIA DA SILVA");

        // A typed code is kept as typed.
        f.bt_inclui->click();
        ui::test::type(f.DBEdit1, "500");
        ui::test::type(f.DBEdit3, "16/03/2024");
        ui::test::type(f.DBEdit4, "JOSE");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();

        // Once an include has disabled them, alter and delete stay so.
        EXPECT_FALSE(f.bt_alterar->isEnabled());
        EXPECT_FALSE(f.bt_excluir->isEnabled());
    });
    // Read after the window has closed, so these are stored rows: the seeded one, the generated 21
    // and the typed 500.
    EXPECT_EQ(linhas(), (QList<QVariantList>{{1, "CONSTRUTORA ALFA", dia(10, 1, 2024)},
                                             {21, "MARIA DA SILVA", dia(15, 3, 2024)},
                                             {500, "JOSE", dia(16, 3, 2024)}}));
}

// Each refused save leaves the same new row pending, so the steps build on each other: no date, an
// impossible date, no name, then a repeated code. Only the cause under test is wrong at each step.
TEST_F(Solicitante, DateAndNameAreRequiredAndTheRowStaysInEditing)
{
    entra("S");
    env.abre("SpeedButton6Click", F_Solicitante, [&](TF_Solicitante& f) {
        f.bt_inclui->click();
        ui::test::type(f.DBEdit4, "SEM DATA");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        env.seams.prompts.expectShown("O campo \"DATA_CADASTRO\" precisa ser preenchido.", Kind::ErrorBox);
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
        EXPECT_EQ(f.focusWidget(), f.DBEdit3);

        // The box accepts 31 February while typing; the date is judged at the save, and the
        // message quotes the typed text.
        ui::test::type(f.DBEdit3, "31/02/2024");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        ASSERT_EQ(env.seams.prompts.shown().back().kind, Kind::ErrorBox);
        EXPECT_EQ(env.seams.prompts.last(),
                  QString::fromUtf8("O campo \"DATA_CADASTRO\" não tem uma data válida: 31/02/2024"));
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);

        ui::test::type(f.DBEdit3, "28/02/2024");
        f.DBEdit4->clear();
        // The box still held "SEM DATA" from the first step. The field is emptied directly as
        // well, so the save meets an empty NOME without relying on the box to pass the change on.
        f.Query1.fieldByName("NOME").clear();
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        env.seams.prompts.expectShown("O campo \"NOME\" precisa ser preenchido.", Kind::ErrorBox);
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);

        // A typed code already in use: the server refuses the row.
        ui::test::type(f.DBEdit1, "1");
        ui::test::type(f.DBEdit4, "REPETIDO");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        // Only the kind of prompt is checked, as the refusal comes from the server and not from
        // the window's own checks.
        ASSERT_EQ(env.seams.prompts.shown().back().kind, Kind::ErrorBox);
        env.seams.prompts.texts();
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
        EXPECT_EQ(f.DBEdit4->text(), "REPETIDO");
    });
    EXPECT_EQ(linhas().size(), 1);
}

TEST_F(Solicitante, ACodePastWhatItsColumnKeepsIsRefusedNamingItsBoxBeforeTheServerSeesIt)
{
    const QString recusa = QString::fromUtf8("O campo \"CÓDIGO\" aceita no máximo 2.147.483.647.");
    entra("S");
    env.abre("SpeedButton6Click", F_Solicitante, [&](TF_Solicitante& f) {
        ui::test::NaTela tela(&f);
        f.bt_inclui->click();
        tela.clica(f.DBEdit3);
        // The tab carries the typing from the date box to the name box, so "JOSE" lands in the
        // name.
        tela.digita("28/02/2024\tJOSE");
        tela.clica(f.DBEdit1);
        // The tab tries to leave the box, and that is what sets off the check. The 14 digits go
        // far past 2,147,483,647, the largest signed 32-bit integer.
        tela.digita("99999999999999\t");
        env.seams.prompts.expectShown(recusa, Kind::ErrorBox);
        EXPECT_EQ(tela.foco(), f.DBEdit1) << "the box keeps the focus";

        // "Grava" refuses it the same way, before anything reaches the server.
        env.seams.prompts.clearShown();
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(env.seams.prompts.texts(), (QStringList{"Confirma a gravação?", recusa}));
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
        EXPECT_EQ(tela.foco(), f.DBEdit1);
        EXPECT_EQ(f.DBEdit1->text(), "99999999999999");
        EXPECT_EQ(linhas().size(), 1);

        // The box still has the focus, and the new digits replace the refused ones. This is the
        // limit itself, so it must be accepted.
        tela.digita("2147483647\t");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
    });
    EXPECT_EQ(linhas().back(), (QVariantList{2147483647, "JOSE", dia(28, 2, 2024)}));
}

TEST_F(Solicitante, DeleteAndCancelEmptyTheWindowUntilTheNextInclude)
{
    entra("S");
    env.abre("SpeedButton6Click", F_Solicitante, [&](TF_Solicitante& f) {
        // Answering no comes first, to show that the row survives a declined delete before the
        // same button removes it.
        env.seams.prompts.answerNo("Confirma a exclusão?");
        f.bt_excluir->click();
        EXPECT_EQ(linhas().size(), 1);

        env.seams.prompts.answerYes("Confirma a exclusão?");
        f.bt_excluir->click();
        EXPECT_TRUE(linhas().isEmpty());
        // The dataset is closed, not merely empty, which is why the name box goes blank and alter
        // has nothing to act on.
        EXPECT_FALSE(f.Query1.active());
        EXPECT_EQ(f.DBEdit4->text(), "");
        EXPECT_FALSE(f.bt_alterar->isEnabled());

        // Include opens the table again and appends a row; cancel empties
        // the window again.
        f.bt_inclui->click();
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
        ui::test::type(f.DBEdit4, "DESISTENTE");
        env.seams.prompts.answerYes("Cancelar a edição?");
        f.bt_cancela->click();
        EXPECT_FALSE(f.Query1.active());
        EXPECT_FALSE(f.bt_alterar->isEnabled());
        EXPECT_FALSE(f.bt_excluir->isEnabled());
    });
    EXPECT_TRUE(linhas().isEmpty());
}
