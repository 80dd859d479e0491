// The architect registry and its search.
#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "registries/Documentos.h"
#include "registries/U_Arquiteto.h"
#include "registries/U_Fornecedores.h"
#include "registries/U_Pesqarq.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>

using kit::db::DatasetState;
using kit::test::AppEnv;
using namespace kit::test;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

using kit::test::comS;
using kit::ui::test::gridColumn;

namespace {

// Positions in the user's rights: 45 includes, 46 alters and 47 deletes, as the table of buttons
// below pairs them; 48 alone is enough to open the window.
const std::initializer_list<int> kTudo = {45, 46, 47, 48};

// Before each test the table holds one person (TIPO 1, number written as a CPF) and one company
// (TIPO 2, number written as a CNPJ), so both masks of the tax number can be tried on stored rows.
struct Arquiteto : RegistriesFixture<AppEnv> {
    void SetUp() override
    {
        insere(linhas::arquiteto(1, "BEATRIZ ARQUITETURA")
                  .com("TIPO", "1")
                  .com("TELEFONE", "3222-0000")
                  .com("CPF", "123.456.789-09")
                  .com("FAVORECIDO", "BEATRIZ"));
        insere(linhas::arquiteto(2, "ATELIER PEDRA SA").com("TIPO", "2").com("CPF", "11.222.333/0001-81"));
        // The generator stands at 30, clear of codes 1 and 2, so the next architect included gets
        // 31.
        gerador(env.t, "GEN_ARQUITETO_ID", 30);
    }

    // Reads the row from the database, not from the window's dataset. The values come in the order
    // of the select: 0 TIPO, 1 DESCRICAO, 2 CPF, 3 FAVORECIDO. The list is empty when no row has
    // the code, which is how the delete test sees that the row went.
    QVariantList arquiteto(int codigo)
    {
        const auto r = env.t.rows("select TIPO, DESCRICAO, CPF, FAVORECIDO from ARQUITETO where CODIGO = :C", {{"C", codigo}});
        return r.isEmpty() ? QVariantList() : r.front();
    }
};

}  // namespace

TEST_F(Arquiteto, OpensEmptyWithTheCPFMaskAndEachButtonTestsItsPosition)
{
    // With no rights at all, the menu row and the speed button must both refuse, and no window may
    // open.
    entra({});
    for (const char* abridor : {"Arquiteto1Click", "SpeedButton5Click"}) {
        env.main().executaAbridor(abridor);
        env.seams.prompts.expectShown(rights::kNaoAutorizado, Kind::Message);
        env.seams.prompts.clearShown();
    }
    EXPECT_TRUE(env.seams.modals.opened().isEmpty());

    // This user holds 48 only: the window opens, but each button that changes data must still
    // refuse.
    env.addUser("00002", "BIA", "SENHA2", "N", comS({48}));
    env.restartMainWindow();
    env.login("SENHA2");
    env.abre("Arquiteto1Click", F_Arquiteto, [&](TF_Arquiteto& f) {
        EXPECT_EQ(f.caption(), "Manutenção do Cadastro de Arquitetos");
        EXPECT_FALSE(f.Query1.active());
        EXPECT_EQ(f.DBEdit13->text(), "   .   .   -  ");
        for (QWidget* w : std::initializer_list<QWidget*>{f.DBEdit1, f.DBEdit2, f.DBEdit13, f.DBEdit16, f.DBEdit17,
                                                          f.bt_alterar, f.bt_excluir})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

        // The search is not restricted; include, alter and delete are.
        const std::pair<QToolButton*, int> botoes[] = {{f.bt_inclui, 45}, {f.bt_alterar, 46}, {f.bt_excluir, 47}};
        for (const auto& [botao, posicao] : botoes) {
            SCOPED_TRACE(posicao);
            // Alter and delete are disabled until a row is shown, and a click on a disabled button
            // does nothing. The search has to bring a row first, or no refusal would appear.
            if (botao != f.bt_inclui) acha<TF_Pesqarq>(env.seams, f.bt_pesquisa, "beatriz");
            botao->click();
            EXPECT_EQ(env.seams.prompts.texts(), QStringList{rights::kNaoAutorizado});
            // The refusal has to come before the dataset starts editing, or the window would be
            // left in an edit the user may not make.
            EXPECT_FALSE(f.Query1.isEditing());
            env.seams.prompts.clearShown();
        }
    });
    EXPECT_EQ(env.t.scalar("select count(*) from ARQUITETO").toInt(), 2);
}

