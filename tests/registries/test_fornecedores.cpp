// The supplier registry and its search.
#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "registries/Documentos.h"
#include "registries/U_Fornecedores.h"
#include "registries/U_Pesqfor.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

using kit::db::DatasetState;
using kit::test::AppEnv;
using namespace kit::test;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

using kit::test::comS;
using kit::ui::test::gridColumn;

namespace {

// The four rights positions the supplier window tests: 7 to include, 13 to alter, 19 to delete and
// 25 to open the registry from the menu or to search.
const std::initializer_list<int> kTudo = {7, 13, 19, 25};

// Seeds three suppliers whose differences the tests lean on: 1 is a company, 2 a natural person, 3
// a company with an all-zero tax number and no trade name. Changing a name, number or type here
// shifts the expected search results, warnings and masks further down.
struct Fornecedores : RegistriesFixture<AppEnv> {
    void SetUp() override
    {
        // TIPO "2" goes with the CNPJ caption and mask, TIPO "1" with the CPF ones. The numbers
        // are stored with their punctuation, as the masked edit shows them.
        insere(linhas::fornecedor(1, "PEDREIRA SUL LTDA")
                  .com("TIPO", "2")
                  .com("CGC", "11.222.333/0001-81")
                  .com("FANTAZIA", "GRANITOS DO SUL")
                  .com("TELEFONE", "3333-1111"));
        insere(linhas::fornecedor(2, "ANA PEREIRA").com("TIPO", "1").com("CGC", "123.456.789-09").com("FANTAZIA", "ANA MÁRMORES"));
        // The zero number shows that typing fourteen zeros raises no warning although a row holds
        // them. The absent FANTAZIA keeps this supplier out of the trade name search.
        insere(linhas::fornecedor(3, "ZETA PEDRAS").com("TIPO", "2").com("CGC", "00.000.000/0000-00"));
        // With the generator at 20 the first supplier saved gets code 21, the code the tests read
        // back.
        gerador(env.t, "GEN_FORNECEDORES_ID", 20);
    }

    // The next search types `texto` (after choosing the trade name when
    // `fantasia`) and closes by its close box.
    void pesquisa(const QString& texto, bool fantasia = false)
    {
        // The handler runs later, when a button or runModal opens the search, so it captures by
        // value: a reference to texto or fantasia would dangle once this method has returned.
        env.seams.modals.once<TF_Pesqfor>([=](TF_Pesqfor& p) {
            if (fantasia) p.RadioButtons.at(1)->setChecked(true);
            ui::test::type(p.Edit1, texto);
            return ui::mrNone;
        });
    }

    // Reads one supplier straight from the table, past the window. The values come in select
    // order, and tests pick them by index: 1 is CGC, 2 RAZAO, 3 FANTAZIA, 5 DTCAD, so a new column
    // belongs at the end. An empty list means that no such row exists, which is how a deletion is
    // checked.
    QVariantList fornecedor(int codigo)
    {
        const auto r = env.t.rows("select TIPO, CGC, RAZAO, FANTAZIA, TELEFONE, DTCAD from FORNECEDORES where CODIGO = :C",
                                  {{"C", codigo}});
        return r.isEmpty() ? QVariantList() : r.front();
    }
};

}  // namespace

TEST_F(Fornecedores, TheMenuEntryRefusesWithoutPosition25)
{
    entra({});
    env.main().executaAbridor("Fornecedores1Click");
    env.seams.prompts.expectShown(rights::kNaoAutorizado, Kind::Message);
    // The refusal has to come before the window is created, so no modal may have been opened.
    EXPECT_TRUE(env.seams.modals.opened().isEmpty());
}

