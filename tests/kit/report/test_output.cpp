// What a document turns into: PDF files, painted pages, the preview window.
#include "kit/report/Preview.h"
#include "kit/report/Report.h"
#include "kit/report/TestPreview.h"

#include <QFile>
#include <QLabel>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

using namespace kit::report;

namespace {

// Sixty rows at 22 a page fill pages of 22, 22 and 16 rows, so the result has three pages. Tests
// rely on that count, so a change to the row number, the band heights or the orientation changes
// what they must expect.
Document threePages()
{
    // The dataset is static and outlives each call, so it is filled only while it is empty.
    // Without that check a second call would append another 60 rows, and 120 rows at 22 a page
    // would make six pages.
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

// Counts the pixels whose grey value is below 128. QRect's bottom() and right() are inclusive, so
// both loops use <=: the area {3, 150, 4, 1} reads x from 3 to 6 on the single row 150. The area
// must lie inside the image.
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
    // The page count is read from the PDF's own page tree, so it checks what was written and not
    // what the document claims.
    EXPECT_TRUE(pdf.contains("/Count 3"));
    // The end marker may be followed by a line break, hence the trim before the comparison.
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));

    // Failure is reported through the return value: once for a folder that does not exist, which
    // writePdf must not create, and once for a document without pages.
    EXPECT_FALSE(writePdf(doc, dir.filePath("no/such/folder/x.pdf")));
    EXPECT_FALSE(writePdf(Document{}, dir.filePath("empty.pdf")));
}

