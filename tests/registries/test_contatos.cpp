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

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

using kit::test::AppEnv;
using kit::test::comS;
using kit::ui::test::gridColumn;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

namespace {

const QString kRecusaPedreiro = "Usuário Não Atuorizado..., Acesso Negado...";

struct Pessoas : ::testing::Test {
    AppEnv env{AppEnv::Start::DataModule};

    void SetUp() override
    {
        env.t.exec("insert into CONTATOS (CODIGO, NOME, CONTATO, TELEFONE) values (1, 'ZECA', 'Granitos do Sul', '1111')");
        env.t.exec("insert into CONTATOS (CODIGO, NOME, CONTATO) values (2, 'ANTONIO', 'Vende GRANITO')");
        env.t.exec("insert into CONTATOS (CODIGO, NOME, CONTATO) values (3, 'GRANITO ALVES', 'transportes')");
        env.t.exec("set generator GEN_CONTATOS_ID to 10");
        env.t.exec("insert into PEDREIRO (CODIGO, NOME, FUNCAO, DTLAN) values (4, 'JOSE PEDREIRO', 'MESTRE', '2020-01-02')");
        env.t.exec("update CODIFICADOR set PEDREIRO = 4");
        env.t.exec("insert into COMPRODU (CODIGO, NOME, FUNCAO) values (1, 'CARLOS', 'SERRADOR')");
        env.t.exec("insert into COMPRODU (CODIGO, NOME, FUNCAO) values (2, 'DIEGO', 'CORTADOR DE DISCO')");
        env.t.exec("set generator GEN_COMPRODU_ID to 20");
    }

    void entra(std::initializer_list<int> posicoes)
    {
        env.seams.clock.set(QDateTime(QDate(2026, 12, 12), QTime(9, 0)));
        env.loginWithRights(posicoes);
    }

    template <class F>
    void abre(const QString& abridor, F*& global, std::function<void(F&)> dentro)
    {
        env.seams.modals.once<F>([&](F& f) {
            dentro(f);
            return ui::mrNone;
        });
        env.main().executaAbridor(abridor);
        EXPECT_EQ(global, nullptr);
    }

    template <class P>
    void pesquisa(QToolButton* botao, std::function<void(P&)> dentro)
    {
        env.seams.modals.once<P>([&](P& p) {
            dentro(p);
            return ui::mrNone;
        });
        botao->click();
    }

    void grava(QToolButton* bt)
    {
        env.seams.prompts.answerYes("Confirma a gravação?");
        bt->click();
    }
};

}  // namespace

TEST_F(Pessoas, ContactEMailIsKeptInLowerCaseAndTheNoteSearchIgnoresCase)
{
    entra({});
    env.main().executaAbridor("ContatosExternos1Click");
    env.seams.prompts.expectShown(rights::kNaoAutorizado, Kind::Message);
    EXPECT_TRUE(env.seams.modals.opened().isEmpty());

    env.addUser("00002", "BIA", "SENHA2", "N", comS({98}));
    env.restartMainWindow();
    env.login("SENHA2");
    abre<TF_Contatos>("ContatosExternos1Click", F_Contatos, [&](TF_Contatos& f) {
        EXPECT_EQ(f.caption(), "Manutenção do Cadastro Contatos");
        EXPECT_FALSE(f.Query1.active());
        f.bt_inclui->click();
        EXPECT_EQ(f.focusWidget(), f.DBEdit2);
        ui::test::type(f.DBEdit2, "MARIA");
        ui::test::type(f.DBEdit10, "Maria@Pedras.COM.br");
        ui::test::type(f.DBEdit11, "Arquiteta de interiores");
        grava(f.bt_grava);
        EXPECT_FALSE(f.Query1.isEditing());

        // The note search: "granito" in any case, anywhere in the note,
        // listed by name; the name search does not look at the note.
        pesquisa<TF_Pesqconta>(f.bt_pesquisa, [&](TF_Pesqconta& p) {
            EXPECT_EQ(p.caption(), "Pesquisa de Contatos");
            ASSERT_EQ(p.RadioButtons.size(), 2u);
            EXPECT_TRUE(p.RadioButtons[0]->isChecked());
            EXPECT_EQ(gridColumn(*p.DBGrid1, 1), QStringList({"ANTONIO", "GRANITO ALVES", "MARIA", "ZECA"}));
            p.RadioButtons[1]->setChecked(true);
            ui::test::type(p.Edit1, "granito");
            EXPECT_EQ(gridColumn(*p.DBGrid1, 1), QStringList({"ANTONIO", "ZECA"}));
            EXPECT_EQ(gridColumn(*p.DBGrid1, 2), QStringList({"Vende GRANITO", "Granitos do Sul"}));
            p.Query1.next();
        });
        EXPECT_EQ(f.DBEdit2->text(), "ZECA");
        EXPECT_TRUE(f.bt_excluir->isEnabled());

        // A delete leaves the window empty until the next search.
        env.seams.prompts.answerYes("Confirma a exclusão?");
        f.bt_excluir->click();
        EXPECT_FALSE(f.Query1.active());
        EXPECT_EQ(f.DBEdit2->text(), "");
    });
    EXPECT_EQ(env.t.rows("select CODIGO, NOME, EMAIL, CONTATO from CONTATOS where CODIGO > 3"),
              (QList<QVariantList>{{11, "MARIA", "maria@pedras.com.br", "Arquiteta de interiores"}}));
    EXPECT_EQ(env.t.scalar("select count(*) from CONTATOS where CODIGO = 1").toInt(), 0);
}