TEST_F(Fornecedores, OpensEmptyWithEditsDisabledAndTheTimerRunning)
{
    entra({25});
    env.abre("Fornecedores1Click", F_Fornecedores, [&](TF_Fornecedores& f) {
        EXPECT_EQ(F_Fornecedores, &f);
        // Opening the registry sets this global to "1", the mode in which the search hands its
        // supplier back to this window.
        EXPECT_EQ(OrigemPesqFor, "1");
        EXPECT_EQ(f.caption(), "Manutenção do Cadastro de Fornecedores");
        EXPECT_FALSE(f.Query1.active());
        EXPECT_EQ(f.Label4->text(), "CNPJ");
        // With no row open the edit already carries the CNPJ mask, 2, 3, 3, 4 and 2 blanks between
        // the punctuation, matching the caption above.
        EXPECT_EQ(f.DBEdit4->text(), "  .   .   /    -  ");
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.Timer1->interval(), 1000);
        EXPECT_EQ(f.BitBtn1->text(), "Pesquisa");
        EXPECT_TRUE(f.ComboBox1->isHidden());
        for (QWidget* w : std::initializer_list<QWidget*>{f.DBEdit1, f.DBEdit2, f.DBEdit3, f.DBEdit5, f.DBEdit17})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(f.bt_inclui->isEnabled());
        EXPECT_FALSE(f.bt_alterar->isEnabled());
        EXPECT_FALSE(f.bt_excluir->isEnabled());
        EXPECT_FALSE(f.bt_grava->isEnabled());
        // The timer has nothing to read while the window is empty.
        f.Timer1Timer();
        // The handler was called directly, so the test need not wait out the 1000 ms interval. It
        // must return without opening the query.
        EXPECT_FALSE(f.Query1.active());
    });
    env.seams.prompts.expectNothingShown();
}

TEST_F(Fornecedores, EachButtonTestsItsOwnPosition)
{
    // Each case grants every position but the one its button needs. The button is a pointer to
    // member because the window is created anew for each case, so there is no widget to point at
    // yet.
    struct Caso {
        std::initializer_list<int> posicoes;
        QToolButton* TF_Fornecedores::*botao;
    };
    const Caso casos[] = {
        {{13, 19, 25}, &TF_Fornecedores::bt_inclui},
        {{7, 19, 25}, &TF_Fornecedores::bt_alterar},
        {{7, 13, 25}, &TF_Fornecedores::bt_excluir},
        {{7, 13, 19}, &TF_Fornecedores::BitBtn1},
    };
    int usuario = 0;
    for (const Caso& c : casos) {
        // The case number goes into the failure message, since the assertions are the same lines
        // for all four buttons.
        SCOPED_TRACE(usuario++);
        env.loginWithRights(c.posicoes);
        // Opened directly: the search right is what is missing in one case.
        env.seams.modals.once<TF_Fornecedores>([&](TF_Fornecedores& f) {
            // The search case has to skip this step, as its user may not search. The others load a
            // supplier first, and the prompts are cleared so that the count below covers the
            // tested click alone. The button is then enabled by force, because Qt ignores click()
            // on a disabled one and the rights test would never run.
            if (c.botao != &TF_Fornecedores::BitBtn1) {
                acha<TF_Pesqfor>(env.seams, f.BitBtn1, "ana");
                env.seams.prompts.clearShown();
            }
            (f.*c.botao)->setEnabled(true);
            (f.*c.botao)->click();
            env.seams.prompts.expectShown(rights::kNaoAutorizado, Kind::Message);
            // One prompt means that the refusal ended the action: no question such as the one
            // before a deletion came after it.
            EXPECT_EQ(env.seams.prompts.shown().size(), 1u);
            EXPECT_NE(f.Query1.state(), DatasetState::Insert);
            EXPECT_NE(f.Query1.state(), DatasetState::Edit);
            // Editing stops the timer, so a running timer confirms that the refused click never
            // got that far.
            EXPECT_TRUE(f.Timer1->isActive());
            return ui::mrNone;
        });
        ui::runModal<TF_Fornecedores>(&env.main(), F_Fornecedores);
        env.seams.prompts.clearShown();
    }
    // Still the three seeded rows: the refused include and delete left the table alone.
    EXPECT_EQ(env.t.scalar("select count(*) from FORNECEDORES").toInt(), 3);
}

