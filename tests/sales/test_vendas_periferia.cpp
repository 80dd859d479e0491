// The product and service window's operations on the document as a whole,
// as a seller uses them: rooms copied and deleted, a discount for many
// items, a material substituted, delivery orders of an order, the work-site
// and billing addresses, and the quote copies.
#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "registries/U_Pescliven.h"
#include "sales/CarregadorDocumento.h"
#include "sales/PainelCobranca.h"
#include "sales/U_Pescliven1.h"
#include "sales/U_Pestroca.h"
#include "sales/U_Vendas.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>

using kit::test::AppEnv;
namespace ui = kit::ui::test;
namespace linhas = kit::test::linhas;

namespace {

// Seeds one client, a seller, two products and the settings, then swaps the global order search
// for a stub that fills this user's working rows and hands the window a document. A test logs in,
// stores document 40, opens the window through its menu handler and works on real controls, with
// results read from the database and from the window. Prompt answers and modal handlers are queued
// before the click that needs them, because the prompt or dialog runs inside that click.
class PeriferiaProdutos : public kit::test::SalesFixture<AppEnv> {
protected:
    PeriferiaProdutos()
    {
        // The client has a street, number, city and state but no CLI_BAIRRO, while the billing
        // columns are complete. The work-site test relies on that gap and the billing test on the
        // full set.
        insere(linhas::cliente(5, "CONSTRUTORA ALFA")
                   .com("CLI_ENDERECO", "Rua das Pedras")
                   .com("CLI_NUM", "120")
                   .com("CLI_CIDADE", "Santos")
                   .com("CLI_UF", "SP")
                   .com("CLI_END_COB", "Av. Central, 9")
                   .com("CLI_BAIRRO_COB", "Gonzaga")
                   .com("CLI_CIDADE_COB", "Santos")
                   .com("CLI_UF_COB", "SP"));
        insere(linhas::funcionario(1, "CARLOS").com("SETOR", "1"));
        insere(linhas::produto(7, "GRANITO PRETO").com("LINHA", "1").com("VL_VENDA", 100).com("CUSTO", 50));
        insere(linhas::produto(12, "MARMORE BRANCO").com("LINHA", "1").com("VL_VENDA", 300).com("CUSTO", 180));
        env.t.exec("update PARAM set CONTROLE = :C, CL = '0', IND_SER = '0', ENTREGA = '0', VERRT = '1', "
                   "VERCOMISSAO = '1', IPI = 0",
                   {{"C", QString(40, 'N')}});
        // The stub runs on the click of BitBtn5, not here, so it sees `documento` and `pedido` as
        // they stand at that moment. A test may change them until it loads.
        AbrePesquisaPedidos = [this](QWidget* dono) {
            // Working rows are keyed by the session's copia, the same key linhasDoUsuario()
            // filters by. With another value the window's user would have no rows.
            const int u = data::sessao().copia;
            int cod1 = 70;
            for (const auto& [iv, amb, desc, os, total] :
                 std::vector<std::tuple<int, QString, QString, QString, double>>{
                     {101, "COZINHA", "BANCADA, GRANITO PRETO", "", 300},
                     {102, "COZINHA", "CUBA", "", 200},
                     {103, "D'AGUA", "SOLEIRA, GRANITO PRETO", "G", 100}}) {
                insere(linhas::itemDeTrabalho(cod1++, u, iv == 102 ? "8" : "7", desc, 1)
                           .com("I_VENDAS", iv)
                           .com("AMBIENTE", amb)
                           .com("LINHA", iv == 102 ? "2" : "1")
                           .com("TIPO_ITEM", os.isEmpty() ? QVariant() : QVariant(os))
                           .com("PRECO_UNIT", total)
                           .com("TOTAL_VISTA", total)
                           .com("PRECO_VISTA", total)
                           .com("QTDE_M2", 1)
                           .com("MARCA", "ACME"));
            }
            // The stub states the totals itself instead of summing the rows: 300 + 200 + 100 =
            // 600. Changing a price in the list above means changing this figure too.
            sales::DocumentoCarregado d;
            d.codigo = documento;
            d.itens = 3;
            d.totalVendas = d.totalGeral = 600;
            d.reservado = !pedido;
            // The cast is to a reference, so an owner without the loader interface throws
            // std::bad_cast instead of leaving the window silently empty.
            dynamic_cast<sales::CarregadorDocumento&>(*dono).carregaDocumento(d);
        };
    }
    // pedidos_ has a default initialiser, which runs before the constructor body installs the
    // stub, so it holds the previous opener. Without this restore the global would keep a lambda
    // pointing at a destroyed fixture.
    ~PeriferiaProdutos() override { AbrePesquisaPedidos = pedidos_; }
    const std::function<void(QWidget*)> pedidos_ = AbrePesquisaPedidos;   // as it was before the test

