// Layout of band reports into pages: bands over datasets, page breaks, page
// numbers, handlers, groups, options.
#include "kit/report/Report.h"
#include "kit/report/TestPreview.h"
#include "kit/text/Text.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

using namespace kit::report;
using kit::text::formatFloat;
using kit::text::roundTo;

namespace {

// Finds a text that the test relies on being there. Throwing on a miss fails the test with the
// text's name instead of dereferencing null; the reference points into the page, which must
// outlive it.
const TextItem& textAt(const Page& page, const QString& text)
{
    const TextItem* t = findText(page, text);
    if (!t) throw std::runtime_error("text not on the page: " + text.toStdString());
    return *t;
}

// Builds the expected texts of numbered lines, with both ends of the range included: each number
// gives the prefixed name followed by everything in pair. For example, {"0,01"}, 1 to 6 and "Item
// c" give 12 strings, from "Item c1", "0,01" to "Item c6", "0,01".
QStringList repeat(const QStringList& pair, int from, int to, const QString& prefix)
{
    QStringList out;
    for (int i = from; i <= to; ++i) out << prefix + QString::number(i) << pair;
    return out;
}

// A quote-like printout: rooms (master) with their lines (sub-detail linked
// to the room), a room subtotal (sub-detail without dataset) and a grand
// total, on a 100 x 100 mm sheet whose body holds 15 bands of 5 mm.
struct RoomReport {
    // The datasets are declared before the report because its bands are given their addresses:
    // members are destroyed in reverse order, so the report goes first. The handlers capture this,
    // so a RoomReport must stay where it was built and not be copied or moved.
    MemoryDataset rooms{{"NOME"}};
    MemoryDataset lines{{"AMBIENTE", "DESCRICAO", "VALOR"}};
    Report report;
    double roomTotal = 0, grandTotal = 0;
    // Counts the runs of the report's beforePrint, which tells how many times the pages were laid
    // out.
    int starts = 0;

    RoomReport()
    {
        rooms.append({"Cozinha"});
        rooms.append({"Banheiro"});
        rooms.append({"Varanda"});   // no lines: prints its heading and a zero subtotal
        // Half a cent per line makes the rounding visible: the running total goes 0.01, 0.02 and
        // so on up to 0.06, while an unrounded sum of six lines would be only 0.03.
        for (int i = 1; i <= 6; ++i) lines.append({"Cozinha", QString("Item c%1").arg(i), 0.005});
        for (int i = 1; i <= 10; ++i) lines.append({"Banheiro", QString("Item b%1").arg(i), 1234.5});
        // Links the lines to the room being printed: only those whose AMBIENTE equals the current
        // NOME are laid out under it.
        lines.setMaster(&rooms, "NOME", "AMBIENTE");

        report.title = "Orçamento";
        report.page().paper = {100, 100};
        report.page().margins = {5, 5, 5, 5};
        // The totals live in this struct and outlast a generation, so they are cleared here;
        // otherwise a second run would add to the grand total of the first.
        report.beforePrint = [this](Report&) {
            ++starts;
            roomTotal = grandTotal = 0;
        };

        Band& header = report.addPageHeader(10);
        header.addLabel("lbEmpresa", {0, 0, 60, 5}, "(empresa)");
        header.addSystemData("sdPagina", {60, 0, 30, 5}, SystemData::Kind::PageNumber, "Pag.: ");
        // The label is created with a placeholder, and the handler puts the real text in before
        // the header is laid out.
        header.beforePrint = [](Band& b, bool&) { b.label("lbEmpresa").text = "Marmoraria Modelo"; };

        DataSection& room = report.setDetail(&rooms, 5);
        room.band().addDataField("dfNome", {0, 0, 90, 5}, &rooms, "NOME");
        // The room's band comes before its lines, so clearing here gives each room a subtotal of
        // its own. Varanda has no lines and therefore prints 0,00.
        room.band().beforePrint = [this](Band&, bool&) { roomTotal = 0; };

        DataSection& line = room.addSubDetail(&lines, 5);
        line.band().addDataField("dfDescricao", {5, 0, 50, 5}, &lines, "DESCRICAO");
        line.band().addDataField("dfValor", {60, 0, 30, 5}, &lines, "VALOR", "#########,0.00").alignment =
            Qt::AlignRight;
        // Runs with the dataset standing on the line about to be printed. Both totals are rounded
        // after every addition, not once at the end, so the printed figures depend on this order
        // of operations.
        line.band().beforePrint = [this](Band&, bool&) {
            const double v = lines.value("VALOR").toDouble();
            roomTotal = roundTo(roomTotal + v, 2);
            grandTotal = roundTo(grandTotal + v, 2);
        };

        // Without a dataset this section prints once per room. It is added after the lines'
        // section, so it follows them and reads a roomTotal that is already complete.
        DataSection& subtotal = room.addSubDetail(nullptr, 5);
        subtotal.band().addLabel("lbSubtotal", {50, 0, 40, 5});
        subtotal.band().beforePrint = [this](Band& b, bool&) {
            b.label("lbSubtotal").text = "Subtotal: " + formatFloat("#########,0.00", roomTotal);
        };

        Band& summary = report.addSummary(10);
        summary.addLabel("lbTotal", {50, 0, 40, 5});
        // The summary comes after the last room, when grandTotal holds 0.06 from Cozinha plus
        // 12,345.00 from Banheiro.
        summary.beforePrint = [this](Band& b, bool&) {
            b.label("lbTotal").text = "Total: " + formatFloat("#########,0.00", grandTotal);
        };

        report.addPageFooter(5).addLabel("lbRodape", {0, 0, 90, 5}, "Rua das Pedras, 100");
    }
};

}  // namespace

