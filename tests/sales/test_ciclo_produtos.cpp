// The road of a product and service sale, as a seller drives the window
// from the main window's menu: a quote of stone by area, a resale product
// and a service typed and saved; the quote found again through the order
// search, altered into a credit order through the payment panel and saved
// with its contract number, receivables and commissions; the order printed
// through the preview; delivered in two delivery orders; and the
// order deleted through the deletion window, leaving nothing of it.
#include "data/Sessao.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "orders/U_Consped.h"
#include "orders/U_Excluped.h"
#include "orders/U_Pespro.h"
#include "registries/U_Pescliven.h"
#include "sales/PainelPagamento.h"
#include "sales/U_Vendas.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using kit::test::AppEnv;
using kit::ui::mrOk;
namespace ui = kit::ui::test;
namespace linhas = kit::test::linhas;

namespace {

// "&Novo", "Al&terar", "&Cancelar", "&Gravar", "&Consultar", "&Imprimir",
// "&Sair": 1 enabled.
QString botoes(TF_Vendas& w)
{
    QString s;
    for (QPushButton* b : {w.BitBtn1, w.BitBtn4, w.BitBtn7, w.BitBtn2, w.BitBtn5, w.BitBtn6, w.BitBtn3})
        s += b->isEnabled() ? '1' : '0';
    return s;
}

class CicloProdutos : public kit::test::SalesFixture<AppEnv> {
protected:
    CicloProdutos()
    {
        env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        insere(linhas::cliente(5, "CONSTRUTORA ALFA")
                   .com("CLI_CPF", "12.345.678/0001-90")
                   .com("CLI_ENDERECO", "RUA DAS PEDRAS")
                   .com("CLI_BAIRRO", "CENTRO")
                   .com("CLI_CIDADE", "SANTOS")
                   .com("CLI_UF", "SP")
                   .com("CLI_TELEFONE", "13 3222-1000"));
        insere(linhas::funcionario(1, "CARLOS").com("SETOR", "1"));
        insere(linhas::produto(7, "GRANITO BRANCO")
                   .com("LINHA", "1").com("UN", "M2").com("VL_VENDA", 100).com("SALDO_M2", 50).com("COMISSAO1", 5));
        // The product search counts the stone's free slabs as its balance.
        for (int c = 1; c <= 3; ++c) insere(linhas::chapa(c, 7, "GRANITO BRANCO").com("QTDE_M2", 5));
        insere(linhas::produto(8, "CUBA INOX")
                   .com("LINHA", "2").com("UN", "UN").com("VL_VENDA", 250).com("SALDO_M2", 10).com("COMISSAO1", 5));
        insere(linhas::produto(9, "COLOCACAO DE PIA")
                   .com("LINHA", "3").com("UN", "UN").com("VL_VENDA", 80).com("COMISSAO1", 5));
        insere(linhas::descricao("SERVICO", 1, "NENHUM").com("UM", "UN").com("INDICE", 0));
        insere(linhas::descricao("SERVICO", 3, "POLIMENTO").com("UM", "M2").com("INDICE", 10));
        insere(linhas::formaDePagamento(1, "DINHEIRO").com("PLCON", "X"));
        insere(linhas::formaDePagamento(2, "BOLETO"));
        env.t.exec("update CODIFICADOR set VENDAS = 300");
        // Character 11 "V": the product search finds resale and service
        // products by description too.
        QString controle(40, 'N');
        controle[10] = 'V';
        env.t.exec("update PARAM set CONTROLE = :C, CL = '0', RT = '', ACRESCIMO = '0', IND_SER = '0', VERRT = '1', "
                   "VERCOMISSAO = '1', IPI = 0, PAR1 = 0, PAR2 = 0, ENTREGA = '0', PEDIDO = '1', N_DIAS_LIM = 1, "
                   "CONFERENCIA = '1', RESUMO = '1', CHECK_L = '0', CONTRATO = '1', FORMA = '0', OD_PRODUCAO = '0'",
                   {{"C", controle}});
        // A master who holds the window's own rights: the menu row (52),
        // "&Novo" (49), "Al&terar" (50), every seller (76), the summary (107).
        usuario("00001", "MARIA", "S00001", true, kit::test::comS({49, 50, 52, 76, 107}));
        entraComo("00001");
        env.seams.prompts.clearShown();
    }

    int conta(const QString& sql, const QVariantMap& p = {}) { return env.t.scalar(sql, p).toInt(); }
    qint64 centavos(const QString& sql, const QVariantMap& p = {})
    {
        return std::llround(env.t.scalar(sql, p).toDouble() * 100);
    }

