// Two workstations through the server: the windows that write a row with
// their own statements (the slab grid, the currency quotes, the product
// pictures, the product kind and the cost panel of the product search).
// Another workstation commits a change to the row after this one read it
// and before this one saves. A column changed there too is not written over:
// nothing is written here, the user is told in Portuguese and the window
// shows the row as stored. A change there to another column is kept beside
// what this one saves.
#include "app/U_Abertura.h"
#include "kit/image/Jpeg.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "registries/U_Dolar.h"
#include "registries/U_Imagem.h"
#include "registries/U_Pesqpro.h"
#include "registries/U_Produto.h"
#include "orders/U_Pespro.h"
#include "stock/U_C_Chapa.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"
#include "support/NoServidor.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

using kit::test::AppEnv;
using kit::test::comS;
namespace linhas = kit::test::linhas;
namespace ui = kit::ui;
using Kind = ui::test::TestPrompts::Kind;

namespace {

// Selects the window a case drives and the edit made there. The expected values in the case table
// depend on these edits, so changing one means changing both.
enum class Janela {
    Chapas,       // a sale price typed into the slab grid, Down to the next slab
    Cotacao,      // the dollar quote of 01/03/2024 altered to 5,15
    Imagem,       // another picture stored for the product BETA
    Desativa,     // the product BRANCO deactivated in the product search
    ExcluiDeVez,  // the inactive product CINZA deleted for good there
    Custo,        // 110 typed as the sale price in the cost panel of GRANITO
};

// Builds a plain picture whose size tells it apart: the tests use 4x4, 16x8 and 8x2, so the pixel
// size on screen shows which one the window holds, and the byte count shows which one is stored.
QByteArray jpeg(Qt::GlobalColor cor, int largura, int altura)
{
    QImage i(largura, altura, QImage::Format_RGB32);
    i.fill(cor);
    return kit::image::encodeJpeg(i);
}

// A click on a cell, as a person does it.
void clica(ui::DBGrid& grade, int linha, int coluna)
{
    // The cell is scrolled into view first; otherwise its rectangle could lie outside the viewport
    // and the click would miss it.
    const QModelIndex i = grade.model()->index(linha, coluna);
    grade.scrollTo(i);
    QTest::mouseClick(grade.viewport(), Qt::LeftButton, Qt::NoModifier, grade.visualRect(i).center());
}

// Finds a row by its text, since a row's position may differ after the grid is read again. When
// the text is absent the test is marked as failed but goes on with -1.
int linhaCom(const ui::DBGrid& grade, int coluna, const QString& texto)
{
    const int linha = static_cast<int>(ui::test::gridColumn(grade, coluna).indexOf(texto));
    EXPECT_GE(linha, 0) << texto.toStdString();
    return linha;
}

}  // namespace

