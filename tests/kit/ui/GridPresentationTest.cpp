// Grids whose window gives no titles, widths or patterns still read well:
// titles in words, money as money, the description in the free width.
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "support/Linhas.h"
#include "support/TestDb.h"
#include "support/TestUi.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>

#include <climits>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

using namespace kit::ui;

namespace {

// A grid over a scratch table, bound as a window binds its grid; each test
// makes its table and sets the list's statement.
struct GridOverATable : ::testing::Test {
    kit::test::TestDb t;
    kit::db::Transaction tr{&t.db()};
    kit::db::Query q{&t.db(), &tr};
    test::Seams ui;
    DataSource ds{nullptr, &q};
    DBGrid grid;
};

}  // namespace

TEST(GridPresentation, ColumnNamesReadAsWords) {
    const struct {
        const char* field;
        const char* title;
    } cases[] = {
        {"QTDE_M2", "QTDE M²"},          {"VL_CUSTO", "VALOR CUSTO"},
        {"DATA_LANÇAMENTO", "DATA LANÇAMENTO"}, {"DESCRI", "DESCRIÇÃO"},
        {"DTEMISSAO", "DATA EMISSÃO"},   {"VLNOTA", "VALOR NOTA"},
        {"PRECO_UNIT", "PREÇO UNITÁRIO"}, {"codigo", "CÓDIGO"},
        {"ORIGEM", "ORIGEM"},            {"ALIAS", "ALIAS"},
        {"DT", "DATA"},                  {"VLR", "VALOR"},
        {"DEBIT", "DÉBITO"},             {"DTLAN", "DATA LANÇAMENTO"},
        {"MAODEOBRA", "MÃO DE OBRA"},    {"NOMCLI", "CLIENTE"},
        {"_VL__CUSTO_", "VALOR CUSTO"},  {"preco unit", "PREÇO UNITÁRIO"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readableTitle(QString::fromUtf8(c.field)), QString::fromUtf8(c.title)) << c.field;

    for (const char* money : {"VL_CUSTO", "VL_VENDA", "VALOR", "PRECO_VISTA", "TOTAL_PRAZO", "VLNOTA", "SALDO"})
        EXPECT_TRUE(isMoneyField(money)) << money;
    for (const char* other : {"QTDE_M2", "COMP", "ALTURA", "CODIGO", "VLX", "DESCONTO_PERC", "TOTALIZA"})
        EXPECT_FALSE(isMoneyField(other)) << other;
}

TEST_F(GridOverATable, UndescribedGridShowsMoneyTitlesAndWidensTheDescription) {
    t.db().executeImmediate(
        "CREATE TABLE GP (CODIGO INTEGER NOT NULL PRIMARY KEY, DESCRI VARCHAR(50), VL_CUSTO DOUBLE PRECISION, "
        "QTDE_M2 DOUBLE PRECISION, OBS VARCHAR(60))");
    const auto gp = [](int codigo, const QString& descri, double custo, const QVariant& m2) {
        return kit::test::Linha("GP").com("CODIGO", codigo).com("DESCRI", descri).com("VL_CUSTO", custo).com("QTDE_M2", m2);
    };
    gp(1, "GRANITO SAO GABRIEL POLIDO 2CM", 12122, 3.25).grava(t);
    gp(2, "GRANITO SANTA CECILIA", 1234.5, 10).grava(t);
    gp(3, "MARMORE", -0.5, QVariant()).grava(t);
    q.setSql("select * from GP order by CODIGO");

    grid.resize(900, 300);
    grid.setDataSource(&ds);
    q.open();
    ASSERT_EQ(grid.rowCount(), 3);

    QStringList titles;
    for (int c = 0; c < grid.model()->columnCount(); ++c)
        titles << grid.model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{QString::fromUtf8("CÓDIGO"), QString::fromUtf8("DESCRIÇÃO"), "VALOR CUSTO",
                                   QString::fromUtf8("QTDE M²"), QString::fromUtf8("OBSERVAÇÃO")}));
    // Money as money; measures as the fields show them; the edit text stays
    // a plain number.
    EXPECT_EQ(grid.cellText(0, 2), "12.122,00");
    EXPECT_EQ(grid.cellText(1, 2), "1.234,50");
    EXPECT_EQ(grid.cellText(2, 2), "-0,50");
    EXPECT_EQ(grid.cellText(0, 3), "3,25");
    EXPECT_EQ(grid.cellText(2, 3), "");
    EXPECT_EQ(grid.model()->data(grid.model()->index(0, 2), Qt::EditRole).toString(), "12122");

    // The description shows whole and takes the room left; the empty
    // column is no wider than its title needs.
    grid.show();
    const QFontMetrics fm = grid.fontMetrics();
    EXPECT_GE(grid.columnWidth(1), fm.horizontalAdvance("GRANITO SAO GABRIEL POLIDO 2CM"));
    int total = 0;
    for (int c = 0; c < grid.model()->columnCount(); ++c) total += grid.columnWidth(c);
    EXPECT_GE(total, grid.viewport()->width() - 4);
    EXPECT_LE(total, grid.viewport()->width());
    EXPECT_LT(grid.columnWidth(4), grid.columnWidth(1) / 2);
    // A narrower grid keeps the description whole and scrolls instead.
    grid.resize(300, 300);
    EXPECT_GE(grid.columnWidth(1), fm.horizontalAdvance("GRANITO SAO GABRIEL POLIDO 2CM"));

    // Widths the window gives stay, and nothing stretches then.
    DBGrid given;
    given.resize(900, 300);
    given.addColumn("CODIGO", {}, 40);
    given.addColumn("DESCRI", {}, 90);
    given.setDataSource(&ds);
    q.close();
    q.open();
    given.show();
    EXPECT_EQ(given.columnWidth(0), 40);
    EXPECT_EQ(given.columnWidth(1), 90);
    EXPECT_EQ(given.model()->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("DESCRIÇÃO"));
}