TEST(ReportLayout, MasterAndSubDetailBreakIntoNumberedPagesWithRunningTotals)
{
    RoomReport r;
    const Document doc = r.report.generate();

    // Cozinha takes 1 heading, 6 lines and 1 subtotal, which is 8 bands; the Banheiro heading and
    // 6 of its lines take the other 7 of the 15 on page 1. The 4 lines left over go to page 2.
    ASSERT_EQ(doc.pageCount(), 2);
    // Each partial sum is kept at two decimals: six lines of 0.005 make 0,06.
    const QStringList page1 = QStringList{"Marmoraria Modelo", "Pag.: 1", "Cozinha"} +
                              repeat({"0,01"}, 1, 6, "Item c") + QStringList{"Subtotal: 0,06", "Banheiro"} +
                              repeat({"1.234,50"}, 1, 6, "Item b") + QStringList{"Rua das Pedras, 100"};
    EXPECT_EQ(pageTexts(doc, 0), page1);
    const QStringList page2 = QStringList{"Marmoraria Modelo", "Pag.: 2"} + repeat({"1.234,50"}, 7, 10, "Item b") +
                              QStringList{"Subtotal: 12.345,00", "Varanda", "Subtotal: 0,00", "Total: 12.345,06",
                                          "Rua das Pedras, 100"};
    EXPECT_EQ(pageTexts(doc, 1), page2);

    // The sixth line of the bathroom fills page 1 exactly; the seventh opens
    // page 2 right under the page header; the footer sits on the bottom margin.
    EXPECT_DOUBLE_EQ(textAt(doc.pages[0], "Item b6").rect.top(), 85);
    EXPECT_DOUBLE_EQ(textAt(doc.pages[1], "Item b7").rect.top(), 15);
    // The item's 5 mm offset is counted from the left margin, also 5 mm, so it lands at 10 on the
    // sheet.
    EXPECT_DOUBLE_EQ(textAt(doc.pages[1], "Item b7").rect.left(), 10);
    EXPECT_DOUBLE_EQ(textAt(doc.pages[1], "Rua das Pedras, 100").rect.top(), 90);
    EXPECT_EQ(doc.pages[1].size, QSizeF(100, 100));
}

TEST(ReportLayout, EveryGenerationRunsTheHandlersAgainFromZero)
{
    RoomReport r;
    TestPreviewHost previews;
    previews.printOnPreview = true;   // the user prints from the preview

    // The same report object is previewed twice, so what its handlers left behind after the first
    // run is still there when the second begins.
    r.report.preview();
    r.report.preview();

    ASSERT_EQ(previews.count(), 2);
    ASSERT_EQ(previews.printed.size(), 2u);
    // Printing prints the pages shown, laid out once per preview.
    EXPECT_EQ(r.starts, 2);
    EXPECT_EQ(previews.shown[0].options.caption, "Orçamento");
    // Two previews and two printed copies are compared with the same figures. If the grand total
    // were not cleared between runs, the second pair would show 24.690,12.
    for (const Document* d : std::initializer_list<const Document*>{&previews.document(0), &previews.printed[0],
                                                                   &previews.document(1), &previews.printed[1]}) {
        ASSERT_EQ(d->pageCount(), 2);
        EXPECT_TRUE(pageTexts(*d, 1).contains("Total: 12.345,06"));
        EXPECT_TRUE(pageTexts(*d, 0).contains("Subtotal: 0,06"));
    }
}

