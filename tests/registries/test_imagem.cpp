// The pictures of the products: stored from a chosen file, removed, found.
#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "data/Sessao.h"
#include "kit/image/Jpeg.h"
#include "kit/ui/DBGrid.h"
#include "forms/Pesquisa.h"
#include "registries/U_Imagem.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

using kit::db::DatasetState;
using kit::test::AppEnv;
using kit::test::comS;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

namespace {

// The two pictures differ in size, 16 by 8 and 4 by 4, so the size shown on the window is enough
// to tell which of them it is.
struct Imagem : kit::test::RegistriesFixture<AppEnv> {
    QByteArray verde, azul;

    void SetUp() override
    {
        verde = jpeg(Qt::darkGreen, 16, 8);
        azul = jpeg(Qt::blue, 4, 4);
        // The codes and names are chosen for the searches: "12" is also part of 112, the four
        // names contain an "A", and the first by name, ALFA, is not the lowest code.
        const std::pair<int, const char*> produtos[] = {{1, "BETA"}, {12, "ALFA"}, {112, "GAMA"}, {5, "DELTA"}};
        for (auto [codigo, descricao] : produtos)
            insere(kit::test::linhas::produto(codigo, descricao).com("LINHA", "1"));
        env.t.exec("update PRODUTOS set IMAGEM = :I where CODIGO in (5, 12)", {{"I", azul}});
    }

    // The file chooser is a static member and would carry over into the next test, so it is taken
    // away after each one.
    void TearDown() override { TF_Imagem::escolhaDeArquivo = nullptr; }

    static QByteArray jpeg(Qt::GlobalColor cor, int largura, int altura)
    {
        QImage i(largura, altura, QImage::Format_RGB32);
        i.fill(cor);
        return kit::image::encodeJpeg(i);
    }

