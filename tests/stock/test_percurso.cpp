// The road of a slab purchase, as the depot's staff walk it from the main
// window's menu: the purchase order entered and saved, a batch received
// onto a trestle, its labels, the slab list and its printout, the slabs
// moved to another trestle and found there by the stock query.
#include "app/U_Abertura.h"
#include "kit/report/Code39Reader.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "stock/U_Corcava.h"
#include "stock/U_Entrad.h"
#include "stock/U_Entradad.h"
#include "stock/U_Pesqentrad.h"
#include "stock/U_Pesqforc.h"
#include "stock/U_Pesqmatfd.h"
#include "stock/U_Relestoqued.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using kit::report::pageTexts;
using kit::test::AppEnv;
using kit::test::comS;
namespace linhas = kit::test::linhas;
using kit::ui::mrOk;

namespace {

// The two names differ on purpose: the labels must start with NOME1 and the printed list with
// NOME, so a mix-up of the two fields fails the test.
const QString kEmpresa = "MARMORARIA PEDRA BELA";
const QString kEmpresa1 = "PEDRA BELA";

// Reads one grid column top to bottom as displayed text. An empty grid gives an empty list, so
// comparing with the expected values also checks the row count and the order.
QStringList coluna(const kit::ui::DBGrid* g, int c)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r) out << g->cellText(r, c);
    return out;
}

}  // namespace

