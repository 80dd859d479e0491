// The picture catalogue, opened from its menu entry with pictures put beside
// the program: one picture at a time, chosen by its button.
#include "app/U_Abertura.h"
#include "kit/image/Jpeg.h"
#include "registries/U_Catalogo.h"
#include "support/AppEnv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>

using kit::test::AppEnv;
namespace ui = kit::ui;

namespace {

// Which pictures show, "1" shown and "0" hidden, in button order.
QString visiveis(const TF_Catalogo& f)
{
    QString s;
    for (const QLabel* l : {f.Image1, f.Image2, f.Image3, f.Image4, f.Image5}) s += l->isHidden() ? '0' : '1';
    return s;
}

}  // namespace

TEST(Catalogo, ShowsOnlyThePictureOfTheSelectedButton)
{
    AppEnv env(AppEnv::Start::DataModule);
    // Each picture its own width; the fourth is not supplied.
    QDir().mkpath(TF_Catalogo::pastaDasFiguras());
    for (int i : {0, 1, 2, 4}) {
        QImage img(20 + i, 10, QImage::Format_RGB32);
        img.fill(Qt::gray);
        QFile arq(QDir(TF_Catalogo::pastaDasFiguras()).filePath(TF_Catalogo::arquivos()[static_cast<size_t>(i)]));
        ASSERT_TRUE(arq.open(QIODevice::WriteOnly));
        arq.write(kit::image::encodeJpeg(img));
    }
    // No rights at all: the entry tests none.
    env.addUser("00001", "ANA", "SENHA1", "N", {});
    env.startMainWindow();
    env.login("SENHA1");

    bool aberta = false;
    env.seams.modals.once<TF_Catalogo>([&](TF_Catalogo& f) {
        aberta = F_Catalogo == &f && f.owner() == F_Abertura;
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Consulta de Catálogos"));
        for (QRadioButton* b : {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton5})
            EXPECT_FALSE(b->isChecked()) << b->text().toStdString();
        EXPECT_EQ(visiveis(f), "00000");
        EXPECT_EQ(f.Image3->pixmap().width(), 22);
        EXPECT_TRUE(f.Image4->pixmap().isNull());

        f.RadioButton3->click();   // "Granitos"
        EXPECT_EQ(visiveis(f), "00100");
        f.RadioButton5->click();   // "Tipos de Acabamentos"
        EXPECT_EQ(visiveis(f), "00001");
        // A button that is not selected changes nothing.
        f.RadioButton1Click();
        EXPECT_EQ(visiveis(f), "00001");
        f.RadioButton4->click();   // its picture missing: the area stays empty
        EXPECT_EQ(visiveis(f), "00010");
        EXPECT_TRUE(f.Image4->pixmap().isNull());
        return ui::mrNone;
    });
    env.main().executaAbridor("Catlogos2Click");
    EXPECT_TRUE(aberta);
    EXPECT_EQ(F_Catalogo, nullptr);
    env.seams.prompts.expectNothingShown();
}
