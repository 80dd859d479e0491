// The delivery-order window and its search: what each user finds, the
// filters, the confirmation and its reversal, and the load and save of an
// exceptional delivery order, driven as a person does.
#include "data/Sessao.h"
#include "orders/U_Consped_rm.h"
#include "orders/U_Vendas_rm.h"
#include "support/Fixtures.h"
#include "support/TestUi.h"

#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace linhas = kit::test::linhas;

namespace {

// Seeds one small set of sales and delivery orders and drives the real windows over it. A test
// logs a user in with `entra`, opens the order window with `janela`, and from inside that opens
// the search with `consulta`. Both windows are modal, so the test body runs as a callback while
// the window is up, and statements after the call see it closed. Whatever order is current when
// the search closes is what the order window then holds. Several expected lists below depend on
// the exact sellers, dates and statuses seeded here.
struct RomaneioDeEntrega : kit::test::SalesFixture<> {
    int usuarios = 0;

    RomaneioDeEntrega()
    {
        kit::test::TestDb& t = env.t;
        linhas::funcionario(1, "ANA").com("SETOR", "1").grava(t);
        linhas::funcionario(2, "BETO").com("SETOR", "1").grava(t);
        linhas::arquiteto(1, "BEATRIZ").grava(t);
        linhas::movimento(1530).com("FINAL", "1").grava(t);
        linhas::itemDeMovimento(1, 1530).com("TIPO_ITEM", "4").grava(t);
        linhas::movimento(1600).com("FINAL", "0").grava(t);
        // 10: ANA's, exceptional, three items; 11: BETO's; 12: ANA's, delivered, saved; 13: ANA's, no items.
        linhas::ordemDeEntrega(10, 1530, 1, "12", "JOAO DA SILVA", QDate(2024, 5, 2))
            .com("FINAL", "1").com("VENDEDOR", "ANA").grava(t);
        // The totals of order 10 are 300 + 150 + 90 = 540; the save test starts from them. Only
        // this item carries OS, so a save that lost the column would show.
        linhas::itemDeEntrega(101, 10, "7", "GRANITO PRETO", 2, 300).com("TIPO_ITEM", "1").com("OS", "S").grava(t);
        linhas::itemDeEntrega(102, 10, "8", "PIA", 1, 150).com("TIPO_ITEM", "2").grava(t);
        linhas::itemDeEntrega(103, 10, "9", "SOLEIRA", 3, 90).com("TIPO_ITEM", "2").grava(t);
        // Orders 11, 12 and 13 share sale 1600 and client 13, and are dated one day apart, so a
        // filter on the sale, the name or the date each picks out a different set.
        linhas::ordemDeEntrega(11, 1600, 1, "13", "MARIA", QDate(2024, 5, 3)).com("VENDEDOR", "BETO").grava(t);
        linhas::itemDeEntrega(111, 11, "7", "GRANITO", 1, 10).grava(t);
        linhas::ordemDeEntrega(12, 1600, 2, "13", "MARIA JOAO", QDate(2024, 5, 4))
            .com("VENDEDOR", "ANA").com("TIPO", "2").com("VALOR", 50).com("DT_ENTREGA", QDate(2024, 5, 6)).grava(t);
        linhas::ordemDeEntrega(13, 1600, 3, "13", "JOAO MARIA", QDate(2024, 5, 5)).com("VENDEDOR", "ANA").grava(t);
    }
    // Runs before the base fixture is torn down, so the session ends while the environment it was
    // started in still exists.
    ~RomaneioDeEntrega() override { data::encerraSessao(); }

    void entra(const QString& nome, bool todos)
    {
        // The counter gives each login its own zero-padded code, 00001 and then 00002, so a test
        // may log in twice under the same name with different rights.
        const QString codigo = QStringLiteral("%1").arg(++usuarios, 5, 10, QLatin1Char('0'));
        usuario(codigo, nome, "S" + codigo, false,
                kit::test::comS(todos ? std::initializer_list<int>{76} : std::initializer_list<int>{}));
        entraComo(codigo);
    }

