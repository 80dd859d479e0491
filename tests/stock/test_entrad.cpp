// Slab receipt: a purchase order received batch by batch onto trestles,
// opened from the purchase window; the batch prices and costs, the supplier
// change down to the slabs, the invoice data and the liquidation.
#include "app/U_Abertura.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "stock/Chapas.h"
#include "stock/U_Entrad.h"
#include "stock/U_Entradad.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using kit::test::AppEnv;
namespace linhas = kit::test::linhas;
using kit::ui::mrOk;

namespace {

// Drives the slab receipt window through the running program and checks both what it shows and
// what it leaves in the database. The constructor stores suppliers, products, trestles and one
// open purchase, then starts the main window and logs in. Tests go through recebe, which opens the
// purchase window, lets its button open the receipt and runs the test's actions while both are
// open. Inside, a line is chosen first, since that fills the entry fields, and the batch is then
// completed and confirmed. Prompts are answered or collected through env.seams, so an answer has
// to be registered before the click that asks for it.
class Recebimento : public kit::test::StockFixture<AppEnv> {
protected:

    Recebimento()
    {
        // The fixed clock makes 15/03/2024 today's date. Tests type other dates to tell a typed
        // date from the proposed one.
        env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        env.addUser("00001", "MARIA", "MARIA1", "S");
        insere(linhas::fornecedor(3, "PEDREIRA SUL LTDA"));
        insere(linhas::fornecedor(4, "GRANITOS DO NORTE SA"));
        insere(linhas::produto(7, "GRANITO PRETO").com("LINHA", "1").com("CUSTO", 45).com("VL_VENDA", 120));
        insere(linhas::produto(9, "MARMORE BRANCO").com("LINHA", "1").com("CUSTO", 70).com("VL_VENDA", 200));
        insere(linhas::cavalete(1, "A1").com("LOCAL", "PATIO").com("CAPAC", 30));
        insere(linhas::cavalete(2, "B2").com("LOCAL", "GALPAO").com("CAPAC", 20));
        // Purchase 1, an open order: 10 slabs of granite, 2 of marble.
        insere(linhas::compra(1, 3, "PEDREIRA SUL LTDA").com("DATA_ENTRADA", QDate(2024, 3, 10)));
        linha(10, 1, 7, "GRANITO PRETO", 10, 3.00, 1.80, 40);
        linha(11, 1, 9, "MARMORE BRANCO", 2, 2.50, 1.50, 80);
        env.startMainWindow();
        env.login("MARIA1");
    }

    // The supplier is fixed at 3 to match purchase 1. The supplier test relies on this when it
    // counts the lines moved to supplier 4.
    void linha(int codigo, int entrada, int produto, const QString& nome, double qtde, double comp, double altura,
               double valor)
    {
        insere(linhas::itemDeCompra(codigo, entrada, produto, nome, qtde)
                   .com("COD_FOR", 3)
                   .com("FORNECEDOR", "PEDREIRA SUL LTDA")
                   .com("COMP", comp)
                   .com("ALTURA", altura)
                   .com("VALOR", valor));
    }

    // A batch received earlier for `entrada`, committed.
    chapas::LoteGravado lote(kit::db::Connection& db, int entrada, int produto, int n, bool commit = true,
                             kit::db::Transaction* tr = nullptr)
    {
        kit::db::Transaction proprio(&db);
        // With tr given, the batch is written in the caller's transaction and can stay uncommitted
        // by passing commit as false. Without it the function uses its own, which has to be
        // committed here because it ends with the function.
        kit::db::Transaction& t = tr ? *tr : proprio;
        chapas::Lote l;
        l.entrada = entrada;
        l.codpro = produto;
        l.descricao = "GRANITO PRETO";
        l.codfor = 3;
        l.fornecedor = "PEDREIRA SUL LTDA";
        l.nchapas = n;
        l.comp = 3;
        l.altura = 2;
        l.lote = "77";
        l.nlote = 77;
        // Cost 30 and price 100 differ from those of the purchase line and the product, so a slab
        // still showing them was not touched by a later change.
        l.custo = 30;
        l.venda = 100;
        l.moeda = "Real";
        l.cavalete = "B2";
        const auto g = chapas::gravaLote(t, l);
        if (commit) t.commit();
        return g;
    }

    // The purchase window on purchase `codigo`, its "&En&trada" opening the
    // receipt, `acts` run in it.
    void recebe(const std::function<void(TF_Entrad&)>& acts, int codigo = 1)
    {
        // The handlers are registered before the windows open, because runModal does not return
        // until the window closes. The inner one is set from within the outer, just before the
        // click that opens the receipt.
        env.seams.modals.once<TF_Entradad>([&](TF_Entradad& p) {
            // The receipt works on the purchase loaded here, so this has to come before the button
            // is pressed.
            EXPECT_TRUE(p.CarregaCompra(codigo));
            env.seams.modals.once<TF_Entrad>([&](TF_Entrad& w) {
                acts(w);
                return mrOk;
            });
            p.BitBtn11->click();
            return mrOk;
        });
        kit::ui::runModal<TF_Entradad>(&env.main(), F_Entradad);
    }

    static void escolheLinha(TF_Entrad& w, int codigo)
    {
        // Moving the cursor is not enough to fill the entry fields, so the grid's click handler is
        // called directly afterwards. A failed ASSERT leaves only this helper, not the calling
        // test.
        ASSERT_TRUE(w.Qy_MovEntrada1.locate("CODIGO", codigo));
        w.DBGrid2CellClick();
    }