TEST(ReportOutput, PaintedPageShowsTextBarsAndChart)
{
    Report report;
    // With no margins, a position in the band is also a position on the sheet, so the areas below
    // are simply millimetres times ten.
    report.page().margins = {0, 0, 0, 0};
    // A null dataset still prints the detail band, which suits fixed content.
    Band& b = report.setDetail(nullptr, 100).band();
    b.addLabel("lbTexto", {0, 0, 60, 8}, "MARMORE").font = reportFont(20, true);
    Barcode& bc = b.addBarcode("bc", {0, 10, 100, 20});
    bc.data = "123";
    bc.narrowWidth = 1;   // 1 mm: 10 pixels at 254 dpi
    Chart& chart = b.addChart("chVendas", {0, 40, 100, 60});
    chart.data.title = "Vendas";
    chart.data.categories = {"Jan", "Fev", "Mar"};
    // The series is black so that its bars fall under the threshold of darkPixels.
    chart.data.series.push_back({"2023", {10, 30, 20}, ChartSeries::Kind::Bar, Qt::black});

    const Document doc = report.generate();
    const QImage img = renderImage(doc, 0, 254);   // 10 pixels per mm
    // A4 is 210 x 297 mm, and 254 dpi is 10 pixels per mm.
    ASSERT_EQ(img.size(), QSize(2100, 2970));
    EXPECT_GT(darkPixels(img, {0, 0, 600, 80}), 500);
    // '*' starts narrow bar, wide space, narrow bar.
    EXPECT_EQ(darkPixels(img, {3, 150, 4, 1}), 4);
    // Each sample is 4 pixels wide and stays clear of the edges of its element, so antialiasing
    // cannot sway it. The first bar covers x 0 to 10, the wide space 10 to 40 and the next bar 40
    // to 50; row 150 is 15 mm down, within the barcode's 10 to 30 mm.
    EXPECT_EQ(darkPixels(img, {13, 150, 4, 1}), 0);
    EXPECT_EQ(darkPixels(img, {43, 150, 4, 1}), 4);
    EXPECT_GT(darkPixels(img, {0, 400, 1000, 600}), 5000);
    // Everything was placed within the left 100 mm, so the strip from 120 to 200 mm must stay
    // blank.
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
    // Two steps reach the last of three pages; the third must leave the window there.
    w.nextPage();
    EXPECT_EQ(w.pageLabel()->text(), "Página 3 de 3");
    w.firstPage();
    // Going back from the first page must also stay put. currentPage() counts from 0, while the
    // label counts from 1.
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
    // The host in place beforehand is remembered, so that the end of the test can tell whether it
    // came back.
    PreviewHost* program = previewHost();
    {
        // Constructing the test host installs it and leaving this block restores the former one,
        // which is why the block exists.
        TestPreviewHost previews;
        EXPECT_EQ(previewHost(), &previews);
        Report report;
        report.setDetail(nullptr, 5).band().addLabel("lb", {0, 0, 20, 5}, "olá");
        PreviewOptions o;
        o.pdfFileName = "Etiqueta 10 x 2";
        o.minimizeMaximizeButtons = false;
        bool openerWaiting = false;
        // The callback must run before report.preview() returns, since the flag is checked right
        // after. It captures locals by reference, so it must not be called once the block has
        // ended.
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
    // as_const matters here: non-const access to the pages counts as a change and would give the
    // copy its own pages before the addresses are compared.
    EXPECT_EQ(&std::as_const(copia).pages.at(0), &original.pages.at(0)) << "a copy reads the same pages";

    // Writing through the non-const copy separates it from the original, whose pages must keep
    // their items and their count.
    copia.pages[0].items.clear();
    copia.pages.push_back(Page{QSizeF(210, 297), {}});
    EXPECT_EQ(original.pageCount(), 3);
    EXPECT_FALSE(original.pages.at(0).items.empty());
    EXPECT_EQ(copia.pageCount(), 4);
    EXPECT_TRUE(copia.pages.at(0).items.empty());
    // The second page was never touched, so it is compared with a freshly generated document.
    EXPECT_EQ(pageTexts(original, 1), pageTexts(threePages(), 1));
}

TEST(ReportOutput, APageGivesBackEveryItemAsItWasPlaced)
{
    // Pages keep their bands compact; what is read back must be what was
    // laid: every place to the bit, every style, every text whole (long
    // ones and accented ones too), pictures and barcodes in their turn.
    TextItem longo;
    // Values such as 10.1 have no exact binary form, so rounding or storing them in a narrower
    // type would show up in the exact comparison.
    longo.rect = QRectF(10.1, 20.3, 55.7, 4.2);
    longo.text = QString(300, QLatin1Char('x')) + "ção";
    longo.font = reportFont(9, true);
    longo.alignment = Qt::AlignRight | Qt::AlignVCenter;
    longo.color = Qt::red;
    longo.clip = false;
    longo.band = 3;
    TextItem vazio;
    vazio.rect = QRectF(0.1, 0.2, 0.3, 0.4);
    LineItem regra{QLineF(0, 4.8, 277, 4.8), 0.3, Qt::blue, Qt::DotLine};
    ShapeItem sombra{QRectF(1, 2, 3, 4), ShapeKind::Ellipse, 0, Qt::black, Qt::lightGray};
    ImageItem figura{QRectF(5, 5, 10, 10), QImage(4, 4, QImage::Format_RGB32)};
    BarcodeItem barras{QRectF(1, 1, 8, 5), "123", {QRectF(1, 1, 0.5, 5), QRectF(2, 1, 1, 5)}};

    // Compares two items by kind and then by content. The index check comes first, so the std::get
    // calls on b cannot throw.
    auto igual = [](const PageItem& a, const PageItem& b) {
        if (a.index() != b.index()) return false;
        if (const auto* x = std::get_if<TextItem>(&a)) {
            const auto& y = std::get<TextItem>(b);
            // The coordinates of a text are compared one by one because QRectF's own == accepts
            // small differences, and here the doubles must match exactly.
            return x->rect.x() == y.rect.x() && x->rect.y() == y.rect.y() && x->rect.width() == y.rect.width() &&
                   x->rect.height() == y.rect.height() && x->text == y.text && x->font == y.font &&
                   x->alignment == y.alignment && x->color == y.color && x->clip == y.clip && x->band == y.band;
        }
        if (const auto* x = std::get_if<LineItem>(&a)) {
            const auto& y = std::get<LineItem>(b);
            return x->line == y.line && x->width == y.width && x->color == y.color && x->style == y.style;
        }
        if (const auto* x = std::get_if<ShapeItem>(&a)) {
            const auto& y = std::get<ShapeItem>(b);
            return x->rect == y.rect && x->kind == y.kind && x->penWidth == y.penWidth && x->penColor == y.penColor &&
                   x->fill == y.fill;
        }
        if (const auto* x = std::get_if<BarcodeItem>(&a)) {
            const auto& y = std::get<BarcodeItem>(b);
            return x->rect == y.rect && x->data == y.data && x->bars == y.bars;
        }
        // Pictures end up here and are compared by their bounds alone; the pixels of the test
        // image are never set, so they have no defined value to compare.
        return itemBounds(a) == itemBounds(b);
    };

    // The long text stands first and last, so an equal item must come back at both places and not
    // be merged into one.
    const std::vector<PageItem> postos{longo, regra, figura, vazio, sombra, barras, longo};
    Page page{QSizeF(297, 210), {}};
    for (const PageItem& it : postos) page.items.push_back(it);
    // A band placed twice: the same pattern, its own texts and place.
    for (double y : {30.0, 35.0}) {
        TextItem t = vazio;
        t.text = QString("linha %1").arg(y);
        std::vector<PageItem> band{t, regra};
        // The arguments after the items are the offset in x and y and the band number that the
        // placed texts take on.
        page.items.place(band, 10, y, 7);
    }

    // Seven single items plus two bands of two make eleven.
    ASSERT_EQ(page.items.size(), postos.size() + 4);
    for (size_t i = 0; i < postos.size(); ++i) EXPECT_TRUE(igual(page.items[i], postos[i])) << "item " << i;
    for (int k = 0; k < 2; ++k) {
        const double y = k ? 35.0 : 30.0;
        TextItem t = vazio;
        t.text = QString("linha %1").arg(y);
        // The expected place is worked out with the same addition, 0.1 + 10 and 0.2 + y, because
        // igual allows no rounding difference in a text.
        t.rect.translate(10, y);
        t.band = 7;
        LineItem l = regra;
        l.line.translate(10, y);
        // The bands follow the seven single items: the first holds indexes 7 and 8, the second 9
        // and 10, with the text before the line as it was placed.
        EXPECT_TRUE(igual(page.items[postos.size() + 2 * k], t));
        EXPECT_TRUE(igual(page.items[postos.size() + 2 * k + 1], l));
    }

    // A barcode the report drew is kept as its data: read back, its bars
    // stand exactly where they were placed.
    Report r;
    Barcode& codigo = r.addTitle(20).addBarcode("bc", {3.3, 1.1, 40, 12}, 2.0);
    codigo.data = "000012345";
    codigo.narrowWidth = 0.25;
    std::vector<PageItem> desenhado;
    codigo.lay(LayoutContext{}, desenhado);
    ASSERT_EQ(desenhado.size(), 1u);
    // The expected item is a plain copy shifted by moveItem, so the bars rebuilt from the page are
    // checked against bars that never went through it.
    PageItem esperado = desenhado[0];
    moveItem(esperado, 10.7, 33.3);
    Page comBarras{QSizeF(210, 297), {}};
    comBarras.items.place(desenhado, 10.7, 33.3, 0);
    ASSERT_EQ(comBarras.items.size(), 1u);
    EXPECT_TRUE(igual(comBarras.items[0], esperado));

    // A finished page is packed: it reads the same, painted or item by
    // item, and a band placed on it afterwards follows what it held.
    Page longa{QSizeF(297, 210), {}};
    for (int k = 0; k < 40; ++k) {
        TextItem t = vazio;
        t.text = QString("GRANITO PRETO SÃO GABRIEL  lote 7  %1").arg(k);
        std::vector<PageItem> band{t, regra};
        longa.items.place(band, 10, 5.0 * k, k);
    }
    const QStringList antes = pageTexts(longa);
    // The size is taken before packing, as the reference for the check that the packed page needs
    // less than a third of it. The forty bands share one pattern and nearly the same text, which
    // is what makes such a gain possible.
    const std::size_t aberta = longa.items.bytes();
    longa.items.shrink_to_fit();
    EXPECT_LT(longa.items.bytes() * 3, aberta);
    EXPECT_EQ(pageTexts(longa), antes);
    // renderImage works on documents, so the page is wrapped in one of its own.
    const auto pintada = [](const Page& pg) {
        Document d;
        d.pages.push_back(pg);
        return renderImage(d, 0, 50);
    };
    // The loose page is built by iterating over the packed one and adding item by item. Equal
    // images then show that painting a packed page and reading its items agree.
    Page solta{QSizeF(297, 210), {}};
    for (const PageItem& it : longa.items) solta.items.push_back(it);
    EXPECT_EQ(pintada(longa), pintada(solta));
    TextItem depois = vazio;
    depois.text = "depois";
    std::vector<PageItem> ultima{depois};
    // Placing on a page that is already packed must append after the existing items and leave them
    // readable.
    longa.items.place(ultima, 10, 201, 40);
    EXPECT_EQ(pageTexts(longa), antes + QStringList{"depois"});

    // A copy reads the same; a page changed afterwards reads its change.
    const Page copia = page;
    page.items.clear();
    EXPECT_TRUE(page.items.empty());
    EXPECT_EQ(page.items.begin(), page.items.end());
    // Index 6 is the second long text, the last of the single items. The copy was made before the
    // page was cleared and must still hold it.
    EXPECT_TRUE(igual(copia.items[6], longo));
    EXPECT_TRUE(findText(copia, "linha 35"));
}

namespace {

// A word of a PDF page as pdftotext reads it back, its box in points.
struct Palavra {
    QString texto;
    double xMin, xMax;
};

// Runs pdftotext on the file and returns its words in the order of the output. The tool must be
// installed, so callers check for it first. The wait has no time limit, and the output is read
// only after the process has ended.
std::vector<Palavra> palavrasDoPdf(const QString& pdf)
{
    QProcess leitor;
    leitor.start(QStandardPaths::findExecutable("pdftotext"), {"-bbox", pdf, "-"});
    EXPECT_TRUE(leitor.waitForFinished(-1));
    const QString html = QString::fromUtf8(leitor.readAllStandardOutput());
    static const QRegularExpression palavra(R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    std::vector<Palavra> out;
    for (auto it = palavra.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // The groups are captured as xMin, xMax and text, while Palavra wants the text first. The
        // text is taken as the output spells it, so test strings should avoid characters that
        // XHTML escapes.
        out.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return out;
}

}  // namespace

TEST(ReportOutput, AWrappedLabelKeepsItsLastCharacterAtScreenAndPrinterResolution)
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A PDF point is 1/72 inch, so 72 points make 25.4 mm.
    constexpr double kMmPorPonto = 25.4 / 72;
    for (const double tamanho : {8.0, 10.0}) {
        // The box is as wide as the first line measures, so the line fills
        // it to the edge and the rest wraps onto the next lines.
        const QString primeira = QStringLiteral("Para a limpeza use apenas detergente neutro e pano macio, sempre");
        const QString texto = primeira + QStringLiteral(" seco; evite produtos ácidos ou abrasivos.");
        const QFont fonte = reportFont(tamanho);
        // The extra 0.05 mm keeps rounding from pushing the last word onto the next line, yet is
        // too little for another word to fit.
        const double largura = textWidth(fonte, primeira) + 0.05;
        Report report;
        Label& l = report.setDetail(nullptr, 20).band().addLabel("qrDica", {0, 0, largura, 4}, texto);
        l.font = fonte;
        l.wordWrap = true;
        // The box starts only 4 mm high and has to grow to hold the wrapped lines.
        l.autoStretch = true;
        const Document doc = report.generate();
        // Each wrapped line is a text of its own on the page, so the first one shows where the
        // break fell. value(0) gives an empty string if the page has no text, which fails the
        // check without an invalid access.
        ASSERT_EQ(pageTexts(doc, 0).value(0), primeira);
        const double direita = report.page().margins.left() + largura;   // mm from the sheet's edge

        // The layout is made once in millimetres and painted at a coarse and a fine resolution,
        // where glyph widths round differently. The line breaks must hold in both.
        for (const int dpi : {96, 600}) {
            const QString arquivo = dir.filePath(QStringLiteral("dica%1.pdf").arg(dpi));
            {
                // The writer lives in its own block because the PDF is complete only once it is
                // destroyed, and pdftotext reads it right after.
                QPdfWriter pdf(arquivo);
                pdf.setResolution(dpi);
                ASSERT_TRUE(paintPages(doc, pdf, 0, 0));
            }
            const std::vector<Palavra> palavras = palavrasDoPdf(arquivo);
            QStringList lidas;
            for (const Palavra& p : palavras) lidas << p.texto;
            // Joining the words with spaces must give back the whole text, so a lost character or
            // word on any line shows here.
            EXPECT_EQ(lidas.join(' '), texto) << tamanho << " pt at " << dpi << " dpi";
            // The first line's last word ends inside the box: nothing of it
            // is cut at the right edge.
            const auto ultima = std::find_if(palavras.begin(), palavras.end(),
                                             [](const Palavra& p) { return p.texto == QLatin1String("sempre"); });
            // This has to be an ASSERT, since the next line dereferences the iterator. A word cut
            // to "sempr" would not be found at all.
            ASSERT_NE(ultima, palavras.end());
            EXPECT_LE(ultima->xMax * kMmPorPonto, direita + 0.1) << tamanho << " pt at " << dpi << " dpi";
        }
    }
}
