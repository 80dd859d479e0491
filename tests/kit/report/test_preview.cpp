// The preview window as a user meets it: the page's width fitted to the
// window, the fitted zooms beside the steps, pages turned from the
// keyboard, and "Salvar PDF" proposing the printout's title.
#include "kit/report/Preview.h"
#include "kit/report/Report.h"
#include "kit/report/TestPreview.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kit::report;

namespace {

// Two landscape A4 pages and a portrait one.
Document mixedPages()
{
    Document doc;
    doc.title = "Relação de Chapas/Retalhos p/ Cavalete";
    doc.pages.push_back({QSizeF(297, 210), {}});
    doc.pages.push_back({QSizeF(297, 210), {}});
    doc.pages.push_back({QSizeF(210, 297), {}});
    return doc;
}

int pageWidth(const PreviewWindow& w) { return w.pageImage()->width(); }
int viewWidth(const PreviewWindow& w) { return w.pageArea()->viewport()->width(); }

void press(QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent shortcut(QEvent::ShortcutOverride, key, mods);
    QApplication::sendEvent(target, &shortcut);
    if (shortcut.isAccepted()) return;
    QKeyEvent e(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(target, &e);
}

}  // namespace

TEST(Preview, OpensFittingTheWidthOfALandscapePage)
{
    PreviewWindow w(mixedPages(), {});
    w.resize(1000, 700);
    w.show();
    EXPECT_EQ(w.fit(), PreviewWindow::Fit::PageWidth);
    // The whole width shows, and the page is not a stamp in the middle.
    EXPECT_LE(pageWidth(w), viewWidth(w));
    EXPECT_GT(pageWidth(w), viewWidth(w) * 8 / 10);
    auto* zoom = w.findChild<QComboBox*>("cbZoom");
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->currentText(), "Largura da página");
    EXPECT_GE(zoom->findText("Página inteira"), 0);
    EXPECT_GE(zoom->findText("100%"), 0);

    // Following the window as it grows.
    w.resize(1300, 700);
    EXPECT_LE(pageWidth(w), viewWidth(w));
    EXPECT_GT(pageWidth(w), viewWidth(w) * 8 / 10);

    // The whole page: both sides inside the view.
    w.setFit(PreviewWindow::Fit::WholePage);
    EXPECT_EQ(zoom->currentText(), "Página inteira");
    EXPECT_LE(w.pageImage()->height(), w.pageArea()->viewport()->height());
    EXPECT_LE(pageWidth(w), viewWidth(w));

    // A step fixes the zoom: the window's size no longer changes it.
    w.setZoom(1.0);
    EXPECT_EQ(zoom->currentText(), "100%");
    const int actual = pageWidth(w);
    w.resize(900, 600);
    EXPECT_EQ(pageWidth(w), actual);
    EXPECT_EQ(w.fit(), PreviewWindow::Fit::None);
}

TEST(Preview, PagesTurnFromTheKeyboard)
{
    PreviewWindow w(mixedPages(), {});
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        int page;
    } steps[] = {
        {Qt::Key_PageDown, Qt::NoModifier, 1},   {Qt::Key_PageDown, Qt::NoModifier, 2},
        {Qt::Key_PageDown, Qt::NoModifier, 2},   {Qt::Key_PageUp, Qt::NoModifier, 1},
        {Qt::Key_Home, Qt::ControlModifier, 0},  {Qt::Key_End, Qt::ControlModifier, 2},
    };
    for (const auto& s : steps) {
        press(focused, s.key, s.mods);
        EXPECT_EQ(w.currentPage(), s.page) << "key " << s.key;
    }
    EXPECT_EQ(w.pageLabel()->text(), "Página 3 de 3");
    // The portrait page is fitted to the width too.
    EXPECT_LE(pageWidth(w), viewWidth(w));
    EXPECT_GT(pageWidth(w), viewWidth(w) * 8 / 10);
}

TEST(Preview, PdfIsProposedUnderTheTitleInTheDocumentsFolder)
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir(documents).exists()) documents = QDir::homePath();

    // The caption, slashes made harmless; or the name the printout asks for.
    PreviewWindow byTitle(mixedPages(), {});
    EXPECT_EQ(byTitle.windowTitle(), "Relação de Chapas/Retalhos p/ Cavalete");
    EXPECT_EQ(byTitle.proposedPdfPath(), QDir(documents).filePath("Relação de Chapas-Retalhos p- Cavalete.pdf"));

    PreviewOptions named;
    named.caption = "Visualização";
    named.pdfFileName = "Etiqueta 10 x 2";
    PreviewWindow byName(mixedPages(), named);
    EXPECT_EQ(byName.proposedPdfPath(), QDir(documents).filePath("Etiqueta 10 x 2.pdf"));
}

TEST(Preview, TheLastPdfFolderIsProposedNextTime)
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    PreviewWindow::rememberPdfFolder(QDir(pasta.path()).filePath("Reserva 1501.pdf"));
    PreviewOptions named;
    named.pdfFileName = "Baixa 1502";
    PreviewWindow w(mixedPages(), named);
    EXPECT_EQ(w.proposedPdfPath(), QDir(pasta.path()).filePath("Baixa 1502.pdf"));
    QSettings().remove("Visualizacao");
    QStandardPaths::setTestModeEnabled(false);
}

TEST(Preview, PrintingOrSavingFromThePreviewKeepsTheMomentItWasLaidOut)
{
    TestPreviewHost previews;
    Report r;
    Band& cabecalho = r.addPageHeader(10);
    cabecalho.addSystemData("sdHora", {0, 0, 40, 4}, SystemData::Kind::Time);
    QDateTime agora(QDate(2024, 3, 15), QTime(10, 0, 0));
    setClock([&] { return agora; });
    // The click on "Imprimir" or "Salvar PDF" comes minutes later.
    r.preview(PreviewOptions{});
    agora = agora.addSecs(300);
    const Document depois = previews.shown.back().options.regenerate();
    setClock({});
    EXPECT_EQ(pageTexts(previews.last(), 0), QStringList{"10:00:00"});
    EXPECT_EQ(pageTexts(depois, 0), QStringList{"10:00:00"});
}