    // The text is a search and need not be the full name: "a1" finds A1 and "b" finds B2, whatever
    // the case. The double click takes the found row and closes the panel.
    static void escolheCavalete(TF_Entrad& w, const QString& texto)
    {
        w.SpeedButton1->click();
        EXPECT_TRUE(w.Panel2->isVisibleTo(&w));
        w.Edit5->setText(texto);
        w.DBGrid4DblClick();
        EXPECT_FALSE(w.Panel2->isVisibleTo(&w));
    }

    // The Part's batch: 3 slabs of 3,00 x 1,80 on A1, Dolar, batch 152,
    // cost 40, price 25.
    static void preenche(TF_Entrad& w)
    {
        // This comes first because choosing a line overwrites quantity, measures, price, cost and
        // currency with its proposals.
        escolheLinha(w, 10);
        // A click toggles the box, so preenche needs it unchecked on entry. A test that calls it
        // repeatedly has to clear the box in between.
        w.CheckBox1->click();
        escolheCavalete(w, "a1");
        w.RealEdit1->setValue(3);
        w.RealEdit3->setValue(3.00);
        w.RealEdit4->setValue(1.80);
        w.RealEdit5->setValue(25);
        w.ComboBox1->setEditText("Dolar");
        w.Edit2->setText("152");
        w.RealEdit6->setValue(40);
        // Deliberately not the computed total, which would be 3 x 5.4 x 40 = 648. Finding 216 in
        // VLR_ENTRADA shows that the field's own value is stored.
        w.RealEdit2->setValue(216);
        w.Edit1->setText("NF-778");
        w.MaskEdit1->setText("14/03/2024");
    }

    // Looks a field up by its database column. An unknown column gives nullptr, which callers pass
    // on unchecked, so the name has to be one the window has.
    static kit::ui::DBEdit* campoNota(TF_Entrad& w, const QString& coluna)
    {
        for (kit::ui::DBEdit* e : w.camposNota)
            if (e->dataField() == coluna) return e;
        return nullptr;
    }

    int conta(const QString& sql, const QVariantMap& p = {}) { return env.t.scalar(sql, p).toInt(); }
    // With no row found this gives an empty list, so a comparison with expected values fails.
    // Indexing into the result needs a row to exist.
    QVariantList linhaDb(const QString& sql, const QVariantMap& p = {}) { return env.t.rows(sql, p).value(0); }
};

}  // namespace

// ---------------------------------------------------------------------------
// Opening and choosing a line

TEST_F(Recebimento, OpensOnThePurchaseOfThePurchaseWindowWhereTheResolutionBoxSays)
{
    env.t.exec("update ENTRADA set N_NOTA = 'NF-1', DATA_MOVIMENTO = '12.03.2024' where CODIGO = 1");
    recebe([&](TF_Entrad& w) {
        EXPECT_EQ(F_Entrad, &w);
        EXPECT_EQ(w.caption(), "Manutenção de Entradas");
        EXPECT_EQ(w.pos(), QPoint(120, 139));
        EXPECT_EQ(w.codigoEntrada(), 1);
        // One purchase header, its two lines, and no batch received yet.
        EXPECT_EQ(w.DBGrid1->rowCount(), 1);
        EXPECT_EQ(w.DBGrid2->rowCount(), 2);
        EXPECT_EQ(w.DBGrid3->rowCount(), 0);
        EXPECT_EQ(w.MaskEdit1->text(), "12/03/2024");
        EXPECT_EQ(w.Edit1->text(), "NF-1");
        // The liquidation button stays hidden unless the session has controlesCompletos set.
        EXPECT_FALSE(w.BitBtn1->isVisibleTo(&w));
    });
    env.t.exec("update ENTRADA set N_NOTA = null, DATA_MOVIMENTO = null where CODIGO = 1");
    env.main().CheckBox1->setChecked(true);
    data::sessao().resolucao800 = true;   // as the main window's box sets it
    recebe([&](TF_Entrad& w) {
        EXPECT_EQ(w.pos(), QPoint(0, 0));
        // With no stored movement date the window proposes today's date from the clock; in the
        // first opening the stored 12/03 took precedence.
        EXPECT_EQ(w.MaskEdit1->text(), "15/03/2024");
        EXPECT_TRUE(w.Edit1->text().isEmpty());
    });
    // The global pointer is set only while the window is open, so it must be null again after
    // closing.
    EXPECT_EQ(F_Entrad, nullptr);
}