TEST(GravacaoConcorrente, AColumnChangedAtAnotherWorkstationIsNeverWrittenOverAndOtherColumnsMerge)
{
    // Needs a running Firebird server, because the other workstation's change has to be committed
    // outside this program's own connection. Without one the test is skipped, not failed.
    kit::test::NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    AppEnv env(AppEnv::Start::Nothing);
    const QByteArray azul = jpeg(Qt::blue, 4, 4), verde = jpeg(Qt::darkGreen, 16, 8), amarela = jpeg(Qt::yellow, 8, 2);
    linhas::produto(1, "BETA").com("LINHA", "2").grava(env.t);
    linhas::produto(2, "BRANCO").com("LINHA", "1").grava(env.t);
    linhas::produto(3, "CINZA").com("LINHA", "5").grava(env.t);
    linhas::produto(7, "GRANITO").com("LINHA", "1").com("ORIGEM", "1").grava(env.t);
    for (int c : {1, 2}) linhas::chapa(c, 7, "GRANITO").grava(env.t);
    linhas::dolar(1, QDate(2024, 3, 1), 5.10).grava(env.t);
    linhas::dolar(2, QDate(2024, 3, 2), 5.20).grava(env.t);
    env.addUser("00001", "ANA", "ANA111", "S", comS({89, 42, 44, 37, 38, 39, 40, 125}));
    // The order matters: rows and user are prepared first, then handed to the server, and after
    // that the data module, main window and login start on them.
    servidor.recebe(env);
    env.startDataModule();
    env.startMainWindow();
    env.login("ANA111");
    const QString figura = env.exeDir.filePath("verde.jpg");
    {
        QFile f(figura);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(verde);
    }
    // Stands in for the file dialog, so storing a picture picks the green one without a person.
    // The hook is static and outlives the windows, hence the reset at the end of the test.
    TF_Imagem::escolhaDeArquivo = [figura](const TF_Imagem::OpenDialog&) { return figura; };

    // What the other workstation changes, once this one has read the row.
    struct Caso {
        const char* nome;
        Janela janela;
        const char* la;
        QVariantMap parametros;
        bool avisado;        // told kRowChangedElsewhere; nothing written here
        QString guardado;    // the row as stored afterwards
        QString mostrado;    // what the window shows of it afterwards
    };
    // Byte counts as text, to compare with octet_length in the query on PRODUTOS.
    const QString verdeGuardada = QString::number(verde.size()), amarelaGuardada = QString::number(amarela.size());
    // Cases come in pairs, apart from the final deletion: the same column changed on both sides,
    // then a different one. For the slab, 123,5 is typed here. If the other workstation set the
    // price to 200, the row stays "200 | 0" and the user is told. If it set STATUS to 2, both
    // changes survive as "123.5 | 2".
    const Caso casos[] = {
        {"chapa: o preço digitado lá também", Janela::Chapas, "update CHAPA set VL_VENDA = 200 where CODIGO = 1", {}, true,
         "200 | 0", "200,00 | 0"},
        {"chapa vendida lá", Janela::Chapas, "update CHAPA set STATUS = '2' where CODIGO = 1", {}, false, "123.5 | 2",
         "123,50 | 2"},
        {"cotação: o valor mudou lá também", Janela::Cotacao, "update DOLAR set VALOR = 5.3 where CODIGO = 1", {}, true,
         "01/03/2024 | 5.3", "01/03/2024 | 5,30"},
        {"cotação: a data mudou lá", Janela::Cotacao, "update DOLAR set DATA = :D where CODIGO = 1",
         {{"D", QDate(2024, 3, 5)}}, false, "05/03/2024 | 5.15", "05/03/2024 | 5,15"},
        {"imagem: outra gravada lá", Janela::Imagem, "update PRODUTOS set IMAGEM = :I where CODIGO = 1", {{"I", amarela}},
         true, "BETA | " + amarelaGuardada, "8x2"},
        {"imagem: a descrição mudou lá", Janela::Imagem, "update PRODUTOS set DESCRICAO = 'BETA LA' where CODIGO = 1", {},
         false, "BETA LA | " + verdeGuardada, "16x8"},
        {"desativar: o tipo mudou lá", Janela::Desativa, "update PRODUTOS set LINHA = '2' where CODIGO = 2", {}, true,
         "2 | BRANCO", "2 | BRANCO"},
        {"desativar: a descrição mudou lá", Janela::Desativa,
         "update PRODUTOS set DESCRICAO = 'BRANCO LA' where CODIGO = 2", {}, false, "5 | BRANCO LA", "5 | BRANCO LA"},
        {"excluir de vez: reativado lá", Janela::ExcluiDeVez, "update PRODUTOS set LINHA = '1' where CODIGO = 3", {}, true,
         "1 | CINZA", "1 | CINZA"},
        {"custo: a venda mudou lá também", Janela::Custo, "update PRODUTOS set VL_VENDA = 120 where CODIGO = 7", {}, true,
         "120 | 5", "120,00 | 120,00 | 5,00"},
        {"custo: o ganho mudou lá", Janela::Custo, "update PRODUTOS set GANHO_LIQ = 9 where CODIGO = 7", {}, false,
         "110 | 9", "110,00 | 110,00 | 9,00"},
    };

    // One program session and one login serve all cases, so anything a case leaves behind, in the
    // rows or in the list of prompts, would reach the next one.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case starts from the same rows.
        servidor.executa("update CHAPA set VL_VENDA = 0, STATUS = '0'");
        servidor.executa("update DOLAR set DATA = :D, VALOR = 5.1 where CODIGO = 1", {{"D", QDate(2024, 3, 1)}});
        servidor.executa("update PRODUTOS set DESCRICAO = 'BETA', IMAGEM = :I where CODIGO = 1", {{"I", azul}});
        servidor.executa("update PRODUTOS set DESCRICAO = 'BRANCO', LINHA = '1' where CODIGO = 2");
        // An update is enough to restore CINZA because its deletion is refused in the one case
        // that tries it. A case where the deletion succeeds would need the row inserted again.
        servidor.executa("update PRODUTOS set DESCRICAO = 'CINZA', LINHA = '5' where CODIGO = 3");
        servidor.executa("update PRODUTOS set VL_VENDA = 100, GANHO_LIQ = 5 where CODIGO = 7");
        // Called in each branch after the window has read the row and before it saves. Moved
        // earlier, the window would read the new value and there would be no conflict; moved
        // later, the save would already be done.
        const auto la = [&] { servidor.executa(c.la, c.parametros); };
        QString mostrado, guardado;

        switch (c.janela) {
        case Janela::Chapas:
            kit::test::abreJanela(env.seams, &env.main(), F_C_Chapa, &TF_C_Chapa::Button2, [&](TF_C_Chapa& w) {
                ui::test::NaTela tela(&w);
                clica(*w.DBGrid2, linhaCom(*w.DBGrid2, 1, "000000001"), 8);
                tela.digita("123,5\r");
                la();
                // Moving to the other slab writes the one typed.
                clica(*w.DBGrid2, linhaCom(*w.DBGrid2, 1, "000000002"), 8);
                // The row is looked up again, as the save or the refusal may have refreshed the
                // grid. Column 8 shows the price and column 15 the status.
                const int linha = linhaCom(*w.DBGrid2, 1, "000000001");
                mostrado = w.DBGrid2->cellText(linha, 8) + " | " + w.DBGrid2->cellText(linha, 15);
                // Saved or refused, the slab must not stay in editing, or the typed price would
                // still be pending.
                EXPECT_FALSE(w.Qy_Chapa.isEditing());
            });
            // Read through the server and not from the window's dataset, so a window that shows
            // one thing while another is stored is caught.
            guardado = servidor.linha("select VL_VENDA, STATUS from CHAPA where CODIGO = 1");
            break;
        case Janela::Cotacao:
            env.abre<TF_Dolar>("Dolar1Click", F_Dolar, [&](TF_Dolar& f) {
                ui::test::NaTela tela(&f);
                clica(*f.EvDBGrid3D1, linhaCom(*f.EvDBGrid3D1, 0, "1"), 1);
                f.BitBtn2->click();
                ui::test::type(f.RealEdit1, "5,15");
                la();
                f.BitBtn4->click();
                const int linha = linhaCom(*f.EvDBGrid3D1, 0, "1");
                mostrado = f.EvDBGrid3D1->cellText(linha, 1) + " | " + f.EvDBGrid3D1->cellText(linha, 2);
                // Both outcomes end the alteration: a refused quote does not leave the window in
                // editing with 5,15 waiting.
                EXPECT_EQ(f.ModoEdicao, "");
                EXPECT_TRUE(f.BitBtn2->isEnabled());
            });
            guardado = servidor.linha("select DATA, VALOR from DOLAR where CODIGO = 1");
            break;
        case Janela::Imagem:
            env.abre<TF_Imagem>("InclusodeImagens1Click", F_Imagem, [&](TF_Imagem& f) {
                ui::test::NaTela tela(&f);
                ui::test::type(f.Edit1, "bet");
                // Makes sure the search stopped at BETA before a picture is stored. A failed
                // ASSERT leaves just this lambda; the comparisons after the switch still run.
                ASSERT_EQ(f.DBText1->text(), "1");
                la();
                // The answer is queued before the click, since the question comes up while the
                // click is being handled.
                env.seams.prompts.answerYes(kDesejaGravarArquivo);
                f.SpeedButton3->click();
                // The size names the picture shown: 16x8 is the green one saved here, 8x2 the
                // yellow one stored by the other workstation.
                const QSize s = f.Image1->pixmap().size();
                mostrado = QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
                EXPECT_EQ(f.DBText1->text(), "1");
                EXPECT_FALSE(f.IBDataSet1.isEditing());
            });
            guardado = servidor.linha("select DESCRICAO, octet_length(IMAGEM) from PRODUTOS where CODIGO = 1");
            break;
        case Janela::Desativa:
        // Deactivating and deleting for good share the same search window, opened from the product
        // window. They differ in the product, the button and the question to confirm.
        case Janela::ExcluiDeVez: {
            const bool exclui = c.janela == Janela::ExcluiDeVez;
            const QString nome = exclui ? "CINZA" : "BRANCO";
            env.abre<TF_Produto>("ProdutoseServios1Click", F_Produto, [&](TF_Produto& f) {
                f.RadioButton1->click();
                // Registered before bt_pesquisa is clicked, because the search is modal and the
                // click does not return until it closes.
                env.seams.modals.once<TF_Pesqpro>([&](TF_Pesqpro& p) {
                    ui::test::NaTela tela(&p);
                    if (exclui) p.CheckBox1->click();
                    clica(*p.DBGrid1, linhaCom(*p.DBGrid1, 2, nome), 2);
                    la();
                    if (exclui) {
                        env.seams.prompts.answerYes(kConfirmaExclusaoDefinitiva);
                        p.BitBtn4->click();
                    } else {
                        env.seams.prompts.answerYes(kConfirmaDesativar);
                        p.BitBtn1->click();
                    }
                    // Takes the current record instead of looking up the name, which the other
                    // workstation may have changed to BRANCO LA. Records count from 1 and grid
                    // rows from 0, hence the minus one.
                    mostrado = p.Query1.fieldByName("LINHA").asString() + " | " +
                               p.DBGrid1->cellText(p.Query1.recNo() - 1, 2);
                    return ui::mrNone;
                });
                f.bt_pesquisa->click();
            });
            guardado = servidor.linha("select LINHA, DESCRICAO from PRODUTOS where CODIGO = :C", {{"C", exclui ? 3 : 2}});
            break;
        }
        case Janela::Custo:
            env.abre<TF_Pespro>("SpeedButton2Click", F_Pespro, [&](TF_Pespro& w) {
                ui::test::NaTela tela(&w);
                const int linha = linhaCom(*w.DBGrid1, 0, "7");
                clica(*w.DBGrid1, linha, 1);
                w.ComposicaodeCusto1->trigger();
                ui::test::type(w.EditSenha, "ANA111");
                // Leaving the password field is what opens the cost panel, so the price can be
                // typed only after this step.
                ui::test::leave(w.EditSenha);
                ASSERT_TRUE(w.PanelCusto->isVisibleTo(&w));
                ui::test::type(w.RealEditVenda, "110");
                la();
                w.BitBtnCusto->click();
                // Price in the grid, then price and gain in the panel. In the merged case the gain
                // reads 9,00 although only the price was typed here, which shows that the stored
                // row was read back.
                mostrado = w.DBGrid1->cellText(linha, 3) + " | " + w.RealEditVenda->text().trimmed() + " | " +
                           w.RealEditGanho->text().trimmed();
                // Refused, the panel stays open with the stored figures.
                EXPECT_EQ(w.PanelCusto->isVisibleTo(&w), c.avisado);
            });
            guardado = servidor.linha("select VL_VENDA, GANHO_LIQ from PRODUTOS where CODIGO = 7");
            break;
        }

        // Exactly one notice when refused and none when merged. The loop below skips
        // confirmations, since storing a picture, deactivating and deleting each ask first; any
        // other message must be this notice.
        EXPECT_EQ(env.seams.prompts.count(kit::db::kRowChangedElsewhere), c.avisado ? 1 : 0);
        for (const auto& s : env.seams.prompts.shown())
            if (s.kind != Kind::Confirm) EXPECT_EQ(s.text, kit::db::kRowChangedElsewhere);
        env.seams.prompts.clearShown();
        EXPECT_EQ(guardado, c.guardado);
        EXPECT_EQ(mostrado, c.mostrado);
    }
    TF_Imagem::escolhaDeArquivo = nullptr;
}
