#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

using namespace kit::ui::layout;
using kit::ui::named;

namespace {

// Lays the window out at a fixed size and returns the control's place in
// window coordinates.
QRect at(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

void lay(QWidget& window)
{
    window.resize(640, 480);
    window.show();
    window.layout()->activate();
}

// The caption sits beside its control: to its left, on the same line.
void expectBeside(const QWidget* control)
{
    QLabel* caption = captionOf(control);
    ASSERT_NE(caption, nullptr) << control->objectName().toStdString();
    EXPECT_EQ(caption->buddy(), control);
    EXPECT_LE(at(caption).right(), at(control).left()) << caption->text().toStdString();
    EXPECT_TRUE(at(caption).top() <= at(control).center().y() && at(control).center().y() <= at(caption).bottom())
        << caption->text().toStdString();
}

}  // namespace

// The shape of a registry window: a grid taking the free space, a form of
// fields below it and the button row at the bottom right.
TEST(Layout, ColumnFormAndButtonsPlaceControlsInTheStatedOrder)
{
    QWidget window;
    auto* grid = named<QPlainTextEdit>("DBGrid1", &window);
    auto* data = named<QLineEdit>("MaskEdit1", &window);
    auto* valor = named<QLineEdit>("RealEdit1", &window);
    auto* label2 = named<QLabel>("Label2", &window, "Valor:");
    auto* obs = named<QLineEdit>("Edit3", &window);
    auto* novo = named<QPushButton>("BitBtn1", &window, "&Novo");
    auto* grava = named<QPushButton>("BitBtn2", &window, "&Gravar");
    auto* sair = named<QPushButton>("BitBtn3", &window, "&Sair");

    set(&window, column({
        grow(grid),
        form({field("&Data:", data), field(label2, valor), field("Obs.:", obs)}),
        buttons({novo, grava, sair}),
    }));
    lay(window);

    // Top to bottom: grid, fields in order, buttons; the grid takes the room.
    EXPECT_EQ(at(grid).top(), kMargin);
    EXPECT_EQ(at(grid).left(), kMargin);
    EXPECT_LT(at(grid).bottom(), at(data).top());
    EXPECT_LT(at(data).bottom(), at(valor).top());
    EXPECT_LT(at(valor).bottom(), at(obs).top());
    EXPECT_LT(at(obs).bottom(), at(novo).top());
    EXPECT_GT(at(grid).height(), 240);

    for (QWidget* c : {static_cast<QWidget*>(data), static_cast<QWidget*>(valor), static_cast<QWidget*>(obs)})
        expectBeside(c);
    // A named caption is the window's own label, placed as it is; the fields
    // line up in one column.
    EXPECT_EQ(captionOf(valor), label2);
    EXPECT_EQ(captionOf(data)->text(), "&Data:");
    EXPECT_EQ(at(data).left(), at(valor).left());
    EXPECT_EQ(at(valor).left(), at(obs).left());

    // Buttons left to right in the order given, the last at the right margin.
    EXPECT_LT(at(novo).right(), at(grava).left());
    EXPECT_LT(at(grava).right(), at(sair).left());
    EXPECT_EQ(at(sair).right(), window.width() - 1 - kMargin);
    EXPECT_EQ(at(novo).top(), at(sair).top());
    // They keep their own width: the free space is on their left.
    EXPECT_EQ(at(novo).width(), novo->sizeHint().width());
    EXPECT_GT(at(novo).left(), window.width() / 2);
    // Placing changes neither names nor parents.
    EXPECT_EQ(window.findChild<QPushButton*>("BitBtn2"), grava);
    EXPECT_EQ(sair->parentWidget(), &window);
}

// Grid rows: each item in the next column, a field taking two, columns lined
// up across rows; a row of its own pushes what follows a stretch to the end.
TEST(Layout, GridAndRowLineUpColumnsAndCaptions)
{
    QWidget window;
    auto* codigo = named<QLineEdit>("Edit1", &window);
    auto* nome = named<QLineEdit>("Edit2", &window);
    auto* cidade = named<QLineEdit>("Edit3", &window);
    auto* uf = named<QLineEdit>("Edit4", &window);
    auto* busca = named<QPushButton>("SpeedButton1", &window, "...");
    auto* pesquisa = named<QLineEdit>("Edit5", &window);
    auto* ok = named<QPushButton>("BitBtn1", &window, "Ok");

    set(&window, column({
        grid({
            {field("Código", codigo), field("Nome", nome), busca},
            {field("Cidade", cidade), field("UF", uf)},
        }),
        row({field("Pesquisa", pesquisa), stretch(), ok}),
        stretch(),
    }));
    lay(window);

    for (QWidget* c : {codigo, nome, cidade, uf, pesquisa}) expectBeside(c);
    // Column by column: caption 0, control 1, caption 2, control 3, button 4.
    EXPECT_EQ(at(codigo).left(), at(cidade).left());
    EXPECT_EQ(at(nome).left(), at(uf).left());
    EXPECT_EQ(at(captionOf(nome)).left(), at(captionOf(uf)).left());
    EXPECT_LT(at(codigo).right(), at(captionOf(nome)).left());
    EXPECT_LT(at(nome).right(), at(busca).left());
    EXPECT_LT(at(codigo).bottom(), at(cidade).top());
    EXPECT_LT(at(cidade).bottom(), at(pesquisa).top());
    // The stretch sends "Ok" to the right margin, away from the search field.
    EXPECT_EQ(at(ok).right(), window.width() - 1 - kMargin);
    EXPECT_GT(at(ok).left() - at(pesquisa).right(), 100);
}

// A band of entry fields: captions over their controls, left to right; a
// plain control sits in the controls' line.
TEST(Layout, CaptionsAboveSitOverTheirControls)
{
    QWidget window;
    auto* qtde = named<QLineEdit>("Edit1", &window);
    auto* valor = named<QLineEdit>("Edit2", &window);
    auto* soma = named<QPushButton>("SpeedButton1", &window, "+");

    set(&window, column({captionsAbove({field("Qtde", qtde), field("Valor", valor), soma}), stretch()}));
    lay(window);

    for (QWidget* c : {qtde, valor}) {
        QLabel* caption = captionOf(c);
        ASSERT_NE(caption, nullptr);
        EXPECT_LT(at(caption).bottom(), at(c).top());
        EXPECT_EQ(at(caption).left(), at(c).left());
    }
    EXPECT_LT(at(qtde).right(), at(valor).left());
    EXPECT_LT(at(valor).right(), at(soma).left());
    EXPECT_EQ(at(soma).center().y(), at(valor).center().y());
}
