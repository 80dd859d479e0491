// The deletion of quotes and orders as a master user meets it: opened from
// its menu row, the documents it lists, a document deleted with its rows,
// the refusals, and a receipt made at another workstation after the list
// was read.
#include "app/U_Abertura.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DataControls.h"
#include "orders/Exclusao.h"
#include "orders/ListaRecente.h"
#include "orders/U_Excluped.h"
#include "support/AppEnv.h"
#include "support/FalhaProvocada.h"
#include "support/Fixtures.h"
#include "support/NoServidor.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using kit::test::AppEnv;
namespace linhas = kit::test::linhas;
namespace ui = kit::ui::test;

namespace {

// The codes listed, then the current one negated.
QList<int> lista(TF_Excluped& w)
{
    QList<int> out;
    // Read before the walk below, which leaves the cursor past the last row. An empty list gives 0
    // here, so the result is then the single value 0.
    const int atual = w.Qy_Movimento.isEmpty() ? 0 : w.Qy_Movimento.fieldByName("CODIGO").asInt();
    for (w.Qy_Movimento.first(); !w.Qy_Movimento.eof(); w.Qy_Movimento.next())
        out << w.Qy_Movimento.fieldByName("CODIGO").asInt();
    // Puts the cursor back on the row it had, so a call between two steps of a test does not
    // change which document the next "Excluir" deletes.
    if (atual) w.Qy_Movimento.locate("CODIGO", atual);
    return out << -atual;
}

// Rows shared by the tests below. 10 and 12 are quotes, 11 and 110 are orders; 11 carries items,
// an instalment and a commission, while 110 has no items. The expected lists depend on these
// codes, dates and clients, so a new document here changes them.
void documentos(kit::test::TestDb& t)
{
    linhas::documentoDeProdutos(10, "1", "5", "CONSTRUTORA ALFA").com("DATA", QDate(2024, 3, 1)).grava(t);
    linhas::documentoDeProdutos(11, "2", "5", "CONSTRUTORA ALFA").com("DATA", QDate(2024, 3, 5)).grava(t);
    linhas::documentoDeProdutos(12, "1", "6", "MARIA D'AJUDA").com("DATA", QDate(2024, 4, 2)).grava(t);
    linhas::documentoDeProdutos(110, "2", "6", "MARIA D'AJUDA").com("DATA", QDate(2024, 4, 9)).grava(t);
    // Both slab documents are dated inside the March period searched below and belong to a listed
    // client, so a query that let slabs through would show them there.
    linhas::documento(13, "1", "5", "CONSTRUTORA ALFA").com("DATA", QDate(2024, 3, 2)).grava(t);   // slabs
    linhas::documento(14, "2", "5", "CONSTRUTORA ALFA").com("DATA", QDate(2024, 3, 3)).grava(t);   // slabs
    // The two items of order 11 add up to 2.5 + 1.5 = 4, so a deletion that gave stock back would
    // leave 14 instead of 10.
    linhas::produto(7, "GRANITO BRANCO").com("LINHA", "1").com("SALDO_M2", 10).grava(t);
    linhas::itemDeMovimento(111, 11).com("COD_PRODUTO", "7").com("QTDE_M2", 2.5).grava(t);
    linhas::itemDeMovimento(112, 11).com("COD_PRODUTO", "7").com("QTDE_M2", 1.5).grava(t);
    // Still open, with no payment recorded, so it does not stop order 11 from being deleted. The
    // two-workstation test marks this same row as paid.
    linhas::contaAReceber(1, 11, 1, QDate(2024, 4, 5), 100).grava(t);
    linhas::comissao(1, 11, "1", "3", 5).grava(t);
    // The "1" in IE_D is what gets the deletion of 110 refused as having an issued collection
    // document.
    linhas::contaAReceber(2, 110, 1, QDate(2024, 5, 9), 100).com("IE_D", "1").grava(t);
}

// Stores the documents and two users before a test logs in. The boolean passed for each user
// decides whether the window opens: 00001 gets in, 00002 is turned away.
class Excluped : public kit::test::SalesFixture<AppEnv> {
protected:
    Excluped()
    {
        documentos(env.t);
        usuario("00001", "MESTRE", "MESTR1", true, kit::test::comS({}));
        usuario("00002", "ANA", "ANA222", false, kit::test::comS({}));
    }
    int conta(const QString& sql) { return env.t.scalar(sql).toInt(); }
};

}  // namespace

