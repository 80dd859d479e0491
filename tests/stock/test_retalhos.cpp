/*
 * Runs the TF_Retalho window against a test database and reads PRODUTOS back with plain SQL to see
 * what a pass created. A product whose LINHA is "1" gets a new row with unit M2, its group, and a
 * name built from the old one plus the typed extension. The tests seed products, script the answer
 * to the confirmation, click BitBtn1 inside the abreJanela callback, and compare both the prompts
 * shown and the stored rows. A pass is all or nothing, and its keys depend on where
 * GEN_PRODUTOS_ID stands, so the tests set the generator themselves or start from known codes.
 */
#include "app/U_Abertura.h"
#include "kit/ui/DBGrid.h"
#include "stock/U_Retalho.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using kit::test::AppEnv;
using kit::test::abreJanela;
namespace linhas = kit::test::linhas;

namespace {

class Retalhos : public kit::test::StockFixture<AppEnv> {
protected:

    // The fixed columns hold values the copy must not carry: with ORIGEM, CUSTO, VL_VENDA and
    // C_FABRICANTE filled here, a null in the copy proves it was left out rather than empty at the
    // source.
    void produto(int codigo, const QString& descricao, const QVariant& linha, const QVariant& grupo = "GRANITOS")
    {
        insere(linhas::produto(codigo, descricao)
                   .com("GRUPO", grupo)
                   .com("LINHA", linha)
                   .com("UN", "CH")
                   .com("ORIGEM", "2")
                   .com("CUSTO", 80)
                   .com("VL_VENDA", 150)
                   .com("C_FABRICANTE", "FAB-1"));
    }

    // The answer is queued before the click because the question comes up inside it.
    void cria(TF_Retalho& w, const QString& extensao)
    {
        w.Edit1->setText(extensao);
        env.seams.prompts.answerYes(kConfirmaCriacao + extensao + "?");
        w.BitBtn1->click();
    }

    // The products made by the passes: every column the copy may carry.
    QList<QVariantList> copias(int acimaDe)
    {
        // Ordering by CODIGO gives the rows in creation order, so the tests can compare them by
        // position.
        return env.t.rows("select GRUPO, DESCRICAO, UN, LINHA, ORIGEM, CUSTO, VL_VENDA, C_FABRICANTE from PRODUTOS "
                          "where CODIGO > :C order by CODIGO",
                          {{"C", acimaDe}});
    }
};

}  // namespace

