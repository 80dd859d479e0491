// The product and service quote window as a seller meets it: opened from
// its menu row, its modes and their rights, and items of products and
// services typed in with the keyboard, priced and listed in the user's work
// rows, with the totals always those of the rows.
#include "kit/ui/DBGrid.h"
#include "kit/ui/Controls.h"
#include "data/Sessao.h"
#include "kit/ui/Seams.h"
#include "sales/CarregadorDocumento.h"
#include "sales/Liberacao.h"
#include "sales/PainelSenha.h"
#include "sales/Parcelas.h"
#include "sales/U_Calculadora.h"
#include "sales/U_Vendas.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

using kit::test::AppEnv;
namespace ui = kit::ui::test;
namespace linhas = kit::test::linhas;

namespace {

class JanelaDeProdutos : public kit::test::SalesFixture<AppEnv> {
protected:
    JanelaDeProdutos()
    {
        // Client 5 plays the registered client, whose name stays read-only in the window; client 6
        // plays the walk-in, whose name can be completed by hand.
        insere(linhas::cliente(5, "CONSTRUTORA ALFA").com("CLI_CPF", "12.345.678/0001-90"));
        insere(linhas::cliente(6, "BALCAO").com("CLI_CPF", "000.000.000-00"));
        insere(linhas::funcionario(1, "CARLOS").com("SETOR", "1"));
        // The two products take different paths through the item fields. Granite, product 7, is
        // sold by area and asks for length and width; the sink, product 8, goes from quantity
        // straight to "&Confirma". The sink's stock of 1 is what makes an order for two or three
        // raise the shortage message.
        insere(linhas::produto(7, "GRANITO BRANCO")
                   .com("LINHA", "1").com("UN", "M2").com("VL_VENDA", 100).com("SALDO_M2", 50).com("COMISSAO1", 5));
        insere(linhas::produto(8, "CUBA INOX")
                   .com("LINHA", "2").com("UN", "UN").com("VL_VENDA", 250).com("SALDO_M2", 1).com("COMISSAO1", 2));
        // The index of 10 turns up in RealEdit4 when an item is started with this service.
        insere(linhas::descricao("SERVICO", 3, "POLIMENTO").com("UM", "M2").com("INDICE", 10));
        env.t.exec("update CODIFICADOR set VENDAS = 300", {});
        env.t.exec("update PARAM set CONTROLE = :C, CL = '0', RT = '', ACRESCIMO = '0', IND_SER = '0', "
                   "VERRT = '1', VERCOMISSAO = '1', IPI = 0",
                   {{"C", QString(40, 'N')}});
        // The searches of other parts of the system, played here.
        AbrePesquisaClientesProdutos = [this](QWidget* dono) {
            // The members are read when the search is opened, not here, so a test may change them
            // at any point before its click. The cast is to a reference: an owner without that
            // interface throws std::bad_cast instead of letting the test go on with nothing
            // received.
            dynamic_cast<sales::RecebedorParte&>(*dono).recebeSolicitante(QString::number(cliente), nomeCliente);
        };
        AbrePesquisaProdutos = [this](QWidget* dono) {
            // The 3 is the code of the service seeded above; it comes back as itemServ in the
            // stored item.
            dynamic_cast<sales::RecebedorProduto&>(*dono).recebeProduto(produtoEscolhido, 3);
        };
    }
    // The searches as they were before the test, put back after it: a later
    // test in this program finds the program's own openers.
    ~JanelaDeProdutos() override
    {
        AbrePesquisaClientesProdutos = clientes_;
        AbrePesquisaProdutos = produtos_;
        AbrePesquisaPedidos = pedidos_;
    }
    const std::function<void(QWidget*)> clientes_ = AbrePesquisaClientesProdutos, produtos_ = AbrePesquisaProdutos,
                                        pedidos_ = AbrePesquisaPedidos;

    // Opens the window through its menu handler and runs the steps on it. An ASSERT inside the
    // steps leaves only the lambda, not the test body, so code placed after abre would still run.
    void abre(const std::function<void(TF_Vendas&)>& acts)
    {
        env.abre("SpeedButton1Click", [&](kit::ui::Form& f) { acts(dynamic_cast<TF_Vendas&>(f)); });
    }

    // The enabled state of the seven main buttons, to be compared in one go. The places follow the
    // list below, not the buttons' numbers: BitBtn1, 4, 7, 2, 5, 6, 3. So {false, false, true,
    // false, false, false, false} means that BitBtn7 alone can be pressed.
    static std::vector<bool> habilitados(TF_Vendas& w)
    {
        std::vector<bool> v;
        for (QPushButton* b : {w.BitBtn1, w.BitBtn4, w.BitBtn7, w.BitBtn2, w.BitBtn5, w.BitBtn6, w.BitBtn3})
            v.push_back(b->isEnabled());
        return v;
    }

    // Counts in the table itself rather than in the grid, so it shows what was really written. The
    // key is the session's copia, the same one the tests give to itemDeTrabalho.
    int linhasDoUsuario()
    {
        return env.t.scalar("select count(*) from X_MOVITEMP where USUARIO = :U",
                            {{"U", data::sessao().copia}}).toInt();
    }

    int cliente = 5;
    QString nomeCliente = "CONSTRUTORA ALFA";
    QString produtoEscolhido = "7";
};

}  // namespace