TEST_F(Excluped, OnlyAMasterOpensIt)
{
    entraComo("00002");
    env.main().findChild<QAction*>("ExclusodeOramentoPedidos1")->trigger();
    env.seams.prompts.expectShown("Usuário Não Autorizado..., Acesso Negado...");
    entraComo("00001");
    env.abre<TF_Excluped>("ExclusodeOramentoPedidos1Click", F_Excluped, [](TF_Excluped& w) {
        EXPECT_EQ(w.windowTitle(), "Exclusão de Orçamento/Pedidos");
    });
}

// The steps build on each other: each click or typed text starts from the filters the previous
// ones left, so their order matters. The negated code closing each expected list also pins the row
// the window stands on, which is the one "Excluir" would delete.
TEST_F(Excluped, ListsProductDocumentsByKindClientNumberAndPeriodNeverSlabDocuments)
{
    entraComo("00001");
    env.abre<TF_Excluped>("ExclusodeOramentoPedidos1Click", F_Excluped, [&](TF_Excluped& w) {
        EXPECT_EQ(lista(w), (QList<int>{10, 12, -12})) << "quotes, standing on the last";
        // The number field stays disabled until the search by number is chosen with RadioButton2.
        EXPECT_FALSE(w.Edit2->isEnabled());
        w.RadioButton5->click();
        EXPECT_EQ(lista(w), (QList<int>{11, 110, -110}));
        // Order 110 is current and has no items. The check further down, with 11 current, finds
        // its two.
        EXPECT_EQ(w.Qy_Itens.recordCount(), 0);
        w.RadioButton6->click();
        EXPECT_EQ(lista(w), (QList<int>{10, 11, 12, 110, -110}));
        // A client name with an apostrophe is only a value.
        ui::type(w.Edit1, "d'aj");
        // The text is in lower case and sits in the middle of "MARIA D'AJUDA", so the search
        // ignores case and matches any part of the name. The cursor now stands on the first match,
        // not the last.
        EXPECT_EQ(lista(w), (QList<int>{12, 110, -12}));
        w.RadioButton2->click();
        ui::type(w.Edit2, "11");
        // Typing 11 also brings 110, whose number begins with the same digits, and the cursor
        // stands on 11. The client filter no longer applies, since 11 belongs to the other client.
        EXPECT_EQ(lista(w), (QList<int>{11, 110, -11}));
        EXPECT_EQ(w.Qy_Itens.recordCount(), 2) << "the items of the current document";
        // The search runs as each character is typed: "1" lists the four codes that begin with it,
        // then "x" is refused and that list stays.
        ui::type(w.Edit2, "1x");
        env.seams.prompts.expectShown("Número inválido: digite apenas algarismos.");
        EXPECT_EQ(lista(w), (QList<int>{10, 11, 12, 110, -10})) << "no query: the list of \"1\"";
        // The period, and a date that does not read as one.
        w.RadioButton3->click();
        ui::type(w.MaskEdit1, "01032024");
        ui::type(w.MaskEdit2, "31032024");
        // Leaving the second date is what runs the period search; typing the dates alone is not
        // relied on.
        ui::leave(w.MaskEdit2);
        // The first day is included, as quote 10 is dated 1 March. 12 and 110 fall in April.
        EXPECT_EQ(lista(w), (QList<int>{10, 11, -11}));
        w.MaskEdit2->clear();
        // Day and month without a year, so the date is incomplete and the previous list has to
        // stay.
        ui::type(w.MaskEdit2, "3103");
        ui::leave(w.MaskEdit2);
        env.seams.prompts.expectShown("Período inválido: informe as duas datas como dd/mm/aaaa.");
        EXPECT_EQ(lista(w), (QList<int>{10, 11, -11})) << "no query";
    });
}

