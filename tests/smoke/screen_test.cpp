// What a user sees on a 1366x768 screen with a window manager, read back
// from the screen itself: the maximised main window with its status bar,
// and with every menu and tool button, the slab window opened whole, the
// employee and user registries inside the screen with nothing scrolled off,
// the file dialog in Portuguese, a landscape page whole in the preview.
// Runs under tests/smoke/under_window_manager.sh (a virtual X server with a
// window manager); skipped where there is no X display.
#include "app/U_Abertura.h"
#include "app/U_Usuario.h"
#include "kit/report/Preview.h"
#include "kit/ui/Idioma.h"
#include "registries/U_Funcionarios.h"
#include "sales/U_Vendasd.h"
#include "support/AppEnv.h"
#include "support/TestUi.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

bool onX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Processes events until `done` holds, for at most 20 seconds.
template <class Condition>
bool waitFor(Condition done)
{
    const QDeadlineTimer deadline(20000);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Framed by the window manager and on screen.
bool framed(QWidget& w)
{
    return w.windowHandle() && w.windowHandle()->isExposed() && w.windowHandle()->frameMargins().top() > 0;
}

// How much of `region` (global coordinates) on the screen looks as
// `expected` does: the share of pixels that match.
double sameOnScreen(const QRect& region, const QImage& expected)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QImage shot = screen->grabWindow(0, region.x(), region.y(), region.width(), region.height())
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    const QImage want = expected.convertToFormat(QImage::Format_RGB32).scaled(shot.size());
    int same = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == want.pixel(x, y)) ++same;
    return shot.isNull() ? 0 : double(same) / (shot.width() * shot.height());
}

// A master logged in on a database of its own, with line 3 of CONFIG.INI
// as given.
void entraComoMestre(kit::test::AppEnv& env, const QString& linha3)
{
    env.writeConfigIni(env.t.path() + "\r\nmasterkey\r\n" + linha3 + "\r\n");
    env.startDataModule();
    env.addUser("00001", "ADMINISTRADOR", "MESTRE", "S", QString(202, 'S'));
    env.startMainWindow();
    env.login("MESTRE");
}

}  // namespace

TEST(Screen, MainWindowMaximisedWithItsStatusBarOnScreen)
{
    if (!onX()) GTEST_SKIP() << "no X display";
    kit::test::AppEnv env;
    TF_Abertura& w = env.main();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_EQ(screen.size(), QSize(1366, 768));
    w.FormActivate();
    w.show();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_TRUE(waitFor([&] { return framed(w) && area.contains(w.frameGeometry()); }))
        << "frame " << w.frameGeometry().x() << "," << w.frameGeometry().y() << " "
        << w.frameGeometry().width() << "x" << w.frameGeometry().height();
    EXPECT_TRUE(w.isMaximized());

    QStatusBar* bar = w.StatusBar1;
    ASSERT_NE(bar, nullptr);
    const QRect onScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    EXPECT_TRUE(screen.contains(onScreen));
    EXPECT_GT(sameOnScreen(onScreen, bar->grab().toImage()), 0.9);
    w.hide();
}

TEST(Screen, EveryMenuAndToolButtonOfTheCompleteMenusOnScreen)
{
    if (!onX()) GTEST_SKIP() << "no X display";
    kit::test::AppEnv env(kit::test::AppEnv::Start::Nothing);
    entraComoMestre(env, "MENUS=COMPLETO");
    TF_Abertura& w = env.main();
    ASSERT_TRUE(w.loggedIn());
    w.FormActivate();
    w.show();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_TRUE(waitFor([&] { return framed(w) && area.contains(w.frameGeometry()); }));

    // The menu bar on one line, nothing put away behind its extension.
    QMenuBar* barra = w.MainMenu1;
    int menus = 0;
    for (QAction* a : barra->actions()) {
        if (!a->isVisible()) continue;
        ++menus;
        EXPECT_TRUE(barra->rect().contains(barra->actionGeometry(a))) << a->text().toStdString();
    }
    EXPECT_EQ(menus, 8);
    if (auto* extensao = barra->findChild<QToolButton*>()) {
        EXPECT_FALSE(extensao->isVisible());
    }
    // The tool buttons whole and on the screen, as the screen shows them.
    int botoes = 0;
    for (QPushButton* b : w.Panel1->findChildren<QPushButton*>()) {
        if (!b->isVisible()) continue;
        ++botoes;
        const QRect r(b->mapToGlobal(QPoint(0, 0)), b->size());
        EXPECT_TRUE(area.contains(r)) << b->text().toStdString();
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        EXPECT_GT(sameOnScreen(r, b->grab().toImage()), 0.9) << b->text().toStdString();
    }
    EXPECT_EQ(botoes, 9);
    w.hide();
}

// "Saida de Chapas" opens maximised, as the product window does: the whole
// screen the window manager gives, its body not scrolled sideways and no
// text cut, with every control on the workstation and without.
TEST(Screen, TheSlabWindowOpensFillingTheScreenWithNothingScrolledSideways)
{
    if (!onX()) GTEST_SKIP() << "no X display";
    for (const char* linha3 : {"MENUS=COMPLETO", ""}) {
        SCOPED_TRACE(linha3);
        kit::test::AppEnv env(kit::test::AppEnv::Start::Nothing);
        entraComoMestre(env, linha3);
        ASSERT_TRUE(env.main().loggedIn());
        TF_Vendasd w;
        w.show();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        ASSERT_TRUE(waitFor([&] {
            return framed(w) && area.contains(w.frameGeometry()) && w.frameGeometry().width() == area.width();
        })) << "frame " << w.frameGeometry().width() << "x" << w.frameGeometry().height() << " of "
            << area.width() << "x" << area.height();
        EXPECT_TRUE(w.isMaximized());
        EXPECT_GT(w.frameGeometry().height(), area.height() * 9 / 10);
        if (auto* rolagem = w.findChild<QScrollArea*>("RolagemDoCorpo")) {
            EXPECT_EQ(rolagem->horizontalScrollBar()->maximum(), 0);
        }
        EXPECT_EQ(kit::ui::test::cortados(&w), QStringList());
        w.hide();
    }
}