    // Returns the full path of a file written in the test's own program folder. The QFile is
    // destroyed on return, which closes it and flushes the bytes before the window reads them.
    QString arquivo(const QString& nome, const QByteArray& bytes)
    {
        const QString caminho = env.exeDir.filePath(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return caminho;
    }

    QVariant imagem(int codigo) { return env.t.scalar("select IMAGEM from PRODUTOS where CODIGO = :C", {{"C", codigo}}); }

    void escolhe(const QString& caminho)
    {
        // Replaces the file dialog with a function that returns this path. The path is captured by
        // value because the function is called later, after escolhe() has returned.
        TF_Imagem::escolhaDeArquivo = [caminho](const TF_Imagem::OpenDialog&) { return caminho; };
    }
};

// A null pixmap has size 0 by 0, so a missing picture cannot be taken for either of the two.
QSize mostrada(const TF_Imagem& f) { return f.Image1->pixmap().size(); }

}  // namespace

TEST_F(Imagem, StoreAPictureFromAFileOrLeaveItAsItWas)
{
    entra({44, 42});
    env.abre("InclusodeImagens1Click", F_Imagem, [&](TF_Imagem& f) {
        EXPECT_EQ(f.caption(), "Manutenção de Imagens no Cadastro de Produtos e Serviços");
        EXPECT_EQ(ui::test::gridColumn(*f.EvDBGrid3D1, 1), (QStringList{"ALFA", "BETA", "DELTA", "GAMA"}));
        // The window opens on ALFA, first by name, and this is the picture stored for code 12.
        EXPECT_EQ(mostrada(f), QSize(4, 4));

        ui::test::type(f.Edit1, "bet");
        EXPECT_EQ(f.DBText1->text(), "1");
        EXPECT_TRUE(f.Image1->pixmap().isNull());

        escolhe(arquivo("verde.jpg", verde));
        env.seams.prompts.answerYes(kDesejaGravarArquivo);
        f.SpeedButton3->click();
        // The stored bytes equal those of the file, so the picture is saved as it is and not
        // encoded again.
        EXPECT_EQ(imagem(1).toByteArray(), verde);
        EXPECT_EQ(f.DBText1->text(), "1");
        EXPECT_EQ(f.Edit1->text(), "");
        EXPECT_EQ(mostrada(f), QSize(16, 8));

        // Answered No, the stored picture stays and shows again.
        escolhe(arquivo("azul.jpg", azul));
        env.seams.prompts.answerNo(kDesejaGravarArquivo);
        f.SpeedButton3->click();
        // The file offered was the 4 by 4 one. The table and the window both still have the 16 by
        // 8 picture, so the new one was not left on show after the "No".
        EXPECT_EQ(imagem(1).toByteArray(), verde);
        EXPECT_EQ(mostrada(f), QSize(16, 8));
        EXPECT_EQ(f.IBDataSet1.state(), DatasetState::Browse);

        // A file that cannot be read changes nothing; nor does a dialog
        // closed without a choice.
        escolhe(env.exeDir.filePath("sumiu.jpg"));
        f.SpeedButton3->click();
        env.seams.prompts.expectShown(kArquivoNaoAberto.arg(env.exeDir.filePath("sumiu.jpg")), Kind::Message);
        // An empty path stands for a dialog closed without a choice.
        escolhe(QString());
        f.SpeedButton3->click();
        EXPECT_EQ(f.IBDataSet1.state(), DatasetState::Browse);
        EXPECT_EQ(imagem(1).toByteArray(), verde);
        EXPECT_EQ(f.DBText1->text(), "1");

        // Bytes that are no picture are stored; nothing shows.
        escolhe(arquivo("texto.jpg", "not a picture"));
        env.seams.prompts.answerYes(kDesejaGravarArquivo);
        f.SpeedButton3->click();
        EXPECT_EQ(imagem(1).toByteArray(), QByteArray("not a picture"));
        EXPECT_TRUE(f.Image1->pixmap().isNull());
    });
}

TEST_F(Imagem, RemovingReturnsToTheFirstProduct)
{
    // With 41 the user may remove pictures, as the storing test does its work with 42.
    entra({44, 41});
    env.abre("InclusodeImagens1Click", F_Imagem, [&](TF_Imagem& f) {
        ui::test::type(f.Edit1, "delta");
        EXPECT_EQ(f.DBText1->text(), "5");
        EXPECT_EQ(mostrada(f), QSize(4, 4));

        // A double-click on the picture asks too.
        QMouseEvent duplo(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        env.seams.prompts.answerNo(kDesejaExcluirImagem);
        QApplication::sendEvent(f.Image1, &duplo);
        EXPECT_FALSE(imagem(5).isNull());

        // Searches again so that the removal is sure to act on DELTA, whatever row the refused
        // question left the window on.
        ui::test::type(f.Edit1, "delta");
        env.seams.prompts.answerYes(kDesejaExcluirImagem);
        f.Button3->click();
        EXPECT_TRUE(imagem(5).isNull());
        // Code 12 is ALFA, the first by name. The code has to be checked because ALFA's picture
        // has the same size as the one just removed.
        EXPECT_EQ(f.DBText1->text(), "12");
        EXPECT_EQ(mostrada(f), QSize(4, 4));
    });
}

TEST_F(Imagem, TheSearchesMoveToTheLowestCodeThatMatches)
{
    entra({44});
    env.abre("InclusodeImagens1Click", F_Imagem, [&](TF_Imagem& f) {
        ui::test::type(f.Edit2, "12");
        // Both 12 and 112 contain what was typed, and the lower code is taken.
        EXPECT_EQ(f.DBText1->text(), "12");
        ui::test::type(f.Edit2, "999");
        env.seams.prompts.expectShown(pesquisa::kNenhumRegistro, Kind::Message);
        // A search that finds nothing leaves the window on the product it was showing.
        EXPECT_EQ(f.DBText1->text(), "12");
        ui::test::type(f.Edit1, "a");
        // The four names match "a". ALFA comes first in the list, but BETA has the lowest code, 1,
        // and is the one chosen.
        EXPECT_EQ(f.DBText1->text(), "1");
    });
}

TEST_F(Imagem, StoringAndRemovingNeedPosition41Or42)
{
    entra({44});
    // A file is ready to be chosen, so a storing that went ahead would have a picture to write and
    // the checks on the table would notice it.
    escolhe(arquivo("verde.jpg", verde));
    env.abre("InclusodeImagens1Click", F_Imagem, [&](TF_Imagem& f) {
        for (QPushButton* b : {f.SpeedButton3, f.Button3}) {
            b->click();
            env.seams.prompts.expectShown(rights::kNaoAutorizado, Kind::Message);
            env.seams.prompts.clearShown();
        }
        // The window stands on ALFA, code 12, so that is the row the two refused buttons would
        // have changed.
        EXPECT_EQ(imagem(12).toByteArray(), azul);
        EXPECT_TRUE(imagem(1).isNull());
    });

    // The menu entry itself tests position 44.
    env.addUser("00002", "RUI", "SENHA2", "N", comS({41, 42}));
    env.restartMainWindow();
    env.login("SENHA2");
    env.main().executaAbridor("InclusodeImagens1Click");
    env.seams.prompts.expectShown(rights::kNaoAutorizado, Kind::Message);
}

TEST_F(Imagem, EveryControlShowsLeOBancoDeDadosWhichShowsTheStoredPictureAgain)
{
    entra({44});
    ui::test::ControlesComTodos controles({"Button2"});
    for (const bool completos : {false, true}) {
        // Set before the window is opened, once for each value. Button2 is the one control
        // expected to appear only when it is true.
        data::sessao().controlesCompletos = completos;
        env.abre("InclusodeImagens1Click", F_Imagem, [&](TF_Imagem& f) {
            controles.confere(ui::test::controlesMostrados(f), completos);
            if (!completos) return;

            EXPECT_EQ(f.Button2->text(), QString::fromUtf8("Lê o Banco de Dados"));
            ui::test::type(f.Edit1, "delta");
            // Empties the picture on the window without touching the table, so the 4 by 4 picture
            // can only come back through Button2.
            f.Image1->clear();
            f.Button2->click();
            EXPECT_EQ(mostrada(f), QSize(4, 4));
        });
    }
    env.seams.prompts.expectNothingShown();
}
