/*
 * Runs the TF_Corcava window, which moves slabs (CHAPA) from the trestles found by the text in
 * Edit1 to the trestle chosen through Edit2. The tests seed trestles and slabs, type filters,
 * place the query cursors, confirm with BitBtn1, and then check the grids, the prompts and the
 * stored rows. The destination is the current row of Qy_Cv2, and with CheckBox1 ticked only the
 * current row of Qy_Chapa moves. Two tests use a second connection to change slabs after they were
 * listed, which must stop the whole move. The last one checks who may open the window from the
 * menu.
 */
#include "app/U_Abertura.h"
#include "kit/ui/DBGrid.h"
#include "stock/U_Corcava.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using kit::test::AppEnv;
using kit::test::abreJanela;
namespace linhas = kit::test::linhas;

namespace {

// Slab numbers appear in the grid and in messages padded to nine digits: num(3) is "000000003".
QString num(int codigo) { return QString::number(codigo).rightJustified(9, '0'); }

class Transferencia : public kit::test::StockFixture<AppEnv> {
protected:

    // Every test starts with these four trestles. The filters rely on their names: "a" finds the
    // first and third, "b" only B2, "4" only D4 until a test adds another.
    Transferencia()
    {
        cavalete(1, "A1 NORTE");
        cavalete(2, "B2");
        cavalete(3, "CAVALETE Ç3");
        cavalete(4, "D4");
    }

    void cavalete(int codigo, const QString& descri)
    {
        insere(linhas::cavalete(codigo, descri).com("LOCAL", "PATIO").com("QTDE", 2).com("CAPAC", 20));
    }

    // A slab refers to its trestle by name, not by code, so the text given here must equal a
    // DESCRI from cavalete(); a null means it stands on none.
    void chapa(int codigo, const QVariant& cavalete, const QString& status = "0")
    {
        // No product: the slab stands on its trestle only.
        insere(linhas::chapa(codigo, 0, "GRANITO")
                   .com("CODPRO", QVariant())
                   .com("CAVALETE", cavalete)
                   .com("STATUS", status)
                   .com("VL_VENDA", 100));
    }

    // Reads the table instead of the grid, so a test can tell a stored move from one that is only
    // displayed. The result is null for a slab without a trestle.
    QVariant cavaleteDe(int codigo)
    {
        return env.t.scalar("select CAVALETE from CHAPA where CODIGO = :C", {{"C", codigo}});
    }

    // Numbers and trestles of the slab grid, row by row.
    static QStringList lista(TF_Corcava& w)
    {
        QStringList out;
        for (int r = 0; r < w.DBGrid2->rowCount(); ++r) out << w.DBGrid2->cellText(r, 0) + " " + w.DBGrid2->cellText(r, 2);
        return out;
    }

    // Column 1 is the trestle name in both the source grid (DBGrid1) and the destination grid
    // (DBGrid3).
    static QStringList cavaletes(kit::ui::DBGrid* g)
    {
        QStringList out;
        for (int r = 0; r < g->rowCount(); ++r) out << g->cellText(r, 1);
        return out;
    }

    // Only the question needs a scripted answer; whatever the window reports afterwards is added
    // to the same prompt texts, so callers check both in order.
    void confirma(TF_Corcava& w)
    {
        env.seams.prompts.answerYes(kConfirmaOperacao);
        w.BitBtn1->click();
    }
};

}  // namespace

