// Deletion of delivery orders, opened by its main-window routine: who may
// open it, what it lists, and an order deleted with its items alone.
#include "app/U_Abertura.h"
#include "data/Sessao.h"
#include "orders/U_Check.h"
#include "orders/U_Excluped_rm.h"
#include "support/AppEnv.h"
#include "support/FalhaProvocada.h"
#include "support/Fixtures.h"

#include "kit/ui/Controls.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using kit::test::AppEnv;
namespace linhas = kit::test::linhas;

namespace {

// Fixture for the delivery-order windows. Sale 1530 carries four delivery orders: 10, already
// delivered and with two items, 11 with one item, and 12 and 13, both of MARIA and without items.
// The two clients and the uneven item counts let a test tell from the list and the item count
// which order the window stands on.
class ExclusaoDeEntregas : public kit::test::SalesFixture<AppEnv> {
protected:
    ExclusaoDeEntregas()
    {
        kit::test::TestDb& t = env.t;
        // The sale's own ROMANEIO mark is set so that a test can show that deleting one of its
        // delivery orders does not touch it.
        linhas::movimento(1530).com("ROMANEIO", "1").grava(t);
        linhas::ordemDeEntrega(10, 1530, 1, "12", "JOAO DA SILVA", QDate(2024, 5, 2)).com("TIPO", "2").grava(t);
        linhas::itemDeEntrega(101, 10, "7", "GRANITO", 2, 300).grava(t);
        linhas::itemDeEntrega(102, 10, "8", "PIA", 1, 150).grava(t);
        linhas::ordemDeEntrega(11, 1530, 2, "12", "JOAO DA SILVA", QDate(2024, 5, 3)).grava(t);
        linhas::itemDeEntrega(111, 11, "7", "GRANITO", 1, 10).grava(t);
        linhas::ordemDeEntrega(12, 1530, 3, "13", "MARIA", QDate(2024, 5, 4)).grava(t);
        linhas::ordemDeEntrega(13, 1530, 4, "13", "MARIA", QDate(2024, 5, 5)).grava(t);
        // The three users cover the ways in: the master flag with no position granted, position
        // 130 without the flag, and neither of the two.
        usuario("00001", "MESTRE", "MESTR1", true, kit::test::comS({}));
        usuario("00002", "ANA", "ANA222", false, kit::test::comS({130}));
        usuario("00003", "JOAO", "JOAO33", false, kit::test::comS({}));
    }
    // Gives the codes listed, in order, followed by the code of the current row negated, so one
    // comparison checks both content and position: {11, 12, 13, -13} is three orders with the
    // cursor on 13. An empty list gives a single 0.
    static QList<int> lista(TF_Excluped_rm& w)
    {
        QList<int> out;
        // The current code has to be read before the walk below, which moves the cursor; with no
        // rows there is no field to read and 0 stands in.
        const int atual = w.Qy_Entrega.isEmpty() ? 0 : w.Qy_Entrega.fieldByName("CODIGO").asInt();
        for (w.Qy_Entrega.first(); !w.Qy_Entrega.eof(); w.Qy_Entrega.next())
            out << w.Qy_Entrega.fieldByName("CODIGO").asInt();
        // The walk ends past the last row, so the cursor is put back where the window had it;
        // otherwise the next click on the delete button would act on another row.
        if (atual) w.Qy_Entrega.locate("CODIGO", atual);
        return out << -atual;
    }
    int conta(const QString& sql) { return env.t.scalar(sql).toInt(); }
};

}  // namespace

// The same menu action is tried by each of the three users, and only the third is turned away.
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
        // The action exists but is hidden, so the test reaches it by name and not through a
        // visible control.
        EXPECT_FALSE(entrada->isVisible()) << "no control of the main window shows it";
        if (c.abre) {
            env.abre<TF_Excluped_rm>("ExclusaodeOrdemdeEntrega1Click", F_Excluped_rm, [](TF_Excluped_rm& w) {
                EXPECT_EQ(w.windowTitle(), "Exclusão de Ordem de Produção ");
            });
        } else {
            // Triggered directly, because here no window opens and only the refusal message is
            // expected.
            entrada->trigger();
            env.seams.prompts.expectShown("Usuário Não Autorizado..., Acesso Negado...");
        }
    }
}