TEST_F(Recebimento, ALineProposesWhatIsStillToArriveAndTheFieldRefusesMore)
{
    // Of the 10 slabs ordered 4 have arrived, so 6 is the most that can still be received.
    env.t.exec("update ENTRADA1 set QTDE_ENTRADA = 4, VLR_ENTRADA = 500, N_PEDIDO = 150 where CODIGO = 10");
    recebe([&](TF_Entrad& w) {
        escolheLinha(w, 10);
        EXPECT_EQ(w.RealEdit1->value(), 6);
        EXPECT_EQ(w.RealEdit5->value(), 120);   // the product's price
        EXPECT_EQ(w.ComboBox1->currentText(), "Real");
        EXPECT_EQ(w.RealEdit6->value(), 40);    // the line's cost
        EXPECT_DOUBLE_EQ(w.RealEdit2->value(), 1296);   // 3,00 x 1,80 x 6 x 40
        EXPECT_EQ(w.RealEdit3->value(), 3);
        EXPECT_DOUBLE_EQ(w.RealEdit4->value(), 1.8);
        EXPECT_EQ(w.Edit2->text(), "150");

        w.RealEdit1->setValue(7);
        w.RealEdit1Exit();
        env.seams.prompts.expectShown(kEntradaMaior);
        // A quantity above what is open is reset to 0, not lowered to the maximum.
        EXPECT_EQ(w.RealEdit1->value(), 0);
        w.RealEdit1->setValue(6);
        w.RealEdit1Exit();
        // Exactly 6 is accepted. The count stays at the one message from the attempt with 7.
        EXPECT_EQ(env.seams.prompts.count(kEntradaMaior), 1);

        // By keyboard the cost proposed is the product's.
        w.DBGrid2KeyUp();
        EXPECT_EQ(w.RealEdit6->value(), 45);
        // The total still rests on the line's cost of 40. With the product's cost it would be 32.4
        // x 45 = 1458.
        EXPECT_DOUBLE_EQ(w.RealEdit2->value(), 1296);

        // "Chapa" and "Retalho" exclude each other.
        w.CheckBox1->click();
        w.CheckBox2->click();
        EXPECT_FALSE(w.CheckBox1->isChecked());
        w.CheckBox1->click();
        EXPECT_FALSE(w.CheckBox2->isChecked());

        // The trestle search, and "-".
        w.SpeedButton1->click();
        w.Edit5->setText("zz");
        env.seams.prompts.expectShown("Nenhum registro encontrado!");
        // Leaves the panel without choosing, so the trestle field stays empty.
        w.BitBtn15->click();
        EXPECT_FALSE(w.Panel2->isVisibleTo(&w));
        EXPECT_TRUE(w.Edit4->text().isEmpty());
        escolheCavalete(w, "b");
        EXPECT_EQ(w.Edit4->text(), "B2");
        w.SpeedButton2->click();
        EXPECT_TRUE(w.Edit4->text().isEmpty());
    });
}

// ---------------------------------------------------------------------------
// Confirming a batch

TEST_F(Recebimento, ABatchIsWrittenWithItsNumberedSlabsTheLineAndTheInvoiceInOneGo)
{
    env.t.exec("set generator GEN_CHAPA_ID to 40");
    recebe([&](TF_Entrad& w) {
        preenche(w);
        // Invoice data typed and not yet confirmed go with the receipt.
        w.BitBtn13->click();
        // Typed while the header is being edited and left without its own confirmation. The
        // receipt has to save this pending edit together with the batch.
        kit::ui::test::type(campoNota(w, "CFOP"), "5102");
        w.BitBtn6->click();
        env.seams.prompts.expectNothingShown();

        const int lote = env.t.scalar("select CODIGO from CONCHAPA").toInt();
        const auto b = linhaDb("select ENTRADA, CODPRO, DESCRICAO, CODFOR, FORNECEDOR, NCHAPA, LOTE, QTDE_M2, TOTAL_M2, "
                               "VL_CUSTO, VL_VENDA, MOEDA, DATA from CONCHAPA");
        // LOTE is text in the batch, while the slabs carry the same value as the number NLOTE.
        EXPECT_EQ(b.mid(0, 7), (QVariantList{1, 7, "GRANITO PRETO", 3, "PEDREIRA SUL LTDA", 3, "152"}));
        EXPECT_NEAR(b[7].toDouble(), 5.4, 1e-9);
        EXPECT_NEAR(b[8].toDouble(), 16.2, 1e-9);
        EXPECT_EQ(b.mid(9, 3), (QVariantList{40, 25, "Dolar"}));
        // The date comes from the typed field; today would be 15 March.
        EXPECT_EQ(b[12].toDate(), QDate(2024, 3, 14));
        const auto chapas = env.t.rows("select CODIGO, NUMERO, NLOTE, CAVALETE, STATUS, ENTRADA, MOEDA, VL_VENDA, "
                                       "VL_CUSTO, RETALHO, QTDE_M2 from CHAPA order by CODIGO");
        ASSERT_EQ(chapas.size(), 3);
        for (int i = 0; i < 3; ++i) {
            // The ENTRADA column here is the batch key, not purchase 1. Numbers run from 000000041
            // because the generator was set to 40.
            EXPECT_EQ(chapas[i].mid(0, 9),
                      (QVariantList{41 + i, QString("00000004%1").arg(1 + i), 152, "A1", "0", lote, "Dolar", 25, 40}));
            EXPECT_TRUE(chapas[i][9].isNull());
            EXPECT_NEAR(chapas[i][10].toDouble(), 5.4, 1e-9);
        }
        // The purchase line takes the received quantity, the typed total and the batch number, and
        // is marked "OK" although 7 of its 10 slabs are still to come.
        EXPECT_EQ(linhaDb("select QTDE_ENTRADA, VLR_ENTRADA, VLR_LANC, ENTRADA, N_PEDIDO from ENTRADA1 where CODIGO = 10"),
                  (QVariantList{3, 216, 3, "OK", 152}));
        const auto cab = linhaDb("select N_NOTA, DATA_MOVIMENTO, CFOP from ENTRADA where CODIGO = 1");
        EXPECT_EQ(cab[0].toString(), "NF-778");
        EXPECT_EQ(cab[1].toDate(), QDate(2024, 3, 14));
        EXPECT_EQ(cab[2].toString(), "5102");

        // The window: boxes cleared, fields kept, the new batch current and
        // its slabs in the slab list the labels print.
        EXPECT_FALSE(w.CheckBox1->isChecked());
        EXPECT_EQ(w.RealEdit1->value(), 3);
        EXPECT_EQ(w.Qy_Conchapa.fieldByName("CODIGO").asInt(), lote);
        EXPECT_EQ(w.Qy_Chapa.recordCount(), 3);
        EXPECT_EQ(w.Qy_MovEntrada1.fieldByName("QTDE_ENTRADA").asDouble(), 3);
        // The receipt has also ended the header edit, so the invoice button is available again.
        EXPECT_FALSE(w.Qy_MovEntrada.isEditing());
        EXPECT_TRUE(w.BitBtn13->isEnabled());

        // A remnant batch without a batch number: stored and shown as "0".
        w.CheckBox2->click();
        // Only blanks count as no batch number. They become "0" as text in the batch and the
        // number 0 in its slabs.
        w.Edit2->setText("  ");
        w.RealEdit1->setValue(2);
        w.BitBtn6->click();
        EXPECT_EQ(w.Edit2->text(), "0");
        EXPECT_EQ(linhaDb("select LOTE, NCHAPA from CONCHAPA where CODIGO <> :L", {{"L", lote}}), (QVariantList{"0", 2}));
        EXPECT_EQ(env.t.rows("select distinct NLOTE, RETALHO from CHAPA where ENTRADA <> :L", {{"L", lote}}),
                  (QList<QVariantList>{{0, "1"}}));
        // Received quantities add up: 3 whole slabs and 2 remnants make 5.
        EXPECT_EQ(env.t.scalar("select QTDE_ENTRADA from ENTRADA1 where CODIGO = 10").toDouble(), 5);
    });
    // The purchase window reads the header again: still an order.
    env.seams.prompts.expectNotShown(kPedidoLiquidado);
}