TEST_F(Transferencia, ListsByContainedTextAndMovesEveryListedSlabOfAnyStateToTheDestination)
{
    chapa(1, "A1 NORTE", "0");
    chapa(2, "A1 NORTE", "1");   // reserved and sold slabs move too
    chapa(3, "CAVALETE Ç3", "2");
    chapa(4, "D4");
    chapa(5, QVariant());         // no trestle

    abreJanela(env.seams, nullptr, F_Corcava, &TF_Corcava::BitBtn2, [&](TF_Corcava& w) {
        // Never typed into: every slab and every trestle.
        EXPECT_EQ(w.DBGrid2->rowCount(), 5);
        EXPECT_EQ(cavaletes(w.DBGrid1), (QStringList{"A1 NORTE", "B2", "CAVALETE Ç3", "D4"}));
        EXPECT_EQ(w.DBGrid2->model()->columnCount(), TF_Corcava::colunasChapa().size());

        // Containment on the upper-cased name, accented letters too.
        w.Edit1->setText("ç");
        EXPECT_EQ(lista(w), QStringList{num(3) + " CAVALETE Ç3"});
        w.Edit1->setText("a");
        EXPECT_EQ(cavaletes(w.DBGrid1), (QStringList{"A1 NORTE", "CAVALETE Ç3"}));
        EXPECT_EQ(lista(w), (QStringList{num(1) + " A1 NORTE", num(2) + " A1 NORTE", num(3) + " CAVALETE Ç3"}));
        env.seams.prompts.expectNothingShown();

        // One match leaves B2 as the current row of Qy_Cv2, so no locate is needed to choose the
        // destination.
        w.Edit2->setText("b");
        EXPECT_EQ(cavaletes(w.DBGrid3), QStringList{"B2"});
        confirma(w);
        EXPECT_EQ(env.seams.prompts.texts(), (QStringList{kConfirmaOperacao, kOperacaoConcluida}));
        env.seams.prompts.clearShown();
        // Committed while the window is still open, and the moved slabs
        // stay listed under their new trestle.
        for (int c : {1, 2, 3}) EXPECT_EQ(cavaleteDe(c).toString(), "B2");
        // "B2" does not contain the "A" still typed in Edit1, so listing again by the text would
        // have shown nothing here.
        EXPECT_EQ(lista(w), (QStringList{num(1) + " B2", num(2) + " B2", num(3) + " B2"}));
        // A new keystroke lists again by the text.
        w.Edit1->setText("a1");
        EXPECT_EQ(w.DBGrid2->rowCount(), 0);
        // Only the slab message appears: trestle A1 NORTE is still found, it is just empty now.
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{kNenhumaChapa});
    });
    EXPECT_EQ(cavaleteDe(4).toString(), "D4");
    EXPECT_TRUE(cavaleteDe(5).isNull());
    // The move writes the trestle alone; reserved and sold slabs keep their STATUS.
    EXPECT_EQ(env.t.rows("select STATUS from CHAPA order by CODIGO"),
              (QList<QVariantList>{{"0"}, {"1"}, {"2"}, {"0"}, {"0"}}));
}

// Trestles many slabs stand on are listed by walking the trestle index;
// those few stand on, by reading the slabs as stored and sorting them: the
// same order either way, the slabs of one trestle in the order of their
// codes.
TEST_F(Transferencia, TheSlabsListByTrestleAndCodeWhetherManyOrFewStandOnTheTrestlesFound)
{
    cavalete(5, "E4 SUL");
    // Odd codes go to B2 and even ones to A1 NORTE, twenty each, so the slabs of one trestle are
    // never stored next to each other.
    for (int c = 1; c <= 40; ++c) chapa(c, c % 2 ? "B2" : "A1 NORTE");
    // Stored before the D4 slabs although E4 SUL sorts after D4: storage order would give 41 to
    // 45, while the list must give 43, 44, 45, 41, 42.
    chapa(41, "E4 SUL");
    chapa(42, "E4 SUL");
    for (int c = 43; c <= 45; ++c) chapa(c, "D4");
    const auto esperado = [](const QString& cavalete, const QList<int>& codigos) {
        QStringList out;
        for (int c : codigos) out << num(c) + " " + cavalete;
        return out;
    };
    abreJanela(env.seams, nullptr, F_Corcava, &TF_Corcava::BitBtn2, [&](TF_Corcava& w) {
        QList<int> pares, impares;
        for (int c = 1; c <= 40; ++c) (c % 2 ? impares : pares) << c;
        w.Edit1->setText("a1");   // twenty slabs
        EXPECT_EQ(lista(w), esperado("A1 NORTE", pares));
        w.Edit1->setText("b");
        EXPECT_EQ(lista(w), esperado("B2", impares));
        w.Edit1->setText("4");    // five slabs on two trestles
        EXPECT_EQ(lista(w), esperado("D4", {43, 44, 45}) + esperado("E4 SUL", {41, 42}));
        env.seams.prompts.expectNothingShown();
    });
}

