// Windows stay inside the screen's work area, and Esc closes the windows
// that ask for it as their close box does.
#include "kit/ui/DBGrid.h"
#include "kit/ui/Form.h"
#include "support/TestUi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace kit::ui;

namespace {

QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

}  // namespace

TEST(Placement, LargerOrFartherThanTheScreenIsBroughtInside) {
    const QRect area = workArea();
    struct Case {
        QSize size;
        QPoint at;
    };
    const Case cases[] = {
        {{area.width() + 200, area.height() + 100}, {120, 139}},   // too big, off the corner
        {{300, 200}, {area.right() - 100, area.bottom() - 50}},     // fits, placed off the edge
        {{300, area.height() + 300}, {-40, -30}},                   // too tall, off the top left
    };
    for (const Case& c : cases) {
        Form f;
        auto* layout = new QVBoxLayout(&f);
        layout->addWidget(new QLabel("Cliente", &f));
        f.resize(c.size);
        f.placeAt(c.at.x(), c.at.y());
        f.show();
        EXPECT_TRUE(area.contains(f.frameGeometry())) << c.size.width() << "x" << c.size.height();
        f.hide();
    }

    // A window that fits is left where it was placed, at its size.
    Form small;
    small.resize(200, 100);
    small.placeAt(area.left() + 30, area.top() + 40);
    small.show();
    EXPECT_EQ(small.size(), QSize(200, 100));
    EXPECT_EQ(small.pos(), QPoint(area.left() + 30, area.top() + 40));
}

TEST(Placement, ContentTallerThanTheScreenScrollsInTheShortenedWindow) {
    const QRect area = workArea();
    Form f;
    auto* layout = new QVBoxLayout(&f);
    auto* first = new QLineEdit(&f);
    first->setObjectName("Edit1");
    layout->addWidget(first);
    auto* tall = new QLabel("Observações", &f);
    tall->setMinimumHeight(area.height() + 400);
    layout->addWidget(tall);
    auto* last = new QLineEdit(&f);
    last->setObjectName("Edit2");
    layout->addWidget(last);
    f.resize(600, area.height() + 500);
    f.show();

    EXPECT_TRUE(area.contains(f.frameGeometry()));
    auto* scroll = f.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // Every control is still there, reachable by scrolling.
    EXPECT_TRUE(scroll->widget()->isAncestorOf(last));
    EXPECT_EQ(f.findChild<QLineEdit*>("Edit2"), last);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    scroll->ensureWidgetVisible(last);
    EXPECT_TRUE(scroll->viewport()->rect().contains(last->mapTo(scroll->viewport(), QPoint(1, 1))));
    // Shown again: no second scroll area around the first.
    f.hide();
    f.show();
    EXPECT_EQ(f.findChildren<QScrollArea*>().size(), 1);
}

namespace {

// A window whose show handler puts the cursor in its last field.
class CursorOnTheLast : public Form {
public:
    using Form::Form;
    QLineEdit* last = nullptr;

protected:
    void FormShow() override { last->setFocus(); }
};

}  // namespace

TEST(Placement, TheFieldTheShowHandlerFocusedKeepsTheFocusWhenTheContentScrolls) {
    const QRect area = workArea();
    CursorOnTheLast f;
    auto* layout = new QVBoxLayout(&f);
    layout->addWidget(new QLineEdit(&f));
    auto* tall = new QLabel("Observações", &f);
    tall->setMinimumHeight(area.height() + 400);
    layout->addWidget(tall);
    f.last = new QLineEdit(&f);
    layout->addWidget(f.last);
    f.resize(600, area.height() + 500);
    f.show();
    f.activateWindow();
    for (int i = 0; i < 100 && QApplication::activeWindow() != &f; ++i) QApplication::processEvents();
    ASSERT_NE(f.findChild<QScrollArea*>(), nullptr);
    EXPECT_EQ(f.focusWidget(), f.last);
    EXPECT_EQ(QApplication::focusWidget(), f.last) << "the keys typed go there";
}

TEST(Placement, WhenTheContentScrollsItShowsAtOnceAndTheFirstFieldTakesTheFocus) {
    const QRect area = workArea();
    Form f;
    auto* layout = new QVBoxLayout(&f);
    auto* first = new QLineEdit(&f);
    layout->addWidget(first);
    auto* tall = new QLabel("Observações", &f);
    tall->setMinimumHeight(area.height() + 400);
    layout->addWidget(tall);
    layout->addWidget(new QLineEdit(&f));
    f.resize(600, area.height() + 500);
    f.show();
    auto* scroll = f.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // Shown with the window, not later: a control focused meanwhile would
    // otherwise be hidden and take no keys.
    EXPECT_TRUE(scroll->isVisible());
    EXPECT_TRUE(first->isVisible());
    f.activateWindow();
    for (int i = 0; i < 100 && QApplication::activeWindow() != &f; ++i) QApplication::processEvents();
    // The area that holds the content takes no focus itself.
    EXPECT_EQ(scroll->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(QApplication::focusWidget(), first) << "the keys typed go to the first field";
}

TEST(Placement, AWindowNarrowerThanItsTitleIsWidenedToShowItWhole) {
    const QString titulos[] = {
        "Relação de Clientes",
        "Relatório Para Acompanhamento da Situação do Recebimento Por Funcionario",
    };
    for (const QString& titulo : titulos) {
        Form f;
        f.setCaption(titulo);
        auto* layout = new QVBoxLayout(&f);
        layout->addWidget(new QLabel("Ordem", &f));
        f.resize(200, 120);
        f.show();
        EXPECT_TRUE(kit::ui::test::tituloInteiro(&f)) << titulo.toStdString() << " at " << f.width();
        EXPECT_LE(f.frameGeometry().width(), workArea().width());
        f.hide();
    }
}

namespace {

class Searching : public Form {
public:
    using Form::Form;
    int closes = 0;

protected:
    void FormClose() override { ++closes; }
};

void pressEscape(QWidget* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

}  // namespace

TEST(Placement, EscClosesWindowsThatAskForItAsTheCloseBox) {
    // From the text box or the grid, the key reaches the window.
    for (bool asks : {true, false}) {
        for (bool fromGrid : {false, true}) {
            Searching f;
            auto* layout = new QVBoxLayout(&f);
            auto* edit = new QLineEdit(&f);
            auto* grid = new DBGrid(&f);
            layout->addWidget(edit);
            layout->addWidget(grid);
            f.setEscapeCloses(asks);
            f.beginModal(false);
            f.runShow();
            pressEscape(fromGrid ? static_cast<QWidget*>(grid) : edit);
            EXPECT_EQ(f.modalEnded(), asks) << fromGrid;
            EXPECT_EQ(f.closes, asks ? 1 : 0);
            if (asks) {
                EXPECT_EQ(f.modalResult(), mrCancel);
            }
            if (!asks) f.endModal(mrCancel);
        }
    }
}
