// The workshop's drawings of a sale's delivery orders, opened by "&Desenho"
// of the production order panel (shown where the workstation shows every
// control) on the sale of its production order: created, replaced, kept on
// No, emptied and filled again; nothing to attach to without a delivery
// order.
#include "app/U_Abertura.h"
#include "data/Sessao.h"
#include "kit/db/Db.h"
#include "kit/image/Jpeg.h"
#include "operations/U_Ordprod.h"
#include "operations/U_OsBS.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTemporaryDir>

using namespace kit::test;

namespace {

struct Desenhos : SalesFixture<AppEnv> {
    QTemporaryDir pasta;

    void SetUp() override
    {
        altera(env.t, "PARAM", {{"ENTREGA", "0"}});
        insere(linhas::pedido(100, "55", "CLIENTE UM"));
        insere(linhas::pedido(101, "56", "SEM ENTREGA"));
        insere(linhas::ordemDeEntrega(10, 100, 1, "55", "CLIENTE UM", QDate(2024, 5, 2)));
        insere(linhas::itemDeEntrega(101, 10, "7", "GRANITO", 2, 300));
        insere(linhas::ordemDeProducao(1, 100, 1, "CLIENTE UM", QDate(2024, 5, 2)));
        insere(linhas::ordemDeProducao(2, 101, 1, "SEM ENTREGA", QDate(2024, 5, 2)));
        gerador(env.t, "GEN_OSI_ID", 40);
        env.loginWithRights({120});
        // After the login, whose main window reads the workstation's setting.
        data::sessao().controlesCompletos = true;
    }
    ~Desenhos() override
    {
        TF_OsBS::escolhaDeArquivo = nullptr;
        data::sessao().controlesCompletos = false;
    }

    // A JPEG file of one colour.
    QString jpeg(const QString& nome, QColor cor)
    {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(cor);
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kit::image::encodeJpeg(img));
        return caminho;
    }

    // Opens the drawing window from the production order panel of sale
    // `venda` and runs `acts` inside it.
    void desenho(int venda, const std::function<void(TF_OsBS&)>& acts)
    {
        env.abre(QStringLiteral("OrdemdeProduoServio1Click"), F_Ordprod, [&](TF_Ordprod& f) {
            f.show();
            QApplication::processEvents();
            ASSERT_TRUE(f.Qy_Movimento.locate("CODIGO", venda));
            QTest::mouseClick(f.BitBtn3, Qt::LeftButton);   // "Visualizar"
            ASSERT_TRUE(f.BitBtn12->isVisible());
            bool aberta = false;
            env.seams.modals.once<TF_OsBS>([&](TF_OsBS& w) {
                aberta = true;
                acts(w);
                return kit::ui::mrCancel;
            });
            QTest::mouseClick(f.BitBtn12, Qt::LeftButton);
            EXPECT_TRUE(aberta);
        });
    }
    QList<QVariantList> linhasOsi() { return env.t.rows("select CODIGO, PEDIDO, CODCLI, CLIENTE, MATERIAL from OSI"); }
    QByteArray imagem(int codigo)
    {
        return env.t.scalar("select IMAGEM from OSI where CODIGO = :C", {{"C", codigo}}).toByteArray();
    }
};

}  // namespace

TEST_F(Desenhos, CreatedReplacedKeptOnNoEmptiedAndFilledAgain)
{
    const QString azul = jpeg("azul.jpg", Qt::blue);
    const QString verde = jpeg("verde.jpeg", Qt::green);
    QFile fa(azul), fv(verde);
    ASSERT_TRUE(fa.open(QIODevice::ReadOnly) && fv.open(QIODevice::ReadOnly));
    const QByteArray bytesAzul = fa.readAll(), bytesVerde = fv.readAll();
    QString escolha;
    TF_OsBS::escolhaDeArquivo = [&](const QString& filtro) {
        EXPECT_EQ(filtro, TF_OsBS::kFiltro);
        return escolha;
    };
    desenho(100, [&](TF_OsBS& w) {
        EXPECT_EQ(w.Qy_Entregas.recordCount(), 1);
        EXPECT_EQ(w.Qy_Itens.recordCount(), 1);
        EXPECT_TRUE(w.SpeedButton3->isEnabled());
        EXPECT_FALSE(w.Button3->isEnabled());
        // The first drawing makes the row.
        escolha = azul;
        env.seams.prompts.answerYes("Deseja gravar este arquivo?");
        w.SpeedButton3->click();
        EXPECT_TRUE(w.Button3->isEnabled());
        EXPECT_FALSE(w.Image1->pixmap().isNull());
        // No keeps the stored one.
        escolha = verde;
        env.seams.prompts.answerNo("Deseja gravar este arquivo?");
        w.SpeedButton3->click();
        EXPECT_EQ(imagem(41), bytesAzul);
        // A second file replaces the picture of the same row.
        env.seams.prompts.answerYes("Deseja gravar este arquivo?");
        w.SpeedButton3->click();
        EXPECT_EQ(imagem(41), bytesVerde);
        // Emptied: the row stays.
        env.seams.prompts.answerYes("Deseja Excluir Esta Imagem?");
        w.Button3->click();
        EXPECT_TRUE(env.t.scalar("select IMAGEM from OSI where CODIGO = 41").isNull());
        EXPECT_TRUE(w.Image1->pixmap().isNull());
        // And filled again, in that row; a cancelled dialog changes nothing.
        escolha.clear();
        w.SpeedButton3->click();
        escolha = azul;
        env.seams.prompts.answerYes("Deseja gravar este arquivo?");
        w.SpeedButton3->click();
    });
    EXPECT_EQ(linhasOsi(), (QList<QVariantList>{{41, 10, QVariant(), QVariant(), QVariant()}}));
    EXPECT_EQ(imagem(41), bytesAzul);
}