    // Document 40 of client 5, a quote or an order, with its three items.
    void documento40(bool ehPedido)
    {
        // Set along with the stored kind, so that the stub's `reservado` agrees with it: a quote
        // is stored as "1" and loaded as reserved, an order as "2" and not reserved.
        pedido = ehPedido;
        insere(linhas::documentoDeProdutos(40, ehPedido ? "2" : "1", "5", "CONSTRUTORA ALFA").com("VENDEDOR", "CARLOS"));
        for (int i : {101, 102, 103})
            insere(linhas::itemDeDocumento(i, 40, "7", "ITEM", 1).com("ID", QVariant()).com("OS", i == 103 ? "G" : ""));
    }

    // An ASSERT inside `acts` leaves only that lambda; statements after abre() still run. Checks
    // placed there see the database once the window's work is over.
    void abre(const std::function<void(TF_Vendas&)>& acts)
    {
        env.abre("SpeedButton1Click", [&](kit::ui::Form& f) { acts(dynamic_cast<TF_Vendas&>(f)); });
    }
    // Looks the action up by object name, not by member, and callers trigger the result unchecked.
    // A renamed menu action needs its string changed in the tests as well.
    static QAction* entrada(TF_Vendas& w, const char* nome) { return w.PopupMenu1->findChild<QAction*>(nome); }
    // Loads document 40 and, for a quote, starts altering it.
    void carrega(TF_Vendas& w, bool alterar)
    {
        w.BitBtn5->click();
        if (alterar) w.BitBtn4->click();
    }
    // "room:description:price:total:brand" of the user's rows, in grid order.
    QStringList linhasDoUsuario()
    {
        // Reads the working table, not the grid, so it shows what an operation wrote. Rows sort by
        // room first: "COZINHA:CUBA:200:200:ACME" comes before the rows of D'AGUA whatever order
        // they were inserted in.
        QStringList s;
        for (const QVariantList& r : env.t.rows("select AMBIENTE, DESCRICAO, PRECO_UNIT, TOTAL_VISTA, MARCA "
                                                "from X_MOVITEMP where USUARIO = :U order by AMBIENTE, COD1",
                                                {{"U", data::sessao().copia}})) {
            QStringList c;
            for (const QVariant& v : r) c << v.toString();
            s << c.join(":");
        }
        return s;
    }
    // Puts the item grid on the row of `descricao`.
    static void naLinha(TF_Vendas& w, const QString& descricao)
    {
        // Moves the dataset's cursor, which the window's actions take as the current item. A
        // failed locate returns from this helper only, and the test goes on from there.
        ASSERT_TRUE(w.tMovitemp.locate("DESCRICAO", descricao));
    }

    int documento = 40;
    bool pedido = false;
};

}  // namespace

