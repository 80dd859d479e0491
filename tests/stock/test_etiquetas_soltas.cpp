/*
 * Prints loose product labels through the window's own buttons and reads the result back from the
 * preview. A product is chosen in the modal search TF_Pesqproe, its code and description pass to
 * Label1 and Memo1 of TF_Impetio, and BitBtn31 prints both labels on one strip. The bars follow
 * Label1 while the printed lines follow Memo1, so the tests check texts and barcodes apart. The
 * fixture stores the products and wraps the two recurring steps, searching and printing.
 */
#include "app/U_Abertura.h"
#include "kit/report/Code39Reader.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/DBGrid.h"
#include "stock/U_Impetio.h"
#include "stock/U_Pesqproe.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

using kit::test::AppEnv;
using kit::test::abreJanela;
namespace linhas = kit::test::linhas;
using kit::report::test::barcodes;
using kit::report::test::decode;

namespace {

class EtiquetasSoltas : public kit::test::StockFixture<AppEnv> {
protected:
    kit::report::TestPreviewHost previews;

    // The products overlap on purpose in one spot: 1234 is the code of the granite and also part
    // of the manufacturer code CI-1234 of product 5. A search in the wrong column therefore finds
    // the wrong product instead of passing by luck.
    EtiquetasSoltas()
    {
        produto(1234, "GRANITO PRETO", "SAO GABRIEL", "GP-77");
        produto(88, "MARMORE BRANCO", "CARRARA", "MB-01");
        produto(5, "CUBA INOX", "TRAMONTINA", "CI-1234");
    }

    void produto(int codigo, const QString& descricao, const QString& marca, const QString& fabricante)
    {
        insere(linhas::produto(codigo, descricao).com("MARCA", marca).com("C_FABRICANTE", fabricante).com("LINHA", "1"));
    }

    // "Pesquisa de Produtos": `dentro` acts on the search, which then closes
    // by "&Sair" or, when `duploClique`, by a double-click on the grid.
    void pesquisa(TF_Impetio& w, const std::function<void(TF_Pesqproe&)>& dentro, bool duploClique = false)
    {
        // Registered before the click, because the search is modal and runs inside BitBtn1's
        // click. The handler serves one search, so a test that searches twice calls pesquisa
        // twice.
        env.seams.modals.once<TF_Pesqproe>([&](TF_Pesqproe& p) {
            dentro(p);
            if (duploClique) p.DBGrid1DblClick();
            else p.BitBtn2->click();
            return kit::ui::mrNone;
        });
        w.BitBtn1->click();
        EXPECT_EQ(F_Pesqproe, nullptr);
    }

    // Walks the search's own cursor to the end, so the current row is no longer the one the list
    // opened on. A caller that cares which row goes back must narrow the list to one row or locate
    // the row afterwards.
    static QStringList codigos(TF_Pesqproe& p)
    {
        QStringList out;
        for (p.Query1.first(); !p.Query1.eof(); p.Query1.next()) out << p.Query1.fieldByName("CODIGO").asString();
        return out;
    }

    // The strip printed: the texts of its page and what its two barcodes read.
    struct Tira {
        QStringList textos;
        QStringList barras;
    };
    Tira imprime(TF_Impetio& w)
    {
        // Counted from the previous total because a test may print more than once; the last
        // preview is then the strip just made.
        const int antes = previews.count();
        w.BitBtn31->click();
        EXPECT_EQ(previews.count(), antes + 1);
        const kit::report::Document& d = previews.last();
        EXPECT_EQ(d.pages.size(), 1u);
        Tira t;
        t.textos = kit::report::pageTexts(d, 0);
        for (const kit::report::BarcodeItem* b : barcodes(d.pages.at(0))) {
            const auto lido = decode(*b);
            EXPECT_TRUE(lido.ok);
            // Wide bars are twice the narrow ones here, not three times as on the slab labels.
            EXPECT_NEAR(lido.ratio, 2.0, 1e-9);
            t.barras << lido.text;
        }
        return t;
    }
};

}  // namespace