// The drawing shown is replaced or emptied only where it is still the one
// shown: replaced or deleted at another workstation meanwhile, nothing is
// written (no second drawing made for a deleted one), the user is told and
// the window shows what is there now.
TEST_F(Desenhos, ADrawingReplacedOrDeletedElsewhereIsNeverWrittenOver)
{
    const QString azul = jpeg("azul.jpg", Qt::blue);
    QFile fv(jpeg("verde.jpg", Qt::green));
    ASSERT_TRUE(fv.open(QIODevice::ReadOnly));
    const QByteArray vermelho = [&] {
        QFile f(jpeg("vermelho.jpg", Qt::red));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }();
    QString escolha = azul;
    TF_OsBS::escolhaDeArquivo = [&](const QString&) { return escolha; };
    desenho(100, [&](TF_OsBS& w) {
        env.seams.prompts.answerYes("Deseja gravar este arquivo?");
        w.SpeedButton3->click();
        ASSERT_EQ(linhasOsi().size(), 1);
        // Replaced elsewhere: a new file does not go over it.
        env.t.exec("update OSI set IMAGEM = :I where CODIGO = 41", {{"I", vermelho}});
        escolha = fv.fileName();
        env.seams.prompts.clearShown();
        env.seams.prompts.answerYes("Deseja gravar este arquivo?");
        w.SpeedButton3->click();
        env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere);
        EXPECT_EQ(imagem(41), vermelho);
        EXPECT_EQ(w.Qy_Osi.fieldByName("IMAGEM").asBytes(), vermelho) << "the drawing read again";
        // Another drawing put there elsewhere: the emptying keeps it.
        QFile fa(azul);
        ASSERT_TRUE(fa.open(QIODevice::ReadOnly));
        const QByteArray bytesAzul = fa.readAll();
        env.t.exec("update OSI set IMAGEM = :I where CODIGO = 41", {{"I", bytesAzul}});
        env.seams.prompts.clearShown();
        env.seams.prompts.answerYes("Deseja Excluir Esta Imagem?");
        w.Button3->click();
        env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere);
        EXPECT_EQ(imagem(41), bytesAzul);
        // Deleted elsewhere: told, and no drawing made in its place.
        env.t.exec("delete from OSI where CODIGO = 41");
        env.seams.prompts.clearShown();
        env.seams.prompts.answerYes("Deseja gravar este arquivo?");
        w.SpeedButton3->click();
        env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere);
        EXPECT_TRUE(linhasOsi().isEmpty());
        EXPECT_FALSE(w.Button3->isEnabled());
        // The list read again shows none: the next file makes a new one.
        env.seams.prompts.answerYes("Deseja gravar este arquivo?");
        w.SpeedButton3->click();
    });
    EXPECT_EQ(linhasOsi(), (QList<QVariantList>{{42, 10, QVariant(), QVariant(), QVariant()}}));
}

TEST_F(Desenhos, ASaleWithoutDeliveryOrdersOffersNothingToAttach)
{
    desenho(101, [&](TF_OsBS& w) {
        EXPECT_EQ(w.Qy_Entregas.recordCount(), 0);
        EXPECT_FALSE(w.SpeedButton3->isEnabled());
        EXPECT_FALSE(w.Button3->isEnabled());
    });
    EXPECT_TRUE(linhasOsi().isEmpty());
}