TEST_F(Excluped, ExcluirDeletesTheDocumentAfterTheQuestionAndShowsTheRefusals)
{
    entraComo("00001");
    env.abre<TF_Excluped>("ExclusodeOramentoPedidos1Click", F_Excluped, [&](TF_Excluped& w) {
        w.RadioButton5->click();
        ASSERT_TRUE(w.Qy_Movimento.locate("CODIGO", 11));
        // The answer is set before the click because the question is asked while the click is
        // being handled.
        env.seams.prompts.answerNo("Tem certeza que deseja excluir este Orçamento/Pedio?");
        w.bt_exclui->click();
        EXPECT_EQ(conta("select count(*) from MOVIMENTO where CODIGO = 11"), 1);
        // A failing step: nothing goes, and the server's words are told.
        kit::test::FalhaProvocada falha(env.t, {{"MOVIMENTO1", "before delete"}});
        falha.em("MOVIMENTO1");
        env.seams.prompts.answerYes("Tem certeza que deseja excluir este Orçamento/Pedio?");
        w.bt_exclui->click();
        // Stops the test here when no message came, so that last() is not asked of an empty list.
        ASSERT_FALSE(env.seams.prompts.shown().empty());
        EXPECT_TRUE(env.seams.prompts.last().startsWith("Houve erro na exclusão!"));
        EXPECT_TRUE(env.seams.prompts.last().contains("falha provocada"));
        env.seams.prompts.clearShown();
        // The failure is raised at the items, yet the instalment is still there: the deletion is
        // undone as a whole, not just at the step that failed.
        EXPECT_EQ(conta("select count(*) from CONTASR where C_VENDA = 11"), 1);
        falha.em({});
        // The cursor is still on 11 after the failure, so the next click tries the same order
        // again.
        EXPECT_EQ(lista(w), (QList<int>{11, 110, -11}));
        // Now it goes, with its rows; no product balance changes.
        env.seams.prompts.answerYes("Tem certeza que deseja excluir este Orçamento/Pedio?");
        w.bt_exclui->click();
        // With 11 gone the cursor moves to 110, and the next click acts on it without a locate.
        EXPECT_EQ(lista(w), (QList<int>{110, -110}));
        // An issued collection document refuses.
        env.seams.prompts.answerYes("Tem certeza que deseja excluir este Orçamento/Pedio?");
        w.bt_exclui->click();
        env.seams.prompts.expectShown(orders::kDocumentoCobranca);
        EXPECT_EQ(lista(w), (QList<int>{110, -110}));
    });
    EXPECT_EQ(conta("select count(*) from MOVIMENTO1 where N_VENDAS = 11"), 0);
    EXPECT_EQ(conta("select count(*) from COMISSOES where C_VENDA = 11"), 0);
    EXPECT_DOUBLE_EQ(env.t.scalar("select SALDO_M2 from PRODUTOS where CODIGO = 7").toDouble(), 10);
    EXPECT_EQ(conta("select count(*) from MOVIMENTO where CODIGO = 110"), 1);
}

TEST_F(Excluped, ABusyDepotsListOpensOnTheNewestPageAndADeletionKeepsItThere)
{
    // 250 quotes, 1000 to 1249, on top of 10 and 12 from the shared rows.
    for (int c = 1000; c < 1250; ++c) linhas::documentoDeProdutos(c, "1", "5", "CLIENTE").grava(env.t);
    entraComo("00001");
    env.abre<TF_Excluped>("ExclusodeOramentoPedidos1Click", F_Excluped, [&](TF_Excluped& w) {
        EXPECT_EQ(w.Qy_Movimento.fieldByName("CODIGO").asInt(), 1249) << "the newest quote is current";
        EXPECT_EQ(w.Qy_Movimento.fetchedCount(), orders::ListaRecente::kPagina) << "only the newest page is read";
        env.seams.prompts.answerYes("Tem certeza que deseja excluir este Orçamento/Pedio?");
        w.bt_exclui->click();
        EXPECT_EQ(w.Qy_Movimento.fieldByName("CODIGO").asInt(), 1248);
        // The top of the page brings the older quotes.
        w.Qy_Movimento.first();
        // Lets pending events run before the rows are counted, so that the older quotes asked for
        // by reaching the top have arrived.
        QCoreApplication::processEvents();
        const QList<int> todos = lista(w);
        // 252 quotes less the deleted one make 251 codes, and lista adds the negated current one,
        // which gives 252 values.
        EXPECT_EQ(todos.size(), 252);
        EXPECT_EQ(todos.mid(0, 3), (QList<int>{10, 12, 1000}));
    });
    EXPECT_EQ(conta("select count(*) from MOVIMENTO where CODIGO = 1249"), 0);
}