TEST_F(Pessoas, ANewMasonTakesTheNextCounterCodeAndTodayAndEachButtonTestsItsPosition)
{
    entra({94});
    abre<TF_Pedreiro>("MestredeObrasPredreiros1Click", F_Pedreiro, [&](TF_Pedreiro& f) {
        EXPECT_EQ(f.caption(), "Manutenção do Cadastro de Mestres de Obras e Pedreiros");
        f.bt_inclui->click();
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{kRecusaPedreiro});
        EXPECT_FALSE(f.Query1.active());
        env.seams.prompts.clearShown();
        pesquisa<TF_Pesqped>(f.bt_pesquisa, [&](TF_Pesqped& p) { ui::test::type(p.Edit1, "jose"); });
        for (QToolButton* b : {f.bt_alterar, f.bt_excluir}) {
            b->click();
            EXPECT_EQ(env.seams.prompts.texts(), QStringList{kRecusaPedreiro});
            EXPECT_FALSE(f.Query1.isEditing());
            env.seams.prompts.clearShown();
        }
    });
    EXPECT_EQ(env.t.scalar("select count(*) from PEDREIRO").toInt(), 1);

    env.addUser("00002", "BIA", "SENHA2", "N", comS({91, 92, 93, 94}));
    env.restartMainWindow();
    env.login("SENHA2");
    abre<TF_Pedreiro>("MestredeObrasPredreiros1Click", F_Pedreiro, [&](TF_Pedreiro& f) {
        EXPECT_FALSE(f.DBEdit2->isEnabled());
        f.bt_inclui->click();
        EXPECT_EQ(f.ModoEdicao, "1");
        EXPECT_TRUE(f.DBEdit2->isEnabled());
        EXPECT_FALSE(f.DBEdit8->isEnabled());
        EXPECT_EQ(f.DBEdit8->text(), "12/12/2026");
        ui::test::type(f.DBEdit2, "PEDRO MESTRE");
        ui::test::type(f.DBEdit7, "05031970");
        ui::test::type(f.DBEdit9, "MESTRE DE OBRAS");
        grava(f.bt_grava);
        EXPECT_EQ(f.DBEdit1->text(), "5");
        EXPECT_FALSE(f.DBEdit2->isEnabled());

        // Altering keeps the code and leaves the counter alone.
        pesquisa<TF_Pesqped>(f.bt_pesquisa, [&](TF_Pesqped& p) { ui::test::type(p.Edit1, "pedro"); });
        f.bt_alterar->click();
        EXPECT_EQ(f.ModoEdicao, "2");
        ui::test::type(f.DBEdit6, "3333-4444");
        grava(f.bt_grava);
    });
    EXPECT_EQ(env.t.rows("select CODIGO, NOME, TELEFONE, DTNAS, DTLAN, FUNCAO from PEDREIRO where CODIGO = 5"),
              (QList<QVariantList>{{5, "PEDRO MESTRE", "3333-4444", QDateTime(QDate(1970, 3, 5), QTime(0, 0)),
                                    QDateTime(QDate(2026, 12, 12), QTime(0, 0)), "MESTRE DE OBRAS"}}));
    EXPECT_EQ(env.t.scalar("select PEDREIRO from CODIFICADOR").toInt(), 5);
}

TEST_F(Pessoas, ProductionWorkerFunctionComesFromTheListBoxAndMayBeTyped)
{
    entra({113});
    abre<TF_Comprodu>("FuncionriosdaProduo1Click", F_Comprodu, [&](TF_Comprodu& f) {
        EXPECT_EQ(f.caption(), "Manutenção do Cadastro  -  Funcionários da Produção");
        EXPECT_EQ(f.ComboBox1->count(), 16);
        EXPECT_EQ(f.ComboBox1->itemText(15), "AUXILIAR DE SERVIÇOS");
        EXPECT_FALSE(f.ComboBox1->isEnabled());

        // The search hands the worker back with the function in the list box.
        pesquisa<TF_Pesqcompro>(f.bt_pesquisa, [&](TF_Pesqcompro& p) {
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
        ui::test::type(f.ComboBox1->lineEdit(), "LIXADOR DE BORDA");
        grava(f.bt_grava);
        EXPECT_FALSE(f.ComboBox1->isEnabled());

        // Alter with a function of the list.
        pesquisa<TF_Pesqcompro>(f.bt_pesquisa, [&](TF_Pesqcompro& p) { ui::test::type(p.Edit1, "edson"); });
        EXPECT_EQ(f.ComboBox1->currentText(), "LIXADOR DE BORDA");
        f.bt_alterar->click();
        EXPECT_TRUE(f.ComboBox1->isEnabled());
        f.ComboBox1->setCurrentIndex(f.ComboBox1->findText("POLIDOR"));
        grava(f.bt_grava);

        // The navigation bar shows each row's function.
        ASSERT_TRUE(f.Query1.locate("CODIGO", 1));
        f.DBNavigator1->onClick(ui::DBNavigator::Button::Prior);
        EXPECT_EQ(f.ComboBox1->currentText(), "SERRADOR");

        // A cancel leaves the window empty.
        f.bt_inclui->click();
        env.seams.prompts.answerYes("Cancelar a edição?");
        f.bt_cancela->click();
        EXPECT_FALSE(f.Query1.active());
        EXPECT_FALSE(f.ComboBox1->isEnabled());
    });
    EXPECT_EQ(env.t.rows("select CODIGO, NOME, FUNCAO from COMPRODU where CODIGO > 2"),
              (QList<QVariantList>{{21, "EDSON", "POLIDOR"}}));
}