TEST_F(PeriferiaProdutos, RoomsAreCopiedByKeyboardAndDeletedWithTheTotalsFromTheRows)
{
    entra({52, 49, 50});
    documento40(false);
    abre([&](TF_Vendas& w) {
        // Triggered before anything is loaded, to show that the copy is refused outside an edit.
        entrada(w, "CopiarAmbiente1")->trigger();
        env.seams.prompts.expectShown("Este orçamento não esta em edição");
        carrega(w, true);
        // "2" is the mode of an existing document being altered; a new or copied one gives "1",
        // and an empty string means no edit is open.
        ASSERT_EQ(w.ModoEdicao(), "2");
        entrada(w, "CopiarAmbiente1")->trigger();
        ASSERT_FALSE(w.Panel9->isHidden());
        ui::NaTela tela(&w);
        // Rooms equal but for case are refused; the focus goes back.
        tela.digita("COZINHA\rcozinha\r");
        env.seams.prompts.expectShown("Os ambientes não podem ser iguais...");
        EXPECT_EQ(tela.foco(), w.Edit22);
        // The two rows are the items of the source room, COZINHA: the bancada and the cuba.
        EXPECT_EQ(w.DBGrid2->rowCount(), 2);
        tela.digita("D'AGUA\r");
        EXPECT_TRUE(w.BitBtn14->isEnabled());
        // The target room already holds the soleira, so the copy has to add to its rows and not
        // replace them. The apostrophe in D'AGUA also takes a quote character through the copy and
        // the later deletion.
        w.BitBtn14->click();
        EXPECT_EQ(linhasDoUsuario(),
                  (QStringList{"COZINHA:BANCADA, GRANITO PRETO:300:300:ACME", "COZINHA:CUBA:200:200:ACME",
                               "D'AGUA:BANCADA, GRANITO PRETO:300:300:ACME", "D'AGUA:CUBA:200:200:ACME",
                               "D'AGUA:SOLEIRA, GRANITO PRETO:100:100:ACME"}));
        // The 600 loaded plus the copied 300 and 200.
        EXPECT_DOUBLE_EQ(w.RealEdit10->value(), 1100);
        // An empty source copies nothing.
        w.Edit21->setText("SALA");
        // setText() moves no focus, so the exit handler that looks up the room's items is called
        // by hand.
        w.Edit21Exit();
        w.BitBtn14->click();
        env.seams.prompts.expectShown("Não possui itens a ser copiados");
        w.BitBtn19->click();
        EXPECT_TRUE(w.Panel9->isHidden());

        // The current item's room is deleted, with the document discount.
        w.doc.totais.desconto = 50;
        // Room and deletion follow the current row: standing on the soleira selects D'AGUA,
        // including the two items just copied into it.
        naLinha(w, "SOLEIRA, GRANITO PRETO");
        env.seams.prompts.answerYes("D'AGUA, Confirma Excluir Este Ambiente?");
        entrada(w, "ExcluirAmbiente1")->trigger();
        EXPECT_EQ(linhasDoUsuario().size(), 2);
        // The deletion drops the discount of 50 set above. D'AGUA held 300 + 200 + 100 of the
        // 1100, so 500 remains, with nothing taken off it.
        EXPECT_DOUBLE_EQ(w.RealEdit13->value(), 0);
        EXPECT_DOUBLE_EQ(w.RealEdit10->value(), 500);
    });
}

TEST_F(PeriferiaProdutos, ADiscountForMarkedItemsKeepsTheirBrandsAndNeedsItsRights)
{
    entra({52, 49, 50});
    documento40(false);
    abre([&](TF_Vendas& w) {
        carrega(w, true);
        entrada(w, "EfetuarDescontoAcrscimo1")->trigger();
        env.seams.prompts.expectShown("Opção não autorizada...");
        // The rights are replaced in the live session and the same window is used again, so the
        // check has to be made at each trigger, not once on opening.
        data::sessao().usuario.libera = kit::test::comS(200, {52, 49, 50, 129});
        entrada(w, "EfetuarDescontoAcrscimo1")->trigger();
        ASSERT_FALSE(w.Panel13->isHidden());
        EXPECT_TRUE(w.CheckBox22->isChecked());
        // Marking the cuba unticks the class boxes; the brand stays.
        ASSERT_EQ(w.DBGrid5->rowCount(), 3);
        // Row 1 is the cuba. The signal is emitted directly, which reaches the handler without
        // needing the cell on screen.
        emit w.DBGrid5->cellDoubleClicked(1, 0);
        EXPECT_EQ(w.DBGrid5->item(1, 0)->text(), "X");
        EXPECT_FALSE(w.CheckBox22->isChecked());
        ui::type(w.RealEdit18, "10");
        // The value is judged on leaving the field; typing alone does not bring the button to the
        // state checked next.
        ui::leave(w.RealEdit18);
        EXPECT_TRUE(w.BitBtn20->isEnabled());
        env.seams.prompts.answerYes("Confirma efetuar o desconto/acréscimo...");
        w.BitBtn20->click();
        EXPECT_TRUE(w.Panel13->isHidden());
        // The 10 is a percentage: the cuba goes from 200 to 180 in both unit price and total, and
        // the unmarked rows keep theirs. The document total falls by the same 20, from 600 to 580.
        EXPECT_EQ(linhasDoUsuario(),
                  (QStringList{"COZINHA:BANCADA, GRANITO PRETO:300:300:ACME", "COZINHA:CUBA:180:180:ACME",
                               "D'AGUA:SOLEIRA, GRANITO PRETO:100:100:ACME"}));
        EXPECT_DOUBLE_EQ(w.RealEdit10->value(), 580);
        // The header keeps the rate typed, 10, and not the 20 deducted.
        EXPECT_DOUBLE_EQ(w.doc.cabecalho.maoDeObras, 10);

        // Asked again now that a change was made; a user who may not give
        // discounts is refused a positive one.
        data::sessao().usuario.libera = kit::test::comS(200, {52, 49, 50, 129, 136});
        env.seams.prompts.answerYes("Ja foi realizado Desconto ou Acréscimo para este orçamento, Deseja fazer outro?");
        entrada(w, "EfetuarDescontoAcrscimo1")->trigger();
        ui::type(w.RealEdit18, "5");
        ui::leave(w.RealEdit18);
        // Position 136 restricts instead of granting: without it 10 was accepted above, and with
        // it added to the same rights even 5 is refused.
        env.seams.prompts.expectShown("Desconto não autorizado");
        EXPECT_FALSE(w.BitBtn20->isEnabled());
        w.BitBtn21->click();
    });
}