TEST_F(Recebimento, RefusalsAndAFailedWriteLeaveNothingBehind)
{
    // Each case starts from a complete, valid batch and spoils one thing in it, so the message can
    // be traced to that one check. An empty message means the window does nothing and says
    // nothing.
    struct Caso {
        const char* nome;
        std::function<void(TF_Entrad&)> estraga;
        QString mensagem;
    };
    const Caso casos[] = {
        {"nem chapa nem retalho", [](TF_Entrad& w) { w.CheckBox1->click(); }, kChapaOuRetalho},
        {"sem cavalete", [](TF_Entrad& w) { w.SpeedButton2->click(); }, kInformeCavalete},
        {"moeda vazia", [](TF_Entrad& w) { w.ComboBox1->setEditText(""); }, kVerifiqueMoeda},
        {"moeda errada", [](TF_Entrad& w) { w.ComboBox1->setEditText("Dollar"); }, kVerifiqueMoeda},
        {"lote com letras", [](TF_Entrad& w) { w.Edit2->setText("15A"); }, kLoteInvalido},
        {"data impossivel", [](TF_Entrad& w) { w.MaskEdit1->setText("31/02/2024"); }, kDataEntradaInvalida},
        {"quantidade zero", [](TF_Entrad& w) { w.RealEdit1->setValue(0); }, QString()},
    };
    env.t.exec("create exception E_CHAPA 'chapa recusada'");
    // The test database numbers slabs from 1, so key 3 belongs to the third slab of the first
    // batch that gets as far as being written. This counts on the refused attempts above it not
    // having used up that key.
    env.t.exec("create trigger T_CHAPA for CHAPA before insert as begin if (new.CODIGO = 3) then exception E_CHAPA; "
               "end");
    recebe([&](TF_Entrad& w) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            preenche(w);
            c.estraga(w);
            w.BitBtn6->click();
            if (c.mensagem.isEmpty()) env.seams.prompts.expectNothingShown();
            else EXPECT_EQ(env.seams.prompts.texts(), QStringList{c.mensagem});
            // The list of texts is compared as a whole, so messages of one case must not remain
            // for the next.
            env.seams.prompts.clearShown();
            // preenche toggles this box, so it has to be off before the next pass.
            w.CheckBox1->setChecked(false);
        }

        // The server refuses the third slab: nothing of the batch stays.
        preenche(w);
        w.BitBtn6->click();
        const QString erro = env.seams.prompts.last();
        // The message joins the window's own opening with the server's text, and both parts are
        // checked.
        EXPECT_TRUE(erro.startsWith("Houve erro na gravação!")) << erro.toStdString();
        EXPECT_TRUE(erro.contains("chapa recusada")) << erro.toStdString();
        // The entries survive a failed write, which is why the next press can reuse them without
        // filling the window again.
        EXPECT_TRUE(w.CheckBox1->isChecked());
        EXPECT_EQ(w.DBGrid3->rowCount(), 0);

        // Liquidated at another workstation meanwhile: nothing is received.
        env.t.exec("update ENTRADA set CONFIRMACAO = '1' where CODIGO = 1");
        env.seams.prompts.clearShown();
        w.BitBtn6->click();
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{kEntradaMudou});
        env.t.exec("update ENTRADA set CONFIRMACAO = null where CODIGO = 1");
    });
    EXPECT_EQ(conta("select count(*) from CONCHAPA"), 0);
    EXPECT_EQ(conta("select count(*) from CHAPA"), 0);
    // Joins the line's and the header's values into one list. All five must still be null, since
    // both rows are written in the same transaction as the batch.
    for (const QVariant& v : linhaDb("select QTDE_ENTRADA, ENTRADA, N_PEDIDO from ENTRADA1 where CODIGO = 10") +
                                 linhaDb("select N_NOTA, DATA_MOVIMENTO from ENTRADA where CODIGO = 1"))
        EXPECT_TRUE(v.isNull()) << v.toString().toStdString();
}

