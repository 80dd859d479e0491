// "&Gravar" of the product and service window driven as a seller drives it:
// a quote typed and saved, the refusals before the confirmation, a failure
// of the server that writes nothing and leaves the window editing, and a
// loaded quote turned into an order with its contract number.
#include "data/Sessao.h"
#include "kit/db/Db.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Seams.h"
#include "sales/CarregadorDocumento.h"
#include "sales/GravacaoProdutos.h"
#include "sales/PainelPagamento.h"
#include "sales/Parcelas.h"
#include "sales/U_Vendas.h"
#include "support/AppEnv.h"
#include "support/FalhaProvocada.h"
#include "support/Fixtures.h"
#include "support/TestUi.h"
#include "RegrasDeComissao.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

using kit::test::AppEnv;
namespace ui = kit::ui::test;
namespace linhas = kit::test::linhas;

namespace {

class GravarNaJanela : public kit::test::SalesFixture<AppEnv> {
protected:
    GravarNaJanela()
    {
        insere(linhas::cliente(5, "CONSTRUTORA ALFA").com("CLI_CPF", "12.345.678/0001-90"));
        insere(linhas::cliente(6, "BALCAO").com("CLI_CPF", "000.000.000-00"));
        insere(linhas::funcionario(1, "CARLOS").com("SETOR", "1"));
        insere(linhas::produto(7, "GRANITO BRANCO")
                   .com("LINHA", "1").com("UN", "M2").com("VL_VENDA", 100).com("SALDO_M2", 50).com("COMISSAO1", 5));
        insere(linhas::produto(8, "CUBA INOX").com("LINHA", "2").com("UN", "UN").com("VL_VENDA", 250));
        insere(linhas::descricao("SERVICO", 3, "POLIMENTO").com("UM", "M2").com("INDICE", 10));
        insere(linhas::formaDePagamento(1, "DINHEIRO").com("PLCON", "X"));
        env.t.exec("update CODIFICADOR set VENDAS = 300", {});
        env.t.exec("update PARAM set CONTROLE = :C, CL = '0', RT = '', ACRESCIMO = '0', IND_SER = '0', "
                   "VERRT = '1', VERCOMISSAO = '1', IPI = 0",
                   {{"C", QString(40, 'N')}});
        AbrePesquisaClientesProdutos = [this](QWidget* dono) {
            dynamic_cast<sales::RecebedorParte&>(*dono).recebeSolicitante("5", "CONSTRUTORA ALFA");
        };
        AbrePesquisaProdutos = [](QWidget* dono) {
            dynamic_cast<sales::RecebedorProduto&>(*dono).recebeProduto("7", 3);
        };
    }
    // The searches as they were before the test, put back after it: a later
    // test in this program finds the program's own openers.
    ~GravarNaJanela() override
    {
        AbrePesquisaClientesProdutos = clientes_;
        AbrePesquisaProdutos = produtos_;
        AbrePesquisaPedidos = pedidos_;
    }
    const std::function<void(QWidget*)> clientes_ = AbrePesquisaClientesProdutos, produtos_ = AbrePesquisaProdutos,
                                        pedidos_ = AbrePesquisaPedidos;

    void abre(const std::function<void(TF_Vendas&)>& acts)
    {
        env.abre("SpeedButton1Click", [&](kit::ui::Form& f) { acts(dynamic_cast<TF_Vendas&>(f)); });
    }

    static std::vector<bool> habilitados(TF_Vendas& w)
    {
        std::vector<bool> v;
        for (QPushButton* b : {w.BitBtn1, w.BitBtn4, w.BitBtn7, w.BitBtn2, w.BitBtn5, w.BitBtn6, w.BitBtn3})
            v.push_back(b->isEnabled());
        return v;
    }

    QString uma(const QString& sql)
    {
        QStringList s;
        for (const QVariantList& r : env.t.rows(sql)) {
            QStringList c;
            for (const QVariant& v : r) c << (v.isNull() ? QStringLiteral("-") : v.toString());
            s << c.join('|');
        }
        return s.join('\n');
    }