    // The codes listed in the search, in list order; empty when the query is closed. It moves the
    // cursor through the rows and then puts it back, since the current row decides which order is
    // loaded or confirmed.
    static QList<int> lista(TF_Consped_rm& w)
    {
        QList<int> out;
        if (!w.Qy_Entrega.active()) return out;
        // Zero stands for "no current row", so nothing is restored on an empty list; the seeded
        // codes are all above zero.
        const int atual = w.Qy_Entrega.isEmpty() ? 0 : w.Qy_Entrega.fieldByName("CODIGO").asInt();
        for (w.Qy_Entrega.first(); !w.Qy_Entrega.eof(); w.Qy_Entrega.next())
            out << w.Qy_Entrega.fieldByName("CODIGO").asInt();
        if (atual) w.Qy_Entrega.locate("CODIGO", atual);
        return out;
    }

    // Opens the delivery-order window and runs `acts` while it is open.
    void janela(const std::function<void(TF_Vendas_rm&)>& acts)
    {
        // The handler has to be registered before the window opens, because `runModal` returns
        // only after the window has closed.
        env.seams.modals.once<TF_Vendas_rm>([&](TF_Vendas_rm& w) {
            acts(w);
            return kit::ui::mrCancel;
        });
        kit::ui::runModal<TF_Vendas_rm>(nullptr, F_Vendas_rm);
    }
    // "&Consultar" with `acts` run inside the search, which then closes on
    // its title-bar button unless `acts` closed it.
    void consulta(TF_Vendas_rm& v, const std::function<void(TF_Consped_rm&)>& acts)
    {
        // Registered while the order window's own handler is still running: the search opens
        // nested inside it, and the click below returns once the search is closed.
        env.seams.modals.once<TF_Consped_rm>([&](TF_Consped_rm& w) {
            acts(w);
            return kit::ui::mrCancel;
        });
        v.bt_consulta->click();
    }
    int conta(const QString& sql) { return env.t.scalar(sql).toInt(); }
};

}  // namespace