    // "Inc&luir": the product search finds `descricao` (with the service
    // group `servico`) and is closed on it; the item is typed in its fields.
    void item(TF_Vendas& w, ui::NaTela& tela, const QString& descricao, int servico, const QString& teclas)
    {
        env.seams.modals.once<TF_Pespro>([&](TF_Pespro& s) {
            ui::type(s.Edit2, descricao);
            EXPECT_EQ(s.Qy_Produtos.recordCount(), 1) << descricao.toStdString();
            EXPECT_TRUE(s.Qy_Servico.locate("CODIGO", servico));
            emit s.DBGrid1->doubleClicked(s.DBGrid1->currentIndex());
            return mrOk;
        });
        w.cmdNovo->click();
        EXPECT_EQ(w.Edit3->text(), descricao);
        tela.digita(teclas);
        ASSERT_EQ(tela.foco(), w.BitBtn13) << descricao.toStdString();
        tela.digita("\r");   // "&Confirma"
    }

    // From the menu row to the order saved; `codigo` is the document's code.
    void atePedido(TF_Vendas& w, ui::NaTela& tela, int& codigo)
    {
        // "&Novo": the client search opens at once and is closed on the client.
        env.seams.modals.once<TF_Pescliven>([](TF_Pescliven& p) {
            ui::type(p.Edit1, "construtora");
            EXPECT_EQ(p.Query1.recordCount(), 1);
            return mrOk;
        });
        w.BitBtn1->click();
        EXPECT_EQ(w.ModoEdicao(), "1");
        EXPECT_EQ(botoes(w), "0010000");
        EXPECT_EQ(w.Edit5->text(), "5");
        EXPECT_EQ(w.Edit2->text(), "CONSTRUTORA ALFA");
        EXPECT_EQ(w.Edit1->text(), "") << "no number until the save draws it";
        w.DBLookupComboBox1->setCurrentIndex(w.DBLookupComboBox1->findText("CARLOS"));
        env.seams.prompts.expectNothingShown();
        // The work site, asked for as the client name is left: the client's own address.
        EXPECT_TRUE(w.Panel12->isVisible());
        w.BitBtn25->click();
        w.BitBtn17->click();
        EXPECT_EQ(w.Edit12->text(), "SANTOS");
        EXPECT_FALSE(w.BitBtn2->isEnabled()) << "nothing to save yet";

        // 2 pieces of 1,50 x 2,00 of stone with its polishing; 3 sinks; 2 fittings.
        item(w, tela, "GRANITO BRANCO", 3, "\b\b\b\b\b\b2\r\b\b\b\b\b\b1,5\r\b\b\b\b\b\b2\r\r");
        item(w, tela, "CUBA INOX", 1, "\b\b\b\b\b\b3\r");
        item(w, tela, "COLOCACAO DE PIA", 1, "\b\b\b\b\b\b2\r");
        EXPECT_EQ(ui::gridColumn(*w.DBGrid1, 0), (QStringList{"7", "8", "9"}));
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(botoes(w), "0011000");

        env.seams.prompts.answerYes("Confirma a Gravação?");
        w.BitBtn2->click();
        EXPECT_EQ(w.ModoEdicao(), "");
        EXPECT_EQ(botoes(w), "1100111");
        codigo = conta("select CODIGO from MOVIMENTO");
        EXPECT_EQ(w.Edit1->text(), QString::number(codigo));
        EXPECT_EQ(env.t.rows("select TIPO, CONTRATO, ID, CODCLI, VENDEDOR from MOVIMENTO"),
                  (QList<QVariantList>{{"1", QVariant(), QVariant(), "5", "CARLOS"}}));
        EXPECT_EQ(env.t.rows("select COD_PRODUTO, ID from MOVIMENTO1 order by COD_PRODUTO"),
                  (QList<QVariantList>{{"7", QVariant()}, {"8", QVariant()}, {"9", QVariant()}}));
        const qint64 total = centavos("select VALOR from MOVIMENTO");
        EXPECT_EQ(total, centavos("select sum(TOTAL_VISTA) from MOVIMENTO1"));
        EXPECT_GT(total, 0);

        // "&Consultar": the order search, on the quote, closed by a double click.
        env.seams.modals.once<TF_Consped>([&](TF_Consped& s) {
            EXPECT_TRUE(s.Qy_Movimento.locate("CODIGO", codigo));
            emit s.DBGrid1->doubleClicked(s.DBGrid1->currentIndex());
            return mrOk;
        });
        w.BitBtn5->click();
        EXPECT_EQ(w.Edit1->text(), QString::number(codigo));
        EXPECT_EQ(w.tMovitemp.recordCount(), 3);
        EXPECT_TRUE(w.RadioButton1->isChecked());
        EXPECT_EQ(botoes(w), "1100111");

        // "Al&terar", made an order on credit: 100,00 down and three
        // instalments from 15/04/2024, generated and confirmed.
        w.BitBtn4->click();
        ASSERT_EQ(w.ModoEdicao(), "2");
        EXPECT_EQ(botoes(w), "0011000");
        EXPECT_TRUE(w.RadioButton2->isEnabled());
        w.RadioButton2->click();
        EXPECT_FALSE(w.BitBtn2->isEnabled()) << "an order waits for its payment terms";
        ASSERT_TRUE(w.RadioButton4->isEnabled());
        w.RadioButton4->click();
        ASSERT_TRUE(w.Button1->isEnabled());
        w.Button1->click();
        sales::PainelPagamento& p = *w.pagamento;
        EXPECT_TRUE(p.isVisible());
        ui::type(p.RealEdit15, "100");
        ui::leave(p.RealEdit15);
        p.ComboBox1->setCurrentIndex(p.ComboBox1->findText("Dinheiro"));
        ui::leave(p.ComboBox1);
        ui::type(p.RealEdit14, "3");
        ui::leave(p.RealEdit14);
        ui::type(p.MaskEdit2, "15042024");
        ui::leave(p.MaskEdit2);
        ASSERT_TRUE(p.BitBtn8->isEnabled());
        p.BitBtn8->click();
        EXPECT_EQ(w.doc.parcelas.size(), 3u);
        p.ComboBox2->setCurrentIndex(p.ComboBox2->findText("BOLETO"));
        p.BitBtn10->click();
        EXPECT_FALSE(p.isVisible());
        EXPECT_TRUE(w.BitBtn2->isEnabled());

        env.seams.prompts.answerYes("Confirma a Gravação?");
        w.BitBtn2->click();
        EXPECT_EQ(w.ModoEdicao(), "");
        EXPECT_EQ(env.t.rows("select TIPO, CONTRATO from MOVIMENTO"), (QList<QVariantList>{{"2", 301}}));
        EXPECT_EQ(conta("select VENDAS from CODIFICADOR"), 301);
        EXPECT_EQ(conta("select count(*) from MOVIMENTO1 where N_VENDAS = :C", {{"C", codigo}}), 3);
        // The receivables owe the order's total: the down payment and the plan.
        EXPECT_EQ(conta("select count(*) from CONTASR where C_VENDA = :C", {{"C", codigo}}), 4);
        EXPECT_EQ(centavos("select sum(VALOR_PA) from CONTASR where C_VENDA = :C", {{"C", codigo}}),
                  centavos("select VALOR from MOVIMENTO"));
        EXPECT_EQ(centavos("select VALOR_PA from CONTASR where C_VENDA = :C and SEQU = 0", {{"C", codigo}}), 10000);
        EXPECT_GT(conta("select count(*) from COMISSOES where C_VENDA = :C", {{"C", codigo}}), 0);
        EXPECT_TRUE(w.RadioButton2->isChecked());
        EXPECT_EQ(botoes(w), "1100111");
    }

