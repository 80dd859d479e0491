// The trestle registry and its search.
#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "registries/U_Marcas.h"
#include "registries/U_Pesqmarc.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QLabel>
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

// Stores three trestles whose names differ in case and accents, but logs nobody in: each test
// calls entra with the rights it needs before opening a window.
struct Marcas : RegistriesFixture<AppEnv> {
    void SetUp() override
    {
        // The only trestle with a quantity. The tests read it back after a rename to see that the
        // save does not lose it.
        insere(linhas::cavalete(1, "CAVALETE B2").com("LOCAL", "PATIO").com("QTDE", 3).com("CAPAC", 20));
        insere(linhas::cavalete(2, "Cavalete A1").com("LOCAL", "GALPAO").com("CAPAC", 15));
        insere(linhas::cavalete(3, "Pátio Ímã").com("LOCAL", "FUNDOS"));
        // New trestles take the numbers after 10, so the first one included in a test is 11 and
        // the second 12.
        gerador(env.t, "GEN_CAVALETE_ID", 10);
    }

    // Reads the stored row past the window, as name, place, quantity and capacity at positions 0
    // to 3. A code not in the table gives an empty list, which is how tests check that a row is
    // gone or was never saved.
    QVariantList cavalete(int codigo)
    {
        const auto r = env.t.rows("select DESCRI, LOCAL, QTDE, CAPAC from CAVALETE where CODIGO = :C", {{"C", codigo}});
        return r.isEmpty() ? QVariantList() : r.front();
    }
};

}  // namespace

TEST_F(Marcas, TheVisibleEntryOpensItForEveryUserTheHiddenOneTestsItsPosition)
{
    entra({});
    env.abre("CadastrodeCavaletes1Click", F_Marcas, [&](TF_Marcas& f) {
        EXPECT_EQ(f.caption(), "Manutenção do Cadastro de Marcas");
        EXPECT_EQ(f.owner(), &env.main());
        // The whole table by name; the edits show the first row, its name
        // too.
        ASSERT_EQ(f.DBGrid1->model()->columnCount(), 4);
        EXPECT_EQ(f.DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), "DESCRIÇÃO");
        // Capitals sort before small letters here, so "CAVALETE B2" comes ahead of "Cavalete A1"
        // even though A1 would precede B2 if case were ignored.
        EXPECT_EQ(gridColumn(*f.DBGrid1, 1), (QStringList{"CAVALETE B2", "Cavalete A1", "Pátio Ímã"}));
        EXPECT_EQ(f.DBEdit2->text(), "CAVALETE B2");
        EXPECT_EQ(f.DBEdit3->text(), "PATIO");
        EXPECT_EQ(f.DBEdit4->text(), "20");
        EXPECT_TRUE(f.DBEdit1->isHidden());
        EXPECT_TRUE(f.Label1->isHidden());
        EXPECT_EQ(f.Label2->text(), "Descrição/Codificação");

        // Without position 33 the include is refused and nothing else happens.
        f.bt_inclui->click();
        env.seams.prompts.expectShown(rights::kNaoAutorizado, Kind::Message);
        EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
    });

    // The refusal expected next has the same text as the one above, so the earlier message is
    // dropped first to keep it from counting for both.
    env.seams.prompts.clearShown();
    env.main().executaAbridor("Marcas1Click");
    env.seams.prompts.expectShown(rights::kNaoAutorizado, Kind::Message);
    // The single opening counted is the one through the visible entry.
    EXPECT_TRUE(env.seams.modals.opened().count("TF_Marcas") == 1) << "refused: not opened again";
}

TEST_F(Marcas, ACapacityPastWhatItsBoxShowsIsRefusedNamingTheBox)
{
    // 33 allows including, 34 altering and 35 deleting. Opening through the hidden entry is a
    // separate right, 36.
    entra({33, 34, 35});
    env.abre("CadastrodeCavaletes1Click", F_Marcas, [&](TF_Marcas& f) {
        f.bt_inclui->click();
        ui::test::type(f.DBEdit2, "CAVALETE C3");
        // Fourteen digits before the decimals, one more than the box can show.
        ui::test::type(f.DBEdit4, "99999999999999");
        // Answers are queued before the click, since the question comes up while the click is
        // still being handled.
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        env.seams.prompts.expectShown(
            "O campo \"Capacidade\" passa do maior valor que se pode gravar: 9.999.999.999.999,99.", Kind::ErrorBox);
        // A refused save keeps the new row open with the focus on the box to correct, and nothing
        // reaches the table.
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
        EXPECT_EQ(f.focusWidget(), f.DBEdit4);
        EXPECT_TRUE(cavalete(11).isEmpty());

        // The greatest the box shows is kept as typed.
        ui::test::type(f.DBEdit4, "9.999.999.999.999,99");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
    });
    // Checked after the window has closed. The refused attempt did not use up a number, as the row
    // is still saved as 11.
    EXPECT_EQ(cavalete(11).value(3), 9999999999999.99);
}