// The user enters without position 49, so the window opens and Novo refuses him, yet the work row
// left over from before must be gone by then.
TEST_F(JanelaDeProdutos, TheMenuRowOpensTheWindowAndNovoNeedsPosition49AfterEmptyingTheWorkRows)
{
    entra({52});
    // The leftover has to carry this session's copia, or linhasDoUsuario would not count it and
    // the later check for 0 would prove nothing.
    insere(linhas::itemDeTrabalho(90, data::sessao().copia, "7", "SOBRA", 1));
    abre([&](TF_Vendas& w) {
        EXPECT_EQ(w.windowTitle(), "Manutenção de Orçamentos/Pedidos");
        // By the order of habilitados, what can be pressed on opening is BitBtn1, BitBtn5 and
        // BitBtn3: there is no document yet to alter or cancel.
        EXPECT_EQ(habilitados(w), (std::vector<bool>{true, false, false, false, true, false, true}));
        w.BitBtn1->click();
        env.seams.prompts.expectShown("Usuário Não Atuorizado..., Acesso Negado...");
        EXPECT_EQ(w.ModoEdicao(), "");
        EXPECT_EQ(linhasDoUsuario(), 0);
        // The hidden pop-up entries are built but never shown.
        EXPECT_EQ(w.PopupMenu1->actions().size(), 21);
        EXPECT_FALSE(w.ManutenodoCadastrodeServios1->isVisible());
        EXPECT_TRUE(w.CadastrodeClientes1->isVisible());
        // The entry is hidden, so its handler is called directly: the right is checked inside the
        // handler and does not depend on the entry being out of sight.
        w.ManutenodoCadastrodeServios1Click();
        env.seams.prompts.expectShown("Usuário Não Autorizado..., Acesso Negado...");
        w.CadastrodeClientes1->trigger();
        env.seams.prompts.expectShown("Usuário Não Atuorizado..., Acesso Negado...");
    });
}

TEST_F(JanelaDeProdutos, NovoStartsAQuoteForTheChosenClientAndCancelarRightAfterKeepsIt)
{
    // Position 76 lets the user choose the seller; without it, as the walk-in test shows, the
    // document takes his own name.
    entra({52, 49, 76});
    abre([&](TF_Vendas& w) {
        w.BitBtn1->click();
        EXPECT_EQ(w.ModoEdicao(), "1");
        EXPECT_EQ(w.Edit1->text(), "");   // no number until the save draws it
        EXPECT_EQ(w.Edit5->text(), "5");
        EXPECT_EQ(w.Edit2->text(), "CONSTRUTORA ALFA");
        EXPECT_TRUE(w.Edit2->isReadOnly());   // a registered client's name is not typed
        EXPECT_TRUE(w.RadioButton1->isChecked());
        // A new document is a quote; the choice of an order opens when a stored quote is altered.
        EXPECT_FALSE(w.RadioButton2->isEnabled());
        EXPECT_EQ(habilitados(w), (std::vector<bool>{false, false, true, false, false, false, false}));
        EXPECT_TRUE(w.cmdNovo->isEnabled());

        // The answer is queued before the click because the question is asked and answered inside
        // it.
        env.seams.prompts.answerYes("Confirma o cancelamento?");
        w.BitBtn7->click();
        // Cancelling with no item confirmed keeps mode "1" and the header, unlike cancelling an
        // alteration that has rows, which empties the window.
        EXPECT_EQ(w.ModoEdicao(), "1");   // nothing confirmed: the header stays as typed
        EXPECT_EQ(w.Edit2->text(), "CONSTRUTORA ALFA");
        EXPECT_EQ(habilitados(w), (std::vector<bool>{true, true, false, false, true, true, true}));
    });
}

TEST_F(JanelaDeProdutos, AWalkInClientsNameIsTypedAndAUserWithoutPosition76SellsInHisOwnName)
{
    entra({52, 49});
    cliente = 6;
    nomeCliente = "BALCAO";
    abre([&](TF_Vendas& w) {
        w.BitBtn1->click();
        EXPECT_FALSE(w.Edit2->isReadOnly());
        // The seller is checked in the document and in the combo box, since the two must agree
        // without anybody having chosen him.
        EXPECT_EQ(w.doc.cabecalho.vendedor, data::sessao().usuario.nome);
        EXPECT_EQ(w.DBLookupComboBox1->currentText(), data::sessao().usuario.nome);
        // The name typed, Enter: the work site is asked for.
        ui::NaTela tela(&w);
        // Keys go to whatever holds the focus, so a wrong focus stops the steps here instead of
        // letting the text land in another field.
        ASSERT_EQ(tela.foco(), w.Edit2);
        // End puts the caret after the name received, so that " JOAO" completes "BALCAO" and does
        // not go in front of it or replace it.
        tela.tecla(Qt::Key_End);
        tela.digita(" JOAO\r");
        EXPECT_EQ(w.doc.cabecalho.nomcli, "BALCAO JOAO");
        EXPECT_TRUE(w.Panel12->isVisible());
        EXPECT_EQ(tela.foco(), w.Edit18);
        tela.digita("CASA DE PRAIA\r");
        EXPECT_EQ(w.doc.cabecalho.obra.nome, "CASA DE PRAIA");
    });
}