// An order with two delivery orders, one of them confirmed: found by its
// number typed in the window, "Excluir" is refused naming the confirmed one;
// once that delivery is reversed, the order goes with both delivery orders,
// and the resale product it sold keeps its balance.
TEST_F(Excluped, AnOrderGoesWithItsDeliveryOrdersUnlessOneWasConfirmed)
{
    insere(linhas::produto(8, "CUBA INOX").com("LINHA", "2").com("SALDO_M2", 5));
    insere(linhas::itemDeMovimento(113, 11).com("COD_PRODUTO", "8").com("QTDE", 3));
    insere(linhas::ordemDeEntrega(60, 11, 1, "5", "CONSTRUTORA ALFA", QDate(2024, 3, 20)));
    insere(linhas::itemDeEntrega(601, 60, "7", "GRANITO BRANCO", 1, 100).com("COD_ITEM", 111));
    // TIPO "2" marks this delivery order as confirmed, and that alone blocks the deletion; order
    // 60 is left to deliver.
    insere(linhas::ordemDeEntrega(61, 11, 2, "5", "CONSTRUTORA ALFA", QDate(2024, 3, 21)).com("TIPO", "2"));
    insere(linhas::itemDeEntrega(611, 61, "8", "CUBA INOX", 3, 750).com("COD_ITEM", 113));
    // Packs two counts into one number: delivery orders in the tens, their items in the units, so
    // 22 means two of each. In MOVENTREGA1, N_VENDAS holds the delivery order's code, not the
    // sale's, hence 60 and 61.
    auto entregas = [&] {
        return conta("select count(*) from MOVENTREGA where N_VENDA = 11") * 10 +
               conta("select count(*) from MOVENTREGA1 where N_VENDAS in (60, 61)");
    };
    entraComo("00001");
    env.abre<TF_Excluped>("ExclusodeOramentoPedidos1Click", F_Excluped, [&](TF_Excluped& w) {
        ui::NaTela tela(&w);
        w.RadioButton5->click();   // "Pedido"
        w.RadioButton2->click();   // "Número"
        // Choosing the search by number must move the focus to Edit2, because the digits below are
        // typed with no field named.
        ASSERT_EQ(tela.foco(), w.Edit2);
        tela.digita("11");
        ASSERT_EQ(lista(w), (QList<int>{11, 110, -11}));

        env.seams.prompts.answerYes("Tem certeza que deseja excluir este Orçamento/Pedio?");
        w.bt_exclui->click();
        env.seams.prompts.expectShown(orders::ordemBaixada(61));
        EXPECT_EQ(conta("select count(*) from MOVIMENTO1 where N_VENDAS = 11"), 3);
        EXPECT_EQ(entregas(), 22);

        // Reverses the delivery directly in the database while the window stays open, so the next
        // "Excluir" has to read the delivery order's present state to succeed.
        env.t.exec("update MOVENTREGA set TIPO = '1', DT_ENTREGA = null where CODIGO = 61");
        env.seams.prompts.answerYes("Tem certeza que deseja excluir este Orçamento/Pedio?");
        w.bt_exclui->click();
        EXPECT_EQ(lista(w), (QList<int>{110, -110}));
    });
    EXPECT_EQ(conta("select count(*) from MOVIMENTO where CODIGO = 11"), 0);
    EXPECT_EQ(entregas(), 0);
    EXPECT_DOUBLE_EQ(env.t.scalar("select SALDO_M2 from PRODUTOS where CODIGO = 7").toDouble(), 10);
    // The item sold 3, so giving stock back would show 8 here.
    EXPECT_DOUBLE_EQ(env.t.scalar("select SALDO_M2 from PRODUTOS where CODIGO = 8").toDouble(), 5)
        << "the resale product sold keeps its balance";
}

// Two workstations through the server: the list is read here, an
// instalment is received at the other one, then "Excluir" here.
TEST(ExclupedDuasEstacoes, AReceiptCommittedAtTheOtherWorkstationAfterTheListBlocksTheDeletion)
{
    kit::test::NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    // Starts with nothing running, so the rows and the user can be written first and handed to the
    // server before the data module and the main window start.
    AppEnv env(AppEnv::Start::Nothing);
    documentos(env.t);
    env.addUser("00001", "MESTRE", "MESTR1", "S", kit::test::comS({}));
    servidor.recebe(env);
    env.startDataModule();
    env.startMainWindow();
    env.login("MESTR1");
    env.abre<TF_Excluped>("ExclusodeOramentoPedidos1Click", F_Excluped, [&](TF_Excluped& w) {
        w.RadioButton5->click();
        ASSERT_TRUE(w.Qy_Movimento.locate("CODIGO", 11));
        // The window's list was read before this payment, so the refusal can only come from
        // "Excluir" checking the instalment again in the database.
        servidor.executa("update CONTASR set VALOR_PG = 100, DTPGTO = '2024-04-05' where CODIGO = 1");
        env.seams.prompts.answerYes("Tem certeza que deseja excluir este Orçamento/Pedio?");
        w.bt_exclui->click();
        env.seams.prompts.expectShown(orders::kExistePagamento);
        EXPECT_EQ(lista(w), (QList<int>{11, 110, -11}));
    });
    EXPECT_EQ(servidor.linha("select count(*) from MOVIMENTO1 where N_VENDAS = 11"), "2");
    EXPECT_EQ(servidor.linha("select count(*) from COMISSOES where C_VENDA = 11"), "1");
    // Scaled to an integer because linha returns text: a balance of 10 reads as "1000" whatever
    // the decimal format.
    EXPECT_EQ(servidor.linha("select cast(SALDO_M2 * 100 as integer) from PRODUTOS where CODIGO = 7"), "1000");
}