TEST_F(Marcas, TheHiddenEntryOpensItWithPosition36)
{
    entra({36});
    // The callback must be registered before the entry is run, because it is called while the
    // window is open. F_Marcas points to that window during this time.
    env.seams.modals.once<TF_Marcas>([&](TF_Marcas& f) {
        EXPECT_EQ(F_Marcas, &f);
        return ui::mrNone;
    });
    env.main().executaAbridor("Marcas1Click");
    env.seams.prompts.expectNothingShown();
}

TEST_F(Marcas, IncludeAlterAndDeleteATrestle)
{
    entra({33, 34, 35});
    // A slab refers to its trestle by name, not by code, which is why the rename and the delete
    // below have something to leave alone.
    insere(Linha("CHAPA").com("CODIGO", 1).com("NUMERO", "000000001").com("CAVALETE", "CAVALETE B2"));
    env.abre("CadastrodeCavaletes1Click", F_Marcas, [&](TF_Marcas& f) {
        f.bt_inclui->click();
        // "1" marks an inclusion and "2" an alteration.
        EXPECT_EQ(f.ModoEdicao, "1");
        ui::test::type(f.DBEdit2, "CAVALETE C3");
        ui::test::type(f.DBEdit3, "GALPAO 2");
        ui::test::type(f.DBEdit4, "12,5");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        // The quantity is null because it was never typed; "12,5" is stored as 12.5.
        EXPECT_EQ(cavalete(11), (QVariantList{"CAVALETE C3", "GALPAO 2", QVariant(), 12.5}));
        EXPECT_EQ(f.DBEdit2->text(), "CAVALETE C3") << "the row saved shows whole";
        EXPECT_EQ(f.DBEdit3->text(), "GALPAO 2");

        // A trestle without a name is accepted.
        f.bt_inclui->click();
        ui::test::type(f.DBEdit3, "SEM NOME");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(cavalete(12).value(1), "SEM NOME");

        // Renaming keeps the quantity read and changes no slab.
        busca<TF_Pesqmarc>(env.seams, "b2");
        f.bt_pesquisa->click();
        f.bt_alterar->click();
        EXPECT_EQ(f.ModoEdicao, "2");
        ui::test::type(f.DBEdit2, "CAVALETE B9");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        // The quantity 3 was not among the edits changed, and is still there after the save.
        EXPECT_EQ(cavalete(1), (QVariantList{"CAVALETE B9", "PATIO", 3.0, 20.0}));
        EXPECT_EQ(env.t.scalar("select CAVALETE from CHAPA where CODIGO = 1"), "CAVALETE B2");

        // Deleting a trestle that still holds slabs is allowed.
        busca<TF_Pesqmarc>(env.seams, "b9");
        f.bt_pesquisa->click();
        env.seams.prompts.answerYes("Confirma a exclusão?");
        f.bt_excluir->click();
        EXPECT_TRUE(cavalete(1).isEmpty());
        // With the row gone there is nothing current to alter or delete, so both buttons go off.
        EXPECT_FALSE(f.bt_alterar->isEnabled());
        EXPECT_FALSE(f.bt_excluir->isEnabled());
    });
}