TEST_F(Recebimento, TwoWorkstationsNeverShareSlabNumbersNorReceiveMoreThanOrdered)
{
    auto outra = env.t.connect();
    recebe([&](TF_Entrad& w) {
        // The other workstation is writing a batch of the same purchase.
        kit::db::Transaction tr(outra.get());
        // With nowait a lock conflict fails at once. Waiting would hang the test, since both
        // workstations run in this one thread.
        tr.setParams({"read_committed", "rec_version", "nowait"});
        // Written but not yet committed, so the window's receipt below runs while these two slab
        // keys are taken and invisible to it.
        const auto delas = lote(*outra, 1, 7, 2, false, &tr);
        preenche(w);
        w.BitBtn6->click();
        env.seams.prompts.expectNothingShown();
        tr.commit();
        EXPECT_EQ(conta("select count(*) from CHAPA"), 5);
        // Generator values are handed out outside transactions, so even uncommitted slabs cannot
        // lead to the same number: 2 of theirs and 3 of ours give 5 different ones.
        EXPECT_EQ(conta("select count(distinct NUMERO) from CHAPA"), 5);
        for (qint64 k : delas.chapas) EXPECT_EQ(conta("select count(*) from CHAPA where CODIGO = :K", {{"K", k}}), 1);

        // 7 still to arrive as the window read it; the other workstation
        // receives 6 of them meanwhile.
        kit::db::Transaction t2(outra.get());
        kit::db::Query q(outra.get(), &t2);
        // Raises the stored quantity from 3 to 9 without creating slabs, which is why the slab
        // count at the end is lower than the quantity received.
        q.setSql("update ENTRADA1 set QTDE_ENTRADA = QTDE_ENTRADA + 6 where CODIGO = 10");
        q.execSql();
        t2.commit();
        escolheLinha(w, 10);   // still showing 7: the grid was read before
        // The earlier receipt cleared the boxes but kept the trestle, so only this one has to be
        // set again.
        w.CheckBox1->click();
        // The grid's figure of 7 would allow 6, but the stored line has 9 of 10. The limit
        // therefore has to be checked against the database when writing.
        w.RealEdit1->setValue(6);
        w.BitBtn6->click();
        env.seams.prompts.expectShown(kEntradaMaior);
        EXPECT_EQ(w.RealEdit1->value(), 0);
        // The refusal also reads the line again, so the window now shows 9 and the user can see
        // that one slab is left.
        EXPECT_EQ(w.Qy_MovEntrada1.fieldByName("QTDE_ENTRADA").asDouble(), 9);
        // Pressed again with what is left: received.
        w.RealEdit1->setValue(1);
        w.BitBtn6->click();
        // The previous press brought the line to 10, so even one more slab is too many.
        w.RealEdit1->setValue(1);
        w.CheckBox1->click();
        w.BitBtn6->click();
        env.seams.prompts.expectShown(kEntradaMaior);
    });
    EXPECT_EQ(env.t.scalar("select QTDE_ENTRADA from ENTRADA1 where CODIGO = 10").toDouble(), 10);
    // Two slabs from the other workstation, three from the first receipt and one from the last.
    EXPECT_EQ(conta("select count(*) from CHAPA"), 6);
}

// ---------------------------------------------------------------------------
// Prices, costs, supplier

