// The product search typed into as a person types: the list follows each
// key of a filter, and "Nenhum registro encontrado!" waits for the Enter that
// ends the text, so that no key typed past an empty list is lost.
#include "orders/PesquisaProdutos.h"
#include "orders/U_Pespro.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/TestUi.h"

#include <QLineEdit>

#include <gtest/gtest.h>

using kit::test::AppEnv;
namespace linhas = kit::test::linhas;
namespace ui = kit::ui::test;

namespace {

class PesquisaDigitada : public kit::test::SalesFixture<AppEnv> {
protected:
    PesquisaDigitada()
    {
        linhas::produto(7, "GRANITO BRANCO").com("LINHA", "1").com("C_FABRICANTE", "AB1").grava(env.t);
        linhas::produto(11, "GRANITO PRETO").com("LINHA", "1").com("C_FABRICANTE", "AB2").grava(env.t);
        env.t.exec("update PARAM set CONTROLE = :C", {{"C", QString(40, 'N')}});
    }

    static int linhas(TF_Pespro& w) { return w.Qy_Produtos.active() ? w.Qy_Produtos.recordCount() : 0; }
};

}  // namespace

TEST_F(PesquisaDigitada, KeysTypedPastAnEmptyListGoOnIntoTheFieldAndEnterTellsNothingWasFound)
{
    entra({125});
    env.abre<TF_Pespro>("SpeedButton2Click", F_Pespro, [&](TF_Pespro& w) {
        ui::NaTela tela(&w);
        const struct {
            const char* nome;
            QLineEdit* campo;
            QString semNada;     // its last keys find nothing
            QString apaga;       // back to a text that finds both
            QString umSo;        // then on to one of them
        } casos[] = {
            {"description", w.Edit2, "granito xz", "\b\b\b", " preto"},
            {"maker's code", w.Edit3, "ab9x", "\b\b", "2"},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            tela.clica(c.campo);
            c.campo->clear();
            tela.digita(c.semNada);
            env.seams.prompts.expectNothingShown();
            EXPECT_EQ(c.campo->text(), c.semNada) << "every key reached the field";
            EXPECT_EQ(linhas(w), 0);
            EXPECT_EQ(tela.foco(), c.campo);

            tela.digita("\r");
            EXPECT_EQ(env.seams.prompts.texts(), QStringList{orders::kNenhumRegistro});
            env.seams.prompts.clearShown();
            EXPECT_EQ(tela.foco(), c.campo) << "the field stays to be typed again";

            tela.digita(c.apaga);
            EXPECT_EQ(linhas(w), 2);
            tela.digita(c.umSo + "\r");
            env.seams.prompts.expectNothingShown();
            EXPECT_EQ(linhas(w), 1);
            EXPECT_EQ(w.Qy_Produtos.fieldByName("CODIGO").asInt(), 11);
            EXPECT_NE(tela.foco(), c.campo) << "a text that finds something goes on with Enter";
        }
    });
}