TEST_F(PeriferiaProdutos, AMaterialIsSubstitutedFromTheExchangeSearch)
{
    entra({52, 49, 50});
    documento40(false);
    abre([&](TF_Vendas& w) {
        entrada(w, "SubstituirMaterial1")->trigger();
        env.seams.prompts.expectShown("O arquivo não esta em edição");
        carrega(w, true);
        // The current row decides which material is replaced; the bancada is product 7, the code
        // expected in Edit26.
        naLinha(w, "BANCADA, GRANITO PRETO");
        entrada(w, "SubstituirMaterial1")->trigger();
        EXPECT_EQ(w.Edit26->text(), "7");
        // The search is closed with mrCancel and the product still arrives. It is handed over by
        // the search window itself, so the modal result does not decide it.
        env.seams.modals.once<TF_Pestroca>([&](TF_Pestroca& d) {
            ui::type(d.Edit1, "MARMORE");
            return kit::ui::mrCancel;
        });
        w.SpeedButton6->click();
        EXPECT_EQ(w.Edit27->text(), "12");
        EXPECT_EQ(w.Edit25->text(), "MARMORE BRANCO");
        w.BitBtn22->click();
        // The exchange covers the whole document, not just the current row: both granite items
        // change, across two rooms, and the cuba stays. The material's name is replaced within the
        // description, leaving BANCADA and SOLEIRA in front. The unit price becomes the marble's
        // 300 while TOTAL_VISTA keeps each row's figure.
        EXPECT_EQ(linhasDoUsuario(),
                  (QStringList{"COZINHA:BANCADA, MARMORE BRANCO:300:300:ACME", "COZINHA:CUBA:200:200:ACME",
                               "D'AGUA:SOLEIRA, MARMORE BRANCO:300:100:ACME"}));
    });
}

