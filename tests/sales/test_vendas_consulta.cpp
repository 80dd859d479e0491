// A saved quote found again through "&Consultar" of the product and service
// window and negotiated by keyboard, as a seller does at the counter: the
// seller box shows the stored representative, a discount typed after
// "Al&terar" shows the commission the save then stores, and a discount the
// release refuses leaves its rate on show when the seller goes on without it.
#include "data/Janelas.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "orders/U_Consped.h"
#include "sales/Liberacoes.h"
#include "sales/PainelSenha.h"
#include "sales/U_Vendas.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "RegrasDeComissao.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using kit::test::AppEnv;
namespace ui = kit::ui::test;
namespace linhas = kit::test::linhas;

namespace {

class ConsultaENegociacao : public kit::test::SalesFixture<AppEnv> {
protected:
    ConsultaENegociacao()
    {
        env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        insere(linhas::cliente(5, "CONSTRUTORA ALFA").com("CLI_CPF", "12.345.678/0001-90"));
        insere(linhas::funcionario(1, "CARLOS").com("SETOR", "1"));
        insere(linhas::funcionario(2, "ANA").com("SETOR", "1"));
        insere(linhas::produto(8, "CUBA INOX").com("LINHA", "2").com("UN", "UN").com("VL_VENDA", 250)
                   .com("COMISSAO1", 2));
        insere(linhas::produto(9, "COLOCACAO").com("LINHA", "3").com("UN", "UN").com("VL_VENDA", 500)
                   .com("COMISSAO1", 6));
        kit::test::regrasDeComissao(env.t);
        // Quote 41 as its save left it: sold by CARLOS for the representative
        // ANA; two sinks and a fitting, 1.000,00, the document's commission
        // of 40,00 on every item.
        insere(linhas::documentoDeProdutos(41, "1", "5", "CONSTRUTORA ALFA")
                   .com("TIPO_V", QVariant()).com("VENDEDOR", "CARLOS").com("REP_COM", "ANA").com("VALOR", 1000)
                   .com("COMISSAO_VEN", 40).com("DATA", QDate(2024, 3, 1).startOfDay()));
        insere(linhas::itemDeDocumento(411, 41, "8", "CUBA INOX", 2).com("ID", QVariant()).com("TIPO_ITEM", "2")
                   .com("UN", "UN").com("PRECO_UNIT", 250).com("TOTAL_VISTA", 500).com("COMISSAO_VISTA", 40)
                   .com("COMISSAO_PRAZO", 40));
        insere(linhas::itemDeDocumento(412, 41, "9", "COLOCACAO", 1).com("ID", QVariant()).com("TIPO_ITEM", "3")
                   .com("UN", "UN").com("PRECO_UNIT", 500).com("TOTAL_VISTA", 500).com("COMISSAO_VISTA", 40)
                   .com("COMISSAO_PRAZO", 40));
        usuario("00001", "MARIA", "S00001", true, kit::test::comS({49, 50, 52, 76}));
        usuario("00002", "CAIXA", "CAIXA9", false, kit::test::comS({}));
        entraComo("00001");
        env.seams.prompts.clearShown();
        // "&Consultar" opens the order search by its class name, as the
        // program does.
        anterior = AbrePesquisaPedidos;
        AbrePesquisaPedidos = [](QWidget* dono) { data::abreJanela("TF_Consped", dono); };
    }
    ~ConsultaENegociacao() override { AbrePesquisaPedidos = anterior; }

    std::function<void(QWidget*)> anterior;

    // The window from its menu row: quote 41 found through "&Consultar"
    // (the order search closed on it) and taken with "Al&terar".
    void alterando41(const std::function<void(TF_Vendas&, ui::NaTela&)>& acts)
    {
        env.abre("SpeedButton1Click", [&](kit::ui::Form& f) {
            auto& w = dynamic_cast<TF_Vendas&>(f);
            ui::NaTela tela(&w);
            env.seams.modals.once<TF_Consped>([](TF_Consped& s) {
                EXPECT_TRUE(s.Qy_Movimento.locate("CODIGO", 41));
                emit s.DBGrid1->doubleClicked(s.DBGrid1->currentIndex());
                return kit::ui::mrOk;
            });
            w.BitBtn5->click();
            ASSERT_EQ(w.Edit1->text(), "41");
            EXPECT_EQ(w.DBLookupComboBox1->currentText(), "ANA") << "the stored representative, not VENDEDOR";
            EXPECT_EQ(w.RealEdit8->text().trimmed(), "40,00");
            w.BitBtn4->click();
            ASSERT_EQ(w.ModoEdicao(), "2");
            acts(w, tela);
        });
    }