// One long scenario on one database: each step works on the rows the previous one saved, so the
// steps can't be reordered or run alone. The windows nest as they do for the user: the menu click
// opens the purchase, whose handler drives the searches and then the receipt before control
// returns here.
TEST(Percurso, SlabPurchaseFromOrderToReceiptLabelsListAndTrestleTransfer)
{
    AppEnv env{AppEnv::Start::DataModule};
    kit::report::TestPreviewHost previews;
    // The clock is fixed because the printed list carries the date and time, checked below as
    // 15/03/2024 and 10:00:00.
    env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    env.addUser("00001", "MARIA", "MARIA1", "S", comS({54, 55, 125}));
    env.t.exec("update EMPRESA set NOME = :N, NOME1 = :N1", {{"N", kEmpresa}, {"N1", kEmpresa1}});
    env.t.exec("update PARAM set CONTROLE2 = 'FFFFFVF'");   // one 10 x 3 label per slab
    linhas::fornecedor(3, "PEDREIRA SUL LTDA").com("FANTAZIA", "SUL").grava(env.t);
    linhas::produto(7, "GRANITO PRETO")
        .com("LINHA", "1")
        .com("CUSTO", 45)
        .com("VL_VENDA", 120)
        .com("UN", "M2")
        .com("C_FABRICANTE", "GP-01")
        .grava(env.t);
    linhas::cavalete(1, "A1").com("LOCAL", "PATIO").com("QTDE", 0).com("CAPAC", 30).grava(env.t);
    linhas::cavalete(2, "B2").com("LOCAL", "GALPAO").com("QTDE", 0).com("CAPAC", 20).grava(env.t);
    // Slab numbers come from this generator: starting at 40, the next three are 41, 42 and 43,
    // padded with zeros to nine digits in numeros.
    kit::test::gerador(env.t, "GEN_CHAPA_ID", 40);
    const QStringList numeros{"000000041", "000000042", "000000043"};

    env.startMainWindow();
    env.login("MARIA1");
    // Drops whatever start-up and login showed, so that the later checks on prompts count only
    // what these steps cause.
    env.seams.prompts.clearShown();

    // --- The purchase order, and from it the receipt ---------------------
    bool compraAberta = false, recebimentoAberto = false;
    // Kept as a lambda without a result because the ASSERT macros leave by a plain return; the
    // modal handler that calls it supplies mrOk. A failed ASSERT therefore ends only this lambda,
    // not the whole test.
    const auto compra = [&](TF_Entradad& p) {
        compraAberta = true;
        // The handler has to be registered before the click, since the click opens the search
        // window and runs it to its end before returning.
        env.seams.modals.once<TF_Pesqforc>([](TF_Pesqforc& d) {
            EXPECT_TRUE(d.Query1.locate("CODIGO", 3));
            return mrOk;
        });
        p.BitBtn4->click();   // "&Incluir"
        EXPECT_EQ(p.Edit3->text(), "PEDREIRA SUL LTDA");
        env.seams.modals.once<TF_Pesqmatfd>([](TF_Pesqmatfd& d) {
            EXPECT_TRUE(d.Query1.locate("CODIGO", 7));
            return mrOk;
        });
        p.BitBtn1->click();   // "+ Item"
        p.RealEdit1->setValue(40);
        p.RealEdit2->setValue(5);
        p.RealEdit9->setValue(3.00);
        p.RealEdit10->setValue(1.80);
        // Setting a value from code moves no focus, so the exit handler is called by hand, as it
        // would run when the user leaves the field.
        p.RealEdit10Exit();
        p.BitBtn3->click();
        EXPECT_EQ(p.DBGrid1->rowCount(), 1);
        p.Edit4->setText("30/60");
        p.BitBtn6->click();   // "&Gravar"
        env.seams.prompts.expectNothingShown();

        // The order's number is read back rather than assumed; the query needs no filter because
        // this purchase is the only row in ENTRADA.
        const int numCompra = env.t.scalar("select CODIGO from ENTRADA").toInt();
        EXPECT_EQ(p.Edit1->text(), QString::number(numCompra));
        EXPECT_EQ(env.t.rows("select TIPO, APROVADO, COD_FOR, FORNECEDOR, PRAZO_PGTO, VALOR from ENTRADA").value(0),
                  (QVariantList{"2", "OK", 3, "PEDREIRA SUL LTDA", "30/60", 1080}));
        const auto linhas = env.t.rows("select CODIGO, N_ENTRADA, COD_PRO, QTDE, QTDE_M2, VL_TOTAL from ENTRADA1");
        ASSERT_EQ(linhas.size(), 1);
        const int linha = linhas[0][0].toInt();
        EXPECT_EQ(linhas[0].mid(1, 3), (QVariantList{numCompra, 7, 5}));
        // Five slabs of 3.00 x 1.80 are 5 x 5.40 = 27.00 m2, and at 40 per m2 the line is worth
        // 1080, which is also the VALOR of the order.
        EXPECT_DOUBLE_EQ(linhas[0][4].toDouble(), 27.0);
        EXPECT_DOUBLE_EQ(linhas[0][5].toDouble(), 1080.0);

        // A purchase just saved is received once found again by "&Pesquisa".
        EXPECT_FALSE(p.BitBtn11->isEnabled());
        bool pesquisaAberta = false;
        env.seams.modals.once<TF_Pesqentrad>([&](TF_Pesqentrad& d) {
            pesquisaAberta = true;
            d.RadioButton3->click();   // "Pedido"
            EXPECT_TRUE(d.Query1.locate("CODIGO", numCompra));
            return mrOk;
        });
        p.BitBtn8->click();
        EXPECT_TRUE(pesquisaAberta);
        EXPECT_EQ(p.Label3->text(), "PEDIDO");
        EXPECT_TRUE(p.BitBtn11->isEnabled());

        const auto recebe = [&](TF_Entrad& w) {
            recebimentoAberto = true;
            EXPECT_EQ(w.codigoEntrada(), numCompra);
            ASSERT_TRUE(w.Qy_MovEntrada1.locate("CODIGO", linha));
            w.DBGrid2CellClick();
            EXPECT_EQ(w.RealEdit1->value(), 5);   // what is still to arrive
            w.CheckBox1->click();                 // "Chapa"
            w.SpeedButton1->click();              // the trestle search
            w.Edit5->setText("a1");
            w.DBGrid4DblClick();
            EXPECT_EQ(w.Edit4->text(), "A1");
            // Only 3 of the 5 slabs ordered are received. The batch, the CHAPA rows, the label
            // pages and the list's total must all follow this 3.
            w.RealEdit1->setValue(3);
            w.RealEdit1Exit();
            // The batch's own sale price, different from the product's 120, so the 25,00 in the
            // printed list shows which of the two is used.
            w.RealEdit5->setValue(25);
            w.ComboBox1->setEditText("Real");
            w.Edit2->setText("152");
            w.RealEdit6->setValue(40);
            w.Edit1->setText("NF-778");
            w.MaskEdit1->setText("14/03/2024");
            w.BitBtn6->click();   // the batch confirmed
            env.seams.prompts.expectNothingShown();

            const auto lote = env.t.rows("select CODIGO, ENTRADA, CODPRO, NCHAPA, LOTE, VL_VENDA, MOEDA from CONCHAPA");
            ASSERT_EQ(lote.size(), 1);
            EXPECT_EQ(lote[0].mid(1), (QVariantList{numCompra, 7, 3, "152", 25, "Real"}));
            // Here ENTRADA holds the batch's CODIGO from CONCHAPA, whereas in CONCHAPA the column
            // of the same name holds the purchase number. The lot is compared as text there and as
            // a number here.
            const auto chapas = env.t.rows("select NUMERO, DESCRICAO, NLOTE, CAVALETE, STATUS, ENTRADA, QTDE_M2 "
                                           "from CHAPA order by CODIGO");
            ASSERT_EQ(chapas.size(), 3);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(chapas[i].mid(0, 6),
                          (QVariantList{numeros[i], "GRANITO PRETO", 152, "A1", "0", lote[0][0]}));
                EXPECT_NEAR(chapas[i][6].toDouble(), 5.4, 1e-9);
            }
            // The line already reads OK with 3 of 5 slabs in, so this mark alone doesn't tell that
            // the order is complete.
            EXPECT_EQ(env.t.rows("select QTDE_ENTRADA, ENTRADA from ENTRADA1").value(0), (QVariantList{3, "OK"}));
            EXPECT_EQ(env.t.rows("select N_NOTA from ENTRADA").value(0), QVariantList{"NF-778"});

            // The labels of the batch just received, in the layout the
            // settings choose, each barcode reading its slab's number.
            w.BitBtn19->click();
            ASSERT_EQ(previews.count(), 1);
            const kit::report::Document& d = previews.last();
            ASSERT_EQ(d.pageCount(), 3);
            for (int pg = 0; pg < 3; ++pg) {
                SCOPED_TRACE(pg);
                EXPECT_EQ(d.pages[pg].size, QSizeF(100, 30));
                const QStringList textos = pageTexts(d, pg);
                EXPECT_EQ(textos.value(0), kEmpresa1);
                // The printed number and the bars are checked separately, since a label could show
                // the right number and still encode another. Page order must follow slab order.
                EXPECT_TRUE(textos.contains(numeros[pg])) << textos.join(" | ").toStdString();
                const auto barras = kit::report::test::barcodes(d.pages[pg]);
                ASSERT_EQ(barras.size(), 1u);
                const auto lido = kit::report::test::decode(*barras[0]);
                EXPECT_TRUE(lido.ok);
                EXPECT_EQ(lido.text, numeros[pg]);
            }
        };
        env.seams.modals.once<TF_Entrad>([&](TF_Entrad& w) {
            recebe(w);
            return mrOk;
        });
        p.BitBtn11->click();   // "&En&trada"
    };
    env.seams.modals.once<TF_Entradad>([&](TF_Entradad& p) {
        compra(p);
        return mrOk;
    });
    env.main().PedidodeComprasChapas1Click();   // "Compra/Entrada de Chapas"
    // Expectations inside a handler are skipped silently if its window never opens; these flags
    // turn that into a failure.
    EXPECT_TRUE(compraAberta);
    EXPECT_TRUE(recebimentoAberto);
    env.seams.prompts.expectNothingShown();

    // --- "Relação de Chapas": the new slabs and their printout -----------
    previews.clear();
    bool relacaoAberta = false;
    env.seams.modals.once<TF_Relestoqued>([&](TF_Relestoqued& w) {
        relacaoAberta = true;
        w.Edit2->setText("granito");
        EXPECT_EQ(w.Qy_Produtos.fieldByName("CODIGO").asInt(), 7);
        w.BitBtn3->click();
        EXPECT_EQ(coluna(w.DBGrid1, 0), numeros);
        EXPECT_EQ(coluna(w.DBGrid1, 5), (QStringList{"A1", "A1", "A1"}));
        EXPECT_EQ(w.Edit5->text(), "3");
        w.SpeedButton1->click();
        w.BitBtn1->click();
        return mrOk;
    });
    env.main().RelaodeChapas1Click();
    EXPECT_TRUE(relacaoAberta);
    ASSERT_EQ(previews.count(), 1);
    ASSERT_EQ(previews.last().pageCount(), 1);
    // The whole page is compared in order: heading, captions, one row per slab, totals. Each slab
    // is 3,00 x 1,80 = 5,40 m2, worth 135,00 at 25,00; three make 16,20 m2 and 405,00.
    QStringList esperado{kEmpresa, "Pag.: 1", "15/03/2024", "10:00:00", "7 - GRANITO PRETO (Vl. Venda)", "Código",
                         "Descrição", "Lote", "Comp.", "Altura", "M2", "Vlr. Unit.", "Vlr.Venda", "Cavalete"};
    for (const QString& n : numeros)
        esperado += QStringList{n, "GRANITO PRETO", "C", "152", "3,00", "1,80", "5,40", "25,00", "135,00", "A1"};
    esperado += QStringList{"Totais............:", "3  Chapas", "16,20", "405,00"};
    EXPECT_EQ(pageTexts(previews.last(), 0), esperado);

    // --- "Transferência/Correção de Cavalete": A1 to B2 ------------------
    bool transferenciaAberta = false;
    env.seams.modals.once<TF_Corcava>([&](TF_Corcava& w) {
        transferenciaAberta = true;
        // Typed in lower case although the trestle is stored as A1; the three rows expected next
        // show that it is still found.
        w.Edit1->setText("a1");
        EXPECT_EQ(w.DBGrid2->rowCount(), 3);
        w.Edit2->setText("b2");
        env.seams.prompts.answerYes(kConfirmaOperacao);
        w.BitBtn1->click();
        // The full list of prompts is compared, so the question must come first, the closing
        // message second, and nothing else may have been shown.
        EXPECT_EQ(env.seams.prompts.texts(), (QStringList{kConfirmaOperacao, kOperacaoConcluida}));
        w.BitBtn2->click();   // "Sair"
        return kit::ui::mrNone;
    });
    // Despite its name, this menu handler is the one expected to open the transfer window.
    env.main().LanamentodeCompras1Click();
    EXPECT_TRUE(transferenciaAberta);
    // Only the trestle changes: STATUS stays 0 as it was after the receipt.
    EXPECT_EQ(env.t.rows("select CAVALETE, STATUS from CHAPA order by CODIGO"),
              (QList<QVariantList>{{"B2", "0"}, {"B2", "0"}, {"B2", "0"}}));

    // --- The stock query finds them on B2 --------------------------------
    bool consultaAberta = false;
    // The first handler for this window served a single opening, so the second visit needs its
    // own.
    env.seams.modals.once<TF_Relestoqued>([&](TF_Relestoqued& w) {
        consultaAberta = true;
        w.Edit2->setText("granito");
        w.BitBtn3->click();
        EXPECT_EQ(coluna(w.DBGrid1, 0), numeros);
        EXPECT_EQ(coluna(w.DBGrid1, 5), (QStringList{"B2", "B2", "B2"}));
        return mrOk;
    });
    env.main().RelaodeChapas1Click();
    EXPECT_TRUE(consultaAberta);
}