TEST_F(Recebimento, PricesAndCostsChangeTheBatchAndItsFreeSlabsOnly)
{
    auto db = env.t.connect();
    const auto um = lote(*db, 1, 7, 3);
    const auto dois = lote(*db, 1, 7, 1);
    insere(kit::test::Linha("ENTRADA").com("CODIGO", 2).com("COD_FOR", 3).com("TIPO", "2").com("APROVADO", "OK"));
    const auto outraCompra = lote(*db, 2, 7, 1);
    const auto marmore = lote(*db, 1, 9, 1);
    // Of the first batch's three slabs only the first stays free; the second is reserved and the
    // third sold.
    env.t.exec("update CHAPA set STATUS = '1' where CODIGO = :C", {{"C", um.chapas[1]}});
    env.t.exec("update CHAPA set STATUS = '2' where CODIGO = :C", {{"C", um.chapas[2]}});
    auto chapa = [&](qint64 k) {
        return linhaDb("select VL_VENDA, MOEDA, VL_CUSTO from CHAPA where CODIGO = :K", {{"K", k}});
    };
    auto numero = [](qint64 k) { return chapas::numeroDaChapa(k); };

    recebe([&](TF_Entrad& w) {
        ASSERT_TRUE(w.Qy_Conchapa.locate("CODIGO", um.codigo));
        w.RealEdit5->setValue(0);
        w.BitBtn5->click();   // no price: nothing
        env.seams.prompts.expectNothingShown();

        w.RealEdit5->setValue(150);
        // A cost of 0 leaves the stored 30 alone, so a price can be changed by itself. An empty
        // currency is accepted here, unlike on a receipt, and the rows read "Real" afterwards.
        w.RealEdit6->setValue(0);
        w.ComboBox1->setEditText("");
        w.BitBtn5->click();
        // Slabs that are not free are skipped and named in order of number. The batch row itself
        // still takes the new price.
        env.seams.prompts.expectShown(kChapasNaoAlteradas + numero(um.chapas[1]) + ", " + numero(um.chapas[2]));
        EXPECT_EQ(linhaDb("select VL_VENDA, MOEDA, VL_CUSTO from CONCHAPA where CODIGO = :L", {{"L", um.codigo}}),
                  (QVariantList{150.0, "Real", 30.0}));
        EXPECT_EQ(chapa(um.chapas[0]), (QVariantList{150.0, "Real", 30.0}));
        EXPECT_EQ(chapa(um.chapas[1]), (QVariantList{100.0, "Real", 30.0}));
        EXPECT_EQ(chapa(dois.chapas[0]), (QVariantList{100.0, "Real", 30.0}));
        EXPECT_EQ(w.Qy_Conchapa.fieldByName("VL_VENDA").asDouble(), 150);

        // The accented spelling is not an accepted currency, so nothing is changed.
        w.ComboBox1->setEditText("Dólar");
        w.BitBtn5->click();
        env.seams.prompts.expectShown(kVerifiqueMoeda);

        // Every free slab of the line's material, in any purchase.
        escolheLinha(w, 10);
        w.CheckBox3->setChecked(true);
        // With the box checked the change is aimed at the material of the chosen line. A current
        // batch of another product contradicts that and is refused.
        ASSERT_TRUE(w.Qy_Conchapa.locate("CODIGO", marmore.codigo));
        w.RealEdit5->setValue(33);
        w.RealEdit6->setValue(35);
        w.ComboBox1->setEditText("Euro");
        w.BitBtn5->click();
        env.seams.prompts.expectShown(kLoteDeOutroProduto);
        env.seams.prompts.clearShown();
        ASSERT_TRUE(w.Qy_Conchapa.locate("CODIGO", dois.codigo));
        w.BitBtn5->click();
        // In this mode the reserved and sold slabs are passed over without being listed.
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(chapa(outraCompra.chapas[0]), (QVariantList{33.0, "Euro", 35.0}));
        EXPECT_EQ(chapa(um.chapas[0]), (QVariantList{33.0, "Euro", 35.0}));
        EXPECT_EQ(chapa(um.chapas[2]), (QVariantList{100.0, "Real", 30.0}));
        EXPECT_EQ(chapa(marmore.chapas[0]), (QVariantList{100.0, "Real", 30.0}));
        // The chosen purchase line takes the new cost as well, going from 40 to 35.
        EXPECT_EQ(env.t.scalar("select VALOR from ENTRADA1 where CODIGO = 10").toDouble(), 35);
        w.CheckBox3->setChecked(false);

        // Costs: the current batch, then all of the purchase.
        w.RealEdit6->setValue(44);
        w.BitBtn12->click();
        env.seams.prompts.clearShown();
        // Only the current batch, the second one, goes to 44. The first batch's free slab keeps
        // 35.
        EXPECT_EQ(env.t.scalar("select VL_CUSTO from CONCHAPA where CODIGO = :L", {{"L", dois.codigo}}).toDouble(), 44);
        EXPECT_EQ(chapa(dois.chapas[0])[2].toDouble(), 44);
        EXPECT_EQ(chapa(um.chapas[0])[2].toDouble(), 35);
        // The first slab of the first batch took the product's cost above,
        // no longer its batch's: it keeps it, and is listed.
        w.RealEdit6->setValue(48);
        w.BitBtn11->click();
        env.seams.prompts.expectShown(kChapasNaoAlteradas + numero(um.chapas[0]) + ", " + numero(um.chapas[1]) + ", " +
                                      numero(um.chapas[2]));
        EXPECT_EQ(conta("select count(*) from CONCHAPA where ENTRADA = 1 and VL_CUSTO = 48"), 3);
        // The cost follows the batch only for free slabs that still had the batch's cost. That
        // leaves the single slabs of the second and the marble batch, though all three batch rows
        // are changed.
        EXPECT_EQ(conta("select count(*) from CHAPA where VL_CUSTO = 48"), 2);
        EXPECT_EQ(chapa(um.chapas[0])[2].toDouble(), 35);
        EXPECT_EQ(chapa(um.chapas[2])[2].toDouble(), 30);
        EXPECT_EQ(chapa(outraCompra.chapas[0])[2].toDouble(), 35);
    });
}