TEST_F(Fornecedores, IncludeACompanyWithTodaysDateAndTheGeneratorsCode)
{
    // The afternoon time is there to be dropped: the registration date is saved as midnight of the
    // same day.
    env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(16, 45)));
    entra(kTudo);
    env.abre("Fornecedores1Click", F_Fornecedores, [&](TF_Fornecedores& f) {
        // Starts from the mode used for altering, so that the "1" below can come from the include
        // button alone.
        f.ModoEdicao = "2";
        f.bt_inclui->click();
        EXPECT_EQ(f.ModoEdicao, "1");
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
        EXPECT_EQ(f.focusWidget(), f.DBEdit18);
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_EQ(f.DBEdit2->text(), "15/03/2024");
        // The registration date is filled in by the program and stays closed to typing even while
        // the other fields are open.
        EXPECT_FALSE(f.DBEdit2->isEnabled());
        EXPECT_TRUE(f.DBEdit3->isEnabled());
        EXPECT_FALSE(f.bt_alterar->isEnabled());
        EXPECT_FALSE(f.BitBtn1->isEnabled());

        ui::test::type(f.DBEdit18, "2");
        // Leaving the type field is what sets the caption and mask, so the type is entered and
        // left before the tax number is typed.
        saiPara(f.DBEdit18, f.DBEdit3);
        ui::test::type(f.DBEdit4, "11444777000161");
        EXPECT_EQ(f.DBEdit4->text(), "11.444.777/0001-61");
        saiPara(f.DBEdit4, f.DBEdit5);
        ui::test::type(f.DBEdit5, "GRANITOS NORTE SA");
        ui::test::type(f.DBEdit6, "NORTE");
        ui::test::type(f.DBEdit13, "(27) 3000-0000");
        // The answer is queued before the click because the question is asked, and must be
        // answered, while click() is still running.
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        // Comparing the whole list also proves that the tax number, which no seeded supplier has,
        // raised no warning on the way.
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{"Confirma a gravação?"});

        // 21 is the generator's 20 plus one.
        const QVariantList r = fornecedor(21);
        ASSERT_FALSE(r.isEmpty());
        // The first five values are compared as text. DTCAD, at index 5, is checked apart as a
        // date and time.
        EXPECT_EQ(r.mid(0, 5), (QVariantList{"2", "11.444.777/0001-61", "GRANITOS NORTE SA", "NORTE", "(27) 3000-0000"}));
        EXPECT_EQ(r.at(5).toDateTime(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
        EXPECT_EQ(f.ModoEdicao, "");
        EXPECT_TRUE(f.Timer1->isActive());
        EXPECT_EQ(f.DBEdit1->text(), "21");
        EXPECT_FALSE(f.DBEdit5->isEnabled());
    });
}