TEST(ReportLayout, HandlersSkipBandsHideItemsAndResizeBands)
{
    MemoryDataset rows({"N", "SKIP", "HIDE", "TALL"});
    rows.append({"1", false, false, false});
    rows.append({"2", true, false, false});
    rows.append({"3", false, false, true});
    rows.append({"4", false, true, false});
    Report report;
    report.page().margins = {10, 10, 10, 10};
    DataSection& d = report.setDetail(&rows, 5);
    d.band().addDataField("dfA", {0, 0, 20, 5}, &rows, "N");
    d.band().addLabel("lbB", {30, 0, 20, 5}, "B");
    // The band and its items are the same objects for every row, so the handler sets all three
    // properties each time. Without the 5 for ordinary rows, row 4 would keep the 12 mm of row 3,
    // and a field hidden once would stay hidden.
    d.band().beforePrint = [&](Band& b, bool& print) {
        print = !rows.value("SKIP").toBool();
        b.setHeight(rows.value("TALL").toBool() ? 12 : 5);
        b.get<DataField>("dfA").visible = !rows.value("HIDE").toBool();
    };
    // A child band prints right after its parent and is skipped along with it, which is why the
    // expected texts have only three "filho" for four rows.
    Band& child = d.band().addChild(4);
    child.addLabel("lbFilho", {0, 0, 20, 4}, "filho");

    const Document doc = report.generate();
    ASSERT_EQ(doc.pageCount(), 1);
    // Row 2 and its child are skipped without a gap; row 3 is 12 mm high;
    // row 4's hidden field leaves "B" where it was.
    EXPECT_EQ(pageTexts(doc, 0), (QStringList{"1", "B", "filho", "3", "B", "filho", "B", "filho"}));
    const Page& p = doc.pages[0];
    EXPECT_DOUBLE_EQ(textAt(p, "1").rect.top(), 10);
    EXPECT_DOUBLE_EQ(textAt(p, "3").rect.top(), 10 + 5 + 4);
    std::vector<double> bTops;
    for (const PageItem& it : p.items)
        if (auto* t = std::get_if<TextItem>(&it); t && t->text == "B") {
            bTops.push_back(t->rect.top());
        }
    // Row 1 starts at the 10 mm margin. Row 3 follows the 5 mm band and the 4 mm child at 19, and
    // row 4 comes after the 12 mm band and its child at 35.
    EXPECT_EQ(bTops, (std::vector<double>{10, 19, 19 + 12 + 4}));
    // Margin 10 plus offset 30 gives 40 in every row, including the one whose first field is
    // hidden: items keep their places and do not close up.
    for (const PageItem& it : p.items)
        if (auto* t = std::get_if<TextItem>(&it); t && t->text == "B") {
            EXPECT_DOUBLE_EQ(t->rect.left(), 40);
        }
}