    // Quote 41 of client `cliente`, one sink of 300,00, as the search loads it.
    void cotacao41(const QString& cliente)
    {
        insere(linhas::documentoDeProdutos(41, "1", cliente, "CLIENTE").com("VENDEDOR", "CARLOS"));
        insere(linhas::itemDeDocumento(1000000101, 41, "8", "CUBA INOX", 1).com("ID", QVariant()));
        AbrePesquisaPedidos = [this](QWidget* dono) {
            insere(linhas::itemDeTrabalho(71, data::sessao().copia, "8", "CUBA INOX", 1)
                       .com("I_VENDAS", 1000000101).com("LINHA", "2").com("PRECO_UNIT", 300)
                       .com("TOTAL_VISTA", 300).com("PRECO_VISTA", 300));
            sales::DocumentoCarregado d;
            d.codigo = 41;
            d.itens = 1;
            d.totalVendas = d.totalGeral = 300;
            d.reservado = true;
            dynamic_cast<sales::CarregadorDocumento&>(*dono).carregaDocumento(d);
        };
    }

    // The loaded quote altered and made an order of kind `tipo`.
    static void pedido(TF_Vendas& w, QRadioButton* tipo)
    {
        w.BitBtn5->click();
        w.BitBtn4->click();
        ASSERT_EQ(w.ModoEdicao(), "2");
        w.RadioButton2->click();
        if (tipo) tipo->click();
        w.BitBtn2->setEnabled(true);   // as the payment panel leaves it once the form is chosen
    }
};

}  // namespace

TEST_F(GravarNaJanela, AQuoteTypedAndSavedShowsItsNumberAndLeavesEditing)
{
    entra({52, 49, 76});
    abre([&](TF_Vendas& w) {
        ui::NaTela tela(&w);
        w.BitBtn1->click();
        w.DBLookupComboBox1->setCurrentIndex(w.DBLookupComboBox1->findText("CARLOS"));
        EXPECT_FALSE(w.BitBtn2->isEnabled());
        w.cmdNovo->click();
        tela.digita("\b\b\b\b2\r");
        tela.digita("\b\b\b\b\b1,5\r");
        tela.digita("\b\b\b\b\b2\r");
        tela.digita("\r");
        ASSERT_EQ(tela.foco(), w.BitBtn13);
        tela.digita("\r");   // "&Confirma": 2 × 1,5 × 2 at 100,00 and 10,00 of surcharge
        ASSERT_TRUE(w.BitBtn2->isEnabled());

        // Answered No first: nothing happens.
        env.seams.prompts.answerNo("Confirma a Gravação?");
        w.BitBtn2->click();
        EXPECT_EQ(w.ModoEdicao(), "1");
        EXPECT_EQ(uma("select count(*) from MOVIMENTO"), "0");

        env.seams.prompts.answerYes("Confirma a Gravação?");
        w.BitBtn2->click();
        const QString codigo = uma("select CODIGO from MOVIMENTO");
        EXPECT_EQ(w.ModoEdicao(), "");
        EXPECT_EQ(w.Edit1->text(), codigo);
        EXPECT_EQ(uma("select TIPO, VALOR, CONTRATO, VENDEDOR, ORC_ORIGEM from MOVIMENTO"),
                  "1|610|-|CARLOS|" + codigo + "/0");
        EXPECT_EQ(uma("select TOTAL_VISTA from MOVIMENTO1"), "610");
        EXPECT_EQ(uma("select VENDAS from CODIFICADOR"), "300");
        EXPECT_EQ(habilitados(w), (std::vector<bool>{true, true, false, false, true, true, true}));
        EXPECT_FALSE(w.Panel10->isVisible());
        EXPECT_DOUBLE_EQ(w.RealEdit10->value(), 610);   // "Total de Vendas:" as stored
        EXPECT_EQ(w.itens().size(), 1u);              // the work rows stay
        EXPECT_FALSE(w.Edit2->isEnabled());
    });
}