TEST_F(Fornecedores, SavingNeedsATaxNumberAndACorporateName)
{
    entra(kTudo);
    env.abre("Fornecedores1Click", F_Fornecedores, [&](TF_Fornecedores& f) {
        // An untouched tax number is refused for either type, before the
        // question.
        for (const QString tipo : {"1", "2"}) {
            f.bt_inclui->click();
            ui::test::type(f.DBEdit18, tipo);
            saiPara(f.DBEdit18, f.DBEdit3);
            ui::test::type(f.DBEdit5, "SEM NUMERO");
            f.bt_grava->click();
            env.seams.prompts.expectShown(kObrigatorioCNPJ, Kind::Message);
            // A second prompt here would mean that the save question was asked before the tax
            // number was checked.
            EXPECT_EQ(env.seams.prompts.shown().size(), 1u);
            EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
            EXPECT_FALSE(f.Timer1->isActive());
            env.seams.prompts.answerYes("Cancelar a edição?");
            f.bt_cancela->click();
            env.seams.prompts.clearShown();
        }

        // The corporate name is required: the row stays in editing.
        f.bt_inclui->click();
        ui::test::type(f.DBEdit18, "2");
        saiPara(f.DBEdit18, f.DBEdit3);
        ui::test::type(f.DBEdit4, "11444777000161");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        // This check comes after the question, unlike the one on the tax number: the answer is
        // Yes, and the error box appears when the row is about to be written.
        env.seams.prompts.expectShown(QString::fromUtf8("O campo \"Razão Social\" precisa ser preenchido."), Kind::ErrorBox);
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
        // The mode has to survive the failed save, so that a corrected second attempt is still
        // saved as an inclusion.
        EXPECT_EQ(f.ModoEdicao, "1");
        EXPECT_FALSE(f.Timer1->isActive());

        // Declining the save leaves it in editing too.
        ui::test::type(f.DBEdit5, "NORTE SA");
        env.seams.prompts.answerNo("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
        EXPECT_FALSE(f.Timer1->isActive());
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        // The code is 21 even after two cancelled inclusions, a failed save and a declined one, so
        // none of them used up a generator value.
        EXPECT_EQ(fornecedor(21).value(2), "NORTE SA");
    });
    // Three seeded suppliers plus the one save that went through.
    EXPECT_EQ(env.t.scalar("select count(*) from FORNECEDORES").toInt(), 4);
}

TEST_F(Fornecedores, ThePersonTypeChoosesCaptionAndMask)
{
    entra(kTudo);
    env.abre("Fornecedores1Click", F_Fornecedores, [&](TF_Fornecedores& f) {
        // While no row is being edited the type takes no typing: leaving it
        // empty asks nothing and does not hold the focus.
        f.DBEdit18->setFocus();
        saiPara(f.DBEdit18, f.ToolBar1);
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(f.focusWidget(), f.ToolBar1);

        f.bt_inclui->click();
        // Only "1" and "2" are accepted while a row is edited. An empty type and an unknown one
        // get the same message, and the focus is put back on the field.
        for (const QString errado : {"", "3"}) {
            f.DBEdit18->clear();
            ui::test::type(f.DBEdit18, errado);
            saiPara(f.DBEdit18, f.DBEdit3);
            env.seams.prompts.expectShown(kCodificacaoErrada, Kind::Message);
            EXPECT_EQ(f.focusWidget(), f.DBEdit18);
            // A refused type must not touch the caption, which still shows what the window had
            // before.
            EXPECT_EQ(f.Label4->text(), "CNPJ");
            env.seams.prompts.clearShown();
        }

        ui::test::type(f.DBEdit18, "1");
        saiPara(f.DBEdit18, f.DBEdit3);
        EXPECT_EQ(f.Label4->text(), "CPF");
        // Type "1" swaps the mask for 3, 3, 3 and 2 blanks, so the eleven digits 12345678909
        // become 123.456.789-09.
        EXPECT_EQ(f.DBEdit4->text(), "   .   .   -  ");
        ui::test::type(f.DBEdit4, "12345678909");
        EXPECT_EQ(f.DBEdit4->text(), "123.456.789-09");

        ui::test::type(f.DBEdit18, "2");
        saiPara(f.DBEdit18, f.DBEdit3);
        EXPECT_EQ(f.Label4->text(), "CNPJ");
        // Changing the type also empties the number: the CPF typed above is gone and the blank
        // CNPJ mask is back.
        EXPECT_EQ(f.DBEdit4->text(), "  .   .   /    -  ");
        env.seams.prompts.expectNothingShown();
    });
}

TEST_F(Fornecedores, LeavingTheTaxNumberWarnsOfARegisteredOneAndChecksItsDigits)
{
    entra(kTudo);
    // mensagens holds the complete list of prompts expected on leaving the number. An empty list
    // means it is accepted in silence.
    struct Caso {
        const char* tipo;
        const char* numero;
        QStringList mensagens;
    };
    // The check digits decide the last two cases. For 123456789 the weighted sum 210 leaves 1 when
    // divided by 11, giving 0, and the second sum 255 leaves 2, giving 11 - 2 = 9. So 12345678909
    // is valid and the same number ending in 00 is not. The CNPJ ending in 80 differs from the
    // stored one in its last digit, so it gets the digit message instead of the duplicate warning.
    const Caso casos[] = {
        {"2", "11222333000181", {kFornecedorCadastrado + "PEDREIRA SUL LTDA"}},
        {"1", "12345678909", {kFornecedorCadastrado + "ANA PEREIRA"}},
        // The all-zero number is one not known yet.
        {"2", "00000000000000", {}},
        {"2", "11444777000161", {}},
        // A registered number with a wrong digit is still registered.
        {"2", "11222333000180", {"CNPJ Inválido !"}},
        {"1", "12345678900", {"CPF Inválido !"}},
    };
    env.abre("Fornecedores1Click", F_Fornecedores, [&](TF_Fornecedores& f) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.numero);
            f.bt_inclui->click();
            ui::test::type(f.DBEdit18, c.tipo);
            saiPara(f.DBEdit18, f.DBEdit3);
            ui::test::type(f.DBEdit4, c.numero);
            // The lookup and the digit check run when the field loses the focus, not while the
            // digits are typed.
            saiPara(f.DBEdit4, f.DBEdit5);
            EXPECT_EQ(env.seams.prompts.texts(), c.mensagens);
            if (!c.mensagens.isEmpty()) {
                // Both kinds of message send the focus back to the number.
                EXPECT_EQ(f.focusWidget(), f.DBEdit4);
            }
            // Cancelling keeps the table unchanged between cases, so a number typed in one case
            // cannot be found as registered in a later one.
            env.seams.prompts.answerYes("Cancelar a edição?");
            f.bt_cancela->click();
            env.seams.prompts.clearShown();
        }

        // A warning only: the supplier is saved with the number.
        f.bt_inclui->click();
        ui::test::type(f.DBEdit18, "2");
        saiPara(f.DBEdit18, f.DBEdit3);
        ui::test::type(f.DBEdit4, "11222333000181");
        saiPara(f.DBEdit4, f.DBEdit5);
        env.seams.prompts.expectShown(kFornecedorCadastrado + "PEDREIRA SUL LTDA");
        ui::test::type(f.DBEdit5, "FILIAL");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        // Two suppliers may share a tax number: code 21 now holds the same one as supplier 1.
        EXPECT_EQ(fornecedor(21).value(1), "11.222.333/0001-81");

        // Altering never warns.
        acha<TF_Pesqfor>(env.seams, f.BitBtn1, "pedreira");
        env.seams.prompts.clearShown();
        f.bt_alterar->click();
        ui::test::type(f.DBEdit4, "11222333000181");
        saiPara(f.DBEdit4, f.DBEdit5);
        // The number typed belongs to supplier 1 itself and also to the one just saved as 21, and
        // still no warning appears, because the mode is altering.
        env.seams.prompts.expectNothingShown();
    });
}

