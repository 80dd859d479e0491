// The seller correction: names of items and commission rows written again
// from the employee registry, committed when "Executar" ends.
#include "app/U_Abertura.h"
#include "orders/U_Corfun.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

using kit::test::AppEnv;
namespace linhas = kit::test::linhas;

namespace {

class Corfun : public kit::test::SalesFixture<AppEnv> {
protected:
    Corfun()
    {
        kit::test::TestDb& t = env.t;
        linhas::funcionario(3, "ANA D'AVILA").grava(t);
        linhas::funcionario(4, "BRUNO").grava(t);
        // Sale 1: two sellers on its commission rows, the first found names
        // the items; sale 2: a code of no employee; sale 3: no commission.
        for (int venda : {1, 2, 3}) {
            linhas::movimento(venda).com("TIPO", "2").grava(t);
            linhas::itemDeMovimento(venda * 10, venda).com("VENDEDOR", "VELHO").grava(t);
            linhas::itemDeMovimento(venda * 10 + 1, venda).com("VENDEDOR", "VELHO").grava(t);
        }
        linhas::comissao(1, 1, "1", "3", 10).com("VENDEDOR", "ANA").grava(t);
        linhas::comissao(2, 1, "1", "004", 10).com("VENDEDOR", "B").grava(t);
        linhas::comissao(3, 2, "1", "99", 10).com("VENDEDOR", "SUMIDO").grava(t);
        linhas::comissao(4, 2, "1", "", 10).com("VENDEDOR", "SEM CODIGO").grava(t);
    }
    QStringList vendedores(const QString& sql)
    {
        QStringList out;
        for (const QVariantList& r : env.t.rows(sql)) out << r.value(0).toString();
        return out;
    }
};

}  // namespace

TEST_F(Corfun, ExecutarWritesTheRegistryNamesAndTheOtherUsersSeeThemAtOnce)
{
    entra({97});
    env.abre<TF_Corfun>("CorreodeVendedornoArquivodeMovimento1Click", F_Corfun, [&](TF_Corfun& w) {
        EXPECT_EQ(w.windowTitle(), "Atualização do Vendedor no Arquivos de Movimento");
        EXPECT_EQ(w.Qy_Movimento1.recordCount(), 6);
        w.BitBtn1->click();
        // Read through another attachment while the window is still open.
        EXPECT_EQ(vendedores("select VENDEDOR from MOVIMENTO1 order by I_VENDAS"),
                  (QStringList{"ANA D'AVILA", "ANA D'AVILA", "VELHO", "VELHO", "VELHO", "VELHO"}));
        EXPECT_EQ(vendedores("select VENDEDOR from COMISSOES order by CODIGO"),
                  (QStringList{"ANA D'AVILA", "BRUNO", "SUMIDO", "SEM CODIGO"}));
        w.Qy_Movimento1.first();
        EXPECT_EQ(w.Qy_Movimento1.fieldByName("VENDEDOR").asString(), "ANA D'AVILA") << "the grid shows them";
        // Again: nothing more changes.
        w.BitBtn1->click();
        EXPECT_EQ(vendedores("select VENDEDOR from MOVIMENTO1 order by I_VENDAS").count("ANA D'AVILA"), 2);
    });
}

TEST_F(Corfun, NeedsPosition97)
{
    entra({});
    env.main().findChild<QAction*>("CorreodeVendedornoArquivodeMovimento1")->trigger();
    env.seams.prompts.expectShown("Usuário Não Autorizado..., Acesso Negado...");
}