// "Comissão" while a quote is typed, with no payment kind chosen yet and a
// discount below the first band, is the commission the save then stores,
// and the window shows it again once saved.
TEST_F(GravarNaJanela, TheCommissionShownWhileTypingIsTheOneStoredAndStaysShownAfterTheSave)
{
    kit::test::regrasDeComissao(env.t);   // LIMITE_C1 5 %, REDUTOR_1 10 %
    entra({52, 49, 76});
    abre([&](TF_Vendas& w) {
        ui::NaTela tela(&w);
        w.BitBtn1->click();
        w.DBLookupComboBox1->setCurrentIndex(w.DBLookupComboBox1->findText("CARLOS"));
        w.cmdNovo->click();
        tela.digita("\b\b\b\b2\r");
        tela.digita("\b\b\b\b\b1,5\r");
        tela.digita("\b\b\b\b\b2\r");
        tela.digita("\r");
        tela.digita("\r");   // 610,00 at the product's 5 %
        EXPECT_EQ(w.RealEdit8->text().trimmed(), "30,50");
        // 18,30 off (3 %): the commission on 591,70 less REDUTOR_1.
        tela.clica(w.RealEdit13);
        tela.digita("\b\b\b\b\b\b18,3\r");
        ASSERT_EQ(tela.foco(), w.BitBtn2);
        EXPECT_EQ(w.RealEdit8->text().trimmed(), "26,63");
        env.seams.prompts.answerYes("Confirma a Gravação?");
        tela.digita("\r");
        ASSERT_EQ(w.ModoEdicao(), "");
        EXPECT_EQ(uma("select COMISSAO_VEN from MOVIMENTO"), "26.63");
        EXPECT_EQ(w.RealEdit8->text().trimmed(), "26,63") << "as stored";
    });
}

TEST_F(GravarNaJanela, RefusalsBeforeTheConfirmationWriteNothing)
{
    entra({52, 49, 50, 76});
    cotacao41("6");
    abre([&](TF_Vendas& w) {
        ui::NaTela tela(&w);
        // An order for the walk-in client: told, and out of editing.
        pedido(w, w.RadioButton3);
        w.BitBtn2->click();
        env.seams.prompts.expectShown("É necessário completar o cadastro do Cliente");
        EXPECT_EQ(w.ModoEdicao(), "");
        EXPECT_TRUE(w.RadioButton1->isChecked());
        EXPECT_FALSE(w.RadioButton2->isChecked());
        EXPECT_FALSE(w.RadioButton2->isEnabled());
        EXPECT_FALSE(w.BitBtn2->isEnabled());
        EXPECT_TRUE(w.BitBtn4->isEnabled());

        // For a registered client: the kind of payment, then the work site.
        env.t.exec("update MOVIMENTO set CODCLI = '5'");
        pedido(w, nullptr);
        w.BitBtn2->click();
        env.seams.prompts.expectShown("É obrigatório informar a forma de pagamento, se é a Vista ou a Prazo");
        EXPECT_EQ(w.ModoEdicao(), "2");
        w.RadioButton3->click();
        w.BitBtn2->setEnabled(true);
        w.Edit12->clear();   // no city
        w.BitBtn2->click();
        env.seams.prompts.expectShown("O endereço da obra esta incompleto, verifique...");
        EXPECT_EQ(w.ModoEdicao(), "2");
        EXPECT_TRUE(w.Panel12->isVisible());
        EXPECT_EQ(tela.foco(), w.Edit18);
    });
    EXPECT_EQ(uma("select TIPO, CONTRATO from MOVIMENTO"), "1|-");
    EXPECT_EQ(uma("select VENDAS from CODIFICADOR"), "300");
}