// Follows two items through inclusion, deletion and alteration. After each step the row count and
// both totals are checked: 610, then 1110 with the sink, 500 without the granite, and 750 with
// three sinks.
TEST_F(JanelaDeProdutos, ItemsAreTypedWithEnterPricedAndListedAndTheTotalsAreThoseOfTheRows)
{
    entra({52, 49, 76});
    abre([&](TF_Vendas& w) {
        ui::NaTela tela(&w);
        w.BitBtn1->click();
        w.DBLookupComboBox1->setCurrentText("CARLOS");
        // No seller yet refused first.
        w.DBLookupComboBox1->setCurrentIndex(-1);
        // With the seller cleared, the click must be refused before an item is started; the same
        // click succeeds once CARLOS is chosen.
        w.cmdNovo->click();
        env.seams.prompts.expectShown("É Obrigatório O Representante Comercial...");
        w.DBLookupComboBox1->setCurrentIndex(w.DBLookupComboBox1->findText("CARLOS"));

        // Granite by area with the polishing service: 10 % surcharge index.
        w.cmdNovo->click();
        ASSERT_EQ(tela.foco(), w.RealEdit1);
        EXPECT_EQ(w.Edit3->text(), "GRANITO BRANCO");
        EXPECT_DOUBLE_EQ(w.RealEdit5->value(), 100);
        EXPECT_DOUBLE_EQ(w.RealEdit4->value(), 10);
        // The backspaces clear the number already in the field; without them the 2 would join the
        // digits shown there.
        tela.digita("\b\b\b\b2\r");   // quantity 2
        ASSERT_EQ(tela.foco(), w.RealEdit2);
        tela.digita("\b\b\b\b\b1,5\r");   // length
        tela.digita("\b\b\b\b\b2\r");     // width: 1,5 × 2 × 2 = 6 m² at 100,00
        EXPECT_DOUBLE_EQ(w.RealEdit7->value(), 600);
        ASSERT_EQ(tela.foco(), w.RealEdit4);
        tela.digita("\r");   // the surcharge as an amount: 10,00
        // The index of 10 counts here as an amount: 600 + 10 = 610. As a percentage it would have
        // given 660.
        EXPECT_DOUBLE_EQ(w.RealEdit7->value(), 610);
        ASSERT_EQ(tela.foco(), w.BitBtn13);
        tela.digita("\r");   // "&Confirma"
        EXPECT_EQ(linhasDoUsuario(), 1);
        EXPECT_DOUBLE_EQ(w.RealEdit10->value(), 610);
        EXPECT_DOUBLE_EQ(w.RealEdit11->value(), 610);
        // The focus goes back to "Inc&luir", so a seller can start the next item with Enter alone,
        // which is how the sink is begun below.
        EXPECT_EQ(tela.foco(), w.cmdNovo);

        // A sink: resale, one in stock, two asked for.
        produtoEscolhido = "8";
        tela.digita("\r");   // "Inc&luir"
        ASSERT_EQ(tela.foco(), w.RealEdit1);
        tela.digita("\b\b\b\b2\r");
        // The shortage message warns but does not block: the item is still priced, the focus moves
        // on and the row can be confirmed.
        env.seams.prompts.expectShown("SALDO INSUFICIENTE");
        // Two sinks at 250,00 make exactly 500; the service's index of 10 is not added to this
        // resale product.
        EXPECT_DOUBLE_EQ(w.RealEdit7->value(), 500);
        ASSERT_EQ(tela.foco(), w.BitBtn13);   // no measures for a resale product
        tela.digita("\r");
        EXPECT_EQ(linhasDoUsuario(), 2);
        // The sum of both rows, 610 + 500.
        EXPECT_DOUBLE_EQ(w.RealEdit10->value(), 1110);

        const auto itens = w.itens();
        ASSERT_EQ(itens.size(), 2u);
        EXPECT_DOUBLE_EQ(itens[0].qtdeM2, 6);
        EXPECT_EQ(itens[0].itemServ, 3);
        // Rows of a document that has not been saved carry 0 for its number.
        EXPECT_EQ(itens[0].pedido, 0);   // the document has no number yet
        EXPECT_EQ(itens[1].codProduto, "8");
        EXPECT_DOUBLE_EQ(itens[1].totalVista, 500);

        // Deleting the first row: the totals are the remaining row's.
        w.tMovitemp.first();
        // The cursor is set on the granite row first, then the handler runs as it would after a
        // click on that row, so that the deletion has a row to act on.
        w.DBGrid1CellClick();
        env.seams.prompts.answerYes("Confirma a exclusão?");
        w.cmdExcluir->click();
        EXPECT_EQ(linhasDoUsuario(), 1);
        EXPECT_DOUBLE_EQ(w.RealEdit10->value(), 500);
        EXPECT_DOUBLE_EQ(w.RealEdit11->value(), 500);

        // Altering the sink to three: the row is rewritten, not added.
        w.tMovitemp.first();
        w.DBGrid1CellClick();
        w.BitBtn15->click();
        ASSERT_EQ(tela.foco(), w.RealEdit1);
        // Three at 250,00 give 750. Had the row been added instead of rewritten, the count would
        // be 2 and the total 1250.
        tela.digita("\b\b\b\b\b3\r");
        env.seams.prompts.expectShown("SALDO INSUFICIENTE");
        ASSERT_EQ(tela.foco(), w.BitBtn13);
        tela.digita("\r");
        EXPECT_EQ(linhasDoUsuario(), 1);
        EXPECT_DOUBLE_EQ(w.RealEdit10->value(), 750);
        EXPECT_DOUBLE_EQ(w.RealEdit11->value(), 750);
        // The mark of the row under alteration must go with the confirmation, so that it does not
        // carry over to the next item.
        EXPECT_TRUE(w.doc.estado.alteraItem.isEmpty());
    });
}

