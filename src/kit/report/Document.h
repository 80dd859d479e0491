// A laid-out report: pages of positioned items, in millimetres from the top
// left corner of the sheet. The layout engine (Report.h) produces it; the
// preview, the printer and PDF files paint it; tests read it.
//
// A document is plain data: copying it is cheap (the pages are shared until
// a copy changes them) and it keeps no link to the report or the datasets
// that produced it.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <variant>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace kit::report {

// ---------------------------------------------------------------------------
// Fonts and text measures

// The report font: "Arial" at `pointSize`, which fontconfig serves as the
// metric-compatible Liberation Sans, with hinting off.
QFont reportFont(double pointSize = 8, bool bold = false);

// Width and line height of a text in `font`, in millimetres: the measures
// that painting keeps on every device (screen, printer, PDF), so a text laid
// out to fit a box fits it wherever it is drawn.
double textWidth(const QFont& font, const QString& text);
double lineHeight(const QFont& font);

// ---------------------------------------------------------------------------
// Page items

struct TextItem {
    QRectF rect;                       // the box the text is aligned in
    QString text;                      // one line
    QFont font = reportFont();
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QColor color = Qt::black;
    bool clip = true;                  // cut at the box (labels of fixed size)
    int band = 0;                      // which band of its page laid it (reading order)
};

struct LineItem {
    QLineF line;
    double width = 0.2;                // mm
    QColor color = Qt::black;
    Qt::PenStyle style = Qt::SolidLine;
};

enum class ShapeKind { Rectangle, Ellipse };

struct ShapeItem {
    QRectF rect;
    ShapeKind kind = ShapeKind::Rectangle;
    double penWidth = 0.2;             // mm; 0 = no outline
    QColor penColor = Qt::black;
    QColor fill;                       // invalid = not filled
};

struct ImageItem {
    QRectF rect;                       // where the picture is drawn (already fitted)
    QImage image;
};

// A barcode as its bars: the data it was made from is kept for reading, but
// the bars are what prints.
struct BarcodeItem {
    QRectF rect;                       // the symbol's box, bars only
    QString data;
    std::vector<QRectF> bars;          // absolute, mm
    // How the bars were drawn (Code 39, narrow bar in mm and wide-to-narrow
    // ratio): a page keeps such a barcode as its data and draws the same bars
    // again when read. Zero: the bars are all there is.
    double narrow = 0;
    double ratio = 0;
};

struct ChartSeries {
    enum class Kind { Bar, Line };
    QString name;
    std::vector<double> values;        // one per category
    Kind kind = Kind::Bar;
    QColor color;                      // invalid = the chart's own colours
    // A bar series drawn with a colour of its own for each bar (the
    // categories of a report are people or groups, told apart by colour);
    // `color` is then ignored.
    bool colourEachBar = false;
};

struct ChartData {
    QString title;
    QStringList categories;
    std::vector<ChartSeries> series;
    bool legend = true;
    QString valueFormat;               // Y axis labels (kit::text::formatFloat); empty: Qt's own
};

struct ChartItem {
    QRectF rect;
    ChartData data;
};

using PageItem = std::variant<TextItem, LineItem, ShapeItem, ImageItem, BarcodeItem, ChartItem>;

QRectF itemBounds(const PageItem& item);
void moveItem(PageItem& item, double dx, double dy);

// ---------------------------------------------------------------------------
// Page

namespace detail {
struct Patterns;
}

// The items of a page, kept compact: a long list runs to thousands of pages
// of near-identical bands. Each band a page holds is one placement of a
// pattern (its items' places within the band and their styles, shared by
// every band laid out alike in the document) plus the band's texts, kept
// one after another as UTF-8. Fonts, pens and colours are held once for
// the whole program. A barcode is kept as its data and drawn again when
// read; pictures and charts are kept whole.
//
// Reading item by item (a range loop, operator[]) sees whole PageItems:
// the page is expanded on the first such read and the expansion kept until
// the page changes. Painting reads the compact form directly.
class PageItems {
public:
    using value_type = PageItem;
    using size_type = std::size_t;
    using const_iterator = std::vector<PageItem>::const_iterator;
    using iterator = const_iterator;

    PageItems();
    PageItems(std::initializer_list<PageItem> items);

    size_type size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const_iterator begin() const { return expanded().begin(); }
    const_iterator end() const { return expanded().end(); }
    const PageItem& operator[](size_type i) const { return expanded()[i]; }
    const PageItem& at(size_type i) const { return expanded().at(i); }
    const PageItem& front() const { return expanded().front(); }
    const PageItem& back() const { return expanded().back(); }

    // One item, in place on the page.
    void push_back(const PageItem& item);
    void clear();

    // Layout engine use: the items of one band, relative to the band's top
    // left corner, placed with that corner at (x, y); their texts read as
    // band `band` of the page. The items are consumed.
    void place(std::vector<PageItem>& items, double x, double y, int band);
    // A later page of the same document keeps its patterns with this one's.
    void sharePatternsWith(const PageItems& other);
    // The page is finished: its placements and texts are packed (deflated)
    // into the room they take. A packed page reads as before; placing more
    // on it unpacks it first.
    void shrink_to_fit();

