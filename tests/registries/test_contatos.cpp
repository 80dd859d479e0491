// The contact, mason and production-staff registries with their searches.
#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "registries/U_Comprodu.h"
#include "registries/U_Contatos.h"
#include "registries/U_Pedreiro.h"
#include "registries/U_Pesqcompro.h"
#include "registries/U_Pesqconta.h"
#include "registries/U_Pesqped.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

using kit::test::AppEnv;
using namespace kit::test;
using kit::test::comS;
using kit::ui::test::gridColumn;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

namespace {

// Compared as a whole string with the texts of the shown prompts, so its spelling must match the
// application's message letter for letter.
const QString kRecusaPedreiro = "Usuário Não Atuorizado..., Acesso Negado...";

// Seeds all three registries before each test. New records take their code from the counters set
// here, and the tests expect the results as literals (contact 11, mason 5, production worker 21),
// so a changed seed or counter also changes the expected rows further down.
struct Pessoas : RegistriesFixture<AppEnv> {
    void SetUp() override
    {
        // The three contacts are told apart by where "granito" stands: in the note of 1 and 2, in
        // different case, but only in the name of 3. A note search that also looked at names would
        // return 3 as well.
        insere(linhas::contato(1, "ZECA").com("CONTATO", "Granitos do Sul").com("TELEFONE", "1111"));
        insere(linhas::contato(2, "ANTONIO").com("CONTATO", "Vende GRANITO"));
        insere(linhas::contato(3, "GRANITO ALVES").com("CONTATO", "transportes"));
        // Well above the highest seeded code, so a new contact numbered 11 proves the code comes
        // from the generator; highest code plus one would give 4.
        gerador(env.t, "GEN_CONTATOS_ID", 10);
        insere(linhas::pedreiro(4, "JOSE PEDREIRO").com("FUNCAO", "MESTRE").com("DTLAN", QDate(2020, 1, 2)));
        // Masons are numbered from a column of CODIFICADOR, not from a generator. It holds the
        // last code used, here that of the seeded mason, so the next one is 5.
        codificador(env.t, "PEDREIRO", 4);
        insere(linhas::comprodu(1, "CARLOS").com("FUNCAO", "SERRADOR"));
        insere(linhas::comprodu(2, "DIEGO").com("FUNCAO", "CORTADOR DE DISCO"));
        gerador(env.t, "GEN_COMPRODU_ID", 20);
    }

    // Logs in with just the given rights positions; an empty list gives a user without any. The
    // clock is set before the login so that the dates filled in later are known: the mason test
    // expects 12/12/2026.
    void entra(std::initializer_list<int> posicoes)
    {
        env.seams.clock.set(QDateTime(QDate(2026, 12, 12), QTime(9, 0)));
        env.loginWithRights(posicoes);
    }
};

}  // namespace