// Two separate guards: the quantity is checked as its field is left, the value when the item is
// confirmed.
TEST_F(JanelaDeProdutos, AQuoteRefusesAnItemOfValueZeroAndAQuantityOfZero)
{
    entra({52, 49, 76});
    abre([&](TF_Vendas& w) {
        ui::NaTela tela(&w);
        w.BitBtn1->click();
        w.DBLookupComboBox1->setCurrentIndex(w.DBLookupComboBox1->findText("CARLOS"));
        produtoEscolhido = "8";
        w.cmdNovo->click();
        tela.digita("\b\b\b\b0\r");
        env.seams.prompts.expectShown("É Obrigatório Informar a Quantidade...");
        EXPECT_EQ(tela.foco(), w.RealEdit1);
        // The button is enabled and the value set to 0 by code, past the fields' own checks, to
        // reach the guard inside the confirmation itself.
        w.BitBtn13->setEnabled(true);
        w.RealEdit7->setValue(0);
        w.BitBtn13->click();
        env.seams.prompts.expectShown("Não Pode Ter Lançamento Com Valor 0.00");
        EXPECT_EQ(linhasDoUsuario(), 0);
    });
}

// A quantity or a measure the document cannot keep, typed in, is refused as
// the field is left, naming the field, and the focus stays on it: nothing
// reaches the work rows, and a negative quantity is not told as an item of
// value 0.
TEST_F(JanelaDeProdutos, AQuantityOrMeasureTheDocumentCannotKeepIsRefusedNamingItsField)
{
    entra({52, 49, 76});
    abre([&](TF_Vendas& w) {
        ui::NaTela tela(&w);
        w.BitBtn1->click();
        w.DBLookupComboBox1->setCurrentIndex(w.DBLookupComboBox1->findText("CARLOS"));
        // Refused entries stay in the field and vary in length, so more backspaces are sent than
        // the four or five that are enough elsewhere.
        const QString apaga(16, '\b');
        // Returns the messages shown since the last call and forgets them. Comparing the whole
        // list then proves that one entry gave one message, not that the expected text was
        // somewhere among several.
        auto mostrou = [&] {
            const QStringList t = env.seams.prompts.texts();
            env.seams.prompts.clearShown();
            return t;
        };
        // The sink, by quantity.
        produtoEscolhido = "8";
        w.cmdNovo->click();
        ASSERT_EQ(tela.foco(), w.RealEdit1);
        // The cases are a negative number, one too fine for two decimals and one above the largest
        // that can be stored. 0,0004 would round to 0,00, so it is refused for its decimals and
        // not as a missing quantity.
        for (const auto& [teclas, recusa] :
             {std::pair<QString, QString>{"-2", "O campo \"Qtde\" não pode ser negativo."},
              {"0,0004", "O campo \"Qtde\" aceita até 2 casas decimais (o menor valor é 0,01)."},
              {"99999999999", "O campo \"Qtde\" passa do maior valor que se pode gravar: 9.999.999,99."}}) {
            SCOPED_TRACE(teclas.toStdString());
            tela.digita(apaga + teclas + "\r");
            EXPECT_EQ(mostrou(), QStringList{recusa});
            EXPECT_EQ(tela.foco(), w.RealEdit1);
            // "&Confirma" stays disabled, so a refused quantity cannot be carried into a row.
            EXPECT_FALSE(w.BitBtn13->isEnabled());
        }
        // The slab, by area: 2.000 m by 1.000 m does not fit the area column.
        produtoEscolhido = "7";
        w.cmdNovo->click();
        ASSERT_EQ(tela.foco(), w.RealEdit1);
        // Each number is accepted by its own field; it is their product, 2000 x 1000 x 1 =
        // 2.000.000 m², that passes 999.999,999. It can be known only when the last of the three
        // is left, so the focus stays on the width.
        tela.digita(apaga + "1\r" + apaga + "2000\r" + apaga + "1000\r");
        EXPECT_EQ(mostrou(),
                  QStringList{"A área do item (Comprimento x Largura x Qtde) passa do maior valor que se pode "
                              "gravar: 999.999,999 m²."});
        EXPECT_EQ(tela.foco(), w.RealEdit3);
        // A negative width also makes the area negative, but the message must name the field, not
        // the area.
        tela.digita(apaga + "-1\r");
        EXPECT_EQ(mostrou(), QStringList{"O campo \"Largura\" não pode ser negativo."});
        EXPECT_EQ(linhasDoUsuario(), 0);
        // Mended, the item goes in.
        tela.digita(apaga + "0,5\r");
        w.BitBtn13->click();
        // Nothing is shown even though the area, 1.000 m², is above the 50 seeded in SALDO_M2; the
        // shortage message tested with the sink does not come up here.
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(linhasDoUsuario(), 1);
        // 2000 x 0,5 x 1 = 1000 m²; the query needs no user filter because the table holds this
        // one row.
        EXPECT_DOUBLE_EQ(env.t.scalar("select QTDE_M2 from X_MOVITEMP").toDouble(), 1000);
    });
}