    // "Desconto (%)" typed, then Enter through "Valor do Desc.:".
    static void desconto(TF_Vendas& w, ui::NaTela& tela, const QString& percentual)
    {
        tela.clica(w.RealEdit9);
        tela.digita("\b\b\b\b\b\b" + percentual + "\r");
        ASSERT_EQ(tela.foco(), w.RealEdit13);
        tela.digita("\r");
    }

    void grava(TF_Vendas& w)
    {
        env.seams.prompts.answerYes("Confirma a Gravação?");
        w.BitBtn2->click();
        EXPECT_EQ(w.ModoEdicao(), "");
    }

    // "VENDEDOR|REP_COM|DESCONTO|COMISSAO_VEN" of quote 41 as stored.
    QString cabecalho()
    {
        const QVariantList r =
            env.t.rows("select VENDEDOR, REP_COM, DESCONTO, COMISSAO_VEN from MOVIMENTO where CODIGO = 41").value(0);
        return QStringList{r.value(0).toString(), r.value(1).toString(), QString::number(r.value(2).toDouble()),
                           QString::number(r.value(3).toDouble())}
            .join('|');
    }
};

}  // namespace

// The seller box shows REP_COM (ANA), not VENDEDOR (CARLOS), and the save
// keeps her. 8 % falls in the second band: the items' commission of 40,00
// (2 % of the sinks, 6 % of the fitting) on the net 920,00, less REDUTOR_2,
// shown as typed and stored as shown.
TEST_F(ConsultaENegociacao, TheRepresentativeIsShownAndADiscountShowsTheCommissionTheSaveStores)
{
    alterando41([&](TF_Vendas& w, ui::NaTela& tela) {
        desconto(w, tela, "8");
        EXPECT_EQ(w.RealEdit13->text().trimmed(), "80,00");
        EXPECT_EQ(w.RealEdit11->text().trimmed(), "920,00");
        EXPECT_EQ(w.RealEdit8->text().trimmed(), "29,44");
        EXPECT_EQ(tela.foco(), w.BitBtn2);
        grava(w);
    });
    EXPECT_EQ(env.seams.prompts.texts(), QStringList{"Confirma a Gravação?"});
    EXPECT_EQ(cabecalho(), "ANA|ANA|80|29.44");
}

// Above the last band the release asks a password; a clerk's, and "Continua
// a Venda": the amount goes, the refused rate stays on show, and the save
// stores no discount and the items' whole commission.
TEST_F(ConsultaENegociacao, ARefusedReleaseLeavesItsRateShownAndNoDiscount)
{
    alterando41([&](TF_Vendas& w, ui::NaTela& tela) {
        desconto(w, tela, "30");
        ASSERT_TRUE(w.desconto->Panel6->isVisible());
        ASSERT_EQ(tela.foco(), w.desconto->Panel6->campo);
        env.seams.prompts.answerYes(sales::kContinuaSemDesconto);
        tela.digita("CAIXA9\r");
        EXPECT_FALSE(w.desconto->Panel6->isVisible());
        EXPECT_EQ(w.RealEdit9->text().trimmed(), "30,00");
        EXPECT_EQ(w.RealEdit13->text().trimmed(), "0,00");
        EXPECT_EQ(w.RealEdit11->text().trimmed(), "1.000,00");
        EXPECT_EQ(w.RealEdit8->text().trimmed(), "40,00");
        EXPECT_TRUE(w.BitBtn2->isEnabled());
        grava(w);
    });
    EXPECT_EQ(cabecalho(), "ANA|ANA|0|40");
}