TEST_F(Fornecedores, AlterAndDeleteTheSupplierFound)
{
    entra(kTudo);
    env.abre("Fornecedores1Click", F_Fornecedores, [&](TF_Fornecedores& f) {
        acha<TF_Pesqfor>(env.seams, f.BitBtn1, "ana");
        EXPECT_EQ(f.DBEdit5->text(), "ANA PEREIRA");
        f.bt_alterar->click();
        EXPECT_EQ(f.ModoEdicao, "2");
        // A timer left running would reread the row under the user's typing.
        EXPECT_FALSE(f.Timer1->isActive());
        EXPECT_EQ(f.focusWidget(), f.DBEdit18);
        ui::test::type(f.DBEdit6, "ANA PEDRAS");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(fornecedor(2).value(3), "ANA PEDRAS");
        // Saving clears the mode and restarts the timer, so the window is back in its browsing
        // state.
        EXPECT_EQ(f.ModoEdicao, "");
        EXPECT_TRUE(f.Timer1->isActive());

        // Cancel answered Yes empties the window and keeps the mode.
        acha<TF_Pesqfor>(env.seams, f.BitBtn1, "ana");
        f.bt_alterar->click();
        env.seams.prompts.answerNo("Cancelar a edição?");
        f.bt_cancela->click();
        // A declined cancel leaves everything as in editing, the timer included.
        EXPECT_FALSE(f.Timer1->isActive());
        env.seams.prompts.answerYes("Cancelar a edição?");
        f.bt_cancela->click();
        // Cancelling closes the query instead of going back to the supplier, so a new search is
        // needed before altering again.
        EXPECT_FALSE(f.Query1.active());
        EXPECT_TRUE(f.Timer1->isActive());
        // Because the mode outlives a cancelled edit, it does not tell whether a row is being
        // edited. The state of Query1 does.
        EXPECT_EQ(f.ModoEdicao, "2");

        acha<TF_Pesqfor>(env.seams, f.BitBtn1, "ana");
        env.seams.prompts.answerNo("Confirma a exclusão?");
        f.bt_excluir->click();
        EXPECT_FALSE(fornecedor(2).isEmpty());
        env.seams.prompts.answerYes("Confirma a exclusão?");
        f.bt_excluir->click();
        EXPECT_TRUE(fornecedor(2).isEmpty());
        EXPECT_FALSE(f.Query1.active());
        // The deletion clears the "2" that the cancelled edit had left behind.
        EXPECT_EQ(f.ModoEdicao, "");
        EXPECT_FALSE(f.bt_alterar->isEnabled());
        EXPECT_FALSE(f.bt_excluir->isEnabled());
    });
}

