// Band reports over database queries: a master query with a detail query
// that follows it, laid out into pages, generated again from the preview,
// and written as a PDF file.
#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/report/TestPreview.h"
#include "kit/text/Text.h"
#include "support/Linhas.h"
#include "support/TestDb.h"
#include "support/TestUi.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <utility>

#include <gtest/gtest.h>

using namespace kit::report;
using kit::db::Query;
using kit::db::Transaction;
using kit::text::formatFloat;
using kit::text::roundTo;

namespace {

const TextItem& textAt(const Page& page, const QString& text)
{
    const TextItem* t = findText(page, text);
    if (!t) throw std::runtime_error("text not on the page: " + text.toStdString());
    return *t;
}

// Orders (master) with their items (detail query linked to the order), an
// order subtotal, a grand total, on a 100 x 100 mm sheet whose body holds 15
// bands of 5 mm. Cancelled items are skipped by their band's handler.
struct OrderReport {
    kit::test::TestDb t;
    kit::ui::test::Seams seams;
    std::unique_ptr<Transaction> tr;
    std::unique_ptr<Query> orders, items;
    std::unique_ptr<QueryDataset> ordersDs, itemsDs;
    Report report;
    double orderTotal = 0, grandTotal = 0;
    int starts = 0, itemHandlerRuns = 0;