TEST_F(Transferencia, NeverTypedMovesEverySlabOfTheTableAndAnErasedTextListsOnlySlabsWithATrestle)
{
    chapa(1, "A1 NORTE");
    chapa(2, QVariant());
    abreJanela(env.seams, nullptr, F_Corcava, &TF_Corcava::BitBtn2, [&](TF_Corcava& w) {
        // QLineEdit signals a change only when the text differs, so something must be typed before
        // clear() can trigger a new listing. No trestle contains X, hence the messages discarded
        // next.
        w.Edit1->setText("x");
        env.seams.prompts.clearShown();
        w.Edit1->clear();   // "%%": a trestle name is needed to match
        EXPECT_EQ(lista(w), QStringList{num(1) + " A1 NORTE"});
        env.seams.prompts.expectNothingShown();
    });
    // A new window has had nothing typed, so the slab without a trestle is listed again and moves
    // with the other.
    abreJanela(env.seams, nullptr, F_Corcava, &TF_Corcava::BitBtn2, [&](TF_Corcava& w) {
        ASSERT_EQ(w.DBGrid2->rowCount(), 2);
        // The cursor of Qy_Cv2 picks the destination; all four trestles are listed, so it has to
        // be placed on D4.
        ASSERT_TRUE(w.Qy_Cv2.locate("DESCRI", "D4"));
        confirma(w);
        env.seams.prompts.expectShown(kOperacaoConcluida);
    });
    EXPECT_EQ(cavaleteDe(1).toString(), "D4");
    EXPECT_EQ(cavaleteDe(2).toString(), "D4");
}

TEST_F(Transferencia, SomenteSelecionadaMovesOnlyTheSlabUnderTheCursor)
{
    for (int c : {1, 2, 3}) chapa(c, "A1 NORTE");
    abreJanela(env.seams, nullptr, F_Corcava, &TF_Corcava::BitBtn2, [&](TF_Corcava& w) {
        w.CheckBox1->setChecked(true);
        // The two cursors are independent: this one picks the slab to move, the next one where it
        // goes.
        ASSERT_TRUE(w.Qy_Chapa.locate("CODIGO", 2));
        ASSERT_TRUE(w.Qy_Cv2.locate("DESCRI", "B2"));
        confirma(w);
        env.seams.prompts.expectShown(kOperacaoConcluida);
        // Slab 2 keeps its place between 1 and 3. Sorting again by trestle would have put it last,
        // as B2 comes after A1 NORTE.
        EXPECT_EQ(lista(w), (QStringList{num(1) + " A1 NORTE", num(2) + " B2", num(3) + " A1 NORTE"}));
        // The cursor must stay on the moved slab, since with the box ticked it decides what a
        // further click would move.
        EXPECT_EQ(w.Qy_Chapa.fieldByName("CODIGO").asInt(), 2);
    });
    EXPECT_EQ(env.t.rows("select CAVALETE from CHAPA order by CODIGO"),
              (QList<QVariantList>{{"A1 NORTE"}, {"B2"}, {"A1 NORTE"}}));
}