TEST_F(EtiquetasSoltas, TheChosenProductPrintsTwoIdenticalLabelsOnA90By25Strip)
{
    abreJanela(env.seams, nullptr, F_Impetio, &TF_Impetio::BitBtn32, [&](TF_Impetio& w) {
        pesquisa(w, [&](TF_Pesqproe& p) {
            // Every product by description, searched by description at first.
            EXPECT_EQ(codigos(p), (QStringList{"5", "1234", "88"}));
            EXPECT_TRUE(p.RadioButtons.at(1)->isChecked());
            // Lower-case "preto" must find GRANITO PRETO: the search ignores case and matches
            // inside the description.
            p.Edit1->setText("preto");
            ASSERT_EQ(codigos(p), QStringList{"1234"});
        }, true);
        EXPECT_EQ(w.Label1->text(), "1234");
        EXPECT_EQ(w.Memo1->toPlainText(), "1234\nGRANITO PRETO");

        const Tira t = imprime(w);
        EXPECT_EQ(t.barras, (QStringList{"1234", "1234"}));
        // Each label: its two lines, then the code under its bars.
        EXPECT_EQ(t.textos.count("1234"), 4);
        EXPECT_EQ(t.textos.count("GRANITO PRETO"), 2);
        const kit::report::Document& d = previews.last();
        EXPECT_EQ(d.pages.at(0).size, QSizeF(90, 25));
        // Side by side, each within its half of the strip.
        const auto b = barcodes(d.pages.at(0));
        ASSERT_EQ(b.size(), 2u);
        EXPECT_LT(b[0]->rect.right(), b[1]->rect.left());
        // The strip is 90 wide, so the second barcode must leave at least 2 free at the right
        // edge.
        EXPECT_LE(b[1]->rect.right(), 88.0);

        // An edited text prints; the barcode still follows the code.
        w.Memo1->setPlainText("GRANITO PRETO SAO GABRIEL\nPOLIDO");
        const Tira editada = imprime(w);
        EXPECT_EQ(editada.barras, (QStringList{"1234", "1234"}));
        EXPECT_EQ(editada.textos.count("POLIDO"), 2);
        EXPECT_EQ(editada.textos.count("GRANITO PRETO"), 0);
    });
}

TEST_F(EtiquetasSoltas, TheSearchMatchesTheColumnChosenAtTheNextKeystroke)
{
    abreJanela(env.seams, nullptr, F_Impetio, &TF_Impetio::BitBtn32, [&](TF_Impetio& w) {
        pesquisa(w, [&](TF_Pesqproe& p) {
            struct Caso {
                int botao;
                QString texto;
                QStringList acha;
            };
            // The same digits separate the columns: "123" by code finds 1234, while "1234" by
            // manufacturer finds product 5 through CI-1234. The hyphen occurs in all three
            // manufacturer codes and brings back the full list, in order of description.
            const Caso casos[] = {
                {0, "123", {"1234"}},           // "Por Codigo"
                {1, "mar", {"88"}},             // "Por Descrição"
                {2, "carr", {"88"}},            // "Por Marca"
                {3, "1234", {"5"}},             // "Por Código do Fabricante"
                {3, "-", {"5", "1234", "88"}},
            };
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.texto.toStdString());
                p.RadioButtons.at(c.botao)->setChecked(true);
                p.Edit1->setText(c.texto);
                EXPECT_EQ(codigos(p), c.acha);
            }
            env.seams.prompts.expectNothingShown();
            // Another button alone changes nothing until the next keystroke.
            p.RadioButtons.at(1)->setChecked(true);
            EXPECT_EQ(codigos(p), (QStringList{"5", "1234", "88"}));
            // Nothing matches: told, and "&Sair" hands back nothing chosen.
            p.Edit1->setText("XYZ");
            EXPECT_EQ(env.seams.prompts.texts(), QStringList{"Nenhum registro encontrado!"});
        });
        // Code, line break and description are still joined when there is no row, which leaves the
        // line break alone in the memo.
        EXPECT_EQ(w.Label1->text(), "");
        EXPECT_EQ(w.Memo1->toPlainText(), "\n");

        // The row current at "&Sair" goes back.
        pesquisa(w, [&](TF_Pesqproe& p) { ASSERT_TRUE(p.Query1.locate("CODIGO", 88)); });
        EXPECT_EQ(w.Memo1->toPlainText(), "88\nMARMORE BRANCO");
    });
}

TEST_F(EtiquetasSoltas, PrintingBeforeAnySearchEncodesTheBlankCaptionWithinItsLabel)
{
    abreJanela(env.seams, nullptr, F_Impetio, &TF_Impetio::BitBtn32, [&](TF_Impetio& w) {
        // The caption starts as 21 blanks. Code 39 has a symbol for the space, so even this prints
        // as readable bars, and at that length they must be squeezed to fit their half.
        EXPECT_EQ(w.Label1->text(), QString(21, ' '));
        const Tira t = imprime(w);
        EXPECT_EQ(t.barras, (QStringList{QString(21, ' '), QString(21, ' ')}));
        const auto b = barcodes(previews.last().pages.at(0));
        ASSERT_EQ(b.size(), 2u);
        EXPECT_LE(b[0]->rect.right(), b[1]->rect.left());
        EXPECT_LE(b[1]->rect.right(), 88.0 + 1e-9);
    });
}

TEST_F(EtiquetasSoltas, MenuEntryOpensItWithoutRightsTest)
{
    env.addUser("00001", "ANA", "ANA1", "N", "");
    env.startMainWindow();
    env.login("ANA1");
    // Drops whatever start-up and login showed, so that the last check speaks for the menu entry
    // alone.
    env.seams.prompts.clearShown();
    env.seams.modals.once<TF_Impetio>([&](TF_Impetio& w) {
        EXPECT_EQ(w.owner(), &env.main());
        EXPECT_EQ(F_Impetio, &w);
        return kit::ui::mrNone;
    });
    // The action is looked up by its object name, so renaming it breaks this test at run time and
    // not at compile time.
    QAction* entrada = env.main().findChild<QAction*>("ImpressodeEitquetasMod11");
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    env.seams.prompts.expectNothingShown();
}