    void abre(const std::function<void(TF_Vendas&)>& acts)
    {
        env.abre("SpeedButton1Click", [&](kit::ui::Form& f) { acts(dynamic_cast<TF_Vendas&>(f)); });
    }
};

}  // namespace

TEST_F(CicloProdutos, AQuoteTypedSavedFoundMadeACreditOrderPrintedAndDeliveredInTwoDeliveryOrders)
{
    kit::report::TestPreviewHost previews;
    abre([&](TF_Vendas& w) {
        ui::NaTela tela(&w);
        int codigo = 0;
        atePedido(w, tela, codigo);
        if (HasFatalFailure()) return;

        env.seams.prompts.clearShown();
        // "&Imprimir": the sale confirmation, the conference sheet, the
        // summary and the execution rules, previewed in turn.
        w.BitBtn6->click();
        env.seams.prompts.expectNothingShown();
        QStringList titulos;
        for (const auto& s : previews.shown) titulos << s.document.title;
        EXPECT_EQ(titulos, (QStringList{"Confirmação de Venda", "Relatório de Conferencia", "Resumo da Venda",
                                        "Normas para execução do pedido"}));
        for (const auto& s : previews.shown) EXPECT_FALSE(s.document.pages.empty()) << s.document.title.toStdString();
        if (previews.count() > 0) {
            const QString primeira = kit::report::pageTexts(previews.document(0), 0).join(' ');
            EXPECT_TRUE(primeira.contains("CONSTRUTORA ALFA")) << primeira.toStdString();
            EXPECT_TRUE(primeira.contains("301")) << "the contract number";
        }
        EXPECT_TRUE(w.BitBtn6->isEnabled());

        // "Gerar Romaneio de Entrega": the stone and the sinks go first.
        w.PopupMenu1->findChild<QAction*>("GerarRomaneiodeEntrega1")->trigger();
        env.seams.prompts.expectNothingShown();
        ASSERT_TRUE(w.Panel18->isVisible());
        EXPECT_EQ(botoes(w), "0011011");
        for (const char* produto : {"7", "8"}) {
            ASSERT_TRUE(w.tMovitemp.locate("COD_PRODUTO", produto));
            emit w.DBGrid6->doubleClicked(w.DBGrid6->currentIndex());
        }
        w.BitBtn2->click();
        env.seams.prompts.expectNothingShown();
        const int entrega = conta("select CODIGO from MOVENTREGA");
        EXPECT_EQ(w.Edit1->text(), QString::number(entrega));
        EXPECT_EQ(conta("select N_VENDA from MOVENTREGA"), codigo);
        EXPECT_EQ(env.t.rows("select I.COD_PRODUTO from MOVENTREGA1 E join MOVIMENTO1 I on I.I_VENDAS = E.COD_ITEM "
                             "where E.N_VENDAS = :E order by I.COD_PRODUTO",
                             {{"E", entrega}}),
                  (QList<QVariantList>{{"7"}, {"8"}}));
        EXPECT_EQ(env.t.rows("select COD_PRODUTO, OS from MOVIMENTO1 order by COD_PRODUTO"),
                  (QList<QVariantList>{{"7", "G"}, {"8", "G"}, {"9", QVariant()}}));
        EXPECT_EQ(botoes(w), "1000101");
        EXPECT_TRUE(env.t.scalar("select FINAL from MOVIMENTO").isNull()) << "an item is still to deliver";

        // The order found again among those to deliver: the fitting goes in
        // a second delivery order, and the order is delivered in full.
        env.seams.modals.once<TF_Consped>([&](TF_Consped& s) {
            s.RadioButton9->click();
            EXPECT_TRUE(s.Qy_Movimento.locate("CODIGO", codigo));
            emit s.DBGrid1->doubleClicked(s.DBGrid1->currentIndex());
            return mrOk;
        });
        w.BitBtn5->click();
        EXPECT_TRUE(w.RadioButton2->isChecked());
        w.PopupMenu1->findChild<QAction*>("GerarRomaneiodeEntrega1")->trigger();
        ASSERT_TRUE(w.Panel18->isVisible());
        ASSERT_TRUE(w.tMovitemp.locate("COD_PRODUTO", "9"));
        emit w.DBGrid6->doubleClicked(w.DBGrid6->currentIndex());
        w.BitBtn2->click();
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(conta("select count(*) from MOVENTREGA where N_VENDA = :C", {{"C", codigo}}), 2);
        EXPECT_EQ(env.t.rows("select COD_PRODUTO, OS from MOVIMENTO1 order by COD_PRODUTO"),
                  (QList<QVariantList>{{"7", "G"}, {"8", "G"}, {"9", "G"}}));
        EXPECT_EQ(env.t.scalar("select FINAL from MOVIMENTO").toString(), "1");
    });
}