TEST_F(Retalhos, EveryStoneProductGetsACopyInSquareMetresWithTheExtension)
{
    // The literal has 61 characters, so left(60) drops only the final S; the first 54 end in "60
    // CAR".
    const QString longa = QString("MARMORE BRANCO PIGUES EXTRA ESPECIAL POLIDO 2CM 60 CARACTERES").left(60);
    ASSERT_EQ(longa.size(), 60);
    produto(1, "GRANITO PRETO", "1");
    produto(2, longa, "1", "MARMORES");
    produto(3, "CUBA INOX", "2");        // resale: not copied
    produto(4, "SEM LINHA", QVariant()); // nor a product without line
    produto(5, "ARDOSIA", "1", QVariant());
    // Inserted against the alphabet, so GRANITOS at index 0 shows the combo sorts by name and not
    // by code.
    insere(linhas::descricao("GRUPOS", 1, "MARMORES"));
    insere(linhas::descricao("GRUPOS", 2, "GRANITOS"));
    // The next key is 101, which lets "CODIGO > 100" separate the copies from the sources.
    kit::test::gerador(env.t, "GEN_PRODUTOS_ID", 100);

    abreJanela(env.seams, nullptr, F_Retalho, &TF_Retalho::BitBtn2, [&](TF_Retalho& w) {
        EXPECT_EQ(w.DBGrid1->rowCount(), 3);
        EXPECT_EQ(w.DBLookupComboBox1->count(), 2);
        EXPECT_EQ(w.DBLookupComboBox1->itemText(0), "GRANITOS");

        cria(w, " REC");
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{kConfirmaCriacao + " REC?"});
        // Committed while the window is open, keyed from the generator, in
        // description order.
        EXPECT_EQ(env.t.rows("select CODIGO from PRODUTOS where CODIGO > 100 order by CODIGO"),
                  (QList<QVariantList>{{101}, {102}, {103}}));
        EXPECT_EQ(copias(100),
                  (QList<QVariantList>{
                      {QVariant(), "ARDOSIA REC", "M2", QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
                      {"GRANITOS", "GRANITO PRETO REC", "M2", QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
                      // 54 characters of the name, then the extension: 58.
                      {"MARMORES", longa.left(54) + " REC", "M2", QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
                  }));

        // A second pass makes a second set; an empty extension leaves the
        // 54 characters, a long one is cut at the 60th.
        cria(w, "");
        // 54 + 8 characters make 62, so the last two are cut and "-RETAL" remains. Each pass still
        // makes three rows, because earlier copies have a null LINHA and are not copied again.
        cria(w, "-RETALHO");
        EXPECT_EQ(env.t.rows("select DESCRICAO from PRODUTOS where CODIGO > 103 order by CODIGO"),
                  (QList<QVariantList>{{"ARDOSIA"}, {"GRANITO PRETO"}, {longa.left(54)},
                                       {"ARDOSIA-RETALHO"}, {"GRANITO PRETO-RETALHO"}, {longa.left(54) + "-RETAL"}}));
    });
    // The sources as they were.
    EXPECT_EQ(env.t.rows("select CODIGO, DESCRICAO, LINHA, UN from PRODUTOS where CODIGO <= 5 order by CODIGO").at(1),
              (QVariantList{2, longa, "1", "CH"}));
    EXPECT_EQ(env.t.scalar("select count(*) from PRODUTOS where LINHA = '1'").toInt(), 3);
}

TEST_F(Retalhos, NoAnswerOrNoStoneProductCreatesNothing)
{
    produto(1, "CUBA INOX", "2");
    abreJanela(env.seams, nullptr, F_Retalho, &TF_Retalho::BitBtn2, [&](TF_Retalho& w) {
        w.Edit1->setText("X");
        env.seams.prompts.answerNo(kConfirmaCriacao + "X?");
        w.BitBtn1->click();
        // Answered Yes this time: with no stone product the pass creates nothing and shows no
        // further message.
        cria(w, "X");
        EXPECT_EQ(env.seams.prompts.texts(), (QStringList{kConfirmaCriacao + "X?", kConfirmaCriacao + "X?"}));
    });
    EXPECT_EQ(env.t.scalar("select count(*) from PRODUTOS").toInt(), 1);
}

TEST_F(Retalhos, ACopyTheDatabaseRefusesUndoesTheWholePass)
{
    produto(1, "ARDOSIA", "1");
    produto(2, "GRANITO PRETO", "1");
    produto(3, "MARMORE", "1");
    produto(52, "CUBA", "2");
    // The generator lags behind the keys: the second copy would take the
    // key of product 52.
    env.t.exec("set generator GEN_PRODUTOS_ID to 50");

    abreJanela(env.seams, nullptr, F_Retalho, &TF_Retalho::BitBtn2, [&](TF_Retalho& w) {
        cria(w, " R");
        // The server's message in the error box, and not a copy left.
        const QStringList textos = env.seams.prompts.texts();
        ASSERT_EQ(textos.size(), 2);
        EXPECT_EQ(env.seams.prompts.shown().back().kind, kit::ui::test::TestPrompts::Kind::ErrorBox);
        EXPECT_TRUE(textos.back().contains("PK_PRODUTOS"));
        EXPECT_EQ(env.t.scalar("select count(*) from PRODUTOS").toInt(), 4);

        // Once the generator is past the keys, the pass runs whole.
        env.seams.prompts.clearShown();
        // A generator is not rolled back with the transaction, so the failed pass used up 51 and
        // 52 and this one starts at 53.
        cria(w, " R");
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{kConfirmaCriacao + " R?"});
    });
    EXPECT_EQ(env.t.rows("select DESCRICAO from PRODUTOS where CODIGO > 52 order by CODIGO"),
              (QList<QVariantList>{{"ARDOSIA R"}, {"GRANITO PRETO R"}, {"MARMORE R"}}));
    EXPECT_EQ(env.t.scalar("select count(*) from PRODUTOS").toInt(), 7);
}

TEST_F(Retalhos, QGOpensItWithoutRightsTest)
{
    // Neither the flag nor any rights, so the window can open only if the menu entry checks
    // neither.
    env.addUser("00001", "ANA", "ANA1", "N", "");
    env.startMainWindow();
    env.login("ANA1");
    env.seams.prompts.clearShown();
    // Registered before the trigger, since the window opens and closes inside that call.
    env.seams.modals.once<TF_Retalho>([&](TF_Retalho& w) {
        EXPECT_EQ(w.owner(), &env.main());
        EXPECT_EQ(F_Retalho, &w);
        return kit::ui::mrNone;
    });
    QAction* qg = env.main().findChild<QAction*>("QG1");
    ASSERT_NE(qg, nullptr);
    qg->trigger();
    env.seams.prompts.expectNothingShown();
}