TEST_F(JanelaDeProdutos, ConsultarLoadsAnOrderWithItsWorkSiteDownPaymentAndPlanAndAnOrderIsNotAltered)
{
    entra({52, 49, 50});
    // The date comes from the same clock the window uses, so that the due dates compared below
    // agree with it.
    const QDate hoje = kit::ui::today();
    // The second argument is the stored type: "2" loads as an order, "1" as a quote.
    insere(linhas::documentoDeProdutos(40, "2", "5", "CONSTRUTORA ALFA")
               .com("OBRA", "EDIFICIO SOL").com("CIDADE", "VITORIA").com("VENDEDOR", "CARLOS")
               .com("REP_COM", "CARLOS").com("DESCONTO", 20).com("COMISSAO_ARQ", 12.5).com("IND_COMARQ", 5));
    // The fourth column of figures here is the instalment number before the date: 0 is the down
    // payment and 1 to 3 are the plan. Together they make the order's total, 100 + 3 x 60 = 280,
    // which is 300 less the discount of 20.
    insere(linhas::contaAReceber(1, 40, 0, hoje, 100));
    insere(linhas::contaAReceber(2, 40, 1, hoje.addDays(30), 60));
    insere(linhas::contaAReceber(3, 40, 2, hoje.addDays(60), 60));
    insere(linhas::contaAReceber(4, 40, 3, hoje.addDays(90), 60));
    insere(linhas::contaAReceber(5, 40, 99, hoje, 999));   // left out of the plan
    // Runs inside the click on BitBtn5. It replaces the opener for this test alone, as the
    // fixture's destructor puts the program's own back.
    AbrePesquisaPedidos = [this](QWidget* dono) {
        // The search copies the stored items into the user's work rows and
        // hands the figures over.
        insere(linhas::itemDeTrabalho(70, data::sessao().copia, "7", "GRANITO BRANCO", 2)
                   .com("TOTAL_VISTA", 300).com("PRECO_VISTA", 300));
        sales::DocumentoCarregado d;
        d.codigo = 40;
        d.itens = 1;
        d.totalVendas = 300;
        d.desconto = 20;
        d.totalGeral = 280;
        d.reservado = false;
        dynamic_cast<sales::CarregadorDocumento&>(*dono).carregaDocumento(d);
    };
    abre([&](TF_Vendas& w) {
        w.BitBtn5->click();
        EXPECT_EQ(w.ModoEdicao(), "");
        EXPECT_EQ(w.Edit1->text(), "40");
        EXPECT_EQ(w.Edit2->text(), "CONSTRUTORA ALFA");
        EXPECT_EQ(w.Edit18->text(), "EDIFICIO SOL");
        EXPECT_EQ(w.doc.cabecalho.obra.cidade, "VITORIA");
        EXPECT_EQ(w.DBLookupComboBox1->currentText(), "CARLOS");
        EXPECT_TRUE(w.RadioButton2->isChecked());
        EXPECT_TRUE(w.RadioButton3->isChecked());
        EXPECT_DOUBLE_EQ(w.RealEdit10->value(), 300);
        EXPECT_DOUBLE_EQ(w.RealEdit11->value(), 280);
        // 20 off 300 is 6,666... %, which has no exact binary form, hence the tolerance.
        EXPECT_NEAR(w.doc.totais.descontoPercentual, 20.0 / 3, 1e-9);   // "Desconto (%)" of the loaded discount
        EXPECT_EQ(w.Label39->text(), "12,50");
        EXPECT_DOUBLE_EQ(w.doc.totais.entrada, 100);
        // Five accounts were stored, but the down payment goes to entrada and number 99 is
        // dropped, which leaves three.
        ASSERT_EQ(w.doc.parcelas.size(), 3u);
        EXPECT_EQ(w.doc.parcelas[0].parcela, "1");
        // The first due date is that of instalment 1; the down payment, due today, does not count.
        EXPECT_EQ(w.primeiroVencimento, hoje.addDays(30));
        // Alterar stays enabled for an order; the refusal comes from the click, with a message
        // that says why.
        EXPECT_TRUE(w.BitBtn4->isEnabled());
        EXPECT_TRUE(w.BitBtn6->isEnabled());

        w.BitBtn4->click();
        env.seams.prompts.expectShown("Trata-se de Pedido, não pode ser alterado");
        EXPECT_EQ(w.ModoEdicao(), "");
    });
}