// The two registries with the most fields open inside the screen, frame
// and all, their content whole without a scroll bar, with every control on
// the workstation.
TEST(Screen, TheEmployeeAndUserRegistriesOpenInsideTheScreenWithNothingScrolledOff)
{
    if (!onX()) GTEST_SKIP() << "no X display";
    kit::test::AppEnv env(kit::test::AppEnv::Start::Nothing);
    entraComoMestre(env, "MENUS=COMPLETO");
    ASSERT_TRUE(env.main().loggedIn());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    auto confere = [&](kit::ui::Form& w) {
        SCOPED_TRACE(w.metaObject()->className());
        w.show();
        EXPECT_TRUE(waitFor([&] { return framed(w) && area.contains(w.frameGeometry()); }))
            << "frame " << w.frameGeometry().width() << "x" << w.frameGeometry().height() << " of " << area.width()
            << "x" << area.height();
        for (QScrollArea* s : w.findChildren<QScrollArea*>()) {
            if (!s->isVisible()) continue;
            EXPECT_EQ(s->horizontalScrollBar()->maximum(), 0) << s->objectName().toStdString();
            EXPECT_EQ(s->verticalScrollBar()->maximum(), 0) << s->objectName().toStdString();
        }
        EXPECT_EQ(kit::ui::test::cortados(&w), QStringList());
        w.hide();
    };
    {
        TF_Funcionarios w;
        confere(w);
    }
    {
        TF_Usuario w;
        confere(w);
    }
}

TEST(Screen, FileDialogSpeaksPortuguese)
{
    if (!onX()) GTEST_SKIP() << "no X display";
    ASSERT_TRUE(kit::ui::instalaPortugues(*qobject_cast<QApplication*>(QCoreApplication::instance())));
    QFileDialog d(nullptr, "Salvar PDF", QDir::temp().filePath("Estoque de Chapas.pdf"), "Documento PDF (*.pdf)");
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.show();
    ASSERT_TRUE(waitFor([&] { return framed(d); }));
    QStringList texts;
    for (auto* l : d.findChildren<QLabel*>())
        if (l->isVisible()) texts << l->text().remove('&');
    for (auto* b : d.findChildren<QPushButton*>())
        if (b->isVisible()) texts << b->text().remove('&');
    for (auto* v : d.findChildren<QTreeView*>())
        for (int c = 0; c < v->model()->columnCount(); ++c)
            texts << v->model()->headerData(c, Qt::Horizontal).toString();
    for (const char* pt : {"Procurar em:", "Nome do arquivo:", "Arquivos do tipo:", "Salvar", "Cancelar",
                           "Data de modificação"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(pt))) << pt << " in " << texts.join(" | ").toStdString();
    for (const char* en : {"Look in:", "File name:", "Save", "Cancel", "Date Modified"})
        EXPECT_FALSE(texts.contains(en)) << en;
    // And so it is on the screen.
    auto* save = d.findChild<QPushButton*>();
    ASSERT_NE(save, nullptr);
    EXPECT_GT(sameOnScreen(QRect(save->mapToGlobal(QPoint(0, 0)), save->size()), save->grab().toImage()), 0.9);
}

TEST(Screen, LandscapePreviewShowsTheWholePageWidth)
{
    if (!onX()) GTEST_SKIP() << "no X display";
    kit::report::Document doc;
    doc.title = "Relação do Estoque";
    kit::report::Page page{QSizeF(297, 210), {}};
    // A mark at the right edge of the sheet.
    kit::report::ShapeItem mark;
    mark.rect = QRectF(277, 10, 15, 15);
    mark.fill = Qt::black;
    page.items.push_back(mark);
    doc.pages.push_back(page);

    // Opened as the program opens every preview; looked at while it is open.
    bool looked = false;
    QTimer::singleShot(0, [&] {
        kit::report::PreviewWindow* w = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<kit::report::PreviewWindow*>(top); p && p->isVisible()) w = p;
        if (!w) return;
        looked = true;
        const QScrollArea* area = w->pageArea();
        const QLabel* image = w->pageImage();
        EXPECT_TRUE(waitFor([&] {
            return framed(*w) && image->width() <= area->viewport()->width() &&
                   image->width() > area->viewport()->width() * 9 / 10;
        })) << "page " << image->width() << " view " << area->viewport()->width();
        EXPECT_EQ(w->windowTitle(), "Relação do Estoque");

        // The sheet's whole width, its right-edge mark included, is on the
        // screen (its foot may lie below, reached by scrolling).
        const QRect sheet(image->mapToGlobal(QPoint(0, 0)), image->size());
        const QRect view(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
        const QRect shown = sheet & view & QGuiApplication::primaryScreen()->geometry();
        EXPECT_EQ(shown.left(), sheet.left());
        EXPECT_EQ(shown.right(), sheet.right());
        EXPECT_GT(shown.height(), sheet.height() / 2);
        const QImage picture = image->pixmap().toImage().copy(QRect(shown.topLeft() - sheet.topLeft(), shown.size()));
        EXPECT_GT(sameOnScreen(shown, picture), 0.9);
        w->accept();
    });
    kit::report::previewHost()->preview(doc, {});
    EXPECT_TRUE(looked);
}