TEST_F(Marcas, OnlyTheHiddenKeyIsBlankedAndNeverARowStillBeingEdited)
{
    entra({33, 34});   // no delete right
    env.abre("CadastrodeCavaletes1Click", F_Marcas, [&](TF_Marcas& f) {
        // Search: only the key edit.
        busca<TF_Pesqmarc>(env.seams, "a1");
        f.bt_pesquisa->click();
        EXPECT_EQ(f.DBEdit2->text(), "Cavalete A1");
        EXPECT_EQ(f.DBEdit1->text(), "");

        // Delete refused: the row still shows its name.
        f.DBEdit1->setText("x");
        f.bt_excluir->click();
        env.seams.prompts.expectShown(rights::kNaoAutorizado);
        EXPECT_EQ(f.DBEdit1->text(), "");
        EXPECT_EQ(f.DBEdit2->text(), "Cavalete A1");

        // Cancel carried out: not blanked.
        f.bt_alterar->click();
        EXPECT_EQ(f.DBEdit2->text(), "Cavalete A1");
        ui::test::type(f.DBEdit2, "OUTRO");
        env.seams.prompts.answerYes("Cancelar a edição?");
        f.bt_cancela->click();
        EXPECT_EQ(f.DBEdit2->text(), "Cavalete A1");

        // Save answered No: the row stays as typed, and the next save
        // stores what is shown.
        busca<TF_Pesqmarc>(env.seams, "a1");
        f.bt_pesquisa->click();
        f.bt_alterar->click();
        ui::test::type(f.DBEdit2, "CAVALETE A1");
        env.seams.prompts.answerNo("Confirma a gravação?");
        f.bt_grava->click();
        // Answering No neither saves nor cancels: the row stays in edit with the typed name, ready
        // for the next attempt.
        EXPECT_EQ(f.Query1.state(), DatasetState::Edit);
        EXPECT_EQ(f.DBEdit2->text(), "CAVALETE A1");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(cavalete(2), (QVariantList{"CAVALETE A1", "GALPAO", QVariant(), 15.0}));
        EXPECT_EQ(f.DBEdit2->text(), "CAVALETE A1");

        // The navigation bar blanks the key edit.
        f.DBEdit1->setText("x");
        f.DBNavigator1->press(ui::DBNavigator::Button::First);
        EXPECT_EQ(f.DBEdit1->text(), "");
    });
}

// --- The search ----------------------------------------------------------------------

TEST_F(Marcas, SearchListsEveryTrestleAndMatchesWhatIsTypedInAnyCase)
{
    // Holds both "_" and "%" as plain characters, which the search treats as wildcards when typed.
    insere(linhas::cavalete(4, "RUA_3 100%"));
    insere(Linha("CAVALETE").com("CODIGO", 5).com("LOCAL", "SEM NOME"));
    entra({});
    env.abre("CadastrodeCavaletes1Click", F_Marcas, [&](TF_Marcas& f) {
        // This body runs later, inside the click on bt_pesquisa at the end of the test, while the
        // search window is open.
        dialogo<TF_Pesqmarc>(env.seams, [&](TF_Pesqmarc& p) {
            EXPECT_EQ(p.caption(), "Pesquisa de Marcas");
            EXPECT_EQ(p.Label1->text(), "Pesquisa");
            EXPECT_EQ(p.focusWidget(), p.Edit1);
            EXPECT_EQ(p.DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), "CÓDIGO");
            EXPECT_EQ(p.DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), "DESCRIÇÃO");
            // Every row at opening, a trestle without a name too.
            EXPECT_EQ(gridColumn(*p.DBGrid1, 0), (QStringList{"5", "1", "2", "3", "4"}));

            struct Caso {
                QString texto;
                QStringList achados;
            };
            // What is typed may stand anywhere in the name. "v_l" matches the VAL of CAVALETE in
            // either case. The empty text comes last on purpose of order: clearing the box after
            // "v_l" is a change that searches again, and that search leaves out the nameless
            // trestle listed at opening.
            const Caso casos[] = {
                {"a1", {"Cavalete A1"}},
                {"CAVAL", {"CAVALETE B2", "Cavalete A1"}},
                {"pátio ímã", {"Pátio Ímã"}},   // accented letters upper-cased too
                {"100%", {"RUA_3 100%"}},
                {"%b", {"CAVALETE B2"}},        // a typed "%" is a wildcard
                {"v_l", {"CAVALETE B2", "Cavalete A1"}},   // and so is "_"
                {"", {"CAVALETE B2", "Cavalete A1", "Pátio Ímã", "RUA_3 100%"}},   // no nameless one
            };
            for (const Caso& c : casos) {
                p.Edit1->clear();
                ui::test::type(p.Edit1, c.texto);
                EXPECT_EQ(gridColumn(*p.DBGrid1, 1), c.achados) << c.texto.toStdString();
            }
            // Each keystroke searches, so this also says that every beginning of the texts above,
            // such as "1" and "10" of "100%", found something.
            env.seams.prompts.expectNothingShown();

            // Nothing matches: told at each keystroke, the text is kept.
            p.Edit1->clear();
            ui::test::type(p.Edit1, "qq");
            // Once for "q" and once for "qq", since no name holds the letter.
            EXPECT_EQ(env.seams.prompts.count(pesquisa::kNenhumRegistro), 2);
            EXPECT_EQ(p.DBGrid1->rowCount(), 0);
            EXPECT_EQ(p.Edit1->text(), "qq");
        });
        f.bt_pesquisa->click();
    });
}