// The same loaded quote is tried twice, first without position 50 and then with it; the alteration
// is then turned towards an order and abandoned.
TEST_F(JanelaDeProdutos, AlterarTakesALoadedQuoteIntoModeTwoWithPosition50Only)
{
    entra({52, 49});
    insere(linhas::documentoDeProdutos(41, "1", "5", "CONSTRUTORA ALFA").com("VENDEDOR", "CARLOS"));
    AbrePesquisaPedidos = [this](QWidget* dono) {
        insere(linhas::itemDeTrabalho(71, data::sessao().copia, "8", "CUBA INOX", 1)
                   .com("TOTAL_VISTA", 250).com("PRECO_VISTA", 250));
        sales::DocumentoCarregado d;
        d.codigo = 41;
        d.itens = 1;
        d.totalVendas = d.totalGeral = 250;
        dynamic_cast<sales::CarregadorDocumento&>(*dono).carregaDocumento(d);
    };
    abre([&](TF_Vendas& w) {
        w.BitBtn5->click();
        EXPECT_TRUE(w.RadioButton1->isChecked());
        w.BitBtn4->click();
        env.seams.prompts.expectShown("Usuário Não Atuorizado..., Acesso Negado...");
        EXPECT_EQ(w.ModoEdicao(), "");

        // The rights change while the window is open and the next click obeys them, so they are
        // read at the click and not kept from the opening.
        data::sessao().usuario.libera = kit::test::comS(200, {52, 49, 50});
        w.BitBtn4->click();
        EXPECT_EQ(w.ModoEdicao(), "2");
        // While altering, BitBtn7 and BitBtn2 are what can be pressed.
        EXPECT_EQ(habilitados(w), (std::vector<bool>{false, false, true, true, false, false, false}));
        EXPECT_TRUE(w.cmdNovo->isEnabled());
        EXPECT_TRUE(w.RadioButton2->isEnabled());   // the quote may become an order
        EXPECT_EQ(w.doc.cabecalho.data, kit::ui::today());

        // An order chosen: the payment kind must be chosen, no more items.
        w.RadioButton2->click();
        EXPECT_TRUE(w.RadioButton3->isEnabled());
        EXPECT_TRUE(w.RadioButton4->isEnabled());
        // Choosing an order closes the inclusion of items that was open a moment before, while the
        // document was still a quote.
        EXPECT_FALSE(w.cmdNovo->isEnabled());

        // Abandoned with rows: the window is emptied.
        env.seams.prompts.answerYes("Confirma o cancelamento?");
        w.BitBtn7->click();
        // Mode, work rows, number and buttons all go back to how they were when the window opened.
        EXPECT_EQ(w.ModoEdicao(), "");
        EXPECT_EQ(linhasDoUsuario(), 0);
        EXPECT_TRUE(w.Edit1->text().isEmpty());
        EXPECT_EQ(habilitados(w), (std::vector<bool>{true, false, false, false, true, false, true}));
    });
}

TEST_F(JanelaDeProdutos, F5OnARowPreparesItsCopyAndConfirmingAppendsIt)
{
    entra({52, 49, 76});
    abre([&](TF_Vendas& w) {
        ui::NaTela tela(&w);
        w.BitBtn1->click();
        produtoEscolhido = "8";
        // No seller yet: F5 refuses as "Inc&luir" does.
        tela.clica(w.DBGrid1);
        tela.tecla(Qt::Key_F5);
        env.seams.prompts.expectShown("É Obrigatório O Representante Comercial...");

        w.DBLookupComboBox1->setCurrentIndex(w.DBLookupComboBox1->findText("CARLOS"));
        w.cmdNovo->click();
        // The first Enter accepts the quantity and lands on "&Confirma", since a sink has no
        // measures to ask for; the second Enter presses it.
        tela.digita("\b\b\b\b1\r\r");   // one sink, "&Confirma"
        ASSERT_EQ(linhasDoUsuario(), 1);

        tela.clica(w.DBGrid1);
        tela.tecla(Qt::Key_F5);
        ASSERT_EQ(tela.foco(), w.RealEdit1);
        EXPECT_EQ(w.Edit3->text(), "CUBA INOX");
        tela.digita("\r");
        EXPECT_EQ(tela.foco(), w.RealEdit2);   // the measures open as well
        // Enter would now walk through the measures, so the copy is confirmed by clicking the
        // button directly.
        w.BitBtn13->click();
        EXPECT_EQ(linhasDoUsuario(), 2);
        const auto itens = w.itens();
        ASSERT_EQ(itens.size(), 2u);
        EXPECT_EQ(itens[1].codProduto, "8");
        EXPECT_DOUBLE_EQ(itens[1].totalVista, 250);
        // The original and its copy, 250 each.
        EXPECT_DOUBLE_EQ(w.RealEdit10->value(), 500);
    });
}

TEST_F(JanelaDeProdutos, TheMessageButtonFollowsUnreadMessagesTheCalculatorOpensAndEscapeDropsTheArchitect)
{
    entra({52, 49, 76});
    insere(linhas::arquiteto(1, "ANA ARQUITETA"));
    abre([&](TF_Vendas& w) {
        // The timer's handler is called directly, so the test does not wait for the interval.
        w.Timer1Timer();
        // isHidden tells whether the button itself was hidden, whatever the state of its parents,
        // which isVisible would mix in.
        EXPECT_TRUE(w.SpeedButton2->isHidden());
        insere(linhas::mensagem(1, "00009", data::sessao().usuario.codigo));
        w.Timer1Timer();
        EXPECT_FALSE(w.SpeedButton2->isHidden());

        w.SpeedButton4->click();
        ASSERT_NE(w.calculadora, nullptr);
        EXPECT_FALSE(w.calculadora->isHidden());
        w.calculadora->close();

        ui::NaTela tela(&w);
        w.BitBtn1->click();
        w.DBLookupComboBox2->setCurrentIndex(w.DBLookupComboBox2->findText("ANA ARQUITETA"));
        w.RealEdit16->setValue(5);
        EXPECT_EQ(w.doc.cabecalho.arquiteto, "ANA ARQUITETA");
        // Escape is pressed in the seller's box, not the architect's, and still drops the
        // architect along with the commission index of 5.
        tela.clica(w.DBLookupComboBox1);
        tela.tecla(Qt::Key_Escape);
        EXPECT_TRUE(w.doc.cabecalho.arquiteto.isEmpty());
        EXPECT_DOUBLE_EQ(w.doc.cabecalho.indComissaoArquiteto, 0);
    });
}