TEST_F(PeriferiaProdutos, AnOrderIsDeliveredFromTheChoicePanelAndTheWindowEmptied)
{
    entra({52, 49, 50});
    documento40(true);
    abre([&](TF_Vendas& w) {
        carrega(w, false);
        ASSERT_TRUE(w.RadioButton2->isChecked());
        entrada(w, "GerarRomaneiodeEntrega1")->trigger();
        ASSERT_FALSE(w.Panel18->isHidden());
        // This state makes the save button write a delivery order instead of the order itself, so
        // it has to survive a refused save and be cleared by a successful one.
        EXPECT_EQ(w.doc.estado.geraEntrega, "1");
        EXPECT_TRUE(w.BitBtn2->isEnabled());
        EXPECT_FALSE(w.BitBtn1->isEnabled());
        // A delivered item stays delivered for this user.
        naLinha(w, "SOLEIRA, GRANITO PRETO");
        // The soleira was loaded with "G", so choosing it brings the message and adds nothing, as
        // the empty save that follows confirms.
        w.DBGrid6->onDblClick();
        env.seams.prompts.expectShown("Este item já foi entregue");
        // Nothing chosen: nothing written, the delivery state stays.
        w.BitBtn2->click();   // "&Gravar"
        env.seams.prompts.expectShown("Não existe nada a ser gravado");
        EXPECT_EQ(w.doc.estado.geraEntrega, "1");
        naLinha(w, "CUBA");
        w.DBGrid6->onDblClick();
        w.BitBtn2->click();
        EXPECT_EQ(w.doc.estado.geraEntrega, "");
        // Both gauges ran to their end; the panel is gone with the save.
        EXPECT_EQ(w.GaugeMarcados->value(), 1);
        EXPECT_EQ(w.GaugeGravados->value(), 1);
        EXPECT_TRUE(w.PainelProgresso->isHidden());
        // After the save Edit1 holds the new delivery order's number, which leads to both its
        // header and its row.
        const int codigo = w.Edit1->text().toInt();
        EXPECT_EQ(env.t.scalar("select ORC_ORIGEM from MOVENTREGA where CODIGO = :C", {{"C", codigo}}).toString(), "40/1");
        EXPECT_EQ(env.t.scalar("select COD_ITEM from MOVENTREGA1 where N_VENDAS = :C", {{"C", codigo}}).toInt(), 102);
        EXPECT_TRUE(w.itens().empty());
        EXPECT_TRUE(w.BitBtn1->isEnabled());
        EXPECT_FALSE(w.BitBtn2->isEnabled());
    });
    // Delivery also marks the stored item of the order, in the same way as 103 was marked from the
    // start. Item 101 was not chosen and must stay unmarked; trimmed() accepts null and blanks
    // alike.
    EXPECT_EQ(env.t.scalar("select OS from MOVIMENTO1 where I_VENDAS = 102").toString(), "G");
    EXPECT_TRUE(env.t.scalar("select OS from MOVIMENTO1 where I_VENDAS = 101").toString().trimmed().isEmpty());
}

TEST_F(PeriferiaProdutos, TheChoicePanelFollowsTheSettingAndAQuoteIsNoOrder)
{
    entra({52, 49, 50});
    documento40(true);
    // An earlier delivery order for order 40 is what gives the "1" setting something to ask about.
    insere(linhas::ordemDeEntrega(900, 40, 1, "5", "CONSTRUTORA ALFA", QDate(2024, 3, 1)));
    abre([&](TF_Vendas& w) {
        carrega(w, false);
        // "1" asks about a further delivery order; No leaves the window as it was.
        env.t.exec("update PARAM set ENTREGA = '1'");
        env.seams.prompts.answerNo("Já foi feito ordem de produção para este pedido, Deseja fazer outro?");
        entrada(w, "GerarRomaneiodeEntrega1")->trigger();
        EXPECT_TRUE(w.Panel18->isHidden());
        EXPECT_EQ(w.doc.estado.geraEntrega, "");
        // "9": no choice panel, yet the delivery state.
        env.t.exec("update PARAM set ENTREGA = '9'");
        // PARAM is changed while the window is open, so each trigger has to read the setting
        // afresh.
        entrada(w, "GerarRomaneiodeEntrega1")->trigger();
        EXPECT_TRUE(w.Panel18->isHidden());
        EXPECT_EQ(w.doc.estado.geraEntrega, "1");
        w.BitBtn29->click();
        // Items 101 and 102 are marked; 103 already carries "G" and is passed over, hence 2 and
        // not 3.
        EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP where TIPO_ITEM = 'X'").toInt(), 2);
    });
}