TEST_F(Marcas, ClosingHandsBackTheRowUnderTheCursorOrNothingWhenTheListIsEmpty)
{
    entra({});
    env.abre("CadastrodeCavaletes1Click", F_Marcas, [&](TF_Marcas& f) {
        // Closed by its close box without a click: the first row of the last
        // search.
        busca<TF_Pesqmarc>(env.seams, "cav");
        f.bt_pesquisa->click();
        // "cav" finds codes 1 and 2; the cursor rests on the first by name, CAVALETE B2.
        EXPECT_EQ(f.Query1.fieldByName("CODIGO").asInt(), 1);

        // A double-click closes it on the row clicked.
        dialogo<TF_Pesqmarc>(env.seams, [](TF_Pesqmarc& p) {
            // Nothing was typed, so the list is whole and its third row is Pátio Ímã, code 3.
            p.DBGrid1->setCurrentIndex(p.DBGrid1->model()->index(2, 0));
            p.DBGrid1->onDblClick();
            EXPECT_TRUE(p.modalEnded());
        });
        f.bt_pesquisa->click();
        EXPECT_EQ(f.Query1.fieldByName("CODIGO").asInt(), 3);

        // Nothing found: the window stays where it was.
        busca<TF_Pesqmarc>(env.seams, "x");
        f.bt_pesquisa->click();
        env.seams.prompts.expectShown(pesquisa::kNenhumRegistro);
        // An empty list hands nothing back, so the row from the previous search stays current and
        // can still be altered.
        EXPECT_EQ(f.Query1.fieldByName("CODIGO").asInt(), 3);
        EXPECT_TRUE(f.bt_alterar->isEnabled());
    });
}

TEST_F(Marcas, TheSearchOpenedWithoutItsWindowHandsNothingBack)
{
    entra({});
    busca<TF_Pesqmarc>(env.seams, "a1");
    // Opened straight from the main window, with no trestle window to receive the row. The pointer
    // is null again once the search has closed.
    ui::runModal<TF_Pesqmarc>(&env.main(), F_Pesqmarc);
    EXPECT_EQ(F_Pesqmarc, nullptr);
    env.seams.prompts.expectNothingShown();
}

TEST_F(Marcas, ATextLongerThanTheColumnFindsNothingWithoutAnError)
{
    entra({});
    dialogo<TF_Pesqmarc>(env.seams, [](TF_Pesqmarc& p) {
        // The letters arrive one by one, so the searches go from a text that fits the column to
        // one that does not.
        ui::test::type(p.Edit1, QString(40, 'A'));
        EXPECT_EQ(p.DBGrid1->rowCount(), 0);
    });
    ui::runModal<TF_Pesqmarc>(&env.main(), F_Pesqmarc);
    // Messages that nothing was found are expected here; only an error box would fail the test.
    for (const auto& s : env.seams.prompts.shown()) EXPECT_NE(s.kind, Kind::ErrorBox) << s.text.toStdString();
    env.seams.prompts.texts();
}

// A text many trestles hold is listed by walking the names in order; one
// few hold, by reading the trestles as stored and sorting those found. Both
// list by name, whatever order the trestles were stored in.
TEST_F(Marcas, TheSearchListsByNameWhetherManyOrFewTrestlesHoldTheText)
{
    // Names go down from PEDRA 39 to PEDRA 10 as codes go up from 10 to 39, so a list left in
    // stored order would come out reversed and fail.
    for (int i = 0; i < 30; ++i) insere(linhas::cavalete(10 + i, QString("PEDRA %1").arg(39 - i)));
    const auto pedras = [](int de, int ate) {
        QStringList l;
        for (int n = de; n <= ate; ++n) l << QString("PEDRA %1").arg(n);
        return l;
    };
    entra({});
    dialogo<TF_Pesqmarc>(env.seams, [&](TF_Pesqmarc& p) {
        ui::test::type(p.Edit1, "pedra");
        // All thirty hold the text, and they must come in the reverse of the order they were
        // stored in.
        EXPECT_EQ(gridColumn(*p.DBGrid1, 1), pedras(10, 39));
        EXPECT_FALSE(p.Query1.sqlText().contains("PLAN")) << "many hold it: walked in order";
        // Adds to the text already in the box, making "pedra 1". That leaves ten names, 10 to 19,
        // few enough for the search to switch to the sorted plan.
        ui::test::type(p.Edit1, " 1");
        EXPECT_EQ(gridColumn(*p.DBGrid1, 1), pedras(10, 19));
        EXPECT_TRUE(p.Query1.sqlText().contains("PLAN SORT (CAVALETE NATURAL)")) << "few hold it: sorted";
        env.seams.prompts.expectNothingShown();
    });
    ui::runModal<TF_Pesqmarc>(&env.main(), F_Pesqmarc);
}
