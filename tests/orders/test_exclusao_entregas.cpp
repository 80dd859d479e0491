// Deletion of delivery orders, opened by its main-window routine: who may
// open it, what it lists, and an order deleted with its items alone.
#include "app/U_Abertura.h"
#include "data/Sessao.h"
#include "orders/U_Excluped_rm.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include "kit/ui/Controls.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using kit::test::AppEnv;
namespace linhas = kit::test::linhas;

namespace {

class ExclusaoDeEntregas : public kit::test::SalesFixture<AppEnv> {
protected:
    ExclusaoDeEntregas()
    {
        kit::test::TestDb& t = env.t;
        linhas::movimento(1530).com("ROMANEIO", "1").grava(t);
        linhas::ordemDeEntrega(10, 1530, 1, "12", "JOAO DA SILVA", QDate(2024, 5, 2)).com("TIPO", "2").grava(t);
        linhas::itemDeEntrega(101, 10, "7", "GRANITO", 2, 300).grava(t);
        linhas::itemDeEntrega(102, 10, "8", "PIA", 1, 150).grava(t);
        linhas::ordemDeEntrega(11, 1530, 2, "12", "JOAO DA SILVA", QDate(2024, 5, 3)).grava(t);
        linhas::itemDeEntrega(111, 11, "7", "GRANITO", 1, 10).grava(t);
        linhas::ordemDeEntrega(12, 1530, 3, "13", "MARIA", QDate(2024, 5, 4)).grava(t);
        linhas::ordemDeEntrega(13, 1530, 4, "13", "MARIA", QDate(2024, 5, 5)).grava(t);
        usuario("00001", "MESTRE", "MESTR1", true, kit::test::comS({}));
        usuario("00002", "ANA", "ANA222", false, kit::test::comS({130}));
        usuario("00003", "JOAO", "JOAO33", false, kit::test::comS({}));
    }
    static QList<int> lista(TF_Excluped_rm& w)
    {
        QList<int> out;
        const int atual = w.Qy_Entrega.isEmpty() ? 0 : w.Qy_Entrega.fieldByName("CODIGO").asInt();
        for (w.Qy_Entrega.first(); !w.Qy_Entrega.eof(); w.Qy_Entrega.next())
            out << w.Qy_Entrega.fieldByName("CODIGO").asInt();
        if (atual) w.Qy_Entrega.locate("CODIGO", atual);
        return out << -atual;
    }
    int conta(const QString& sql) { return env.t.scalar(sql).toInt(); }
};

}  // namespace

TEST_F(ExclusaoDeEntregas, OpensForTheMasterOrPosition130Only)
{
    struct Caso {
        const char* codigo;
        bool abre;
    };
    for (const Caso& c : {Caso{"00001", true}, Caso{"00002", true}, Caso{"00003", false}}) {
        SCOPED_TRACE(c.codigo);
        entraComo(c.codigo);
        QAction* entrada = env.main().findChild<QAction*>("ExclusaodeOrdemdeEntrega1");
        ASSERT_NE(entrada, nullptr);
        EXPECT_FALSE(entrada->isVisible()) << "no control of the main window shows it";
        if (c.abre) {
            env.abre<TF_Excluped_rm>("ExclusaodeOrdemdeEntrega1Click", F_Excluped_rm, [](TF_Excluped_rm& w) {
                EXPECT_EQ(w.windowTitle(), "Exclusão de Ordem de Produção ");
            });
        } else {
            entrada->trigger();
            env.seams.prompts.expectShown("Usuário Não Autorizado..., Acesso Negado...");
        }
    }
}

TEST_F(ExclusaoDeEntregas, DeletesTheOrderWithItsItemsAndMovesToTheNeighbour)
{
    entraComo("00001");
    env.abre<TF_Excluped_rm>("ExclusaodeOrdemdeEntrega1Click", F_Excluped_rm, [&](TF_Excluped_rm& w) {
        EXPECT_EQ(lista(w), (QList<int>{11, 12, 13, -13}));
        // "No" deletes nothing.
        ASSERT_TRUE(w.Qy_Entrega.locate("CODIGO", 12));
        env.seams.prompts.answerNo("Tem certeza que deseja excluir esta ordem de entrega?");
        w.bt_exclui->click();
        EXPECT_EQ(lista(w), (QList<int>{11, 12, 13, -12}));
        // A delivered order goes as readily, with its items; the sale stays.
        w.RadioButton5->click();
        EXPECT_EQ(lista(w), (QList<int>{10, -10}));
        w.RadioButton6->click();
        ASSERT_TRUE(w.Qy_Entrega.locate("CODIGO", 10));
        env.seams.prompts.answerYes("Tem certeza que deseja excluir esta ordem de entrega?");
        w.bt_exclui->click();
        EXPECT_EQ(lista(w), (QList<int>{11, 12, 13, -11}));
        EXPECT_EQ(w.Qy_Itens.recordCount(), 1) << "the neighbour's items";
        // The client filter.
        w.RadioButton1->click();
        w.Edit1->setText("mar");
        EXPECT_EQ(lista(w), (QList<int>{12, 13, -12}));
    });
    EXPECT_EQ(conta("select count(*) from MOVENTREGA where CODIGO = 10"), 0);
    EXPECT_EQ(conta("select count(*) from MOVENTREGA1 where N_VENDAS = 10"), 0);
    EXPECT_EQ(conta("select count(*) from MOVENTREGA1 where N_VENDAS = 11"), 1);
    EXPECT_EQ(env.t.scalar("select ROMANEIO from MOVIMENTO where CODIGO = 1530").toString(), "1");
}