// The server refuses the receivables: nothing is written and the window is
// as it was before "&Gravar", still editing; saved again, the quote becomes
// an order with the next contract number.
TEST_F(GravarNaJanela, AFailureWritesNothingAndTheWindowStaysEditingUntilItSaves)
{
    entra({52, 49, 50, 76});
    cotacao41("5");
    kit::test::FalhaProvocada falha(env.t, {{"CONTASR", "before insert"}});
    falha.em("CONTASR");
    abre([&](TF_Vendas& w) {
        pedido(w, w.RadioButton3);
        for (QLineEdit* e : {w.Edit10, w.Edit11, w.Edit12, w.Edit13, w.Edit14}) e->setText("X");
        const std::vector<bool> antes = habilitados(w);
        env.seams.prompts.answerYes("Confirma a Gravação?");
        w.BitBtn2->click();
        ASSERT_FALSE(env.seams.prompts.shown().empty());
        EXPECT_TRUE(env.seams.prompts.last().startsWith("Houve erro na Gravação!")) << env.seams.prompts.last().toStdString();
        EXPECT_TRUE(env.seams.prompts.last().contains("falha provocada"));
        env.seams.prompts.texts();
        EXPECT_EQ(w.ModoEdicao(), "2");
        EXPECT_EQ(habilitados(w), antes);
        EXPECT_FALSE(w.Panel10->isVisible());
        EXPECT_EQ(uma("select TIPO, CONTRATO from MOVIMENTO"), "1|-");
        EXPECT_EQ(uma("select VENDAS from CODIFICADOR"), "300");
        EXPECT_EQ(uma("select count(*) from CONTASR"), "0");

        falha.em({});
        env.seams.prompts.answerYes("Confirma a Gravação?");
        w.BitBtn2->click();
        EXPECT_EQ(w.ModoEdicao(), "");
        EXPECT_EQ(w.Edit1->text(), "41");
        EXPECT_DOUBLE_EQ(w.RealEdit10->value(), 300);   // the stored items after an alteration
        EXPECT_TRUE(w.RadioButton2->isChecked());
    });
    EXPECT_EQ(uma("select TIPO, TIPO_V, CONTRATO, VALOR from MOVIMENTO"), "2|1|301|300");
    EXPECT_EQ(uma("select I_VENDAS, TIPO from MOVIMENTO1"), "1000000101|2");
    EXPECT_EQ(uma("select SEQU, VALOR_PA from CONTASR"), "1|300");
}

// "Refazer forma de pagamento" then "&Gravar": the order's kind and form
// and its receivables change, nothing else of it.
TEST_F(GravarNaJanela, RedoneTermsAreSavedAsTheOrdersKindFormAndReceivablesOnly)
{
    entra({52, 49, 50, 76, 128});
    insere(linhas::documentoDeProdutos(42, "2", "5", "CONSTRUTORA ALFA")
               .com("TIPO_V", "2").com("VENDEDOR", "CARLOS").com("VALOR", 300).com("CONTRATO", 77)
               .com("ENDERECO", "RUA A").com("BAIRRO", "CENTRO").com("CIDADE", "VITORIA").com("UF", "ES")
               .com("TELEFONE", "2733334444"));
    insere(linhas::itemDeDocumento(1000000101, 42, "8", "CUBA INOX", 1).com("ID", QVariant()).com("TOTAL_VISTA", 300));
    insere(linhas::contaAReceber(1, 42, 1, kit::ui::today().addDays(30), 150));
    insere(linhas::contaAReceber(2, 42, 2, kit::ui::today().addDays(60), 150));
    AbrePesquisaPedidos = [this](QWidget* dono) {
        insere(linhas::itemDeTrabalho(71, data::sessao().copia, "8", "CUBA INOX", 1)
                   .com("I_VENDAS", 1000000101).com("LINHA", "2").com("PRECO_UNIT", 300).com("TOTAL_VISTA", 300));
        sales::DocumentoCarregado d;
        d.codigo = 42;
        d.itens = 1;
        d.totalVendas = d.totalGeral = 300;
        d.reservado = false;
        dynamic_cast<sales::CarregadorDocumento&>(*dono).carregaDocumento(d);
    };
    const QString itens = uma("select * from MOVIMENTO1");
    abre([&](TF_Vendas& w) {
        ui::NaTela tela(&w);
        w.BitBtn5->click();
        env.seams.prompts.answerYes(sales::kConfirmaRefazer);
        w.Refazerformadepagamento1->trigger();
        ASSERT_EQ(w.ModoEdicao(), "3");
        w.RadioButton3->click();   // "A Vista": its form is chosen in the cash panel
        ASSERT_TRUE(w.pagamento->Panel17->isVisible());
        w.pagamento->Panel17->ComboBox3->setCurrentIndex(0);
        w.pagamento->Panel17->Button3->click();
        ASSERT_TRUE(w.BitBtn2->isEnabled());
        env.seams.prompts.answerYes("Confirma a Gravação?");
        w.BitBtn2->click();
        EXPECT_EQ(w.ModoEdicao(), "");
        EXPECT_EQ(w.Edit1->text(), "42");
        EXPECT_TRUE(w.RadioButton3->isChecked());
    });
    EXPECT_EQ(uma("select TIPO, TIPO_V, TIPO_PGTO, VALOR, CONTRATO from MOVIMENTO"), "2|1|1|300|77");
    EXPECT_EQ(uma("select SEQU, VALOR_PA, FPGTO from CONTASR"), "1|300|1");
    EXPECT_EQ(uma("select * from MOVIMENTO1"), itens);
}