TEST_F(Fornecedores, TheTimerShowsWhatAnotherWorkstationCommitted)
{
    entra(kTudo);
    env.abre("Fornecedores1Click", F_Fornecedores, [&](TF_Fornecedores& f) {
        acha<TF_Pesqfor>(env.seams, f.BitBtn1, "pedreira");
        EXPECT_EQ(f.DBEdit13->text(), "3333-1111");
        // Writing through the test connection plays the part of the other workstation: the window
        // learns of the change when its timer handler rereads the row.
        env.t.exec("update FORNECEDORES set TELEFONE = '4444-2222' where CODIGO = 1");
        f.Timer1Timer();
        EXPECT_EQ(f.DBEdit13->text(), "4444-2222");

        // While the row is edited the timer is stopped and reads nothing.
        f.bt_alterar->click();
        ui::test::type(f.DBEdit3, "ISENTO");
        env.t.exec("update FORNECEDORES set TELEFONE = '5555-3333' where CODIGO = 1");
        f.Timer1Timer();
        EXPECT_EQ(f.DBEdit3->text(), "ISENTO");
        // The handler was called by hand although the timer is stopped, so it must check for
        // editing itself. A reread here would bring in 5555-3333 and lose the ISENTO just typed.
        EXPECT_EQ(f.DBEdit13->text(), "4444-2222");
        env.seams.prompts.answerYes("Cancelar a edição?");
        f.bt_cancela->click();

        // A supplier deleted elsewhere keeps showing.
        acha<TF_Pesqfor>(env.seams, f.BitBtn1, "pedreira");
        // The change missed during the edit arrives with the next search, which reads the table
        // again.
        EXPECT_EQ(f.DBEdit13->text(), "5555-3333");
        env.t.exec("delete from FORNECEDORES where CODIGO = 1");
        f.Timer1Timer();
        EXPECT_EQ(f.DBEdit5->text(), "PEDREIRA SUL LTDA");
    });
    // The one prompt in the whole test is the cancel question, so the timer never speaks to the
    // user, not even about the deleted row.
    EXPECT_EQ(env.seams.prompts.texts(), QStringList{"Cancelar a edição?"});
}

// --- The search ----------------------------------------------------------------------