TEST_F(Arquiteto, IncludeACompanyWithItsCNPJChecked)
{
    entra(kTudo);
    env.abre("Arquiteto1Click", F_Arquiteto, [&](TF_Arquiteto& f) {
        f.bt_inclui->click();
        EXPECT_EQ(f.ModoEdicao, "1");
        EXPECT_EQ(f.focusWidget(), f.DBEdit16);
        EXPECT_TRUE(f.DBEdit13->isEnabled());
        // An empty type and one other than 1 or 2 are both refused on leaving the edit, and the
        // focus goes back to it.
        for (const QString errado : {"", "3"}) {
            f.DBEdit16->clear();
            ui::test::type(f.DBEdit16, errado);
            saiPara(f.DBEdit16, f.DBEdit2);
            EXPECT_EQ(env.seams.prompts.texts(), QStringList{kCodificacaoErrada});
            EXPECT_EQ(f.focusWidget(), f.DBEdit16);
            env.seams.prompts.clearShown();
        }

        // Type 2 changes the mask on leaving the edit, from the 11 digits of a CPF to the 14 of a
        // CNPJ, so the type has to be typed before the number.
        ui::test::type(f.DBEdit16, "2");
        saiPara(f.DBEdit16, f.DBEdit2);
        EXPECT_EQ(f.DBEdit13->text(), "  .   .   /    -  ");
        // Only the last check digit is wrong: 11222333 0001 gives 8 and then 1, so the number
        // should end in 81, not 80.
        ui::test::type(f.DBEdit13, "11222333000180");
        saiPara(f.DBEdit13, f.DBEdit14);
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{kCGCInvalido});
        EXPECT_EQ(f.focusWidget(), f.DBEdit13);
        env.seams.prompts.clearShown();
        f.DBEdit13->clear();
        ui::test::type(f.DBEdit13, "11444777000161");
        saiPara(f.DBEdit13, f.DBEdit14);
        env.seams.prompts.expectNothingShown();

        // The name is required.
        confirma(env.seams, f.bt_grava);
        env.seams.prompts.expectShown("O campo \"Nome\" precisa ser preenchido.", Kind::ErrorBox);
        // The refused save leaves the include open, so the name can be filled in and the same row
        // saved.
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
        ui::test::type(f.DBEdit2, "STUDIO NORTE");
        ui::test::type(f.DBEdit17, "STUDIO NORTE LTDA");
        confirma(env.seams, f.bt_grava);
        // The generator went from 30 to 31: the save refused for want of a name did not use up a
        // further code.
        EXPECT_EQ(f.DBEdit1->text(), "31");
        // Typed as 14 bare digits, the number is stored with the punctuation of its mask.
        EXPECT_EQ(arquiteto(31), (QVariantList{"2", "STUDIO NORTE", "11.444.777/0001-61", "STUDIO NORTE LTDA"}));
        EXPECT_FALSE(f.DBEdit2->isEnabled());
    });
}

TEST_F(Arquiteto, EscapeInTheTaxNumberEmptiesItAndEnterMovesOnOnce)
{
    entra(kTudo);
    env.abre("Arquiteto1Click", F_Arquiteto, [&](TF_Arquiteto& f) {
        acha<TF_Pesqarq>(env.seams, f.bt_pesquisa, "beatriz");
        f.bt_alterar->click();
        EXPECT_EQ(f.ModoEdicao, "2");
        EXPECT_EQ(f.DBEdit13->text(), "123.456.789-09");
        ui::test::pressKey(f.DBEdit13, Qt::Key_Escape);
        EXPECT_EQ(f.DBEdit13->text(), "   .   .   -  ");
        // Escape must leave the field null, not the blanks and dots of the empty mask, and must
        // not cancel the alteration.
        EXPECT_TRUE(f.Query1.fieldByName("CPF").isNull());
        EXPECT_TRUE(f.Query1.isEditing());

        // One Enter moves one edit on, to DBEdit14; handled twice it would land beyond it. Up then
        // goes back, so the save below starts with the focus in the emptied number.
        ui::test::pressKey(f.DBEdit13, Qt::Key_Return);
        EXPECT_EQ(f.focusWidget(), f.DBEdit14);
        ui::test::pressKey(f.DBEdit14, Qt::Key_Up);
        EXPECT_EQ(f.focusWidget(), f.DBEdit13);
        confirma(env.seams, f.bt_grava);
        EXPECT_TRUE(arquiteto(1).value(2).isNull());
        // Emptying the number leaves the other columns of the row as they were.
        EXPECT_EQ(arquiteto(1).value(3), "BEATRIZ");
    });
}