TEST_F(RomaneioDeEntrega, EachUserFindsTheOrdersHisRightsAllowAndTheFiltersNarrowThem)
{
    // The codes expected as the search opens, then after choosing each of the three statuses in
    // turn.
    struct Caso {
        const char* nome;
        bool todos;
        QList<int> abertura, aEntregar, entregues, todosOs;
    };
    // Order 12 is the only delivered one, so it moves between lists by status alone. Without right
    // 76 the search opens empty, and orders appear only once a status is chosen.
    const Caso casos[] = {
        {"ANA", true, {10, 11, 13}, {10, 11, 13}, {12}, {10, 11, 12, 13}},
        {"ANA", false, {}, {10, 13}, {12}, {10, 12, 13}},
        {"BETO", false, {}, {11}, {}, {11}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        entra(c.nome, c.todos);
        janela([&](TF_Vendas_rm& v) {
            consulta(v, [&](TF_Consped_rm& w) {
                EXPECT_EQ(lista(w), c.abertura);
                w.RadioButton4->click();
                EXPECT_EQ(lista(w), c.aEntregar);
                w.RadioButton5->click();
                EXPECT_EQ(lista(w), c.entregues);
                w.RadioButton6->click();
                EXPECT_EQ(lista(w), c.todosOs);
            });
        });
    }
    // Filters: no seller restriction; under "Todos" only orders with a value.
    entra("ANA", false);
    janela([&](TF_Vendas_rm& v) {
        consulta(v, [&](TF_Consped_rm& w) {
            kit::ui::test::NaTela tela(&w);
            tela.clica(w.Edit1);
            tela.digita("joao");
            // Typed in lower case, it finds JOAO DA SILVA and JOAO MARIA. Order 12, MARIA JOAO,
            // also matches but is already delivered.
            EXPECT_EQ(lista(w), (QList<int>{10, 13}));
            w.RadioButton6->click();
            // The box still holds the first "joao"; without clearing it the second would be typed
            // onto the old text.
            w.Edit1->clear();
            tela.clica(w.Edit1);
            tela.digita("joao");
            // All three JOAO orders match under this status, but only 12 has a value. It also
            // shows that the name may match in the middle.
            EXPECT_EQ(lista(w), (QList<int>{12}));
            w.RadioButton4->click();
            w.RadioButton2->click();
            tela.digita("1600/");
            // Order 11 is BETO's, yet ANA finds it without right 76: a filter lifts the seller
            // restriction. Order 12 is of the same sale but delivered.
            EXPECT_EQ(lista(w), (QList<int>{11, 13}));
            w.RadioButton3->click();
            // Each return completes one date of the range. Order 11 is dated 3 May; 12 falls on 4
            // May but is delivered, and 10 and 13 lie just outside.
            tela.digita("03/05/2024\r04/05/2024\r");
            EXPECT_EQ(lista(w), (QList<int>{11}));
        });
    });
}

TEST_F(RomaneioDeEntrega, ABusyDepotsSearchOpensOnTheNewestOrdersAndReadsTheOlderOnesAtTheTop)
{
    // More orders to deliver than the first page holds.
    for (int c = 1000; c < 1250; ++c)
        linhas::ordemDeEntrega(c, 1600, 4, "13", "CLIENTE", QDate(2024, 6, 1)).com("VENDEDOR", "BETO").grava(env.t);
    // Only the newest order gets an item, so finding 201 in the item list proves that the items
    // follow the current order.
    linhas::itemDeEntrega(201, 1249, "7", "GRANITO", 1, 10).grava(env.t);
    entra("ANA", true);
    janela([&](TF_Vendas_rm& v) {
        consulta(v, [&](TF_Consped_rm& w) {
            EXPECT_EQ(w.Qy_Entrega.fieldByName("CODIGO").asInt(), 1249) << "the newest is current";
            EXPECT_EQ(w.Qy_Itens.fieldByName("I_VENDAS").asInt(), 201) << "with its items";
            EXPECT_EQ(w.Qy_Entrega.fetchedCount(), orders::ListaRecente::kPagina) << "only the newest page is read";

            // Reaching the top brings the older orders; the cursor stays.
            w.Qy_Entrega.first();
            // Noted before events are processed: the older orders are read from the event loop,
            // and inserting them above must not move the cursor off this row.
            const int topo = w.Qy_Entrega.fieldByName("CODIGO").asInt();
            QCoreApplication::processEvents();
            EXPECT_EQ(w.Qy_Entrega.fieldByName("CODIGO").asInt(), topo);
            const QList<int> todas = lista(w);
            // The 250 orders added here plus the undelivered 10, 11 and 13.
            ASSERT_EQ(todas.size(), 253);
            EXPECT_EQ(todas.mid(0, 4), (QList<int>{10, 11, 13, 1000}));

            // A keystroke reads every order of its filter; its top brings
            // nothing back.
            kit::ui::test::NaTela tela(&w);
            tela.clica(w.Edit1);
            tela.digita("joao");
            w.Qy_Entrega.first();
            QCoreApplication::processEvents();
            // The same two orders after the events have run: older pages of the unfiltered list
            // must not be added to a filtered one.
            EXPECT_EQ(lista(w), (QList<int>{10, 13}));

            // Another status opens on its newest page again.
            w.RadioButton6->click();
            // This order's client is CLIENTE, so the name typed before no longer narrows the list.
            EXPECT_EQ(w.Qy_Entrega.fieldByName("CODIGO").asInt(), 1249);
        });
    });
}

TEST_F(RomaneioDeEntrega, ConfirmingAndReversingKeepTheSellersRestriction)
{
    entra("ANA", false);
    janela([&](TF_Vendas_rm& v) {
        consulta(v, [&](TF_Consped_rm& w) {
            // Without right 76 the list opens empty, so a status must be chosen before an order
            // can be located.
            w.RadioButton4->click();
            ASSERT_TRUE(w.Qy_Entrega.locate("CODIGO", 10));
            w.InformaraDatadaEntrega1->trigger();
            EXPECT_TRUE(w.PanelData->isVisibleTo(&w));
            kit::ui::test::NaTela tela(&w);
            w.MaskEdit3->setText("07/06/2024");
            w.bt_confirma->click();
            env.seams.prompts.expectShown("Possui colocação a ser executada...");
            // Order 10 has left the list because it is now delivered, and BETO's 11 must not slip
            // in when the list is read again.
            EXPECT_EQ(lista(w), (QList<int>{13})) << "only his own orders to deliver";
            EXPECT_FALSE(w.PanelData->isVisibleTo(&w));
            w.RadioButton5->click();
            ASSERT_TRUE(w.Qy_Entrega.locate("CODIGO", 10));
            w.InformaraDatadaEntrega1->trigger();
            // The same menu item and button reverse an order already delivered, after a question.
            // The answer is queued first because the click asks at once.
            env.seams.prompts.answerYes("Já foi informado baixado esta ordem de entrega, deseja estorná-la?");
            w.bt_confirma->click();
            // The list has gone back to the orders to deliver: 10 is there again, the delivered 12
            // is not, and neither is BETO's 11.
            EXPECT_EQ(lista(w), (QList<int>{10, 13}));
        });
    });
    // Read from the tables after the window has closed: the order must be undelivered again with
    // no date left behind.
    EXPECT_EQ(env.t.scalar("select TIPO from MOVENTREGA where CODIGO = 10").toString(), "1");
    EXPECT_TRUE(env.t.scalar("select DT_ENTREGA from MOVENTREGA where CODIGO = 10").isNull());
    EXPECT_EQ(env.t.scalar("select ROMANEIO from MOVIMENTO where CODIGO = 1530").toString(), "1");
}

TEST_F(RomaneioDeEntrega, AnExceptionalOrderIsLoadedCorrectedAndSavedWhole)
{
    entra("ANA", true);
    janela([&](TF_Vendas_rm& v) {
        EXPECT_FALSE(v.bt_imprime->isEnabled());
        // An ordinary order: read-only, no save.
        consulta(v, [&](TF_Consped_rm& w) { ASSERT_TRUE(w.Qy_Entrega.locate("CODIGO", 11)); });
        // Order 11 is not marked FINAL, so saving and the row navigator are hidden, though its
        // item is still loaded.
        EXPECT_FALSE(v.bt_grava->isVisibleTo(&v));
        EXPECT_FALSE(v.Navegador->isVisibleTo(&v));
        EXPECT_EQ(v.Qy_Trabalho.recordCount(), 1);
        // The exceptional one.
        consulta(v, [&](TF_Consped_rm& w) {
            ASSERT_TRUE(w.Qy_Entrega.locate("CODIGO", 10));
            w.BitBtn1->click();
        });
        EXPECT_TRUE(v.bt_grava->isVisibleTo(&v));
        EXPECT_TRUE(v.bt_imprime->isEnabled());
        EXPECT_EQ(v.EditCodigo->text(), "10");
        EXPECT_EQ(v.EditNomcli->text(), "JOAO DA SILVA");
        EXPECT_EQ(v.DBLookupComboBox1->currentText(), "ANA");
        EXPECT_EQ(v.Qy_Trabalho.recordCount(), 3);
        // Remove the second row, halve the first one's total.
        ASSERT_TRUE(v.Qy_Trabalho.locate("I_VENDAS", 102));
        v.bt_excluiItem->click();
        ASSERT_TRUE(v.Qy_Trabalho.locate("I_VENDAS", 101));
        // The row must be put into edit before the field is set, and posted afterwards, before the
        // order is saved.
        v.bt_editaItem->click();
        v.Qy_Trabalho.fieldByName("TOTAL_VISTA").setDouble(150);
        v.bt_postaItem->click();
        EXPECT_TRUE(v.bt_grava->isEnabled());
        v.bt_grava->click();
        // A save empties the working rows and disables printing, but the code of the saved order
        // stays on view.
        EXPECT_FALSE(v.bt_imprime->isEnabled());
        EXPECT_EQ(v.Qy_Trabalho.recordCount(), 0);
        EXPECT_EQ(v.EditCodigo->text(), "10");
        // Saving again: nothing is loaded.
        v.bt_gravaClick();
        env.seams.prompts.expectShown("Não existe nada a ser gravado");
    });
    // The header is totalled again from what is left: 150 for the halved item 101 plus 90 for item
    // 103, the 150 of item 102 being gone.
    EXPECT_DOUBLE_EQ(env.t.scalar("select VALOR from MOVENTREGA where CODIGO = 10").toDouble(), 240);
    // OS survives the trip through the working table, both the "S" and the null.
    EXPECT_EQ(env.t.rows("select I_VENDAS, TOTAL_VISTA, OS from MOVENTREGA1 where N_VENDAS = 10 order by I_VENDAS"),
              (QList<QVariantList>{{101, 150.0, "S"}, {103, 90.0, QVariant()}}));
}

// The working table is the copy's, and a product quote of the same copy
// leaves its lines there: the window shows none of them, only the items of
// the delivery order it holds once the search has loaded one.
TEST_F(RomaneioDeEntrega, TheWindowShowsOnlyTheItemsOfTheOrderItHolds)
{
    entra("ANA", true);
    // Must follow the login, as the row is stored under the session's `copia`.
    linhas::itemDeTrabalho(900, data::sessao().copia, "1", "GRANITO SAO GABRIEL", 1).com("QTDE_M2", 1.2).grava(env.t);
    janela([&](TF_Vendas_rm& v) {
        EXPECT_EQ(v.DBGrid1->rowCount(), 0) << "no order held yet";
        EXPECT_TRUE(v.EditCodigo->text().isEmpty());
        consulta(v, [&](TF_Consped_rm& w) {
            EXPECT_EQ(v.DBGrid1->rowCount(), 0) << "while the search is open";
            ASSERT_TRUE(w.Qy_Entrega.locate("CODIGO", 10));
        });
        EXPECT_EQ(v.EditCodigo->text(), "10");
        // GRANITO SAO GABRIEL, the leftover line, must be missing although the items loaded use
        // the same working table.
        EXPECT_EQ(kit::ui::test::gridColumn(*v.DBGrid1, 1), (QStringList{"GRANITO PRETO", "PIA", "SOLEIRA"}));
    });
}

TEST_F(RomaneioDeEntrega, ClosingTheSearchOnAnEmptyListOrAnOrderWithoutItems)
{
    // No seeded order has ZECA as its seller, so the list stays empty.
    entra("ZECA", false);
    janela([&](TF_Vendas_rm& v) {
        consulta(v, [&](TF_Consped_rm& w) {
            w.BitBtn1->click();
            env.seams.prompts.expectShown("É Necessario Ter Pelo Menos um Item Selecionado...");
        });
        // With nothing to choose, the window holds no order at all, unlike the next case, where an
        // order is held but has no items.
        EXPECT_FALSE(v.ordem().has_value());
        EXPECT_FALSE(v.bt_imprime->isEnabled());
    });
    entra("ANA", true);
    janela([&](TF_Vendas_rm& v) {
        consulta(v, [&](TF_Consped_rm& w) { ASSERT_TRUE(w.Qy_Entrega.locate("CODIGO", 13)); });
        ASSERT_TRUE(v.ordem().has_value());
        EXPECT_EQ(v.EditCodigo->text(), "13");
        EXPECT_EQ(v.Qy_Trabalho.recordCount(), 0);
    });
}

TEST_F(RomaneioDeEntrega, ThePrintoutShowsTheExactClientTheItemsTheDeliveryStateAndTheTerms)
{
    kit::test::TestDb& t = env.t;
    // Client 12 is kept under the placeholder CPF; 112 and 120 contain "12".
    linhas::cliente(112, "OUTRO CLIENTE").com("CLI_CPF", "111.222.333-44").grava(t);
    // With the placeholder CPF the printout takes the client's name from the order, JOAO DA SILVA,
    // but still takes the address from this record, which is why CENTRO is expected.
    linhas::cliente(12, "CONSUMIDOR").com("CLI_CPF", "000.000.000-00").com("CLI_BAIRRO", "CENTRO").grava(t);
    linhas::cliente(13, "MARIA REGISTRADA").com("CLI_CPF", "222.333.444-55").grava(t);
    linhas::arquiteto(2, "CARLOS").com("CELULAR", "99999-0000").com("TELEFONE", "3333-0000").grava(t);
    t.exec("update MOVENTREGA1 set DESCRICAO1 = 'POLIDO', UM = 'M2' where I_VENDAS = 101");
    kit::test::altera(t, "TEXTOS", {{"ENTREGA", "A conferência é feita na entrega."}});
    entra("ANA", true);
    // Must be alive before anything is printed: it collects the previews that the tests read back.
    kit::report::TestPreviewHost previews;
    // Reads the first page of the latest preview, so it has to be called again after each print.
    auto textos = [&] { return kit::report::pageTexts(previews.shown.back().document, 0).join("\n"); };
    janela([&](TF_Vendas_rm& v) {
        consulta(v, [&](TF_Consped_rm& w) { ASSERT_TRUE(w.Qy_Entrega.locate("CODIGO", 10)); });
        v.bt_imprime->click();
        ASSERT_EQ(previews.shown.size(), 1u);
        const QString a = textos();
        // The heading is sale/number-code, here sale 1530, its order 1, code 10; "/EX" follows
        // only for an exceptional order.
        EXPECT_TRUE(a.contains("Romaneio de Entrega: 1530/1-10/EX")) << a.toStdString();
        EXPECT_TRUE(a.contains("JOAO DA SILVA")) << "the order's name for a placeholder CPF";
        EXPECT_TRUE(a.contains("CENTRO"));
        EXPECT_FALSE(a.contains("OUTRO CLIENTE"));
        EXPECT_TRUE(a.contains("GRANITO PRETO ( POLIDO ) "));
        // An order not yet delivered prints a blank to be dated by hand in place of the delivery
        // date.
        EXPECT_TRUE(a.contains("_____/_____/__________"));
        EXPECT_FALSE(a.contains("Entregue em:"));
        EXPECT_TRUE(a.contains("A conferência é feita na entrega."));

        // Delivered order 12, of a registered client, with an architect chosen.
        consulta(v, [&](TF_Consped_rm& w) {
            // Order 12 is delivered and so missing from the list the search opens on; the status
            // has to be changed before it can be located.
            w.RadioButton5->click();
            ASSERT_TRUE(w.Qy_Entrega.locate("CODIGO", 12));
        });
        v.DBLookupComboBox2->setCurrentText("CARLOS");
        v.bt_imprime->click();
        const QString b = textos();
        EXPECT_TRUE(b.contains("Romaneio de Entrega: 1600/2-12")) << b.toStdString();
        EXPECT_FALSE(b.contains("/EX"));
        // Client 13 has a CPF of its own, so the registered name is printed and not the MARIA JOAO
        // typed on the order.
        EXPECT_TRUE(b.contains("MARIA REGISTRADA"));
        EXPECT_TRUE(b.contains("Entregue em:"));
        EXPECT_TRUE(b.contains("06/05/2024"));
        // The mobile number of the architect just chosen in the window; the order itself was
        // seeded without one.
        EXPECT_TRUE(b.contains("99999-0000"));
        EXPECT_TRUE(b.contains("Entregador:"));
    });
    // An empty working copy still prints heading, client block and summary.
    t.exec("delete from MOVENTREGA1 where N_VENDAS = 13");
    janela([&](TF_Vendas_rm& v) {
        consulta(v, [&](TF_Consped_rm& w) { ASSERT_TRUE(w.Qy_Entrega.locate("CODIGO", 13)); });
        v.bt_imprime->click();
        const QString c = textos();
        EXPECT_TRUE(c.contains("Romaneio de Entrega: 1600/3-13"));
        EXPECT_TRUE(c.contains("MARIA REGISTRADA"));
        EXPECT_TRUE(c.contains("Responsável pela Obra"));
    });
}

TEST_F(RomaneioDeEntrega, TheTimerLooksForTheUsersUnreadMessages)
{
    entra("ANA", true);
    janela([&](TF_Vendas_rm& v) {
        // The timer's handler is called directly, so the test does not wait for the interval.
        v.Timer1Timer();
        EXPECT_FALSE(v.mensagensNaoLidas());
        // Stored under the logged-in user's own code while the window is open, so only a fresh
        // look at the table can find it.
        linhas::mensagem(1, "00009", data::sessao().usuario.codigo).grava(env.t);
        v.Timer1Timer();
        EXPECT_TRUE(v.mensagensNaoLidas());
        env.t.exec("update AGENDA_I set LIDO = 'S'");
        v.Timer1Timer();
        // The flag must also fall again once the message is marked as read; it is worked out anew
        // at each tick.
        EXPECT_FALSE(v.mensagensNaoLidas());
    });
}