TEST_F(JanelaDeProdutos, AnAlteredItemMayTakeAnotherProductThroughItsSearchButton)
{
    entra({52, 49, 76});
    abre([&](TF_Vendas& w) {
        ui::NaTela tela(&w);
        w.BitBtn1->click();
        w.DBLookupComboBox1->setCurrentIndex(w.DBLookupComboBox1->findText("CARLOS"));
        produtoEscolhido = "8";
        w.cmdNovo->click();
        tela.digita("\b\b\b\b1\r\r");   // one sink, "&Confirma"
        ASSERT_EQ(linhasDoUsuario(), 1);

        w.tMovitemp.first();
        w.DBGrid1CellClick();
        w.BitBtn15->click();
        // Changed between the alteration's start and the search button's click, so the search
        // hands over granite for a row that holds a sink.
        produtoEscolhido = "7";
        w.SpeedButton8->click();
        EXPECT_FALSE(w.SpeedButton8->isEnabled());
        EXPECT_EQ(w.Edit3->text(), "GRANITO BRANCO");
        EXPECT_DOUBLE_EQ(w.RealEdit1->value(), 1);   // an altered item keeps its quantity
        EXPECT_EQ(w.SpeedButton9->text(), "$");      // the service's surcharge as an amount
        ASSERT_EQ(tela.foco(), w.RealEdit1);
        tela.digita("\r");
        // Though granite is sold by area, Enter on the quantity goes straight to "&Confirma" in
        // this alteration, without passing through the measures.
        ASSERT_EQ(tela.foco(), w.BitBtn13);
        tela.digita("\r");
        const auto itens = w.itens();
        ASSERT_EQ(itens.size(), 1u);
        // The row keeps its place but its product, description and price are all replaced: 1 x
        // 100,00 in place of the sink's 250,00.
        EXPECT_EQ(itens[0].codProduto, "7");
        EXPECT_EQ(itens[0].descricao, "GRANITO BRANCO");
        EXPECT_DOUBLE_EQ(itens[0].totalVista, 100);
        EXPECT_DOUBLE_EQ(w.RealEdit10->value(), 100);
    });
}

TEST_F(JanelaDeProdutos, ADiscountTypedInThePanelChangesTheTotalGeral)
{
    // Five discount bands, ending at 5, 10, 15, 20 and 25 %. They are stored before the window
    // opens, and 10 % sits on the upper edge of the second.
    env.t.exec("update PARAM set LIMITE_C1 = 5, LIMITE_C2 = 10, LIMITE_C3 = 15, LIMITE_C4 = 20, LIMITE_C5 = 25, "
               "REDUTOR_1 = 10, REDUTOR_2 = 20, REDUTOR_3 = 30, REDUTOR_4 = 40, REDUTOR_5 = 50",
               {});
    entra({52, 49, 76});
    produtoEscolhido = "8";
    abre([&](TF_Vendas& w) {
        ui::NaTela tela(&w);
        w.BitBtn1->click();
        w.DBLookupComboBox1->setCurrentIndex(w.DBLookupComboBox1->findText("CARLOS"));
        w.cmdNovo->click();
        ASSERT_EQ(tela.foco(), w.RealEdit1);
        tela.digita("\b\b\b\b1\r");
        ASSERT_EQ(tela.foco(), w.BitBtn13);
        tela.digita("\r");   // one sink at 250,00
        EXPECT_EQ(tela.foco(), w.cmdNovo);
        EXPECT_DOUBLE_EQ(w.RealEdit11->value(), 250);

        // 10 % falls in the second band: no release asked, "Total Geral"
        // less the discount.
        tela.clica(w.RealEdit9);
        tela.digita("\b\b\b\b\b10\r");
        // The first Enter leaves the percentage for RealEdit13; the totals are checked after the
        // second, at 250 x 10 % = 25 off, leaving 225.
        ASSERT_EQ(tela.foco(), w.RealEdit13);
        tela.digita("\r");
        EXPECT_DOUBLE_EQ(w.doc.totais.desconto, 25);
        EXPECT_DOUBLE_EQ(w.RealEdit11->value(), 225);
        EXPECT_FALSE(w.desconto->Panel6->isVisible());
    });
}