// Follows one window through a refused confirmation, a confirmed deletion and a client filter,
// then checks the tables once it has closed.
TEST_F(ExclusaoDeEntregas, DeletesTheOrderWithItsItemsAndMovesToTheNeighbour)
{
    entraComo("00001");
    env.abre<TF_Excluped_rm>("ExclusaodeOrdemdeEntrega1Click", F_Excluped_rm, [&](TF_Excluped_rm& w) {
        // On opening, only the orders still to deliver are listed, without 10, and the cursor
        // stands on the last of them.
        EXPECT_EQ(lista(w), (QList<int>{11, 12, 13, -13}));
        // "No" deletes nothing.
        ASSERT_TRUE(w.Qy_Entrega.locate("CODIGO", 12));
        // The answer is prepared before the click, since the question is asked while the click is
        // still being handled.
        env.seams.prompts.answerNo("Tem certeza que deseja excluir esta ordem de entrega?");
        w.bt_exclui->click();
        // Besides the rows, the position is kept: the cursor is still on 12, not back on the
        // opening row 13.
        EXPECT_EQ(lista(w), (QList<int>{11, 12, 13, -12}));
        // A delivered order goes as readily, with its items; the sale stays.
        w.RadioButton5->click();
        // This choice narrows the list to delivered orders, of which the fixture has only number
        // 10.
        EXPECT_EQ(lista(w), (QList<int>{10, -10}));
        // With this choice the list holds delivered and undelivered orders together, so 10 has
        // neighbours when it is deleted.
        w.RadioButton6->click();
        ASSERT_TRUE(w.Qy_Entrega.locate("CODIGO", 10));
        env.seams.prompts.answerYes("Tem certeza que deseja excluir esta ordem de entrega?");
        w.bt_exclui->click();
        // The row after the deleted one becomes current: 10 stood before 11, so the cursor lands
        // on 11.
        EXPECT_EQ(lista(w), (QList<int>{11, 12, 13, -11}));
        EXPECT_EQ(w.Qy_Itens.recordCount(), 1) << "the neighbour's items";
        // The client filter.
        w.RadioButton1->click();
        // Three lower-case letters are enough to find MARIA, whose orders are 12 and 13; the
        // cursor goes to the first match.
        w.Edit1->setText("mar");
        EXPECT_EQ(lista(w), (QList<int>{12, 13, -12}));
    });
    EXPECT_EQ(conta("select count(*) from MOVENTREGA where CODIGO = 10"), 0);
    EXPECT_EQ(conta("select count(*) from MOVENTREGA1 where N_VENDAS = 10"), 0);
    // Order 11 keeps its item, which shows that the item deletion was limited to order 10.
    EXPECT_EQ(conta("select count(*) from MOVENTREGA1 where N_VENDAS = 11"), 1);
    EXPECT_EQ(env.t.scalar("select ROMANEIO from MOVIMENTO where CODIGO = 1530").toString(), "1");
}

// A deletion the server refuses takes nothing, says so, and leaves the list
// open on the order it stood on.
TEST_F(ExclusaoDeEntregas, ARefusedDeletionKeepsTheOrderAndTheListWhereTheyWere)
{
    entraComo("00001");
    // The failure is placed on the items table, so the deletion breaks while the items are being
    // removed, and the counts at the end show whether header and items both survived.
    kit::test::FalhaProvocada falha(env.t, {{"MOVENTREGA1", "before delete"}});
    falha.em("MOVENTREGA1");
    env.abre<TF_Excluped_rm>("ExclusaodeOrdemdeEntrega1Click", F_Excluped_rm, [&](TF_Excluped_rm& w) {
        w.RadioButton6->click();
        ASSERT_TRUE(w.Qy_Entrega.locate("CODIGO", 10));
        env.seams.prompts.answerYes("Tem certeza que deseja excluir esta ordem de entrega?");
        w.bt_exclui->click();
        ASSERT_FALSE(env.seams.prompts.shown().empty());
        EXPECT_TRUE(env.seams.prompts.last().startsWith("Houve erro na exclusão!"));
        env.seams.prompts.clearShown();
        // All four orders are still listed and the cursor is still on 10, so the user can try
        // again without searching for it.
        EXPECT_EQ(lista(w), (QList<int>{10, 11, 12, 13, -10}));
        EXPECT_EQ(w.Qy_Itens.recordCount(), 2);
        EXPECT_TRUE(w.bt_exclui->isEnabled());
    });
    // Names no table any more, so the provoked failure is switched off before the tables are
    // counted.
    falha.em({});
    EXPECT_EQ(conta("select count(*) from MOVENTREGA where CODIGO = 10"), 1);
    EXPECT_EQ(conta("select count(*) from MOVENTREGA1 where N_VENDAS = 10"), 2);
}