TEST_F(PeriferiaProdutos, TheWorkSiteTakesTheClientsAddressAndAnOrderNeedsItWhole)
{
    entra({52, 49, 50});
    documento40(true);
    abre([&](TF_Vendas& w) {
        carrega(w, false);
        w.Panel12->setVisible(true);
        // The panel was shown directly with its fields unfilled, so accepting it is refused and it
        // stays open.
        w.BitBtn17->click();
        env.seams.prompts.expectShown("Endereco Incompleto");
        EXPECT_FALSE(w.Panel12->isHidden());
        w.BitBtn25->click();
        const QStringList campos{w.Edit18->text(), w.Edit10->text(), w.Edit32->text(), w.Edit11->text(),
                                 w.Edit12->text(), w.Edit13->text(), w.Edit19->text()};
        // Street and number are joined into one field, and what the client lacks becomes "-.-".
        // The district is among these although the billing district is Gonzaga: the billing
        // address is not borrowed.
        EXPECT_EQ(campos, (QStringList{"CONSTRUTORA ALFA", "Rua das Pedras, 120", "-.-", "-.-", "Santos", "SP", "-.-"}));
        EXPECT_EQ(w.doc.cabecalho.obra.bairro, "-.-");
        // The filler counts as an answer, so the address that was incomplete before is now
        // accepted.
        w.BitBtn17->click();
        EXPECT_TRUE(w.Panel12->isHidden());
    });
}

TEST_F(PeriferiaProdutos, TheBillingClientIsWrittenIntoTheStoredHeaderAtOnce)
{
    entra({52, 49, 50});
    documento40(true);
    abre([&](TF_Vendas& w) {
        carrega(w, false);
        w.GerarEndereodeCobrana1Click();
        ASSERT_FALSE(w.Panel16->isHidden());
        EXPECT_EQ(w.Panel16->Label78->text(), "");
        w.Panel16->BitBtn27->click();
        env.seams.prompts.expectShown("É Obrigatório Informar o Cliente de Cobrança");
        env.seams.modals.once<TF_Pescliven1>([&](TF_Pescliven1& d) {
            ui::type(d.Edit1, "ALFA");
            return kit::ui::mrCancel;
        });
        w.Panel16->SpeedButton7->click();
        // Composed from the client's billing columns; the main address, Rua das Pedras, must not
        // appear here.
        EXPECT_EQ(w.Panel16->Label79->text(), "Av. Central, 9, Bairro: Gonzaga, Cidade: Santos-SP");
        env.seams.prompts.answerYes("Confirma gravar este endereço de cobrança?");
        w.Panel16->BitBtn27->click();
        // The order was only loaded, not put in edit or saved, so the client code can come only
        // from the panel's own confirmation.
        EXPECT_EQ(env.t.scalar("select COD_COLO from MOVIMENTO where CODIGO = 40").toInt(), 5);
        // Opened again, the panel shows the stored client.
        w.Panel16->limpa();
        // limpa() emptied the panel first, so the name shown cannot be left over from the previous
        // choice.
        w.GerarEndereodeCobrana1Click();
        EXPECT_EQ(w.Panel16->Label82->text(), "CONSTRUTORA ALFA");
    });
}

TEST_F(PeriferiaProdutos, BothQuoteCopiesLeaveTheFlagsAndRowsTheSaveExpects)
{
    entra({52, 49, 50});
    documento40(false);
    // Gives the stored quote a past date, to tell a kept date from today's.
    env.t.exec("update MOVIMENTO set DATA = :D where CODIGO = 40", {{"D", QDate(2024, 2, 10).startOfDay()}});
    abre([&](TF_Vendas& w) {
        // The two copies differ in two ways: the plain one takes today's date and leaves
        // copiaAtualizada empty, while the one with updated values keeps the loaded date and sets
        // the flag to "1".
        struct Caso {
            const char* entrada;
            QString copiaAtualizada;
            bool hoje;
        };
        for (const Caso& c : {Caso{"GerarumOramentoaPartirDeste1", "", true},
                              Caso{"GerarumOramentoaPartirDesteComValoresAtualizados1", "1", false}}) {
            SCOPED_TRACE(c.entrada);
            carrega(w, false);
            // Read after loading and before the copy, since the copy may overwrite it.
            const QString data = w.MaskEdit1->text();
            entrada(w, c.entrada)->trigger();
            EXPECT_EQ(w.ModoEdicao(), "1");
            EXPECT_EQ(w.doc.estado.copiaOrcamento, "1");
            EXPECT_EQ(w.doc.estado.copiaAtualizada, c.copiaAtualizada);
            EXPECT_EQ(w.doc.estado.documentoOrigem, "40");
            EXPECT_EQ(w.MaskEdit1->text(), c.hoje ? kit::text::formatDate(kit::ui::today()) : data);
            EXPECT_TRUE(w.RadioButton1->isChecked());
            EXPECT_FALSE(w.RadioButton3->isChecked() || w.RadioButton4->isChecked());
            EXPECT_TRUE(w.BitBtn2->isEnabled() && w.BitBtn7->isEnabled());
            EXPECT_FALSE(w.BitBtn1->isEnabled() || w.BitBtn4->isEnabled() || w.BitBtn5->isEnabled());
            EXPECT_EQ(linhasDoUsuario().size(), 3);
            env.seams.prompts.answerYes("Confirma o cancelamento?");
            // Cancelling ends the edit so that the next case can load again. The stub reuses the
            // same item codes, and three rows are expected each time, so the first case's rows
            // must not linger.
            w.BitBtn7->click();
        }
    });
}

