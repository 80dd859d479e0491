// What a document turns into: PDF files, painted pages, the preview window.
#include "kit/report/Preview.h"
#include "kit/report/Report.h"
#include "kit/report/TestPreview.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

using namespace kit::report;

namespace {

Document threePages()
{
    static MemoryDataset rows({"N"});
    if (!rows.rowCount())
        for (int i = 1; i <= 60; ++i) rows.append({QString("Chapa %1").arg(i)});
    Report report;
    report.title = "Estoque de Chapas";
    report.creator = "Quorvel";
    report.page().orientation = PageSetup::Orientation::Landscape;
    report.addPageHeader(10).addSystemData("sdPag", {200, 0, 40, 5}, SystemData::Kind::PageNumber, "Pag.: ");
    report.setDetail(&rows, 8).band().addDataField("dfN", {0, 0, 60, 6}, &rows, "N");
    return report.generate();
}

int darkPixels(const QImage& img, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}

}  // namespace

TEST(ReportOutput, PdfFileHasEveryPage)
{
    const Document doc = threePages();
    ASSERT_EQ(doc.pageCount(), 3);   // A4 landscape: 22 rows of 8 mm a page
    EXPECT_EQ(doc.pages[0].size, QSizeF(297, 210));

    QTemporaryDir dir;
    const QString path = dir.filePath("estoque.pdf");
    ASSERT_TRUE(writePdf(doc, path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Count 3"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));

    EXPECT_FALSE(writePdf(doc, dir.filePath("no/such/folder/x.pdf")));
    EXPECT_FALSE(writePdf(Document{}, dir.filePath("empty.pdf")));
}

TEST(ReportOutput, PaintedPageShowsTextBarsAndChart)
{
    Report report;
    report.page().margins = {0, 0, 0, 0};
    Band& b = report.setDetail(nullptr, 100).band();
    b.addLabel("lbTexto", {0, 0, 60, 8}, "MARMORE").font = reportFont(20, true);
    Barcode& bc = b.addBarcode("bc", {0, 10, 100, 20});
    bc.data = "123";
    bc.narrowWidth = 1;   // 1 mm: 10 pixels at 254 dpi
    Chart& chart = b.addChart("chVendas", {0, 40, 100, 60});
    chart.data.title = "Vendas";
    chart.data.categories = {"Jan", "Fev", "Mar"};
    chart.data.series.push_back({"2023", {10, 30, 20}, ChartSeries::Kind::Bar, Qt::black});

    const Document doc = report.generate();
    const QImage img = renderImage(doc, 0, 254);   // 10 pixels per mm
    ASSERT_EQ(img.size(), QSize(2100, 2970));
    EXPECT_GT(darkPixels(img, {0, 0, 600, 80}), 500);
    // '*' starts narrow bar, wide space, narrow bar.
    EXPECT_EQ(darkPixels(img, {3, 150, 4, 1}), 4);
    EXPECT_EQ(darkPixels(img, {13, 150, 4, 1}), 0);
    EXPECT_EQ(darkPixels(img, {43, 150, 4, 1}), 4);
    EXPECT_GT(darkPixels(img, {0, 400, 1000, 600}), 5000);
    EXPECT_EQ(darkPixels(img, {1200, 0, 800, 2900}), 0);
}

TEST(ReportOutput, PreviewWindowPagesAndTitleBarButtons)
{
    const Document doc = threePages();
    PreviewOptions plain;
    plain.caption = "Estoque de Chapas";
    PreviewWindow w(doc, plain);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w.windowTitle(), "Estoque de Chapas");
    EXPECT_EQ(w.pageLabel()->text(), "Página 1 de 3");
    w.nextPage();
    w.nextPage();
    w.nextPage();
    EXPECT_EQ(w.pageLabel()->text(), "Página 3 de 3");
    w.firstPage();
    w.priorPage();
    EXPECT_EQ(w.currentPage(), 0);

    PreviewOptions bare;
    bare.minimizeMaximizeButtons = false;
    PreviewWindow w2(doc, bare);
    EXPECT_FALSE(w2.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w2.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w2.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(ReportOutput, TestHostStandsInForThePreviewWhileInstalled)
{
    PreviewHost* program = previewHost();
    {
        TestPreviewHost previews;
        EXPECT_EQ(previewHost(), &previews);
        Report report;
        report.setDetail(nullptr, 5).band().addLabel("lb", {0, 0, 20, 5}, "olá");
        PreviewOptions o;
        o.pdfFileName = "Etiqueta 10 x 2";
        o.minimizeMaximizeButtons = false;
        bool openerWaiting = false;
        previews.onPreview = [&](const TestPreviewHost::Shown& s) {
            openerWaiting = true;
            EXPECT_EQ(s.options.pdfFileName, "Etiqueta 10 x 2");
            EXPECT_FALSE(s.options.minimizeMaximizeButtons);
        };
        report.preview(o);
        EXPECT_TRUE(openerWaiting);
        ASSERT_EQ(previews.count(), 1);
        EXPECT_EQ(pageTexts(previews.last(), 0), QStringList{"olá"});
    }
    EXPECT_EQ(previewHost(), program);
}

TEST(ReportOutput, CopiesOfADocumentShareItsPagesUntilOneIsChanged)
{
    // The preview, the printer and a PDF read one laid-out copy; a copy that
    // is changed still changes alone.
    const Document original = threePages();
    Document copia = original;
    EXPECT_EQ(&std::as_const(copia).pages.at(0), &original.pages.at(0)) << "a copy reads the same pages";

    copia.pages[0].items.clear();
    copia.pages.push_back(Page{QSizeF(210, 297), {}});
    EXPECT_EQ(original.pageCount(), 3);
    EXPECT_FALSE(original.pages.at(0).items.empty());
    EXPECT_EQ(copia.pageCount(), 4);
    EXPECT_TRUE(copia.pages.at(0).items.empty());
    EXPECT_EQ(pageTexts(original, 1), pageTexts(threePages(), 1));
}