TEST_F(Pessoas, ContactEMailIsKeptInLowerCaseAndTheNoteSearchIgnoresCase)
{
    entra({});
    env.main().executaAbridor("ContatosExternos1Click");
    env.seams.prompts.expectShown(rights::kNaoAutorizado, Kind::Message);
    EXPECT_TRUE(env.seams.modals.opened().isEmpty());

    // The first user stays without rights, so a second one holding only position 98 is added, and
    // the main window is restarted for the new login. That single position is enough to open the
    // window, include, save and delete.
    env.addUser("00002", "BIA", "SENHA2", "N", comS({98}));
    env.restartMainWindow();
    env.login("SENHA2");
    env.abre("ContatosExternos1Click", F_Contatos, [&](TF_Contatos& f) {
        EXPECT_EQ(f.caption(), "Manutenção do Cadastro Contatos");
        EXPECT_FALSE(f.Query1.active());
        f.bt_inclui->click();
        EXPECT_EQ(f.focusWidget(), f.DBEdit2);
        ui::test::type(f.DBEdit2, "MARIA");
        ui::test::type(f.DBEdit10, "Maria@Pedras.COM.br");
        ui::test::type(f.DBEdit11, "Arquiteta de interiores");
        confirma(env.seams, f.bt_grava);
        EXPECT_FALSE(f.Query1.isEditing());

        // The note search: "granito" in any case, anywhere in the note,
        // listed by name; the name search does not look at the note.
        abreDialogo<TF_Pesqconta>(env.seams, f.bt_pesquisa, [&](TF_Pesqconta& p) {
            EXPECT_EQ(p.caption(), "Pesquisa de Contatos");
            ASSERT_EQ(p.RadioButtons.size(), 2u);
            EXPECT_TRUE(p.RadioButtons[0]->isChecked());
            EXPECT_EQ(gridColumn(*p.DBGrid1, 1), QStringList({"ANTONIO", "GRANITO ALVES", "MARIA", "ZECA"}));
            p.RadioButtons[1]->setChecked(true);
            ui::test::type(p.Edit1, "granito");
            // GRANITO ALVES drops out because the word is only in the name, and MARIA because her
            // note lacks it.
            EXPECT_EQ(gridColumn(*p.DBGrid1, 1), QStringList({"ANTONIO", "ZECA"}));
            EXPECT_EQ(gridColumn(*p.DBGrid1, 2), QStringList({"Vende GRANITO", "Granitos do Sul"}));
            // Moves from ANTONIO to ZECA, so the registry must load the row the grid stands on
            // when the dialog closes, not simply the first match.
            p.Query1.next();
        });
        EXPECT_EQ(f.DBEdit2->text(), "ZECA");
        EXPECT_TRUE(f.bt_excluir->isEnabled());

        // A delete leaves the window empty until the next search.
        env.seams.prompts.answerYes("Confirma a exclusão?");
        // The answer has to be queued before the click, because the question is asked while the
        // click is being handled.
        f.bt_excluir->click();
        EXPECT_FALSE(f.Query1.active());
        EXPECT_EQ(f.DBEdit2->text(), "");
    });
    // The address was typed in mixed case and is stored in lower case, while name and note keep
    // their capitals.
    EXPECT_EQ(env.t.rows("select CODIGO, NOME, EMAIL, CONTATO from CONTATOS where CODIGO > 3"),
              (QList<QVariantList>{{11, "MARIA", "maria@pedras.com.br", "Arquiteta de interiores"}}));
    EXPECT_EQ(env.t.scalar("select count(*) from CONTATOS where CODIGO = 1").toInt(), 0);
}

TEST_F(Pessoas, ANewMasonTakesTheNextCounterCodeAndTodayAndEachButtonTestsItsPosition)
{
    // Position 94 alone opens the window, but include, alter and delete are each refused; the
    // second half adds 91 to 93.
    entra({94});
    env.abre("MestredeObrasPredreiros1Click", F_Pedreiro, [&](TF_Pedreiro& f) {
        EXPECT_EQ(f.caption(), "Manutenção do Cadastro de Mestres de Obras e Pedreiros");
        f.bt_inclui->click();
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{kRecusaPedreiro});
        EXPECT_FALSE(f.Query1.active());
        env.seams.prompts.clearShown();
        // Opens the seeded mason first, so that alter and delete are refused with a record loaded.
        // The count of 1 afterwards shows the record survived.
        acha<TF_Pesqped>(env.seams, f.bt_pesquisa, "jose");
        for (QToolButton* b : {f.bt_alterar, f.bt_excluir}) {
            b->click();
            EXPECT_EQ(env.seams.prompts.texts(), QStringList{kRecusaPedreiro});
            EXPECT_FALSE(f.Query1.isEditing());
            // Each round compares the full list of shown texts with a single message, so the list
            // must be emptied before the next button.
            env.seams.prompts.clearShown();
        }
    });
    EXPECT_EQ(env.t.scalar("select count(*) from PEDREIRO").toInt(), 1);

    env.addUser("00002", "BIA", "SENHA2", "N", comS({91, 92, 93, 94}));
    env.restartMainWindow();
    env.login("SENHA2");
    env.abre("MestredeObrasPredreiros1Click", F_Pedreiro, [&](TF_Pedreiro& f) {
        EXPECT_FALSE(f.DBEdit2->isEnabled());
        f.bt_inclui->click();
        // "1" marks an include and "2", checked further down, an alteration.
        EXPECT_EQ(f.ModoEdicao, "1");
        EXPECT_TRUE(f.DBEdit2->isEnabled());
        EXPECT_FALSE(f.DBEdit8->isEnabled());
        EXPECT_EQ(f.DBEdit8->text(), "12/12/2026");
        ui::test::type(f.DBEdit2, "PEDRO MESTRE");
        // Digits only, day first: 05031970 is stored as 5 March 1970.
        ui::test::type(f.DBEdit7, "05031970");
        ui::test::type(f.DBEdit9, "MESTRE DE OBRAS");
        confirma(env.seams, f.bt_grava);
        EXPECT_EQ(f.DBEdit1->text(), "5");
        EXPECT_FALSE(f.DBEdit2->isEnabled());

        // Altering keeps the code and leaves the counter alone.
        acha<TF_Pesqped>(env.seams, f.bt_pesquisa, "pedro");
        f.bt_alterar->click();
        EXPECT_EQ(f.ModoEdicao, "2");
        ui::test::type(f.DBEdit6, "3333-4444");
        confirma(env.seams, f.bt_grava);
    });
    // DTLAN holds midnight although the clock stands at 9:00: only the day is kept.
    EXPECT_EQ(env.t.rows("select CODIGO, NOME, TELEFONE, DTNAS, DTLAN, FUNCAO from PEDREIRO where CODIGO = 5"),
              (QList<QVariantList>{{5, "PEDRO MESTRE", "3333-4444", QDateTime(QDate(1970, 3, 5), QTime(0, 0)),
                                    QDateTime(QDate(2026, 12, 12), QTime(0, 0)), "MESTRE DE OBRAS"}}));
    // The counter went from 4 to 5 with the include; a 6 would mean the alteration had drawn a
    // code too.
    EXPECT_EQ(env.t.scalar("select PEDREIRO from CODIFICADOR").toInt(), 5);
}