TEST_F(Recebimento, TheSupplierChangeReachesEverySlabOfThePurchaseWhateverItsState)
{
    auto db = env.t.connect();
    const auto um = lote(*db, 1, 7, 2);
    // One slab is sold to show that, unlike prices and costs, the supplier is changed on slabs in
    // any state.
    env.t.exec("update CHAPA set STATUS = '2' where CODIGO = :C", {{"C", um.chapas[1]}});
    insere(kit::test::Linha("ENTRADA").com("CODIGO", 2).com("COD_FOR", 3).com("TIPO", "2").com("APROVADO", "OK"));
    const auto outra = lote(*db, 2, 7, 1);
    recebe([&](TF_Entrad& w) {
        w.BitBtn7->click();
        EXPECT_TRUE(w.Panel3->isVisibleTo(&w));
        EXPECT_EQ(w.Qy_Fornec.recordCount(), 2);
        w.Edit6->setText("xyz");
        env.seams.prompts.expectShown("Nenhum registro encontrado!");
        // The search found nothing, so there is no supplier to take and the panel stays open for
        // another try.
        w.BitBtn9->click();
        env.seams.prompts.expectShown(kSemFornecedorEscolhido);
        // Matches inside the name and ignores case, finding "GRANITOS DO NORTE SA".
        w.Edit6->setText("norte");
        env.seams.prompts.answerNo(kConfirmaFornecedor);
        w.BitBtn9->click();
        // Answering no closes the panel too, so it has to be opened again for the second attempt.
        EXPECT_FALSE(w.Panel3->isVisibleTo(&w));
        EXPECT_EQ(conta("select count(*) from CHAPA where CODFOR = 4"), 0);

        w.BitBtn7->click();
        w.Edit6->setText("norte");
        env.seams.prompts.answerYes(kConfirmaFornecedor);
        w.BitBtn9->click();
        EXPECT_FALSE(w.Panel3->isVisibleTo(&w));
        EXPECT_EQ(w.Qy_MovEntrada.fieldByName("FORNECEDOR").asString(), "GRANITOS DO NORTE SA");
    });
    EXPECT_EQ(linhaDb("select COD_FOR, FORNECEDOR from ENTRADA where CODIGO = 1"),
              (QVariantList{4, "GRANITOS DO NORTE SA"}));
    EXPECT_EQ(conta("select count(*) from ENTRADA1 where N_ENTRADA = 1 and COD_FOR = 4 and FORNECEDOR = "
                    "'GRANITOS DO NORTE SA'"),
              2);
    EXPECT_EQ(conta("select count(*) from CONCHAPA where ENTRADA = 1 and CODFOR = 4"), 1);
    EXPECT_EQ(conta("select count(*) from CHAPA where CODFOR = 4"), 2);
    // The same supplier's other purchase keeps supplier 3: the change is bound to the purchase,
    // not to the supplier.
    EXPECT_EQ(conta("select CODFOR from CHAPA where CODIGO = :C", {{"C", outra.chapas[0]}}), 3);
}

// ---------------------------------------------------------------------------
// Invoice data and liquidation