// Uses sales with well-chosen gaps: 20 has a registered client and architect, 21 has a client code
// and an architect name that match no record, and 22 is a quote that must stay out of the list.
TEST_F(ExclusaoDeEntregas, TheCheckOffTogglesAnItemsDeliveryMarkAndShowsTheOrdersContacts)
{
    kit::test::TestDb& t = env.t;
    linhas::movimento(20).com("TIPO", "2").com("ID", "1").com("NOMCLI", "ANA").com("CODCLI", "5")
        .com("ARQUITETO", "CARLOS").grava(t);
    linhas::movimento(21).com("TIPO", "2").com("NOMCLI", "BIA").com("CODCLI", "77").com("ARQUITETO", "NINGUEM").grava(t);
    linhas::movimento(22).com("TIPO", "1").com("NOMCLI", "ANA ORCAMENTO").grava(t);
    linhas::itemDeMovimento(201, 20).com("COD_PRODUTO", "7").grava(t);
    linhas::itemDeMovimento(211, 21).com("COD_PRODUTO", "8").grava(t);
    linhas::itemDeMovimento(212, 21).com("COD_PRODUTO", "9").grava(t);
    linhas::cliente(5, "ANA CLIENTE").com("CLI_TELEFONE", "3333-1111").grava(t);
    linhas::arquiteto(1, "CARLOS").com("CELULAR", "99999-2222").grava(t);
    entraComo("00003");   // no rights asked
    env.abre<TF_Check>("ControledeEntrega1Click", F_Check, [&](TF_Check& w) {
        QList<int> lista;
        for (w.Qy_Movimento.first(); !w.Qy_Movimento.eof(); w.Qy_Movimento.next())
            lista << w.Qy_Movimento.fieldByName("CODIGO").asInt();
        EXPECT_EQ(lista, (QList<int>{20, 21})) << "orders of both kinds, no quote";
        // The last order's items; ticking one twice leaves it unmarked.
        w.Qy_Movimento.locate("CODIGO", 21);
        // Moving the cursor in code is not a click, so the handler is called to load the items and
        // contacts of the order.
        w.DBGrid1CellClick();
        EXPECT_EQ(w.Qy_Itens.recordCount(), 2);
        EXPECT_TRUE(w.LabelArquiteto->text().isEmpty()) << "an architect text of no architect";
        EXPECT_TRUE(w.LabelCliente->text().isEmpty()) << "a client code of no client";
        ASSERT_TRUE(w.Qy_Itens.locate("I_VENDAS", 212));
        w.DBGrid2DblClick();
        // The mark is an X in the item's ROMANEIO, and clearing it writes null, not an empty text:
        // the column goes null, X, null, X over the three double clicks.
        EXPECT_EQ(t.scalar("select ROMANEIO from MOVIMENTO1 where I_VENDAS = 212").toString(), "X");
        // The item stays current after being marked, so the second double click hits the same row
        // and undoes the first.
        EXPECT_EQ(w.Qy_Itens.fieldByName("I_VENDAS").asInt(), 212);
        w.DBGrid2DblClick();
        EXPECT_TRUE(t.scalar("select ROMANEIO from MOVIMENTO1 where I_VENDAS = 212").isNull());
        w.DBGrid2DblClick();
        // The contacts of an order with both registered.
        w.Qy_Movimento.locate("CODIGO", 20);
        w.DBGrid1CellClick();
        EXPECT_EQ(w.LabelCliente->text(), "ANA CLIENTE");
        EXPECT_EQ(w.LabelFoneCliente->text(), "3333-1111");
        EXPECT_EQ(w.LabelCelularArquiteto->text(), "99999-2222");
        // The client filter.
        w.Edit1->setText("bi");
        // Filtering by "bi" leaves BIA's order 21 and also brings its two items, with no click on
        // the grid.
        EXPECT_EQ(w.Qy_Movimento.fieldByName("CODIGO").asInt(), 21);
        EXPECT_EQ(w.Qy_Itens.recordCount(), 2);
        // An item deleted elsewhere since the list showed it is told, and the
        // list shows it gone.
        ASSERT_TRUE(w.Qy_Itens.locate("I_VENDAS", 211));
        // Deleted behind the window's back, while its item list still holds the row and the cursor
        // stands on it.
        t.exec("delete from MOVIMENTO1 where I_VENDAS = 211");
        w.DBGrid2DblClick();
        env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere, kit::ui::test::TestPrompts::Kind::ErrorBox);
        EXPECT_FALSE(w.Qy_Itens.locate("I_VENDAS", 211));
    });
    EXPECT_EQ(t.scalar("select ROMANEIO from MOVIMENTO1 where I_VENDAS = 212").toString(), "X");
    // A query that finds no row also yields null, so this holds because item 211 is gone and the
    // double click did not bring it back.
    EXPECT_TRUE(t.scalar("select ROMANEIO from MOVIMENTO1 where I_VENDAS = 211").isNull());
}

// Opens the same window under both screen settings: at the origin for 800x600, at a fixed offset
// otherwise.
TEST_F(ExclusaoDeEntregas, TheCheckOffStandsAtTheCornerOfAn800x600ScreenAndFitsIt)
{
    entraComo("00003");
    for (const bool tela800 : {true, false}) {
        env.main().CheckBox1->setChecked(tela800);
        data::sessao().resolucao800 = tela800;   // as the main window's box sets it
        env.abre<TF_Check>("ControledeEntrega1Click", F_Check, [&](TF_Check& w) {
            if (tela800) {
                EXPECT_EQ(w.pos(), QPoint(0, 0));
                // The frame geometry counts the title bar and borders too, so the whole window has
                // to fit and not just its client area.
                EXPECT_TRUE(QRect(0, 0, 800, 600).contains(w.frameGeometry()))
                    << w.frameGeometry().width() << "x" << w.frameGeometry().height();
            } else {
                EXPECT_EQ(w.pos(), QPoint(120, 139));
            }
        });
    }
}