TEST_F(Transferencia, NothingToMoveNoDestinationOrNoWriteNothing)
{
    chapa(1, "A1 NORTE");
    abreJanela(env.seams, nullptr, F_Corcava, &TF_Corcava::BitBtn2, [&](TF_Corcava& w) {
        // No slab matches: refused before any question.
        w.Edit1->setText("ZZ");
        // One keystroke filters both trestles and slabs, so a text matching neither gives two
        // messages, the trestle one first.
        EXPECT_EQ(env.seams.prompts.texts(), (QStringList{kNenhumCavalete, kNenhumaChapa}));
        w.BitBtn1->click();
        EXPECT_EQ(env.seams.prompts.texts(), (QStringList{kNenhumCavalete, kNenhumaChapa, kSemChapasParaMover}));
        env.seams.prompts.clearShown();

        // A destination filter that matches nothing.
        w.Edit1->setText("A1");
        w.Edit2->setText("QQ");
        // The single message comes from Edit2; "A1" found both a trestle and a slab and was
        // silent.
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{kNenhumCavalete});
        w.BitBtn1->click();
        EXPECT_EQ(env.seams.prompts.last(), kSemCavaleteDestino);

        // Answered No.
        w.Edit2->setText("D4");
        env.seams.prompts.clearShown();
        env.seams.prompts.answerNo(kConfirmaOperacao);
        w.BitBtn1->click();
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{kConfirmaOperacao});
    });
    EXPECT_EQ(cavaleteDe(1).toString(), "A1 NORTE");
}

TEST_F(Transferencia, SlabsChangedAtAnotherWorkstationAfterListingStopTheWholeMove)
{
    for (int c : {1, 2, 3, 4}) chapa(c, "A1 NORTE");
    auto outra = env.t.connect();
    // Each statement runs and commits in its own transaction on the second connection, so the
    // change is final before the window tries to move anything.
    auto naOutra = [&](const QString& sql) {
        kit::db::Transaction tr(outra.get());
        kit::db::Query u(outra.get(), &tr);
        u.setSql(sql);
        u.execSql();
        tr.commit();
    };

    abreJanela(env.seams, nullptr, F_Corcava, &TF_Corcava::BitBtn2, [&](TF_Corcava& w) {
        w.Edit1->setText("A1");
        ASSERT_EQ(w.DBGrid2->rowCount(), 4);
        ASSERT_TRUE(w.Qy_Cv2.locate("DESCRI", "B2"));
        // After the list was read: slab 2 is sold and slab 3 taken to D4
        // elsewhere, and slab 5 is received onto A1.
        naOutra("update CHAPA set STATUS = '2' where CODIGO = 2");
        naOutra("update CHAPA set CAVALETE = 'D4' where CODIGO = 3");
        // Slab 5 was not in the list the user confirmed, so it must neither move nor be named in
        // the message, though its arrival shows when the list is read again.
        chapa(5, "A1 NORTE");

        confirma(w);
        EXPECT_EQ(env.seams.prompts.texts(),
                  (QStringList{kConfirmaOperacao, kChapasAlteradasNaoTransferidas + num(2) + ", " + num(3)}));
        // Nothing moved, not even the slabs nobody touched.
        EXPECT_EQ(env.t.rows("select CAVALETE, STATUS from CHAPA order by CODIGO"),
                  (QList<QVariantList>{{"A1 NORTE", "0"}, {"A1 NORTE", "2"}, {"D4", "0"}, {"A1 NORTE", "0"}, {"A1 NORTE", "0"}}));
        // The list is read again as things now stand, the destination kept.
        EXPECT_EQ(lista(w), (QStringList{num(1) + " A1 NORTE", num(2) + " A1 NORTE", num(4) + " A1 NORTE", num(5) + " A1 NORTE"}));
        // Without this the second confirmation could send the slabs to another trestle than the
        // one chosen.
        EXPECT_EQ(w.Qy_Cv2.fieldByName("DESCRI").asString(), "B2");

        // Confirmed again on what is shown now, the move goes through.
        env.seams.prompts.clearShown();
        // Slabs 1, 2, 4 and 5 move now. Slab 2 goes although it is sold: what stopped it before
        // was the change since listing, not its state. Slab 3 stays on D4.
        confirma(w);
        EXPECT_EQ(env.seams.prompts.texts(), (QStringList{kConfirmaOperacao, kOperacaoConcluida}));
    });
    EXPECT_EQ(env.t.rows("select CAVALETE from CHAPA order by CODIGO"),
              (QList<QVariantList>{{"B2"}, {"B2"}, {"D4"}, {"B2"}, {"B2"}}));
}