TEST(ReportLayout, NestedGroupsPrintHeadersAndFootersAroundEachRun)
{
    MemoryDataset rows({"UF", "CIDADE"});
    rows.append({"SP", "Campinas"});
    rows.append({"SP", "Campinas"});
    rows.append({"SP", "Santos"});
    rows.append({"RJ", "Niteroi"});
    Report report;
    DataSection& d = report.setDetail(&rows, 5);
    d.band().addDataField("dfCidade", {10, 0, 40, 5}, &rows, "CIDADE");

    int ufCount = 0, cityCount = 0;
    // Groups nest in the order they are added, so UF is the outer one and the city the inner one.
    Group& uf = d.addGroup("UF", 5);
    uf.header().addDataField("dfUf", {0, 0, 20, 5}, &rows, "UF");
    uf.header().beforePrint = [&](Band&, bool&) { ufCount = 0; };
    // The key can be a function as well as a field name. The header has no height and prints
    // nothing, yet its beforePrint still has to run, because it clears the city's count.
    Group& city = d.addGroup([&] { return rows.value("CIDADE"); }, 0);
    city.header().beforePrint = [&](Band&, bool&) { cityCount = 0; };
    // Runs after the headers of any group that opens on this row, so the row is counted from the
    // cleared values: the third row gives Santos 1 and SP 3.
    d.band().beforePrint = [&](Band&, bool&) {
        ++ufCount;
        ++cityCount;
    };
    // Footers read the dataset: it must still stand on the run's last row.
    city.addFooter(5).addLabel("lbFimCidade", {0, 0, 60, 5});
    city.footer()->beforePrint = [&](Band& b, bool&) {
        b.label("lbFimCidade").text = QString("%1: %2").arg(rows.text("CIDADE")).arg(cityCount);
    };
    uf.addFooter(5).addLabel("lbFimUf", {0, 0, 60, 5});
    uf.footer()->beforePrint = [&](Band& b, bool&) {
        b.label("lbFimUf").text = QString("%1: %2").arg(rows.text("UF")).arg(ufCount);
    };

    const Document doc = report.generate();
    ASSERT_EQ(doc.pageCount(), 1);
    // When UF changes, the inner footer prints before the outer one, "Santos: 1" and then "SP: 3",
    // and only then does the RJ header open. The end of the data closes both groups in the same
    // order.
    EXPECT_EQ(pageTexts(doc, 0), (QStringList{"SP", "Campinas", "Campinas", "Campinas: 2", "Santos", "Santos: 1",
                                              "SP: 3", "RJ", "Niteroi", "Niteroi: 1", "RJ: 1"}));
}

// A heading goes to the next page with the band after it when the two do not
// fit together: a room heading with its first line, nested group headers
// with their first row, and the first heading under a title that fills the
// first page.
TEST(ReportLayout, HeadingsKeepWithTheirFirstRow)
{
    // 100 mm sheet, 5 mm margins, 10 mm page header: the body holds 16 bands of 5 mm.
    auto folha = [](Report& r) {
        r.page().paper = {100, 100};
        r.page().margins = {5, 5, 5, 5};
        r.addPageHeader(10).addSystemData("sdPagina", {0, 0, 30, 5}, SystemData::Kind::PageNumber, "Pag.: ");
    };
    {
        MemoryDataset salas({"NOME"}), linhas({"AMBIENTE", "DESCRICAO"});
        salas.append({"Cozinha"});
        salas.append({"Banheiro"});
        // The Cozinha heading and 14 lines take 15 of the 16 bands. The 5 mm left would hold the
        // Banheiro heading alone, but heading and first line need 10, so both move.
        for (int i = 1; i <= 14; ++i) linhas.append({"Cozinha", QString("c%1").arg(i)});
        linhas.append({"Banheiro", "b1"});
        linhas.setMaster(&salas, "NOME", "AMBIENTE");
        Report r;
        folha(r);
        DataSection& sala = r.setDetail(&salas, 5);
        sala.band().addDataField("dfNome", {0, 0, 90, 5}, &salas, "NOME");
        sala.addSubDetail(&linhas, 5).band().addDataField("dfDescricao", {5, 0, 50, 5}, &linhas, "DESCRICAO");
        const Document doc = r.generate();
        ASSERT_EQ(doc.pageCount(), 2);
        EXPECT_EQ(pageTexts(doc, 0).last(), "c14");
        EXPECT_EQ(pageTexts(doc, 1), (QStringList{"Pag.: 2", "Banheiro", "b1"}));
    }
    {
        MemoryDataset linhas({"UF", "CIDADE"});
        // Two group headers and 12 rows take 70 of the 80 mm. The 10 mm left would fit both RJ
        // headers but not the row after them, so all three bands go to page 2.
        for (int i = 1; i <= 12; ++i) linhas.append({"SP", "Campinas"});
        linhas.append({"RJ", "Niteroi"});
        Report r;
        folha(r);
        DataSection& d = r.setDetail(&linhas, 5);
        d.band().addDataField("dfCidade", {10, 0, 40, 5}, &linhas, "CIDADE");
        d.addGroup("UF", 5).header().addDataField("dfUf", {0, 0, 20, 5}, &linhas, "UF");
        d.addGroup("CIDADE", 5).header().addLabel("lbCidade", {5, 0, 20, 5}, "Cidade:");
        const Document doc = r.generate();
        ASSERT_EQ(doc.pageCount(), 2);
        EXPECT_EQ(pageTexts(doc, 0).last(), "Campinas");
        EXPECT_EQ(pageTexts(doc, 1), (QStringList{"Pag.: 2", "RJ", "Cidade:", "Niteroi"}));
    }
    {
        MemoryDataset grupos({"NOME"});
        grupos.append({"MARMORES"});
        Report r;
        folha(r);
        // The title takes the whole 80 mm body, so the first detail band has no room on page 1 and
        // the title stays there alone.
        r.addTitle(80).addLabel("lbGrafico", {0, 0, 90, 5}, "(gráfico)");
        r.setDetail(&grupos, 7).band().addDataField("dfNome", {0, 1, 90, 5}, &grupos, "NOME");
        const Document doc = r.generate();
        ASSERT_EQ(doc.pageCount(), 2);
        EXPECT_EQ(pageTexts(doc, 0), (QStringList{"Pag.: 1", "(gráfico)"}));
        EXPECT_EQ(pageTexts(doc, 1), (QStringList{"Pag.: 2", "MARMORES"}));
        // The body starts at 15 mm, and the field sits 1 mm down in its band.
        EXPECT_DOUBLE_EQ(textAt(doc.pages[1], "MARMORES").rect.top(), 16);
    }
}