// Left from the window's life cycle: the work-site-only alteration, the
// payment redo's right and the discount fields in the keyboard order.
TEST_F(PeriferiaProdutos, ADocumentOfNeitherKindAltersOnlyItsWorkSiteUnlessAnItemWentOut)
{
    entra({52, 49, 50});
    documento40(false);
    abre([&](TF_Vendas& w) {
        carrega(w, false);
        // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
        // lifted for the change and then put back.
        auto nenhumTipo = [&] {
            for (QRadioButton* r : {w.RadioButton1, w.RadioButton2}) {
                r->setAutoExclusive(false);
                r->setChecked(false);
                r->setAutoExclusive(true);
            }
        };
        nenhumTipo();
        w.BitBtn4->click();
        env.seams.prompts.expectShown("Possui lançamentos que não podem ser modificados");
        EXPECT_EQ(w.ModoEdicao(), "");
        // Only the stored rows are cleared, without loading again. The refusal therefore depends
        // on MOVIMENTO1, not on the working rows, where 103 still has its "G".
        env.t.exec("update MOVIMENTO1 set OS = null");
        env.seams.prompts.answerYes("Somente para alteração do endereço da obra, confirma a alteração?");
        w.BitBtn4->click();
        EXPECT_EQ(w.ModoEdicao(), "2");
        EXPECT_EQ(w.doc.estado.somenteEndereco, "1");
        EXPECT_TRUE(w.BitBtn7->isEnabled());
        EXPECT_FALSE(w.BitBtn1->isEnabled());
    });
}

TEST_F(PeriferiaProdutos, RedoingThePaymentTermsNeedsPosition128ForANonMaster)
{
    entra({52, 49, 50});
    documento40(true);
    abre([&](TF_Vendas& w) {
        carrega(w, false);
        w.Refazerformadepagamento1->trigger();
        env.seams.prompts.expectShown("Usuario não autorizado...");
        EXPECT_EQ(w.ModoEdicao(), "");
        data::sessao().usuario.libera = kit::test::comS(200, {52, 49, 50, 128});
        // With the right granted a question replaces the refusal, and No declines it.
        env.seams.prompts.answerNo();
        w.Refazerformadepagamento1->trigger();
    });
}

TEST_F(PeriferiaProdutos, TheDiscountFieldsAreReachedWithTheKeyboard)
{
    entra({52, 49, 50});
    abre([&](TF_Vendas& w) {
        // "&Novo" opens the client search, closed here on its first client.
        env.seams.modals.once<TF_Pescliven>([](TF_Pescliven&) { return kit::ui::mrCancel; });
        // No document 40 is stored here; a new document without items is enough, since the
        // percentage is kept even with nothing to apply it to.
        w.BitBtn1->click();
        ui::NaTela tela(&w);
        tela.clica(w.Edit16);
        tela.digita("\t");
        // The order under test is Edit16, the percentage, the amount, then the save button. Real
        // key presses are sent because setting the focus by hand would bypass it.
        EXPECT_EQ(tela.foco(), w.RealEdit9);
        tela.digita("10\t");
        EXPECT_EQ(tela.foco(), w.RealEdit13);
        // Leaving the discount applies it and hands the focus to "&Gravar".
        EXPECT_DOUBLE_EQ(w.doc.totais.descontoPercentual, 10);
        tela.digita("\t");
        EXPECT_EQ(tela.foco(), w.BitBtn2);
    });
}
