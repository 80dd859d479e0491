// "&Consultar" of the product and service window opens the product search
// by its class name, and an order chosen there comes back whole: header,
// items with their line and delivery mark, totals, down payment and plan.
#include "data/Sessao.h"
#include "orders/U_Consped.h"
#include "sales/Parcelas.h"
#include "sales/U_Vendas.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include "kit/ui/Controls.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using kit::test::AppEnv;
namespace linhas = kit::test::linhas;

namespace {

// Seeds order 40 with what the product window must bring back: a measured item, an installation, a
// down payment and three instalments. The figures checked in the test come from these rows, so the
// two must change together.
class ConsultaDeProdutos : public kit::test::SalesFixture<AppEnv> {
protected:
    ConsultaDeProdutos()
    {
        insere(linhas::cliente(5, "CONSTRUTORA ALFA"));
        insere(linhas::funcionario(1, "CARLOS").com("SETOR", "1"));
        insere(linhas::produto(7, "GRANITO BRANCO").com("LINHA", "1").com("UN", "M2").com("VL_VENDA", 100));
        insere(linhas::produto(9, "INSTALACAO").com("LINHA", "4").com("UN", "UN").com("VL_VENDA", 50));
        env.t.exec("update PARAM set CONTROLE = :C, CL = '0', RT = '', ACRESCIMO = '0', IND_SER = '0', "
                   "VERRT = '1', VERCOMISSAO = '1', IPI = 0",
                   {{"C", QString(40, 'N')}});
        const QDate hoje = kit::ui::today();
        // VALOR 330 is the item total less the discount: 300 + 50 - 20.
        insere(linhas::documentoDeProdutos(40, "2", "5", "CONSTRUTORA ALFA")
                   .com("VENDEDOR", "CARLOS").com("REP_COM", "CARLOS").com("VALOR", 330).com("DATA", hoje.startOfDay())
                   .com("OBRA", "EDIFICIO SOL").com("CIDADE", "VITORIA").com("DESCONTO", 20).com("TIPO_V", "2"));
        // The saved item and the work row use different columns for the same things: TIPO_ITEM 1
        // comes back in LINHA, and OS G comes back in TIPO_ITEM.
        insere(linhas::itemDeDocumento(401, 40, "7", "GRANITO BRANCO", 2).com("ID", QVariant())
                   .com("TIPO_ITEM", "1").com("OS", "G").com("QTDE_M2", 2.125).com("TOTAL_VISTA", 300)
                   .com("PRECO_VISTA", 300));
        insere(linhas::itemDeDocumento(402, 40, "9", "INSTALACAO", 1).com("ID", QVariant())
                   .com("TIPO_ITEM", "4").com("TOTAL_VISTA", 50).com("PRECO_VISTA", 50));
        // The third argument is the instalment number: 0 is the down payment of 100, and 1 to 3
        // are the plan, 70 each at 30-day steps.
        insere(linhas::contaAReceber(1, 40, 0, hoje, 100));
        insere(linhas::contaAReceber(2, 40, 1, hoje.addDays(30), 70));
        insere(linhas::contaAReceber(3, 40, 2, hoje.addDays(60), 70));
        insere(linhas::contaAReceber(4, 40, 3, hoje.addDays(90), 70));
        insere(linhas::contaAReceber(5, 40, 99, hoje, 999));   // left out of the plan
    }
};

}  // namespace

TEST_F(ConsultaDeProdutos, AnOrderChosenInTheSearchComesBackWithItsItemsDownPaymentAndPlan)
{
    entra({52, 49, 50, 76});
    const QDate hoje = kit::ui::today();
    bool pesquisou = false;
    // Registered before the button is clicked, because the click opens the search and returns
    // after it has closed. The flag shows that TF_Consped really was the window opened.
    env.seams.modals.once<TF_Consped>([&](TF_Consped& w) {
        pesquisou = true;
        w.RadioButton7->click();   // "Pedidos"
        EXPECT_TRUE(w.Qy_Movimento.locate("CODIGO", 40));
        return kit::ui::mrCancel;  // closed by its title bar
    });
    env.abre<TF_Vendas>("SpeedButton1Click", [&](TF_Vendas& w) {
        w.BitBtn5->click();
        ASSERT_TRUE(pesquisou);
        EXPECT_EQ(w.Edit1->text(), "40");
        EXPECT_EQ(w.Edit2->text(), "CONSTRUTORA ALFA");
        EXPECT_EQ(w.Edit18->text(), "EDIFICIO SOL");
        EXPECT_EQ(w.Edit12->text(), "VITORIA");
        EXPECT_EQ(w.DBLookupComboBox1->currentText(), "CARLOS");
        EXPECT_TRUE(w.RadioButton2->isChecked());
        // The items before the discount, 300 + 50; less 20 this gives the 330 checked below.
        EXPECT_DOUBLE_EQ(w.RealEdit10->value(), 350);
        EXPECT_DOUBLE_EQ(w.RealEdit13->value(), 20);
        EXPECT_DOUBLE_EQ(w.RealEdit11->value(), 330);
        EXPECT_DOUBLE_EQ(w.doc.totais.entrada, 100);
        // Five receivables are stored, but number 0 went to entrada and 99 is skipped, which
        // leaves 1 to 3 at positions 0 to 2.
        ASSERT_EQ(w.doc.parcelas.size(), 3u);
        EXPECT_EQ(w.doc.parcelas[0].parcela, "1");
        EXPECT_DOUBLE_EQ(w.doc.parcelas[2].valor, 70);
        // Taken from instalment 1, not from the down payment due today.
        EXPECT_EQ(w.primeiroVencimento, hoje.addDays(30));
        EXPECT_TRUE(w.BitBtn4->isEnabled());

        const auto itens = w.itens();
        ASSERT_EQ(itens.size(), 2u);
        // The installation was saved without OS or QTDE_M2; coalesce turns nulls into "-" and 0 so
        // that whole rows can be compared, and the order by I_VENDAS fixes their sequence.
        EXPECT_EQ(env.t.rows("select I_VENDAS, LINHA, coalesce(TIPO_ITEM, '-'), coalesce(QTDE_M2, 0) from X_MOVITEMP "
                             "where USUARIO = :U order by I_VENDAS",
                             {{"U", w.usuario()}}),
                  (QList<QVariantList>{{401, "1", "G", 2.125}, {402, "4", "-", 0.0}}));
    });
}