// Goes from a loaded quote to a stored plan of three instalments, then compares the plan in the
// work table with the one in the document.
TEST_F(JanelaDeProdutos, AQuoteAlteredIntoACreditOrderGetsItsPlanThroughParcelas)
{
    insere(linhas::formaDePagamento(1, "BOLETO"));
    entra({52, 49, 50});
    insere(linhas::documentoDeProdutos(41, "1", "5", "CONSTRUTORA ALFA").com("VENDEDOR", "CARLOS"));
    AbrePesquisaPedidos = [this](QWidget* dono) {
        insere(linhas::itemDeTrabalho(71, data::sessao().copia, "8", "CUBA INOX", 1)
                   .com("TOTAL_VISTA", 300).com("PRECO_VISTA", 300));
        sales::DocumentoCarregado d;
        d.codigo = 41;
        d.itens = 1;
        d.totalVendas = d.totalGeral = 300;
        dynamic_cast<sales::CarregadorDocumento&>(*dono).carregaDocumento(d);
    };
    const QDate vencimento = kit::ui::today().addDays(30);
    abre([&](TF_Vendas& w) {
        ui::NaTela tela(&w);
        w.BitBtn5->click();
        w.BitBtn4->click();
        ASSERT_EQ(w.ModoEdicao(), "2");
        w.RadioButton2->click();   // "Pedido"
        w.RadioButton4->click();   // "A Prazo"
        EXPECT_EQ(w.doc.cabecalho.tipoVenda, sales::kVendaAPrazo);
        // A click on a disabled button does nothing in Qt, so this stops the test at the cause
        // instead of at a payment panel that did not open.
        ASSERT_TRUE(w.Button1->isEnabled());
        w.Button1->click();
        ASSERT_TRUE(w.pagamento->isVisible());
        ASSERT_EQ(tela.foco(), w.pagamento->RealEdit15);
        // With 0 here, the three instalments must carry the whole 300.
        tela.digita("\b\b\b\b\b0\r");
        w.pagamento->RealEdit14->clear();
        tela.clica(w.pagamento->RealEdit14);
        tela.digita("3\r");
        w.pagamento->MaskEdit2->clear();
        // Only the digits are typed, as the mask supplies the separators.
        ui::type(w.pagamento->MaskEdit2, vencimento.toString("ddMMyyyy"));
        w.pagamento->BitBtn8->click();
        const auto plano = sales::lePlano(w.Transtemp, w.usuario());
        ASSERT_EQ(plano.size(), 3u);
        EXPECT_EQ(plano[0].vencimento, vencimento);
        // The sum is checked rather than each amount, so the test does not fix how a remainder
        // would be spread among instalments.
        double soma = 0;
        for (const auto& x : plano) soma += x.valor;
        EXPECT_DOUBLE_EQ(soma, 300);
        ASSERT_EQ(w.doc.parcelas.size(), 3u);
        EXPECT_DOUBLE_EQ(w.doc.totais.totalParcelas, 300);
    });
}

// Three stored documents cover the rule: 41 is a quote, 43 an order with an instalment already
// paid, and 42 an order with nothing paid. Only the last may have its payment redone.
TEST_F(JanelaDeProdutos, RefazerFormaDePagamentoTakesAnUnpaidOrderIntoModeThree)
{
    entra({52, 49, 50, 128});
    insere(linhas::documentoDeProdutos(41, "1", "5", "CONSTRUTORA ALFA").com("VENDEDOR", "CARLOS"));
    insere(linhas::documentoDeProdutos(42, "2", "5", "CONSTRUTORA ALFA").com("VENDEDOR", "CARLOS"));
    insere(linhas::documentoDeProdutos(43, "2", "5", "CONSTRUTORA ALFA").com("VENDEDOR", "CARLOS"));
    // VALOR_PG is what marks the instalment as paid, and so makes 43 refuse.
    insere(linhas::contaAReceber(1, 43, 1, kit::ui::today(), 100).com("VALOR_PG", 100));
    int codigo = 41;
    // Captures by reference, so one opener serves all three documents: each click on BitBtn5 loads
    // the number that codigo holds at that moment.
    AbrePesquisaPedidos = [&](QWidget* dono) {
        sales::DocumentoCarregado d;
        d.codigo = codigo;
        d.reservado = codigo == 41;
        dynamic_cast<sales::CarregadorDocumento&>(*dono).carregaDocumento(d);
    };
    abre([&](TF_Vendas& w) {
        const struct {
            int codigo;
            QString recusa;
        } casos[] = {{41, sales::kNaoEPedido}, {43, sales::kPossuiPagamento}};
        for (const auto& c : casos) {
            codigo = c.codigo;
            w.BitBtn5->click();
            w.Refazerformadepagamento1->trigger();
            env.seams.prompts.expectShown(c.recusa);
            // A refusal leaves the window out of any mode, so the next document can be loaded in
            // the same window.
            EXPECT_EQ(w.ModoEdicao(), "");
        }

        codigo = 42;
        w.BitBtn5->click();
        env.seams.prompts.answerYes(sales::kConfirmaRefazer);
        w.Refazerformadepagamento1->trigger();
        EXPECT_EQ(w.ModoEdicao(), "3");
        EXPECT_EQ(w.doc.estado.refazPagamento, "1");
        // BitBtn7 and BitBtn3 are open here; BitBtn2, open when a quote is altered, is not at this
        // point.
        EXPECT_EQ(habilitados(w), (std::vector<bool>{false, false, true, false, false, false, true}));
        EXPECT_TRUE(w.RadioButton3->isEnabled());
        EXPECT_TRUE(w.RadioButton4->isEnabled());
    });
}