TEST_F(Recebimento, InvoiceDataAreSavedByConfirmaAndTheLiquidationTellsThePurchaseWindow)
{
    env.t.exec("update ENTRADA1 set QTDE_ENTRADA = 8 where CODIGO = 10");
    env.t.exec("update ENTRADA1 set QTDE_ENTRADA = 2 where CODIGO = 11");
    recebe([&](TF_Entrad& w) {
        EXPECT_FALSE(w.BitBtn14->isEnabled());
        w.BitBtn13->click();
        EXPECT_FALSE(w.BitBtn13->isEnabled());
        kit::ui::test::type(campoNota(w, "CFOP"), "5102");
        // The field takes two characters, so "ESP" is stored as "ES".
        kit::ui::test::type(campoNota(w, "UF"), "ESP");
        kit::ui::test::type(campoNota(w, "VLNOTA"), "1234,5");
        // Only digits are typed; the mask puts in the separators, giving 13/03/2024.
        kit::ui::test::type(campoNota(w, "DTEMISSAO"), "13032024");
        w.BitBtn14->click();
        EXPECT_TRUE(w.BitBtn13->isEnabled());
        EXPECT_FALSE(w.BitBtn14->isEnabled());
        const auto nota = linhaDb("select CFOP, UF, VLNOTA, DTEMISSAO from ENTRADA where CODIGO = 1");
        EXPECT_EQ(nota.mid(0, 3), (QVariantList{"5102", "ES", 1234.5}));
        EXPECT_EQ(nota[3].toDate(), QDate(2024, 3, 13));

        env.seams.prompts.answerNo(kConfirmaLiquidacao);
        // The handler is called directly because the button is hidden in this mode.
        w.BitBtn1Click();
        EXPECT_EQ(env.t.scalar("select CONFIRMACAO from ENTRADA where CODIGO = 1").toString(), "");
        env.seams.prompts.answerYes(kConfirmaLiquidacao);
        // This second question follows the confirmation. Yes lowers the ordered quantity to what
        // has arrived, so the missing slabs are no longer expected.
        env.seams.prompts.answerYes(kAjusteDiferenca);
        w.BitBtn1Click();
    });
    // Shown by the purchase window, which reads its header again once the receipt has closed.
    env.seams.prompts.expectShown(kPedidoLiquidado);
    const auto cab = linhaDb("select CONFIRMACAO, DATA_CONFIRMACAO from ENTRADA where CODIGO = 1");
    EXPECT_EQ(cab[0].toString(), "1");
    EXPECT_EQ(cab[1].toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(env.t.rows("select QTDE from ENTRADA1 order by CODIGO"), (QList<QVariantList>{{8}, {2}}));
}

// ---------------------------------------------------------------------------
// Labels

TEST_F(Recebimento, LabelsPrintTheCurrentBatchOrEveryBatchOfThePurchaseOnePreviewEach)
{
    kit::report::TestPreviewHost previews;
    env.t.exec("update PARAM set CONTROLE2 = 'FVFFFFF'");  // only the 10 x 10 layout, one sheet per slab
    // The batches get different sizes, 2 and 3 slabs, so the page count tells which one was
    // printed.
    const int primeiro = lote(env.t.db(), 1, 7, 2).codigo;
    const int segundo = lote(env.t.db(), 1, 7, 3).codigo;
    // The checks all sit in the callback. This flag makes the test fail if the window never opened
    // and none of them ran.
    bool recebeu = false;
    recebe([&](TF_Entrad& w) {
        recebeu = true;
        ASSERT_TRUE(w.Qy_Conchapa.locate("CODIGO", segundo));
        w.BitBtn19->click();
        ASSERT_EQ(previews.count(), 1);
        EXPECT_EQ(previews.document(0).pageCount(), 3);

        previews.clear();
        w.CheckBox4->setChecked(true);
        w.BitBtn19->click();
        ASSERT_EQ(previews.count(), 2);
        // Batches come in the order they were received, not starting from the current one.
        EXPECT_EQ(previews.document(0).pageCount(), 2);
        EXPECT_EQ(previews.document(1).pageCount(), 3);
        // The grids are back on the batch the user stood on.
        EXPECT_EQ(w.Qy_Conchapa.fieldByName("CODIGO").asInt(), segundo);
        EXPECT_EQ(w.Qy_Chapa.recordCount(), 3);
        EXPECT_NE(primeiro, segundo);
    });
    EXPECT_TRUE(recebeu);
}

// After its own liquidation the window holds the purchase as liquidated:
// a second liquidation or a receipt says so plainly, blames no other
// workstation and writes nothing.
TEST_F(Recebimento, AfterItsOwnLiquidationTheWindowSaysThePurchaseIsLiquidated)
{
    // Has to be set before the window opens, since the liquidation controls are shown according to
    // it.
    data::sessao().controlesCompletos = true;
    recebe([&](TF_Entrad& w) {
        env.seams.prompts.answerYes(kConfirmaLiquidacao);
        // The missing quantities stay on the lines; the liquidation goes ahead whichever way this
        // is answered.
        env.seams.prompts.answerNo(kAjusteDiferenca);
        w.BitBtn1->click();
        ASSERT_EQ(env.t.scalar("select CONFIRMACAO from ENTRADA where CODIGO = 1").toString(), "1");

        env.seams.prompts.clearShown();
        // A new valid date, so the refusal cannot come from the date check.
        kit::ui::test::type(w.MaskEdit2, "16032024");
        w.BitBtn1->click();
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{recebimento::kCompraLiquidada}) << "asked nothing first";

        env.seams.prompts.clearShown();
        // A complete batch, so that the liquidated state is the only reason left to refuse it.
        preenche(w);
        w.BitBtn6->click();
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{recebimento::kCompraLiquidada});
    });
    // Still the date of the first liquidation; the 16 March typed for the second was not written.
    EXPECT_EQ(linhaDb("select DATA_CONFIRMACAO from ENTRADA where CODIGO = 1").value(0).toDate(), QDate(2024, 3, 15));
    EXPECT_EQ(conta("select count(*) from CONCHAPA"), 0);
    EXPECT_EQ(linhaDb("select coalesce(QTDE_ENTRADA, 0) from ENTRADA1 where CODIGO = 10").value(0).toDouble(), 0.0);
}

TEST_F(Recebimento, EveryControlShowsTheLiquidationWithItsDateWhichMustBeADate)
{
    // Names the controls that may appear only when controlesCompletos is set, and both passes are
    // compared against this list.
    kit::ui::test::ControlesComTodos controles({"LabelLiquidacao", "MaskEdit2", "BitBtn1"});
    // The pass with every control comes last because it liquidates the purchase both passes open.
    for (const bool completos : {false, true}) {
        data::sessao().controlesCompletos = completos;
        recebe([&](TF_Entrad& w) {
            controles.confere(kit::ui::test::controlesMostrados(w), completos);
            // Leaves only this pass's callback; the loop goes on to the next mode.
            if (!completos) return;

            EXPECT_EQ(w.BitBtn1->text(), QString::fromUtf8("&Confirma a Liquidação do Pedido"));
            EXPECT_EQ(w.MaskEdit2->text(), "15/03/2024");
            // A date typed wrong is refused before anything is asked.
            kit::ui::test::type(w.MaskEdit2, "31022024");
            w.BitBtn1->click();
            env.seams.prompts.expectShown(kDataLiquidacaoInvalida);
            env.seams.prompts.expectNotShown(kConfirmaLiquidacao);
            // The refused date has written nothing, so the same window can go on with a valid one.
            EXPECT_EQ(env.t.scalar("select coalesce(CONFIRMACAO, '') from ENTRADA where CODIGO = 1").toString(), "");

            kit::ui::test::type(w.MaskEdit2, "14032024");
            env.seams.prompts.answerYes(kConfirmaLiquidacao);
            env.seams.prompts.answerNo(kAjusteDiferenca);
            w.BitBtn1->click();
        });
    }
    env.seams.prompts.expectShown(kPedidoLiquidado);
    const auto cab = linhaDb("select CONFIRMACAO, DATA_CONFIRMACAO from ENTRADA where CODIGO = 1");
    EXPECT_EQ(cab[0].toString(), "1");
    // The typed date is stored, not the 15 March proposed from the clock.
    EXPECT_EQ(cab[1].toDate(), QDate(2024, 3, 14));
}