    OrderReport()
    {
        seams.clock.set(QDateTime(QDate(2026, 12, 12), QTime(9, 30, 15)));
        t.db().executeImmediate("CREATE TABLE KR_PEDIDO (NUMERO INTEGER NOT NULL PRIMARY KEY, CLIENTE VARCHAR(40), "
                                "DATA TIMESTAMP)");
        t.db().executeImmediate("CREATE TABLE KR_ITEM (CODIGO INTEGER NOT NULL PRIMARY KEY, PEDIDO INTEGER, "
                                "DESCRICAO VARCHAR(40), VALOR DOUBLE PRECISION, SITUACAO CHAR(1))");
        auto pedido = [&](int n, const QString& cliente, const QDate& data) {
            kit::test::Linha("KR_PEDIDO").com("NUMERO", n).com("CLIENTE", cliente).com("DATA", data).grava(t);
        };
        int codigo = 0;
        auto item = [&](int pedido, const QString& descricao, double valor, const QString& situacao = "A") {
            kit::test::Linha("KR_ITEM")
                .com("CODIGO", ++codigo)
                .com("PEDIDO", pedido)
                .com("DESCRICAO", descricao)
                .com("VALOR", valor)
                .com("SITUACAO", situacao)
                .grava(t);
        };
        pedido(1, QString::fromUtf8("Marmoraria São José"), QDate(2026, 3, 5));
        item(1, "A1", 0.333);
        item(1, "A2", 0.333, "C");
        item(1, "A3", 0.333);
        item(1, "A4", 0.333);
        pedido(2, QString::fromUtf8("Pátio & Cia"), QDate(2026, 3, 6));
        for (int i = 1; i <= 12; ++i) item(2, QString("B%1").arg(i, 2, 10, QLatin1Char('0')), 1234.5);
        pedido(3, "Sem Itens", QDate(2026, 3, 7));

        tr = std::make_unique<Transaction>(&t.db());
        orders = std::make_unique<Query>(&t.db(), tr.get());
        orders->setSql("select * from KR_PEDIDO order by NUMERO");
        items = std::make_unique<Query>(&t.db(), tr.get());
        items->setSql("select * from KR_ITEM where PEDIDO = :NUMERO order by DESCRICAO");
        items->setMasterSource(orders.get());
        orders->open();
        items->open();
        ordersDs = std::make_unique<QueryDataset>(*orders);
        itemsDs = std::make_unique<QueryDataset>(*items);

        report.title = "Pedidos";
        report.page().paper = {100, 100};
        report.page().margins = {5, 5, 5, 5};
        report.beforePrint = [this](Report&) {
            ++starts;
            orderTotal = grandTotal = 0;
        };

        Band& header = report.addPageHeader(10);
        header.addLabel("lbTitulo", {0, 0, 50, 5}, "Pedidos");
        header.addSystemData("sdData", {60, 0, 30, 5}, SystemData::Kind::Date);
        header.addSystemData("sdPagina", {60, 5, 30, 5}, SystemData::Kind::PageNumber, "Pag.: ");

        DataSection& order = report.setDetail(ordersDs.get(), 5);
        order.band().addDataField("dfNumero", {0, 0, 8, 5}, ordersDs.get(), "NUMERO");
        order.band().addDataField("dfCliente", {10, 0, 48, 5}, ordersDs.get(), "CLIENTE");
        order.band().addDataField("dfData", {60, 0, 30, 5}, ordersDs.get(), "DATA");
        order.band().beforePrint = [this](Band&, bool&) { orderTotal = 0; };

        DataSection& line = order.addSubDetail(itemsDs.get(), 5);
        line.band().addDataField("dfDescricao", {5, 0, 40, 5}, itemsDs.get(), "DESCRICAO");
        line.band().addDataField("dfValor", {60, 0, 30, 5}, itemsDs.get(), "VALOR", "#########,0.00").alignment =
            Qt::AlignRight;
        line.band().beforePrint = [this](Band&, bool& print) {
            ++itemHandlerRuns;
            if (itemsDs->text("SITUACAO") == "C") {
                print = false;
                return;
            }
            const double v = itemsDs->value("VALOR").toDouble();
            orderTotal = roundTo(orderTotal + v, 2);
            grandTotal = roundTo(grandTotal + v, 2);
        };

        DataSection& subtotal = order.addSubDetail(nullptr, 5);
        subtotal.band().addLabel("lbSubtotal", {50, 0, 40, 5});
        subtotal.band().beforePrint = [this](Band& b, bool&) {
            b.label("lbSubtotal").text = "Subtotal: " + formatFloat("#########,0.00", orderTotal);
        };

        report.addSummary(5).addLabel("lbTotal", {50, 0, 40, 5});
        report.band(BandType::Summary)->beforePrint = [this](Band& b, bool&) {
            b.label("lbTotal").text = "Total: " + formatFloat("#########,0.00", grandTotal);
        };
        report.addPageFooter(5).addLabel("lbRodape", {0, 0, 90, 5}, QString::fromUtf8("rodapé"));
    }
};

QStringList itemLines(int from, int to, const QString& value)
{
    QStringList out;
    for (int i = from; i <= to; ++i) out << QString("B%1").arg(i, 2, 10, QLatin1Char('0')) << value;
    return out;
}

const QStringList kPage1 = QStringList{"Pedidos", "12/12/2026", "Pag.: 1", "1", QString::fromUtf8("Marmoraria São José"),
                                       "05/03/2026", "A1", "0,33", "A3", "0,33", "A4", "0,33", "Subtotal: 0,99", "2",
                                       QString::fromUtf8("Pátio & Cia"), "06/03/2026"} +
                           itemLines(1, 9, "1.234,50") + QStringList{QString::fromUtf8("rodapé")};
const QStringList kPage2 = QStringList{"Pedidos", "12/12/2026", "Pag.: 2"} + itemLines(10, 12, "1.234,50") +
                           QStringList{"Subtotal: 14.814,00", "3", "Sem Itens", "07/03/2026", "Subtotal: 0,00",
                                       "Total: 14.814,99", QString::fromUtf8("rodapé")};

// Checks a PDF file's structure: the cross-reference table that startxref
// names, every object it lists where it says, the trailer's root catalog and
// the page tree. Returns the page count, or -1 with a failure.
int pdfPageCount(const QByteArray& pdf)
{
    if (!pdf.startsWith("%PDF-1.")) return -1;
    if (!pdf.trimmed().endsWith("%%EOF")) return -1;
    const qsizetype sx = pdf.lastIndexOf("startxref");
    if (sx < 0) return -1;
    const qsizetype xref = pdf.mid(sx + 9, 32).trimmed().split('\n').front().trimmed().toLongLong();
    if (pdf.mid(xref, 4) != "xref") return -1;

    // Subsections of "first count" followed by 20-byte entries.
    qsizetype pos = pdf.indexOf('\n', xref) + 1;
    int inUse = 0;
    while (true) {
        const qsizetype eol = pdf.indexOf('\n', pos);
        const QList<QByteArray> head = pdf.mid(pos, eol - pos).trimmed().split(' ');
        if (head.size() != 2) break;
        const int first = head[0].toInt(), count = head[1].toInt();
        pos = eol + 1;
        for (int i = 0; i < count; ++i, pos += 20) {
            const QByteArray entry = pdf.mid(pos, 18);
            if (entry.endsWith('n')) {
                const qsizetype at = entry.left(10).toLongLong();
                const QByteArray expect = QByteArray::number(first + i) + " " + QByteArray::number(entry.mid(11, 5).toInt()) + " obj";
                if (pdf.mid(at, expect.size()) != expect) return -1;
                ++inUse;
            }
        }
    }
    if (inUse == 0 || pdf.mid(pos, 7) != "trailer") return -1;
    const QRegularExpressionMatch root =
        QRegularExpression(R"(/Root\s+(\d+)\s+0\s+R)").match(QString::fromLatin1(pdf.mid(pos, 300)));
    if (!root.hasMatch()) return -1;
    const qsizetype catalog = pdf.indexOf(root.captured(1).toLatin1() + " 0 obj");
    if (catalog < 0 || !pdf.mid(catalog, 200).contains("/Catalog")) return -1;
    const QRegularExpressionMatch pages =
        QRegularExpression(R"(/Type\s*/Pages\b[^>]*?/Count\s+(\d+))").match(QString::fromLatin1(pdf));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

}  // namespace

TEST(DbReport, MasterAndDetailQueriesLayOutIntoNumberedPagesWithRoundedRunningTotals)
{
    OrderReport r;
    const Document doc = r.report.generate();

    ASSERT_EQ(doc.pageCount(), 2);
    // Accents come from the database as they were stored; the cancelled A2
    // prints nothing; each partial sum is kept at two decimals, so three
    // lines of 0,333 make 0,99 (not 1,00); the dates come from the clock
    // the windows use.
    EXPECT_EQ(pageTexts(doc, 0), kPage1);
    EXPECT_EQ(pageTexts(doc, 1), kPage2);

    // The skipped line leaves no gap; B09 fills page 1 exactly and B10
    // opens page 2 right under its header.
    const Page& p1 = doc.pages[0];
    EXPECT_DOUBLE_EQ(textAt(p1, "A1").rect.top(), 20);
    EXPECT_DOUBLE_EQ(textAt(p1, "A3").rect.top(), 25);
    EXPECT_DOUBLE_EQ(textAt(p1, "A4").rect.top(), 30);
    EXPECT_DOUBLE_EQ(textAt(p1, "B09").rect.top(), 85);
    EXPECT_DOUBLE_EQ(textAt(doc.pages[1], "B10").rect.top(), 15);
    // Every order's items were read, the skipped one included.
    EXPECT_EQ(r.itemHandlerRuns, 4 + 12);
}

TEST(DbReport, PrintingFromThePreviewPrintsThePagesShownAndWritesAValidPdf)
{
    OrderReport r;
    TestPreviewHost previews;
    previews.printOnPreview = true;   // the user prints from the preview

    r.report.preview();

    ASSERT_EQ(previews.count(), 1);
    ASSERT_EQ(previews.printed.size(), 1u);
    // One layout serves the screen and the paper: the handlers ran once and
    // the printer reads the very pages the preview holds.
    EXPECT_EQ(r.starts, 1);
    EXPECT_EQ(r.itemHandlerRuns, 4 + 12);
    EXPECT_EQ(&std::as_const(previews.printed[0]).pages.at(0), &previews.last().pages.at(0));
    for (const Document* d : std::initializer_list<const Document*>{&previews.last(), &previews.printed[0]}) {
        ASSERT_EQ(d->pageCount(), 2);
        EXPECT_EQ(pageTexts(*d, 0), kPage1);
        EXPECT_EQ(pageTexts(*d, 1), kPage2);
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("pedidos.pdf");
    ASSERT_TRUE(writePdf(previews.printed[0], path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_EQ(pdfPageCount(pdf), 2);
    // The check is a real one: objects moved away from where the table
    // says they are fail it.
    QByteArray shifted = pdf;
    shifted.insert(pdf.indexOf('\n') + 1, "\n");
    EXPECT_EQ(pdfPageCount(shifted), -1);
}