// The order's terms redone at another workstation after this window read
// the order (its form, and its receivables replaced): the redo typed here
// writes nothing, is told as the registries tell it, and the window shows
// the order as stored.
TEST_F(GravarNaJanela, ARedoOverTermsRedoneElsewhereIsToldAndTheOrderShownAsStored)
{
    entra({52, 49, 50, 76, 128});
    insere(linhas::documentoDeProdutos(42, "2", "5", "CONSTRUTORA ALFA")
               .com("TIPO_V", "2").com("TIPO_PGTO", "4").com("VENDEDOR", "CARLOS").com("VALOR", 300)
               .com("CONTRATO", 77).com("ENDERECO", "RUA A").com("BAIRRO", "CENTRO").com("CIDADE", "VITORIA")
               .com("UF", "ES").com("TELEFONE", "2733334444"));
    insere(linhas::itemDeDocumento(1000000101, 42, "8", "CUBA INOX", 1).com("ID", QVariant()).com("TOTAL_VISTA", 300));
    insere(linhas::contaAReceber(1, 42, 1, kit::ui::today().addDays(30), 150).com("FPGTO", "4"));
    insere(linhas::contaAReceber(2, 42, 2, kit::ui::today().addDays(60), 150).com("FPGTO", "4"));
    AbrePesquisaPedidos = [this](QWidget* dono) {
        insere(linhas::itemDeTrabalho(71, data::sessao().copia, "8", "CUBA INOX", 1)
                   .com("I_VENDAS", 1000000101).com("LINHA", "2").com("PRECO_UNIT", 300).com("TOTAL_VISTA", 300));
        sales::DocumentoCarregado d;
        d.codigo = 42;
        d.itens = 1;
        d.totalVendas = d.totalGeral = 300;
        d.reservado = false;
        dynamic_cast<sales::CarregadorDocumento&>(*dono).carregaDocumento(d);
    };
    abre([&](TF_Vendas& w) {
        ui::NaTela tela(&w);
        w.BitBtn5->click();
        env.seams.prompts.answerYes(sales::kConfirmaRefazer);
        w.Refazerformadepagamento1->trigger();
        ASSERT_EQ(w.ModoEdicao(), "3");
        w.RadioButton3->click();   // "A Vista"
        w.pagamento->Panel17->ComboBox3->setCurrentIndex(0);
        w.pagamento->Panel17->Button3->click();

        // Meanwhile the other workstation redoes them: three instalments of form 5.
        env.t.exec("update MOVIMENTO set TIPO_PGTO = '5' where CODIGO = 42");
        env.t.exec("delete from CONTASR where C_VENDA = 42");
        for (int k = 1; k <= 3; ++k)
            insere(linhas::contaAReceber(10 + k, 42, k, kit::ui::today().addDays(30 * k), 100).com("FPGTO", "5"));

        env.seams.prompts.answerYes("Confirma a Gravação?");
        tela.clica(w.BitBtn2);
        tela.digita(" ");
        env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere);
        EXPECT_EQ(w.ModoEdicao(), "");
        EXPECT_FALSE(w.BitBtn2->isEnabled());
        EXPECT_TRUE(w.RadioButton4->isChecked()) << "the stored kind of sale";
        EXPECT_EQ(w.doc.cabecalho.tipoPagamento, "5");
        EXPECT_EQ(w.doc.parcelas.size(), 3u);
    });
    EXPECT_EQ(uma("select TIPO_V, TIPO_PGTO, CONTRATO from MOVIMENTO"), "2|5|77");
    EXPECT_EQ(uma("select SEQU, VALOR_PA, FPGTO from CONTASR order by SEQU"), "1|100|5\n2|100|5\n3|100|5");
}