TEST_F(Fornecedores, SearchByCorporateOrTradeName)
{
    // A supplier without a corporate name, to see where it sorts and that a trade name search can
    // still find it.
    insere(linhas::fornecedor(4, {}).com("RAZAO", QVariant()).com("TIPO", "2").com("FANTAZIA", "SEM RAZAO"));
    entra(kTudo);
    env.abre("Fornecedores1Click", F_Fornecedores, [&](TF_Fornecedores& f) {
        env.seams.modals.once<TF_Pesqfor>([&](TF_Pesqfor& p) {
            EXPECT_EQ(p.caption(), "Pesquisa de Fornecedores");
            EXPECT_EQ(p.Label1->text(), "Pesquisa");
            EXPECT_EQ(p.focusWidget(), p.Edit1);
            EXPECT_EQ(p.RadioButtons.size(), 2u);
            EXPECT_EQ(p.RadioButtons[0]->text(), "Razão Social");
            EXPECT_EQ(p.RadioButtons[1]->text(), "Fantasia");
            EXPECT_TRUE(p.RadioButtons[0]->isChecked());
            QStringList titulos;
            for (int c = 0; c < p.DBGrid1->model()->columnCount(); ++c)
                titulos << p.DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_EQ(titulos, (QStringList{"CÓDIGO", "NOME", "FANTASIA", "TELEFONE"}));
            // Every supplier, by corporate name.
            EXPECT_EQ(gridColumn(*p.DBGrid1, 0), (QStringList{"4", "2", "1", "3"}));

            struct Caso {
                bool fantasia;
                QString texto;
                QStringList codigos;
            };
            // The text matches anywhere in the name and regardless of case, accented letters
            // included: "pe" is found in PEREIRA, PEDREIRA and PEDRAS. The trade name search still
            // lists by corporate name, hence 4, 2, 1 and not the order of the trade names. "PEDRA"
            // finds nothing because it occurs in a corporate name only.
            const Caso casos[] = {
                {false, "pe", {"2", "1", "3"}},
                {false, "sul", {"1"}},
                {true, "sul", {"1"}},
                {true, "mármores", {"2"}},
                {true, "", {"4", "2", "1"}},   // no trade name: not listed
                {true, "PEDRA", {}},
            };
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.texto.toStdString());
                p.RadioButtons[c.fantasia ? 1 : 0]->setChecked(true);
                p.Edit1->setText(c.texto);
                EXPECT_EQ(gridColumn(*p.DBGrid1, 0), c.codigos);
            }
            // One message for the six cases: "PEDRA" is the one that lists nobody.
            EXPECT_EQ(env.seams.prompts.texts(), QStringList{pesquisa::kNenhumRegistro});

            // The row double-clicked goes back.
            p.RadioButtons[0]->setChecked(true);
            // Supplier 4 has no corporate name to match, so the first row is now ANA PEREIRA, code
            // 2.
            p.Edit1->setText("a");
            p.DBGrid1->setCurrentIndex(p.DBGrid1->model()->index(0, 0));
            p.DBGrid1->onDblClick();
            EXPECT_TRUE(p.modalEnded());
            return ui::mrNone;
        });
        f.BitBtn1->click();
        EXPECT_EQ(f.DBEdit1->text(), "2");
        EXPECT_TRUE(f.bt_alterar->isEnabled());
        EXPECT_TRUE(f.bt_excluir->isEnabled());
        EXPECT_TRUE(f.bt_inclui->isEnabled());
        EXPECT_TRUE(f.Timer1->isActive());
        // A natural person: the CPF caption and mask.
        EXPECT_EQ(f.Label4->text(), "CPF");
        EXPECT_EQ(f.DBEdit4->text(), "123.456.789-09");

        // The navigation bar switches them by the row it moves to.
        f.DBNavigator1->press(ui::DBNavigator::Button::Prior);
        // Going back from 2 lands on 1, although the search grid lists 1 after 2. The registry's
        // rows do not follow the order of the search.
        EXPECT_EQ(f.DBEdit5->text(), "PEDREIRA SUL LTDA");
        EXPECT_EQ(f.Label4->text(), "CNPJ");
        EXPECT_EQ(f.DBEdit4->text(), "11.222.333/0001-81");

        // Nothing found: the window stays on its supplier.
        pesquisa("xyz");
        f.BitBtn1->click();
        env.seams.prompts.expectShown(pesquisa::kNenhumRegistro);
        // Supplier 1 is where the navigation bar had left the window.
        EXPECT_EQ(f.DBEdit1->text(), "1");
    });
}

TEST_F(Fornecedores, TheSearchHandsBackOnlyToTheSupplierRegistry)
{
    entra(kTudo);
    env.abre("Fornecedores1Click", F_Fornecedores, [&](TF_Fornecedores& f) {
        // Another caller's mode: the registry is not moved.
        OrigemPesqFor = "2";
        acha<TF_Pesqfor>(env.seams, f.BitBtn1, "zeta");
        // The window was empty before the click. The query is now open on code 1, but the move to
        // ZETA PEDRAS, code 3, takes place in mode "1" alone.
        EXPECT_EQ(f.DBEdit1->text(), "1");
        OrigemPesqFor = "1";
        acha<TF_Pesqfor>(env.seams, f.BitBtn1, "zeta");
        EXPECT_EQ(f.DBEdit1->text(), "3");
    });
    // Without its registry open it hands nothing back.
    OrigemPesqFor = "1";
    pesquisa("ana");
    // Mode "1" says that the supplier goes to the registry, but that window is closed by now, so
    // the search has to cope with its absence.
    ui::runModal<TF_Pesqfor>(&env.main(), F_Pesqfor);
    EXPECT_EQ(F_Pesqfor, nullptr);
    // The global outlives the windows, so it is emptied for the tests that run after this one.
    OrigemPesqFor.clear();
    env.seams.prompts.expectNothingShown();
}