TEST(ReportLayout, PageOptions)
{
    struct Case {
        const char* name;
        bool firstPageHeader, lastPageFooter, printIfEmpty;
        int rows;
        int pages;
        // Both lists need one entry per page, since the loop below indexes them by page number.
        std::vector<bool> header, footer;   // per page
        // Of the 90 mm between the margins, header and footer take 20, leaving 70 mm for 7 rows of
        // 10; without the header there is room for 8.
        int rowsOnFirstPage;
    };
    const Case cases[] = {
        {"defaults", true, true, true, 10, 2, {true, true}, {true, true}, 7},
        {"no header on page 1", false, true, true, 10, 2, {false, true}, {true, true}, 8},
        {"no footer on the last page", true, false, true, 10, 2, {true, true}, {true, false}, 7},
        {"empty, printed", true, true, true, 0, 1, {true}, {true}, 0},
        {"empty, not printed", true, true, false, 0, 0, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDataset rows({"N"});
        for (int i = 1; i <= c.rows; ++i) rows.append({QString("linha %1").arg(i)});
        Report report;
        report.page().paper = {100, 100};
        report.page().margins = {5, 5, 5, 5};
        report.page().firstPageHeader = c.firstPageHeader;
        report.page().lastPageFooter = c.lastPageFooter;
        report.page().printIfEmpty = c.printIfEmpty;
        int starts = 0;
        report.beforePrint = [&](Report&) { ++starts; };
        report.addPageHeader(10).addLabel("lbCab", {0, 0, 50, 5}, "cabeçalho");
        // A title of no height must take no room: the row counts in the table leave none for it.
        report.addTitle(0);
        report.setDetail(&rows, 10).band().addDataField("dfN", {0, 0, 50, 5}, &rows, "N");
        report.addSummary(5).addLabel("lbFim", {0, 0, 50, 5}, "fim");
        report.addPageFooter(10).addLabel("lbRod", {0, 0, 50, 5}, "rodapé");

        const Document doc = report.generate();
        // The report's handler runs once even in the case where nothing is printed.
        EXPECT_EQ(starts, 1);
        // The assertion comes before the loop because a different page count would send it past
        // the end of the pages or of the expected lists.
        ASSERT_EQ(doc.pageCount(), c.pages);
        int onFirst = 0;
        for (int p = 0; p < c.pages; ++p) {
            const QStringList texts = pageTexts(doc, p);
            EXPECT_EQ(texts.contains("cabeçalho"), c.header[static_cast<size_t>(p)]) << "page " << p + 1;
            EXPECT_EQ(texts.contains("rodapé"), c.footer[static_cast<size_t>(p)]) << "page " << p + 1;
            if (p == 0) onFirst = static_cast<int>(texts.filter("linha ").size());
        }
        EXPECT_EQ(onFirst, c.rowsOnFirstPage);
        // With no pages there is no last page to look for the summary on.
        if (c.pages) {
            EXPECT_TRUE(pageTexts(doc, c.pages - 1).contains("fim"));
        }
    }
}

TEST(ReportLayout, PageFixedItemsPrintOnEveryPageAtTheirPlaceOnTheSheet)
{
    MemoryDataset rows({"N"});
    for (int i = 0; i < 30; ++i) rows.append({i});
    Report report;
    report.page().paper = {100, 100};
    report.page().margins = {5, 5, 5, 5};
    Band& line = report.setDetail(&rows, 10).band();
    line.addDataField("dfN", {0, 0, 50, 5}, &rows, "N");
    line.addSystemData("sdLinha", {50, 0, 30, 5}, SystemData::Kind::PageNumber, "p.");
    // These items are placed from the corner of the sheet, not from the margins. At y = 95 this
    // one lies in the bottom margin, outside the room the bands use.
    report.pageItems().addSystemData("sdPag", {70, 95, 25, 4}, SystemData::Kind::PageNumber, "Pag.: ");

    const Document doc = report.generate();
    ASSERT_EQ(doc.pageCount(), 4);   // 9 rows of 10 mm per page
    for (int p = 0; p < 4; ++p) {
        const QString text = QString("Pag.: %1").arg(p + 1);
        const QStringList texts = pageTexts(doc, p);
        // Fixed items come after the bands in the page's list, so the page number is the last
        // text.
        EXPECT_EQ(texts.last(), text);
        EXPECT_EQ(textAt(doc.pages[static_cast<size_t>(p)], text).rect, QRectF(70, 95, 25, 4));
        // A band that opens a page prints that page's number.
        const QStringList numbers = texts.filter("p.");
        // The search for "p." is case sensitive and does not match "Pag.: ", so only the numbers
        // printed by the bands are compared. Row 10 is the first on page 2 and must already say
        // p.2.
        EXPECT_EQ(numbers.count(QString("p.%1").arg(p + 1)), numbers.size());
    }
}

TEST(ReportLayout, StretchingMemoGrowsItsBandAndContinuesOnTheNextPage)
{
    QStringList paragraph;
    for (int i = 1; i <= 40; ++i) paragraph << QString("linha %1").arg(i);
    Report report;
    report.page().paper = {100, 100};
    report.page().margins = {5, 5, 5, 5};
    report.addPageFooter(5).addLabel("lbRod", {0, 0, 50, 5}, "rodapé");
    Band& body = report.setDetail(nullptr, 10).band();
    // The memo starts 2 mm down and is 6 mm high in a 10 mm band, which leaves 2 mm below it. That
    // gap has to survive when the memo grows.
    body.addMemo("mmTexto", {0, 2, 90, 6}, paragraph);
    // A long paragraph is broken at blanks into lines of the memo's width.
    const QString longText = QString("pedra ").repeated(40).trimmed();
    Band& wrapBand = body.addChild(5);
    Memo& wrapped = wrapBand.addMemo("mmLongo", {0, 0, 40, 5});
    wrapped.text = longText;
    report.addSummary(5).addLabel("lbFim", {0, 0, 50, 5}, "fim");

    const Document doc = report.generate();
    ASSERT_GE(doc.pageCount(), 2);
    QStringList all;
    for (int p = 0; p < doc.pageCount(); ++p) {
        QStringList texts = pageTexts(doc, p);
        // Removing each page's footer leaves only the body texts, so memo lines split over pages
        // join into one continuous list.
        ASSERT_EQ(texts.takeLast(), "rodapé");
        all += texts;
        for (const PageItem& it : doc.pages[static_cast<size_t>(p)].items) {
            const auto* t = std::get_if<TextItem>(&it);
            if (t && t->text != "rodapé") {
                // The footer starts at 100 - 5 - 5 = 90 mm, and no memo line may run into it. The
                // small allowance covers floating point error.
                EXPECT_LE(t->rect.bottom(), 90 + 1e-6) << t->text.toStdString();
            }
        }
    }
    // The 40 lines and "fim" make 41, so more than 42 means the long text was broken into at least
    // two lines.
    ASSERT_GT(all.size(), 42);
    EXPECT_EQ(all.mid(0, 40), paragraph);
    EXPECT_EQ(all.last(), "fim");
    // Leaves out the 40 paragraph lines at the front and "fim" at the end: 40 + 1 = 41.
    const QStringList wrappedLines = all.mid(40, all.size() - 41);
    // Joining with a single blank gives back the text only if each break took exactly one blank
    // and no word was lost or cut.
    EXPECT_EQ(wrappedLines.join(' '), longText);
    for (const QString& l : wrappedLines) EXPECT_LE(textWidth(wrapped.font, l), 40 + 1e-6);
    // The first memo line sits at its place in the band; the band after it
    // starts below the last line plus the 2 mm the band had under the memo.
    EXPECT_DOUBLE_EQ(textAt(doc.pages[0], "linha 1").rect.top(), 5 + 2);
    const Page& last = doc.pages[static_cast<size_t>(doc.pageCount() - 1)];
    // The next check compares heights on one page, so the memo's last line and the first wrapped
    // line must both be on this one.
    ASSERT_NE(findText(last, "linha 40"), nullptr);
    EXPECT_NEAR(textAt(last, wrappedLines.first()).rect.top(),
                textAt(last, "linha 40").rect.top() + lineHeight(wrapped.font) + 2, 1e-9);
}

TEST(ReportLayout, PicturesFitTheirBoxAndUnreadableDataLeavesThemEmpty)
{
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::darkGray);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(wide.save(&buffer, "JPEG"));

    Report report;
    // With no margins, the rectangles expected at the end are the same as the positions inside the
    // band.
    report.page().margins = {0, 0, 0, 0};
    Band& b = report.setDetail(nullptr, 50).band();
    Picture& fitted = b.addPicture("imProduto", {0, 0, 40, 40});
    Picture& stretched = b.addPicture("imLogo", {50, 0, 40, 40});
    Picture& broken = b.addPicture("imQuebrada", {100, 0, 40, 40});
    EXPECT_TRUE(fitted.loadData(jpeg));
    EXPECT_TRUE(stretched.loadData(jpeg));
    stretched.stretch = true;
    // Starts with a valid image so that the failed load has something to clear; otherwise an
    // untouched picture would pass as an empty one.
    broken.image = wide;
    EXPECT_FALSE(broken.loadData("not a picture"));   // also clears what it held
    // From a file, as the printouts load pictures they saved from the database.
    QTemporaryDir dir;
    const QString file = dir.filePath("ImgTmp.jpg");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(jpeg);
    }
    Picture& fromFile = b.addPicture("imArquivo", {150, 0, 20, 20});
    EXPECT_TRUE(fromFile.loadFile(file));
    Picture& missing = b.addPicture("imAusente", {150, 25, 20, 20});
    missing.image = wide;
    EXPECT_FALSE(missing.loadFile(dir.filePath("nao-existe.jpg")));

    const Document doc = report.generate();
    std::vector<QRectF> drawn;
    for (const PageItem& it : doc.pages[0].items)
        if (auto* im = std::get_if<ImageItem>(&it)) drawn.push_back(im->rect);
    // The image is twice as wide as high. In a 40 x 40 box it becomes 40 x 20, centred by (40 -
    // 20) / 2 = 10 mm from the top; in the 20 x 20 box at y = 0 it becomes 20 x 10 with 5 mm
    // above. The stretched one fills its box, and the two failed loads draw nothing.
    EXPECT_EQ(drawn, (std::vector<QRectF>{QRectF(0, 10, 40, 20), QRectF(50, 0, 40, 40), QRectF(150, 5, 20, 10)}));
}