TEST_F(Transferencia, ASlabHeldByAnotherWorkstationIsNamedAtOnceAndNothingMoves)
{
    for (int c : {1, 2}) chapa(c, "A1 NORTE");
    auto outra = env.t.connect();
    kit::db::Transaction tr(outra.get());
    // With nowait, a lock conflict in this transaction fails at once instead of hanging the test.
    tr.setParams({"read_committed", "rec_version", "nowait"});
    kit::db::Query reserva(outra.get(), &tr);

    abreJanela(env.seams, nullptr, F_Corcava, &TF_Corcava::BitBtn2, [&](TF_Corcava& w) {
        w.Edit1->setText("A1");
        ASSERT_TRUE(w.Qy_Cv2.locate("DESCRI", "B2"));
        // Another workstation is reserving slab 2 and has not finished.
        reserva.setSql("update CHAPA set STATUS = '1' where CODIGO = 2");
        // Left uncommitted on purpose: the open transaction holds the row of slab 2 while the
        // window tries to move it. It must come after the listing, which read the slab unchanged.
        reserva.execSql();
        confirma(w);
        EXPECT_EQ(env.seams.prompts.texts(), (QStringList{kConfirmaOperacao, kChapasAlteradasNaoTransferidas + num(2)}));
        // Slab 1 was free, yet it stays too: one held slab cancels the move for all.
        EXPECT_EQ(env.t.rows("select CAVALETE from CHAPA order by CODIGO"),
                  (QList<QVariantList>{{"A1 NORTE"}, {"A1 NORTE"}}));
        // Committed only after the checks, since ending the transaction earlier would release the
        // slab. Its STATUS then becomes "1" with the trestle untouched.
        tr.commit();
    });
    EXPECT_EQ(env.t.rows("select CAVALETE, STATUS from CHAPA order by CODIGO"),
              (QList<QVariantList>{{"A1 NORTE", "0"}, {"A1 NORTE", "1"}}));
}

TEST_F(Transferencia, MenuEntryOpensItForPosition42OrTheMasterFlag)
{
    env.addUser("00001", "ANA", "ANA1", "N", kit::test::comS({42}));
    // Holds the positions on either side of 42, so a check that is off by one would let this user
    // in.
    env.addUser("00002", "RUI", "RUI2", "N", kit::test::comS({41, 43}));
    // No rights at all, only the "S" flag, which must be enough by itself.
    env.addUser("00003", "MARIA", "MARIA3", "S", "");
    env.startMainWindow();
    for (const char* senha : {"ANA1", "RUI2", "MARIA3"}) {
        SCOPED_TRACE(senha);
        env.restartMainWindow();
        env.login(senha);
        env.seams.prompts.clearShown();
        const bool abre = QString(senha) != "RUI2";
        // The handler is set before the menu call because the window opens and closes inside it.
        // RUI2 gets none, as no window should open for that user.
        if (abre)
            env.seams.modals.once<TF_Corcava>([&](TF_Corcava& w) {
                EXPECT_EQ(w.owner(), &env.main());
                EXPECT_EQ(F_Corcava, &w);
                return kit::ui::mrNone;
            });
        env.main().LanamentodeCompras1Click();
        if (abre) env.seams.prompts.expectNothingShown();
        else EXPECT_EQ(env.seams.prompts.texts(), QStringList{QString::fromUtf8("Usuário Não Autorizado..., Acesso Negado...")});
    }
}