TEST_F(Pessoas, ProductionWorkerFunctionComesFromTheListBoxAndMayBeTyped)
{
    entra({113});
    env.abre("FuncionriosdaProduo1Click", F_Comprodu, [&](TF_Comprodu& f) {
        EXPECT_EQ(f.caption(), "Manutenção do Cadastro  -  Funcionários da Produção");
        EXPECT_EQ(f.ComboBox1->count(), 16);
        EXPECT_EQ(f.ComboBox1->itemText(15), "AUXILIAR DE SERVIÇOS");
        EXPECT_FALSE(f.ComboBox1->isEnabled());

        // The search hands the worker back with the function in the list box.
        abreDialogo<TF_Pesqcompro>(env.seams, f.bt_pesquisa, [&](TF_Pesqcompro& p) {
            EXPECT_EQ(p.caption(), "Pesquisa de Funcionários da Produção");
            ui::test::type(p.Edit1, "die");
        });
        EXPECT_EQ(f.DBEdit2->text(), "DIEGO");
        EXPECT_EQ(f.ComboBox1->currentText(), "CORTADOR DE DISCO");

        // Include: the list box starts empty; a function outside the list
        // is kept. After a "No" the list box is still usable.
        f.bt_inclui->click();
        EXPECT_TRUE(f.ComboBox1->isEnabled());
        EXPECT_EQ(f.ComboBox1->currentText(), "");
        ui::test::type(f.DBEdit2, "EDSON");
        ui::test::type(f.ComboBox1->lineEdit(), "LIXADOR");
        env.seams.prompts.answerNo("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_TRUE(f.Query1.isEditing());
        EXPECT_TRUE(f.ComboBox1->isEnabled());
        // Replaces the text typed before the "No"; the later search for "edson" must bring back
        // this one.
        ui::test::type(f.ComboBox1->lineEdit(), "LIXADOR DE BORDA");
        confirma(env.seams, f.bt_grava);
        EXPECT_FALSE(f.ComboBox1->isEnabled());

        // Alter with a function of the list.
        acha<TF_Pesqcompro>(env.seams, f.bt_pesquisa, "edson");
        EXPECT_EQ(f.ComboBox1->currentText(), "LIXADOR DE BORDA");
        f.bt_alterar->click();
        EXPECT_TRUE(f.ComboBox1->isEnabled());
        f.ComboBox1->setCurrentIndex(f.ComboBox1->findText("POLIDOR"));
        confirma(env.seams, f.bt_grava);

        // The navigation bar shows each row's function.
        ASSERT_TRUE(f.Query1.locate("CODIGO", 1));
        // The query stands on CARLOS after the locate. The handler is called directly, and the
        // list box must then show that row's function.
        f.DBNavigator1->onClick(ui::DBNavigator::Button::Prior);
        EXPECT_EQ(f.ComboBox1->currentText(), "SERRADOR");

        // A cancel leaves the window empty.
        f.bt_inclui->click();
        env.seams.prompts.answerYes("Cancelar a edição?");
        f.bt_cancela->click();
        EXPECT_FALSE(f.Query1.active());
        EXPECT_FALSE(f.ComboBox1->isEnabled());
    });
    // The generator stood at 20, hence 21. A row left behind by the cancelled include would also
    // have a code above 2 and show up here.
    EXPECT_EQ(env.t.rows("select CODIGO, NOME, FUNCAO from COMPRODU where CODIGO > 2"),
              (QList<QVariantList>{{21, "EDSON", "POLIDOR"}}));
}