TEST_F(CicloProdutos, TheOrderDeletedThroughTheDeletionWindowLeavesNothingOfIt)
{
    int codigo = 0;
    abre([&](TF_Vendas& w) {
        ui::NaTela tela(&w);
        atePedido(w, tela, codigo);
    });
    ASSERT_FALSE(HasFailure());
    env.abre<TF_Excluped>("ExclusodeOramentoPedidos1Click", F_Excluped, [&](TF_Excluped& w) {
        w.RadioButton5->click();
        ASSERT_TRUE(w.Qy_Movimento.locate("CODIGO", codigo));
        env.seams.prompts.clearShown();
        env.seams.prompts.answerYes("Tem certeza que deseja excluir este Orçamento/Pedio?");
        w.bt_exclui->click();
        EXPECT_EQ(env.seams.prompts.last(), "Tem certeza que deseja excluir este Orçamento/Pedio?")
            << "nothing told after the question";
    });
    const QVariantMap c{{"C", codigo}};
    EXPECT_EQ(conta("select count(*) from MOVIMENTO where CODIGO = :C", c), 0);
    EXPECT_EQ(conta("select count(*) from MOVIMENTO1 where N_VENDAS = :C", c), 0);
    EXPECT_EQ(conta("select count(*) from CONTASR where C_VENDA = :C", c), 0);
    EXPECT_EQ(conta("select count(*) from COMISSOES where C_VENDA = :C", c), 0);
}
