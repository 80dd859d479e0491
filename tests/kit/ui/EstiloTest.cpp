// Text fields look as Qt's own style draws them, though their panels are
// kept between keystrokes.
#include "support/TestUi.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

QStyle* estiloDeBase()
{
    auto* programa = qobject_cast<QProxyStyle*>(QApplication::style());
    return programa ? programa->baseStyle() : nullptr;
}

// The panel drawn by `estilo` where a field stands inside a window: on the
// window's colour, moved as a child widget's painter is.
QImage painel(QStyle* estilo, const QStyleOptionFrame& opt)
{
    QImage img(opt.rect.size() + QSize(20, 14), QImage::Format_ARGB32_Premultiplied);
    img.fill(opt.palette.color(QPalette::Window));
    QPainter p(&img);
    p.translate(7, 5);
    estilo->drawPrimitive(QStyle::PE_PanelLineEdit, &opt, &p, nullptr);
    return img;
}

// The largest difference of one colour channel between two pictures of one
// size. A kept picture with the focus's faint glow, laid over the window,
// may round one level (of 255) apart from the glow drawn over it directly.
int diferenca(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return 256;
    int maior = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
            maior = std::max({maior, std::abs(qRed(pa) - qRed(pb)), std::abs(qGreen(pa) - qGreen(pb)),
                              std::abs(qBlue(pa) - qBlue(pb)), std::abs(qAlpha(pa) - qAlpha(pb))});
        }
    return maior;
}

}  // namespace

TEST(Estilo, TextFieldPanelsAreTheStylesOwnPicture) {
    // The tests run in the program's style, as the program does.
    QStyle* base = estiloDeBase();
    ASSERT_NE(base, nullptr);

    QPalette amarelo = QApplication::palette();
    amarelo.setColor(QPalette::Base, Qt::yellow);
    // A window that is not the active one shows its own colours; the
    // palette is the same, only its current group differs.
    QPalette inativa = QApplication::palette();
    inativa.setColor(QPalette::Inactive, QPalette::Base, Qt::lightGray);
    QPalette ativa = inativa;
    ativa.setCurrentColorGroup(QPalette::Active);
    inativa.setCurrentColorGroup(QPalette::Inactive);
    const QStyle::State normal = QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Sunken;
    const struct {
        const char* caso;
        QSize tamanho;
        QStyle::State estado;
        QPalette cores;
        int borda;
        Qt::LayoutDirection direcao;
        int tolerancia;
    } casos[] = {
        {"wide", {738, 24}, normal, QApplication::palette(), 2, Qt::LeftToRight, 0},
        {"focused", {738, 24}, normal | QStyle::State_HasFocus, QApplication::palette(), 2, Qt::LeftToRight, 1},
        {"disabled", {738, 24}, QStyle::State_Active | QStyle::State_Sunken, QApplication::palette(), 2,
         Qt::LeftToRight, 0},
        {"read-only", {738, 24}, normal | QStyle::State_ReadOnly, QApplication::palette(), 2, Qt::LeftToRight, 0},
        {"narrow", {40, 20}, normal | QStyle::State_HasFocus, QApplication::palette(), 2, Qt::LeftToRight, 1},
        {"own colours", {738, 24}, normal, amarelo, 2, Qt::LeftToRight, 0},
        {"right to left", {120, 24}, normal | QStyle::State_HasFocus, QApplication::palette(), 2, Qt::RightToLeft,
         1},
        {"active group", {738, 24}, normal, ativa, 2, Qt::LeftToRight, 0},
        {"inactive group", {738, 24}, normal, inativa, 2, Qt::LeftToRight, 0},
        {"no frame", {738, 24}, normal, QApplication::palette(), 0, Qt::LeftToRight, 0},
    };
    // Twice over: the second round draws the kept pictures, each case after
    // the others were made.
    for (int rodada = 0; rodada < 2; ++rodada) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            QStyleOptionFrame opt;
            opt.rect = QRect(QPoint(0, 0), c.tamanho);
            opt.state = c.estado;
            opt.palette = c.cores;
            opt.lineWidth = c.borda;
            opt.direction = c.direcao;
            const QImage programa = painel(QApplication::style(), opt);
            EXPECT_LE(diferenca(programa, painel(base, opt)), c.tolerancia);
            EXPECT_NE(programa.pixel(programa.width() / 2, programa.height() / 2),
                      opt.palette.color(QPalette::Window).rgb());
        }
    }
}

TEST(Estilo, ATypedFieldLooksAsTheStyleDrawsIt) {
    QStyle* base = estiloDeBase();
    ASSERT_NE(base, nullptr);
    QWidget janela;
    auto* campo = new QLineEdit(&janela);
    campo->setGeometry(10, 10, 300, 24);
    janela.resize(320, 44);
    janela.show();
    QApplication::processEvents();
    kit::ui::test::type(campo, "GRANITO");
    ASSERT_TRUE(campo->hasFocus());
    const QImage granito = janela.grab().toImage();
    // The next keystrokes draw the kept panel, and the new text over it.
    kit::ui::test::type(campo, "MARMORE");
    const QImage marmore = janela.grab().toImage();
    EXPECT_NE(granito, marmore);
    campo->setStyle(base);
    EXPECT_LE(diferenca(marmore, janela.grab().toImage()), 1);
}