// Pictures sent by print shops are often CMYK JPEGs (Adobe's inverted
// channels): they print in their colours, not as a blank.
TEST(ReportLayout, CmykJpegPicturePrintsInItsColours)
{
    // Left half red, right half 50% grey, as Adobe writes CMYK: 255 - ink.
    const int w = 16, h = 8;
    std::vector<unsigned char> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char red[] = {255, 0, 0, 255};     // no cyan, full magenta and yellow, no black
            const unsigned char grey[] = {255, 255, 255, 127};   // half black
            const unsigned char* px = x < w / 2 ? red : grey;
            pixels.insert(pixels.end(), px, px + 4);
        }
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    // The error manager has to be set before the compressor is created, because creation itself
    // can report errors through it.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // Starting from a null pointer and size 0 makes libjpeg allocate the buffer and grow it as
    // needed. The caller owns it afterwards and releases it with free().
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = w;
    c.image_height = h;
    c.input_components = 4;
    // Must be set before jpeg_set_defaults, which chooses the colour space of the file from it.
    c.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE);
    jpeg_start_compress(&c, TRUE);
    for (int y = 0; y < h; ++y) {
        // Each row holds 16 * 4 = 64 bytes, so row 3 starts at byte 192.
        JSAMPROW row = pixels.data() + static_cast<size_t>(y) * w * 4;
        jpeg_write_scanlines(&c, &row, 1);
    }
    // Flushes the remaining data and sets the final values of out and size, so neither may be read
    // before this call.
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // QByteArray copies the bytes, so the buffer can be freed right after.
    const QByteArray cmyk(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
    std::free(out);

    Report report;
    Picture& logo = report.setDetail(nullptr, 20).band().addPicture("imLogo", {0, 0, 40, 20});
    ASSERT_TRUE(logo.loadData(cmyk));
    ASSERT_EQ(logo.image.size(), QSize(w, h));
    // The samples, at x = 2 and x = 13, lie well inside each half, away from the colour change at
    // x = 8.
    const QColor left = logo.image.pixelColor(2, 4), right = logo.image.pixelColor(w - 3, 4);
    EXPECT_GT(left.red(), 240);
    EXPECT_LT(left.green(), 15);
    EXPECT_LT(left.blue(), 15);
    // Half black leaves 127 of 255 in each channel; the tolerance of 6 allows for JPEG loss.
    for (int ch : {right.red(), right.green(), right.blue()}) EXPECT_NEAR(ch, 127, 6);
}

