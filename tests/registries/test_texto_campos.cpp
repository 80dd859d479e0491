// Text that a column cannot hold, typed into a registry window's real
// fields: the edit stops at the column's size, and a character outside the
// database's character set is refused naming the field by its box's
// caption, nothing written.
#include "app/U_Abertura.h"
#include "kit/ui/DataControls.h"
#include "registries/U_Grupos.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"

#include <gtest/gtest.h>

#include <QToolButton>

using kit::db::DatasetState;
using kit::test::AppEnv;
using kit::test::comS;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

TEST(TextoNosCampos, TheGroupDescriptionTakesOnlyWhatItsColumnHolds)
{
    AppEnv env{AppEnv::Start::DataModule};
    kit::test::linhas::descricao("GRUPOS", 1, "granito").grava(env.t);
    kit::test::gerador(env.t, "GEN_GRUPOS_ID", 40);
    env.addUser("00001", "ANA", "SENHA1", "N", comS({26, 8}));
    env.startMainWindow();
    env.login("SENHA1");
    auto descricao = [&](int codigo) {
        return env.t.scalar("select DESCRICAO from GRUPOS where CODIGO = :C", {{"C", codigo}});
    };

    env.seams.modals.once("TF_Grupos", [&](ui::Form& janela) {
        auto& f = static_cast<registro::ManutencaoCadastro&>(janela);
        auto* nome = f.findChild<ui::DBEdit*>("DBEdit2");
        f.bt_inclui->click();
        EXPECT_EQ(nome->maxLength(), 40);   // VARCHAR(40), from the describe of the select
        ui::test::type(nome, QString("x").repeated(45));
        EXPECT_EQ(nome->text(), QString("x").repeated(40));

        ui::test::type(nome, QString::fromUtf8("Granito 大理"));
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        env.seams.prompts.expectShown(QString::fromUtf8("O campo \"DESCRIÇÃO\" não aceita o caractere \"大\": o banco de dados "
                                                        "guarda apenas letras, números e sinais do alfabeto latino."),
                                      Kind::ErrorBox);
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
        EXPECT_EQ(f.focusWidget(), nome);
        EXPECT_TRUE(descricao(41).isNull()) << "nothing written";

        ui::test::type(nome, QString::fromUtf8("Granito Dourado Açaí"));
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
        return ui::mrNone;
    });
    env.main().executaAbridor("Produtos1Click");
    EXPECT_EQ(descricao(41).toString(), QString::fromUtf8("Granito Dourado Açaí"));
}