TEST_F(Arquiteto, TheSearchShowsTheArchitectFoundThroughItsOwnMask)
{
    entra(kTudo);
    env.abre("Arquiteto1Click", F_Arquiteto, [&](TF_Arquiteto& f) {
        // The handler is set before the click on the search button below, since it runs while that
        // click has the dialog open.
        env.seams.modals.once<TF_Pesqarq>([&](TF_Pesqarq& p) {
            EXPECT_EQ(p.caption(), "Pesquisa de Arquitetos");
            EXPECT_EQ(p.focusWidget(), p.Edit1);
            QStringList titulos;
            for (int c = 0; c < p.DBGrid1->model()->columnCount(); ++c)
                titulos << p.DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_EQ(titulos, (QStringList{"CÓDIGO", "NOME", "TELEFONE", "CELULAR"}));
            // With nothing typed the list holds everyone by name, so code 2 comes before code 1.
            EXPECT_EQ(gridColumn(*p.DBGrid1, 1), (QStringList{"ATELIER PEDRA SA", "BEATRIZ ARQUITETURA"}));
            // The text is found inside the name and in either case: "pedra" leaves only ATELIER
            // PEDRA SA.
            p.Edit1->setText("pedra");
            EXPECT_EQ(gridColumn(*p.DBGrid1, 0), QStringList{"2"});
            p.DBGrid1->onDblClick();
            EXPECT_TRUE(p.modalEnded());
            // The double click has already ended the dialog, so the handler gives no result of its
            // own.
            return ui::mrNone;
        });
        f.bt_pesquisa->click();
        EXPECT_EQ(f.DBEdit2->text(), "ATELIER PEDRA SA");
        // A company's number is not read through the CPF mask of the show.
        EXPECT_EQ(f.DBEdit13->text(), "11.222.333/0001-81");
        EXPECT_TRUE(f.bt_alterar->isEnabled());
        EXPECT_TRUE(f.bt_excluir->isEnabled());

        // Altering without touching the number keeps it as it was.
        f.bt_alterar->click();
        ui::test::enter(f.DBEdit13);
        saiPara(f.DBEdit13, f.DBEdit14);
        env.seams.prompts.expectNothingShown();
        confirma(env.seams, f.bt_grava);
        EXPECT_EQ(arquiteto(2).value(2), "11.222.333/0001-81");

        // The search for "pedra" found only code 2, yet First reaches code 1: the window's dataset
        // is not narrowed to the row found. The mask follows the row back to a CPF.
        f.DBNavigator1->press(ui::DBNavigator::Button::First);
        EXPECT_EQ(f.DBEdit13->text(), "123.456.789-09");

        // Nothing found: the window stays where it was.
        acha<TF_Pesqarq>(env.seams, f.bt_pesquisa, "xyz");
        env.seams.prompts.expectShown(pesquisa::kNenhumRegistro);
        EXPECT_EQ(f.DBEdit1->text(), "1");
    });
}

TEST_F(Arquiteto, CancelAndDeleteEmptyTheWindow)
{
    entra(kTudo);
    env.abre("Arquiteto1Click", F_Arquiteto, [&](TF_Arquiteto& f) {
        f.bt_inclui->click();
        ui::test::type(f.DBEdit2, "DESCARTADO");
        // Each answer is set before the click that asks the question. No keeps the include open;
        // yes closes the dataset and empties the window.
        env.seams.prompts.answerNo("Cancelar a edição?");
        f.bt_cancela->click();
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
        env.seams.prompts.answerYes("Cancelar a edição?");
        f.bt_cancela->click();
        EXPECT_FALSE(f.Query1.active());
        EXPECT_FALSE(f.bt_alterar->isEnabled());

        // The cancel left no row shown, so one has to be found again before it can be deleted.
        acha<TF_Pesqarq>(env.seams, f.bt_pesquisa, "beatriz");
        env.seams.prompts.answerNo("Confirma a exclusão?");
        f.bt_excluir->click();
        EXPECT_FALSE(arquiteto(1).isEmpty());
        env.seams.prompts.answerYes("Confirma a exclusão?");
        f.bt_excluir->click();
        EXPECT_TRUE(arquiteto(1).isEmpty());
        EXPECT_FALSE(f.Query1.active());
        EXPECT_FALSE(f.bt_excluir->isEnabled());
    });
    // Only the company is left: the architect deleted is gone and the include cancelled wrote
    // nothing.
    EXPECT_EQ(env.t.scalar("select count(*) from ARQUITETO").toInt(), 1);
}