TEST(ReportLayout, LabelTextPlacement)
{
    MemoryDataset ds({"VALOR", "DATA"});
    ds.append({QVariant(), QDate(2023, 3, 5)});
    // The section below has no dataset, so the test itself puts this one on its row for the fields
    // to read.
    ds.first();
    Report report;
    Band& b = report.setDetail(nullptr, 20).band();
    Label& right = b.addLabel("lbDireita", {0, 0, 80, 5}, "Total:");
    right.autoSize = true;
    right.alignment = Qt::AlignRight;
    b.addLabel("lbCortado", {0, 6, 10, 5}, "um texto comprido demais");
    b.addDataField("dfNulo", {0, 12, 30, 5}, &ds, "VALOR", "#########,0.00");
    b.addDataField("dfData", {40, 12, 30, 5}, &ds, "DATA");

    const Document doc = report.generate();
    const Page& p = doc.pages[0];
    const TextItem& t = textAt(p, "Total:");
    EXPECT_NEAR(t.rect.right(), 10 + 80, 1e-9);   // grows leftwards from its right edge
    EXPECT_NEAR(t.rect.width(), textWidth(t.font, "Total:"), 1e-9);
    EXPECT_FALSE(t.clip);
    // Without autoSize the box stays 10 mm wide, and the text that is too long for it is marked to
    // be cut there.
    EXPECT_TRUE(textAt(p, "um texto comprido demais").clip);
    // A null value under a digit pattern prints nothing; a date as dd/mm/yyyy.
    EXPECT_EQ(pageTexts(p), (QStringList{"Total:", "um texto comprido demais", "05/03/2023"}));
}