// Each cell is painted as one line in its column's colour, elided to the
// cell; a marked row on its mark; the current cell in the selection's
// colours; a tick column as the style draws it.
TEST_F(GridOverATable, CellsPaintTheirTextInTheirColoursAndStayInsideTheCell) {
    t.db().executeImmediate(
        "CREATE TABLE GC (CODIGO INTEGER NOT NULL PRIMARY KEY, DESCRI VARCHAR(60), VL DOUBLE PRECISION, OK CHAR(1))");
    for (int c = 1; c <= 3; ++c)
        kit::test::Linha("GC")
            .com("CODIGO", c)
            .com("DESCRI", "GRANITO SAO GABRIEL POLIDO ESCOVADO 3CM")
            .com("VL", 1000.0 * c)
            .com("OK", c == 1 ? "S" : "N")
            .grava(t);
    q.setSql("select * from GC order by CODIGO");

    grid.resize(400, 200);
    GridColumn descricao{"DESCRI", "DESCRIÇÃO", 90};
    GridColumn valor{"VL", "VALOR", 100};
    valor.color = Qt::red;
    GridColumn ok{"OK", "OK", 40};
    ok.checkValue = "S";
    grid.setColumns({GridColumn{"CODIGO", {}, 60}, descricao, valor, ok});
    const QColor amarelo(255, 255, 0);
    grid.setRowMark(
        [](kit::db::Query& q, int linha) { return q.valueAt(linha, q.fieldByName("CODIGO").index()).toInt() == 2; }, 3,
        amarelo);
    grid.setDataSource(&ds);
    q.open();
    q.last();
    grid.show();
    QApplication::processEvents();
    const QImage img = grid.viewport()->grab().toImage();

    const auto conta = [&](int linha, int coluna, const std::function<bool(QColor)>& e) {
        const QRect r = grid.visualRect(grid.model()->index(linha, coluna));
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += e(img.pixelColor(x, y));
        return n;
    };
    const auto escuro = [](QColor c) { return c.lightness() < 100; };
    const auto vermelho = [](QColor c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; };

    // The first row: dark text, the value in red.
    EXPECT_GT(conta(0, 0, escuro), 10);
    EXPECT_GT(conta(0, 2, vermelho), 10);
    EXPECT_EQ(conta(0, 0, vermelho), 0);
    // The long description fills its cell, elided, and its last pixels
    // before the border stay clear.
    const QRect d = grid.visualRect(grid.model()->index(0, 1));
    EXPECT_GT(conta(0, 1, escuro), 30);
    int margem = 0;
    for (int y = d.top(); y <= d.bottom(); ++y) margem += escuro(img.pixelColor(d.right() - 1, y));
    EXPECT_EQ(margem, 0);
    // The marked row: its mark behind black text, the value too.
    const QRect m = grid.visualRect(grid.model()->index(1, 0));
    EXPECT_GT(conta(1, 0, [&](QColor c) { return c == amarelo; }), m.width() * m.height() / 2);
    EXPECT_GT(conta(1, 2, escuro), 10);
    EXPECT_EQ(conta(1, 2, vermelho), 0);
    // The current cell: the selection's colour (the style shades it a
    // little) behind the selection's text.
    const QColor selecao = grid.palette().color(QPalette::Active, QPalette::Highlight);
    const auto realce = [&](QColor c) {
        return std::abs(c.red() - selecao.red()) < 16 && std::abs(c.green() - selecao.green()) < 16 &&
               std::abs(c.blue() - selecao.blue()) < 16;
    };
    const QRect s = grid.visualRect(grid.model()->index(2, 0));
    EXPECT_GT(conta(2, 0, realce), s.width() * s.height() / 2);
    EXPECT_EQ(conta(2, 0, escuro), 0);
    // The tick column: a ticked box differs from an empty one.
    EXPECT_NE(grid.viewport()->grab(grid.visualRect(grid.model()->index(0, 3))).toImage(),
              grid.viewport()->grab(grid.visualRect(grid.model()->index(1, 3))).toImage());

    // The dark marks of `r` in `imagem`: how many, and how far they reach.
    struct Marcas {
        int n = 0, esquerda = INT_MAX, direita = -1, topo = INT_MAX, base = -1;
    };
    const auto marcas = [&](const QImage& imagem, QRect r) {
        Marcas m;
        r &= imagem.rect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (escuro(imagem.pixelColor(x, y))) {
                    ++m.n;
                    m.esquerda = std::min(m.esquerda, x);
                    m.direita = std::max(m.direita, x);
                    m.topo = std::min(m.topo, y);
                    m.base = std::max(m.base, y);
                }
        return m;
    };
    // A number stands against the cell's right margin.
    ASSERT_TRUE(grid.model()->index(1, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    const QRect v = grid.visualRect(grid.model()->index(1, 2));
    const Marcas numero = marcas(img, v);
    EXPECT_GE(numero.direita, v.right() - 6);
    EXPECT_GT(numero.esquerda, v.left() + v.width() / 3);

    // The column widened shows the description whole, and narrowed again
    // elided once more: its last marks are the ellipsis' dots, low on the
    // line, where a line laid out for another width would show letters cut
    // at the border.
    const int elidida = marcas(img, d).n;
    grid.resize(600, 200);
    grid.setColumnWidth(1, 420);
    QApplication::processEvents();
    EXPECT_GT(marcas(grid.viewport()->grab().toImage(), grid.visualRect(grid.model()->index(0, 1))).n, elidida * 2);
    grid.setColumnWidth(1, 90);
    QApplication::processEvents();
    const QImage estreita = grid.viewport()->grab().toImage();
    const Marcas e = marcas(estreita, grid.visualRect(grid.model()->index(0, 1)));
    EXPECT_EQ(e.n, elidida);
    EXPECT_EQ(marcas(estreita, QRect(QPoint(e.direita - 4, e.topo), QPoint(e.direita, (e.topo + e.base) / 2))).n, 0);
}

// The header keeps each section's picture while nothing on it changes (a
// list read again resets the view); a new width or title shows at once, and
// the sections look as the style draws them.
TEST_F(GridOverATable, HeaderSectionsShowTheirTitlesAndWidths) {
    t.db().executeImmediate("CREATE TABLE GH (CODIGO INTEGER NOT NULL PRIMARY KEY, DESCRI VARCHAR(20))");
    kit::test::Linha("GH").com("CODIGO", 1).com("DESCRI", "PEDRA").grava(t);
    q.setSql("select * from GH order by CODIGO");

    grid.resize(300, 120);
    const auto colunas = [&](const QString& titulo) {
        grid.setColumns({GridColumn{"CODIGO", "CÓDIGO", 60}, GridColumn{"DESCRI", titulo, 120}});
    };
    colunas("DESCRIÇÃO");
    grid.setDataSource(&ds);
    q.open();
    grid.show();
    const auto imagem = [&] {
        QApplication::processEvents();
        return grid.horizontalHeader()->grab().toImage();
    };

    const QImage antes = imagem();
    q.close();
    q.open();
    EXPECT_EQ(imagem(), antes) << "the list read again";
    grid.setColumnWidth(1, 150);
    const QImage larga = imagem();
    EXPECT_NE(larga, antes);
    grid.setColumnWidth(1, 120);
    EXPECT_EQ(imagem(), antes);
    colunas("PEDRA");
    const QImage outroTitulo = imagem();
    EXPECT_NE(outroTitulo, antes);

    // Qt's own header in its place, over the same sections, looks the same.
    auto* proprio = new QHeaderView(Qt::Horizontal);
    proprio->setSectionsClickable(true);
    proprio->setHighlightSections(false);
    grid.setHorizontalHeader(proprio);
    grid.setColumnWidth(0, 60);
    grid.setColumnWidth(1, 120);
    EXPECT_EQ(imagem(), outroTitulo);
}

// The scroll bars keep their picture while nothing on them moves (a list
// read again lays the view out and raises them); they still show where the
// list stands after each change, as the style draws them.
TEST_F(GridOverATable, ScrollBarsShowWhereTheListStands) {
    t.db().executeImmediate("CREATE TABLE GB (CODIGO INTEGER NOT NULL PRIMARY KEY, DESCRI VARCHAR(20))");
    for (int c = 1; c <= 100; ++c) kit::test::Linha("GB").com("CODIGO", c).com("DESCRI", QString("PEDRA %1").arg(c)).grava(t);
    q.setSql("select * from GB order by CODIGO");

    grid.resize(300, 200);
    grid.setColumns({GridColumn{"CODIGO", {}, 60}, GridColumn{"DESCRI", {}, 90}});
    grid.setDataSource(&ds);
    q.open();
    grid.show();
    QScrollBar* barra = grid.verticalScrollBar();
    const auto imagem = [&] {
        QApplication::processEvents();
        return barra->grab().toImage();
    };
    // As the style paints it: the same bar with the mouse over it (no part
    // lit, as nothing moved over it).
    const auto doEstilo = [&] {
        barra->setAttribute(Qt::WA_UnderMouse, true);
        const QImage i = barra->grab().toImage();
        barra->setAttribute(Qt::WA_UnderMouse, false);
        return i;
    };

    const QImage topo = imagem();
    EXPECT_EQ(topo, doEstilo());
    q.last();
    const QImage fim = imagem();
    EXPECT_NE(fim, topo) << "the bar shows the list at its end";
    EXPECT_EQ(fim, doEstilo());
    // The list read again, standing at its end: the same picture.
    q.close();
    q.open();
    q.last();
    EXPECT_EQ(imagem(), fim);
    q.first();
    EXPECT_EQ(imagem(), topo);
    // Fewer rows: a longer handle.
    q.close();
    q.setSql("select * from GB where CODIGO <= 30 order by CODIGO");
    q.open();
    const QImage curta = imagem();
    EXPECT_NE(curta, topo);
    EXPECT_EQ(curta, doEstilo());
}