    // What the page takes in memory, its shared patterns and styles aside.
    std::size_t bytes() const;

    // Walks the items in printing order without expanding the page (what
    // painting does).
    struct Visitor {
        virtual ~Visitor() = default;
        virtual void text(const QRectF& rect, const QString& text, const QFont& font, Qt::Alignment alignment,
                          const QColor& color, bool clip, int band) = 0;
        virtual void line(const LineItem& line) = 0;
        virtual void shape(const ShapeItem& shape) = 0;
        virtual void other(const PageItem& item) = 0;   // picture, barcode, chart
    };
    void visit(Visitor& v) const;

private:
    struct Placement {
        double x, y;
        std::uint32_t pattern;
        std::int32_t band;
    };
    const std::vector<PageItem>& expanded() const;
    void changed() { expanded_.reset(); }
    detail::Patterns& patterns();
    void pack();
    void unpack();
    void walk(Visitor& v, const Placement* placements, std::size_t n, const QByteArray& texts) const;

    std::vector<Placement> placements_;
    QByteArray texts_;               // each: its UTF-8 length (7 bits a byte), then the bytes
    // A finished page: the count of placements, the placements and the
    // texts, deflated. While it is set, placements_ and texts_ are empty.
    QByteArray packed_;
    std::vector<PageItem> others_;   // pictures, barcodes, charts, in place
    std::shared_ptr<detail::Patterns> patterns_;
    size_type count_ = 0;
    mutable std::shared_ptr<const std::vector<PageItem>> expanded_;
};

struct Page {
    QSizeF size;                       // mm, width x height as the sheet stands
    PageItems items;                   // in printing order
};

// ---------------------------------------------------------------------------
// Document

// The pages of a document, shared between copies until one of them is
// changed: the preview, the printer and a PDF file read one laid-out copy
// (a long list runs to tens of megabytes a copy). Reading goes through
// the const members; any non-const access to a shared list first makes it
// a list of its own, so a copy still behaves as plain data.
class Pages {
public:
    using value_type = Page;
    using size_type = std::size_t;
    using iterator = std::vector<Page>::iterator;
    using const_iterator = std::vector<Page>::const_iterator;

    Pages() : p_(std::make_shared<std::vector<Page>>()) {}

    size_type size() const { return p_->size(); }
    bool empty() const { return p_->empty(); }
    const Page& at(size_type i) const { return p_->at(i); }
    const Page& operator[](size_type i) const { return (*p_)[i]; }
    const Page& front() const { return p_->front(); }
    const Page& back() const { return p_->back(); }
    const_iterator begin() const { return p_->cbegin(); }
    const_iterator end() const { return p_->cend(); }

    Page& at(size_type i) { return own().at(i); }
    Page& operator[](size_type i) { return own()[i]; }
    Page& front() { return own().front(); }
    Page& back() { return own().back(); }
    iterator begin() { return own().begin(); }
    iterator end() { return own().end(); }
    void push_back(const Page& p) { own().push_back(p); }
    void push_back(Page&& p) { own().push_back(std::move(p)); }
    void clear() { own().clear(); }

private:
    std::vector<Page>& own()
    {
        if (p_.use_count() > 1) p_ = std::make_shared<std::vector<Page>>(*p_);
        return *p_;
    }
    std::shared_ptr<std::vector<Page>> p_;
};

struct Document {
    QString title;
    QString creator;                   // the PDF's creator field
    Pages pages;

    int pageCount() const { return static_cast<int>(pages.size()); }
};

// The texts of a page in printing order: band by band from the top of the
// page, each band's texts in reading order (top to bottom, then left to
// right), the page footer and the items fixed on the page last.
QStringList pageTexts(const Page& page);
QStringList pageTexts(const Document& doc, int page);

// The first text item of a page whose text equals `text`, or nullptr.
const TextItem* findText(const Page& page, const QString& text);

// ---------------------------------------------------------------------------
// Painting

// Paints one page with the sheet's top left corner at the painter's origin,
// at the device's resolution.
void render(const Document& doc, QPainter& painter, int page);

// One page as a picture at `dpi` dots per inch (white background).
QImage renderImage(const Document& doc, int page, double dpi);

// Paints pages `first`..`last` (0-based, inclusive) onto a paged device (a
// printer or a PDF writer), one sheet each, the sheet size taken from each
// page. The device must not be painting yet. Returns false when the device
// cannot be painted on.
bool paintPages(const Document& doc, QPagedPaintDevice& device, int first, int last);

// Writes the document as a PDF file with its title and creator. Returns false
// (and writes nothing useful) when the document has no page or the file
// cannot be written.
bool writePdf(const Document& doc, const QString& path);

}  // namespace kit::report