TEST(ReportLayout, TwoThousandPages)
{
    MemoryDataset rows({"N"});
    // Counting from 0, page 2000 starts with row 1999 * 25 = 49975, the number checked at the end.
    for (int i = 0; i < 2000 * 25; ++i) rows.append({i});
    Report report;
    report.addPageHeader(10).addSystemData("sdPag", {150, 0, 40, 5}, SystemData::Kind::PageNumber, "Pag.: ");
    Band& line = report.setDetail(&rows, 10).band();
    line.addDataField("dfN", {0, 0, 40, 5}, &rows, "N");
    line.addDataField("dfV", {50, 0, 40, 5}, &rows, "N", "#########,0.00");
    report.addPageFooter(17).addLabel("lbRod", {0, 0, 50, 5}, "rodapé");

    const Document doc = report.generate();
    // An A4 page is 297 mm high: less 20 for the margins, 10 for the header and 17 for the footer,
    // 250 mm remain, exactly 25 rows.
    ASSERT_EQ(doc.pageCount(), 2000);   // 25 rows of 10 mm on each A4 page
    EXPECT_EQ(pageTexts(doc, 1999).first(), "Pag.: 2000");
    // Entry 0 is the page header's number, so entry 1 is the first field of the first row.
    EXPECT_EQ(pageTexts(doc, 1999).at(1), "49975");
}
