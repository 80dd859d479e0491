#include "kit/report/Document.h"

#include "kit/report/Chart.h"
#include "kit/report/Code39.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTransform>
#include <QValueAxis>

#include <algorithm>
#include <malloc.h>
#include <cmath>
#include <cstring>
#include <deque>
#include <mutex>
#include <numeric>
#include <span>
#include <unordered_map>

namespace kit::report {

namespace {

constexpr double kMmPerInch = 25.4;
// Texts are measured and drawn at one size in pixels of this resolution.
// A font given in points is served at a whole number of pixels of the
// device it meets, so its advances do not scale from one resolution to
// another (8 points are 3% wider on a 96 dpi screen than at 1200 dpi): a
// line wrapped to fit by the measure would lose its last characters at the
// right edge of its box. Painting scales the same pixels to the device.
constexpr double kMeasureDpi = 1200;
constexpr double kMeasurePerMm = kMeasureDpi / kMmPerInch;

const QImage& measureDevice()
{
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        const int dpm = static_cast<int>(std::lround(kMeasureDpi / 0.0254));
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return device;
}

double mmFromMeasure(double px) { return px * kMmPerInch / kMeasureDpi; }

// The font at its size in measuring pixels, whatever the device.
QFont measuringFont(const QFont& font)
{
    QFont f(font);
    if (font.pointSizeF() > 0) f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pointSizeF() * kMeasureDpi / 72.0))));
    return f;
}

}  // namespace

QFont reportFont(double pointSize, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

double textWidth(const QFont& font, const QString& text)
{
    QFontMetricsF fm(measuringFont(font), &measureDevice());
    return mmFromMeasure(fm.horizontalAdvance(text));
}

double lineHeight(const QFont& font)
{
    QFontMetricsF fm(measuringFont(font), &measureDevice());
    return mmFromMeasure(fm.height());
}

// ---------------------------------------------------------------------------

QRectF itemBounds(const PageItem& item)
{
    return std::visit(
        [](const auto& it) -> QRectF {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, LineItem>) {
                const double w = it.width / 2;
                return QRectF(it.line.p1(), it.line.p2()).normalized().adjusted(-w, -w, w, w);
            } else {
                return it.rect;
            }
        },
        item);
}

void moveItem(PageItem& item, double dx, double dy)
{
    std::visit(
        [dx, dy](auto& it) {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, LineItem>) {
                it.line.translate(dx, dy);
            } else {
                it.rect.translate(dx, dy);
                if constexpr (std::is_same_v<T, BarcodeItem>)
                    for (QRectF& b : it.bars) b.translate(dx, dy);
            }
        },
        item);
}

// ---------------------------------------------------------------------------
// Compact pages

namespace detail {

struct TextStyle {
    QFont font;
    Qt::Alignment alignment;
    QColor color;
    bool clip;
    bool operator==(const TextStyle& o) const
    {
        return alignment == o.alignment && clip == o.clip && color == o.color && font == o.font;
    }
};

struct LineStyle {
    double width;
    QColor color;
    Qt::PenStyle style;
    bool operator==(const LineStyle& o) const { return width == o.width && style == o.style && color == o.color; }
};

struct ShapeStyle {
    ShapeKind kind;
    double penWidth;
    QColor penColor;
    QColor fill;
    bool operator==(const ShapeStyle& o) const
    {
        return kind == o.kind && penWidth == o.penWidth && penColor == o.penColor && fill == o.fill;
    }
};

// The styles of every page of the program, each kept once. A printout uses
// a handful, so a search from the last one found is quick; they are never
// dropped (a style is a few dozen bytes), not even at exit, where the fonts
// would outlive the application's font system.
template <class S>
class StyleTable {
public:
    std::uint32_t intern(const S& s)
    {
        std::lock_guard<std::mutex> lock(m_);
        const std::size_t n = styles_.size();
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = (last_ + k) % n;
            if (styles_[i] == s) {
                last_ = i;
                return static_cast<std::uint32_t>(i);
            }
        }
        styles_.push_back(s);
        last_ = n;
        return static_cast<std::uint32_t>(n);
    }
    const S& at(std::uint32_t i)
    {
        std::lock_guard<std::mutex> lock(m_);
        return styles_[i];   // a deque keeps its elements in place
    }

private:
    std::mutex m_;
    std::deque<S> styles_;
    std::size_t last_ = 0;
};

StyleTable<TextStyle>& textStyles()
{
    static auto* t = new StyleTable<TextStyle>;
    return *t;
}
StyleTable<LineStyle>& lineStyles()
{
    static auto* t = new StyleTable<LineStyle>;
    return *t;
}
StyleTable<ShapeStyle>& shapeStyles()
{
    static auto* t = new StyleTable<ShapeStyle>;
    return *t;
}

struct BarStyle {
    double ratio;
    bool operator==(const BarStyle& o) const { return ratio == o.ratio; }
};
StyleTable<BarStyle>& barStyles()
{
    static auto* t = new StyleTable<BarStyle>;
    return *t;
}

// One item of a pattern: its kind, its style and its place within the band
// (a rectangle, or a line's two ends; a barcode's left and top, narrow bar
// and height). Pictures, charts and barcodes of given bars are kept whole
// on the page; their element only marks their turn.
struct Element {
    enum Kind : std::uint8_t { Text, Line, Shape, Barcode, Other };
    Kind kind;
    std::uint32_t style;
    double a, b, c, d;

    bool operator==(const Element& o) const
    {
        // Bit for bit: a pattern gives back exactly the places it was made of.
        return kind == o.kind && style == o.style && std::memcmp(&a, &o.a, sizeof a) == 0 &&
               std::memcmp(&b, &o.b, sizeof b) == 0 && std::memcmp(&c, &o.c, sizeof c) == 0 &&
               std::memcmp(&d, &o.d, sizeof d) == 0;
    }
};

std::size_t mix(std::size_t h, std::uint64_t v)
{
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

std::uint64_t bits(double v)
{
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}

// The bands of a document as laid out: each different arrangement of items
// kept once, however many times it prints.
struct Patterns {
    std::vector<Element> elements;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans;   // first element, count
    std::unordered_multimap<std::size_t, std::uint32_t> index;    // hash -> pattern

    std::uint32_t intern(const std::vector<Element>& key)
    {
        std::size_t h = key.size();
        for (const Element& e : key) {
            h = mix(h, (std::uint64_t(e.kind) << 32) | e.style);
            h = mix(h, bits(e.a));
            h = mix(h, bits(e.b));
            h = mix(h, bits(e.c));
            h = mix(h, bits(e.d));
        }
        const auto range = index.equal_range(h);
        for (auto it = range.first; it != range.second; ++it) {
            const auto [first, count] = spans[it->second];
            if (count == key.size() && std::equal(key.begin(), key.end(), elements.begin() + first))
                return it->second;
        }
        const auto id = static_cast<std::uint32_t>(spans.size());
        spans.emplace_back(static_cast<std::uint32_t>(elements.size()), static_cast<std::uint32_t>(key.size()));
        elements.insert(elements.end(), key.begin(), key.end());
        index.emplace(h, id);
        return id;
    }
};

// A barcode's bars drawn again from its data, as the report's barcode
// item draws them, with the symbol's top left corner at (left, top).
BarcodeItem drawBarcode(const QString& data, double left, double top, double narrow, double height, double ratio)
{
    BarcodeItem b;
    b.data = data;
    b.narrow = narrow;
    b.ratio = ratio;
    const std::vector<double> els = code39::elements(data, ratio);
    const double units = std::accumulate(els.begin(), els.end(), 0.0);
    b.rect = QRectF(left, top, units * narrow, height);
    b.bars.reserve(els.size() / 2 + 1);
    double x = left;
    for (std::size_t i = 0; i < els.size(); ++i) {
        const double w = els[i] * narrow;
        if (i % 2 == 0) b.bars.emplace_back(x, top, w, height);
        x += w;
    }
    return b;
}

bool sameBars(const BarcodeItem& a, const BarcodeItem& b)
{
    return a.bars.size() == b.bars.size() && std::memcmp(&a.rect, &b.rect, sizeof(QRectF)) == 0 &&
           std::memcmp(a.bars.data(), b.bars.data(), a.bars.size() * sizeof(QRectF)) == 0;
}

}  // namespace detail

namespace {

void appendText(QByteArray& buf, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    auto n = static_cast<std::uint32_t>(utf8.size());
    do {
        const auto low = static_cast<char>(n & 0x7f);
        n >>= 7;
        buf.append(n ? static_cast<char>(low | 0x80) : low);
    } while (n);
    buf.append(utf8);
}

QString readText(const QByteArray& buf, qsizetype& pos)
{
    std::uint32_t n = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = static_cast<unsigned char>(buf[pos++]);
        n |= std::uint32_t(byte & 0x7f) << shift;
        if (!(byte & 0x80)) break;
    }
    QString s = QString::fromUtf8(buf.constData() + pos, n);
    pos += n;
    return s;
}

}  // namespace

PageItems::PageItems() = default;

PageItems::PageItems(std::initializer_list<PageItem> items)
{
    for (const PageItem& it : items) push_back(it);
}

detail::Patterns& PageItems::patterns()
{
    if (!patterns_) patterns_ = std::make_shared<detail::Patterns>();
    return *patterns_;
}

void PageItems::sharePatternsWith(const PageItems& other)
{
    if (placements_.empty() && packed_.isEmpty() && other.patterns_) patterns_ = other.patterns_;
}

void PageItems::push_back(const PageItem& item)
{
    std::vector<PageItem> one{item};
    const auto* t = std::get_if<TextItem>(&item);
    place(one, 0, 0, t ? t->band : 0);
}

void PageItems::clear()
{
    placements_.clear();
    texts_.clear();
    packed_.clear();
    others_.clear();
    count_ = 0;
    changed();
}

void PageItems::place(std::vector<PageItem>& items, double x, double y, int band)
{
    using detail::Element;
    unpack();
    thread_local std::vector<Element> key;
    key.clear();
    for (PageItem& item : items) {
        std::visit(
            [&](auto& it) {
                using T = std::decay_t<decltype(it)>;
                if constexpr (std::is_same_v<T, TextItem>) {
                    const std::uint32_t st =
                        detail::textStyles().intern({it.font, it.alignment, it.color, it.clip});
                    key.push_back({Element::Text, st, it.rect.x(), it.rect.y(), it.rect.width(), it.rect.height()});
                    appendText(texts_, it.text);
                } else if constexpr (std::is_same_v<T, LineItem>) {
                    const std::uint32_t st = detail::lineStyles().intern({it.width, it.color, it.style});
                    key.push_back({Element::Line, st, it.line.x1(), it.line.y1(), it.line.x2(), it.line.y2()});
                } else if constexpr (std::is_same_v<T, ShapeItem>) {
                    const std::uint32_t st = detail::shapeStyles().intern({it.kind, it.penWidth, it.penColor, it.fill});
                    key.push_back({Element::Shape, st, it.rect.x(), it.rect.y(), it.rect.width(), it.rect.height()});
                } else {
                    if constexpr (std::is_same_v<T, BarcodeItem>) {
                        // Kept as its data when its bars are drawn again the same.
                        if (it.narrow > 0 && !it.bars.empty() &&
                            detail::sameBars(detail::drawBarcode(it.data, it.rect.x(), it.rect.y(), it.narrow,
                                                                 it.rect.height(), it.ratio),
                                             it)) {
                            const std::uint32_t st = detail::barStyles().intern({it.ratio});
                            key.push_back({Element::Barcode, st, it.rect.x(), it.rect.y(), it.narrow, it.rect.height()});
                            appendText(texts_, it.data);
                            return;
                        }
                    }
                    moveItem(item, x, y);
                    others_.push_back(std::move(item));
                    key.push_back({Element::Other, 0, 0, 0, 0, 0});
                }
            },
            item);
    }
    if (key.empty()) return;
    placements_.push_back({x, y, patterns().intern(key), band});
    count_ += key.size();
    items.clear();
    changed();
}

void PageItems::shrink_to_fit()
{
    pack();
    others_.shrink_to_fit();
}

// A long list's page repeats itself: its bands sit at the same left edge a
// fixed height apart and print the same description, lot and measures row
// after row, so its placements and texts deflate to a fraction. Thousands
// of pages are kept for the preview and the printer at once.
void PageItems::pack()
{
    if (placements_.empty()) return;
    const auto n = static_cast<std::uint32_t>(placements_.size());
    QByteArray raw;
    raw.reserve(static_cast<qsizetype>(sizeof n + n * sizeof(Placement)) + texts_.size());
    raw.append(reinterpret_cast<const char*>(&n), sizeof n);
    raw.append(reinterpret_cast<const char*>(placements_.data()), static_cast<qsizetype>(n * sizeof(Placement)));
    raw.append(texts_);
    packed_ = qCompress(raw, 1);
    packed_.squeeze();
    std::vector<Placement>().swap(placements_);
    texts_ = QByteArray();
}

void PageItems::unpack()
{
    if (packed_.isEmpty()) return;
    const QByteArray raw = qUncompress(packed_);
    std::uint32_t n = 0;
    std::memcpy(&n, raw.constData(), sizeof n);
    placements_.resize(n);
    std::memcpy(placements_.data(), raw.constData() + sizeof n, n * sizeof(Placement));
    const auto start = static_cast<qsizetype>(sizeof n + n * sizeof(Placement));
    texts_ = raw.mid(start);
    packed_ = QByteArray();
}

std::size_t PageItems::bytes() const
{
    std::size_t n = sizeof *this + placements_.capacity() * sizeof(Placement) +
                    static_cast<std::size_t>(texts_.capacity()) + static_cast<std::size_t>(packed_.capacity()) +
                    others_.capacity() * sizeof(PageItem);
    for (const PageItem& it : others_)
        if (const auto* b = std::get_if<BarcodeItem>(&it)) n += b->bars.capacity() * sizeof(QRectF);
        else if (const auto* im = std::get_if<ImageItem>(&it)) n += static_cast<std::size_t>(im->image.sizeInBytes());
    return n;
}

void PageItems::visit(Visitor& v) const
{
    if (!packed_.isEmpty()) {
        const QByteArray raw = qUncompress(packed_);
        std::uint32_t n = 0;
        std::memcpy(&n, raw.constData(), sizeof n);
        std::vector<Placement> placements(n);
        std::memcpy(placements.data(), raw.constData() + sizeof n, n * sizeof(Placement));
        const auto start = static_cast<qsizetype>(sizeof n + n * sizeof(Placement));
        walk(v, placements.data(), n, QByteArray::fromRawData(raw.constData() + start, raw.size() - start));
        return;
    }
    walk(v, placements_.data(), placements_.size(), texts_);
}

void PageItems::walk(Visitor& v, const Placement* placements, std::size_t n, const QByteArray& texts) const
{
    if (n == 0) return;
    using detail::Element;
    const detail::Patterns& pats = *patterns_;
    qsizetype pos = 0;
    std::size_t other = 0;
    for (const Placement& pl : std::span(placements, n)) {
        const auto [first, count] = pats.spans[pl.pattern];
        for (std::uint32_t k = 0; k < count; ++k) {
            const Element& e = pats.elements[first + k];
            switch (e.kind) {
            case Element::Text: {
                const QString text = readText(texts, pos);
                const detail::TextStyle& st = detail::textStyles().at(e.style);
                v.text(QRectF(e.a + pl.x, e.b + pl.y, e.c, e.d), text, st.font, st.alignment, st.color, st.clip,
                       pl.band);
                break;
            }
            case Element::Line: {
                const detail::LineStyle& st = detail::lineStyles().at(e.style);
                v.line(LineItem{QLineF(e.a + pl.x, e.b + pl.y, e.c + pl.x, e.d + pl.y), st.width, st.color, st.style});
                break;
            }
            case Element::Shape: {
                const detail::ShapeStyle& st = detail::shapeStyles().at(e.style);
                v.shape(ShapeItem{QRectF(e.a + pl.x, e.b + pl.y, e.c, e.d), st.kind, st.penWidth, st.penColor, st.fill});
                break;
            }
            case Element::Barcode: {
                const QString data = readText(texts, pos);
                PageItem b = detail::drawBarcode(data, e.a, e.b, e.c, e.d, detail::barStyles().at(e.style).ratio);
                moveItem(b, pl.x, pl.y);
                v.other(b);
                break;
            }
            case Element::Other:
                v.other(others_[other++]);
                break;
            }
        }
    }
}

const std::vector<PageItem>& PageItems::expanded() const
{
    if (!expanded_) {
        struct Expand : Visitor {
            std::vector<PageItem> out;
            void text(const QRectF& rect, const QString& text, const QFont& font, Qt::Alignment alignment,
                      const QColor& color, bool clip, int band) override
            {
                TextItem t;
                t.rect = rect;
                t.text = text;
                t.font = font;
                t.alignment = alignment;
                t.color = color;
                t.clip = clip;
                t.band = band;
                out.push_back(std::move(t));
            }
            void line(const LineItem& l) override { out.push_back(l); }
            void shape(const ShapeItem& s) override { out.push_back(s); }
            void other(const PageItem& item) override { out.push_back(item); }
        } e;
        e.out.reserve(count_);
        visit(e);
        expanded_ = std::make_shared<const std::vector<PageItem>>(std::move(e.out));
    }
    return *expanded_;
}

// ---------------------------------------------------------------------------

QStringList pageTexts(const Page& page)
{
    std::vector<const TextItem*> texts;
    for (const PageItem& item : page.items)
        if (const auto* t = std::get_if<TextItem>(&item)) texts.push_back(t);
    // Within a band: texts whose tops lie within a millimetre of the first
    // of a run read as one line, left to right.
    std::stable_sort(texts.begin(), texts.end(), [](const TextItem* a, const TextItem* b) {
        if (a->band != b->band) return a->band < b->band;
        return a->rect.top() < b->rect.top();
    });
    QStringList out;
    for (size_t i = 0; i < texts.size();) {
        size_t j = i + 1;
        while (j < texts.size() && texts[j]->band == texts[i]->band &&
               texts[j]->rect.top() - texts[i]->rect.top() < 1.0)
            ++j;
        std::stable_sort(texts.begin() + static_cast<std::ptrdiff_t>(i), texts.begin() + static_cast<std::ptrdiff_t>(j),
                         [](const TextItem* a, const TextItem* b) { return a->rect.left() < b->rect.left(); });
        for (size_t k = i; k < j; ++k) out << texts[k]->text;
        i = j;
    }
    return out;
}

QStringList pageTexts(const Document& doc, int page)
{
    return pageTexts(doc.pages.at(static_cast<size_t>(page)));
}

const TextItem* findText(const Page& page, const QString& text)
{
    for (const PageItem& item : page.items)
        if (const auto* t = std::get_if<TextItem>(&item); t && t->text == text) return t;
    return nullptr;
}

// ---------------------------------------------------------------------------
// Painting

namespace {

struct Scale {
    double x, y;
    QPointF pt(QPointF p) const { return {p.x() * x, p.y() * y}; }
    QRectF rect(const QRectF& r) const { return {r.x() * x, r.y() * y, r.width() * x, r.height() * y}; }
};

QPen penFor(const Scale& s, double widthMm, const QColor& color, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(color);
    pen.setWidthF(std::max(1.0, widthMm * s.x));
    pen.setStyle(style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void paintChart(QPainter& p, const QRectF& target, const ChartData& data)
{
    // QtCharts lays itself out in screen pixels; build it at 96 dpi for the
    // item's size and let the scene scale it onto the device, as vectors.
    const QSizeF logical(target.width() / p.device()->logicalDpiX() * 96.0,
                         target.height() / p.device()->logicalDpiY() * 96.0);

    QGraphicsScene scene;
    QChart* chart = buildChart(data);   // owned by the scene
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), logical));
    scene.setSceneRect(QRectF(QPointF(0, 0), logical));
    scene.render(&p, target, scene.sceneRect(), Qt::IgnoreAspectRatio);
}

// Draws the items of one page, as they come.
struct Paint : PageItems::Visitor {
    QPainter& p;
    const Scale& s;
    // Texts of one style follow one another: the font and pen are set
    // when the style changes (styles are held once, so their addresses
    // tell them apart).
    const QFont* font = nullptr;
    QColor color;
    bool textPen = false;
    // Texts are drawn in measuring pixels, scaled to the device, with
    // the glyph advances the layout measured; the rest in device pixels.
    const QTransform device;
    const QTransform measuring;
    bool inMeasuring = false;
    Paint(QPainter& p, const Scale& s)
        : p(p),
          s(s),
          device(p.worldTransform()),
          measuring(QTransform::fromScale(s.x / kMeasurePerMm, s.y / kMeasurePerMm) * device)
    {
    }
    void toDevice()
    {
        if (!inMeasuring) return;
        p.setWorldTransform(device);
        inMeasuring = false;
    }

    void text(const QRectF& rect, const QString& text, const QFont& f, Qt::Alignment alignment, const QColor& c,
              bool clip, int) override
    {
        if (!inMeasuring) {
            p.setWorldTransform(measuring);
            inMeasuring = true;
        }
        if (font != &f) {
            p.setFont(measuringFont(f));
            font = &f;
        }
        if (!textPen || color != c) {
            p.setPen(c);
            color = c;
            textPen = true;
        }
        int flags = static_cast<int>(alignment) | Qt::TextSingleLine;
        if (!clip) flags |= Qt::TextDontClip;
        const Scale m{kMeasurePerMm, kMeasurePerMm};
        p.drawText(m.rect(rect), flags, text);
    }
    void line(const LineItem& it) override
    {
        toDevice();
        textPen = false;
        p.setPen(penFor(s, it.width, it.color, it.style));
        p.drawLine(QLineF(s.pt(it.line.p1()), s.pt(it.line.p2())));
    }
    void shape(const ShapeItem& it) override
    {
        toDevice();
        textPen = false;
        if (it.penWidth > 0) p.setPen(penFor(s, it.penWidth, it.penColor));
        else p.setPen(Qt::NoPen);
        p.setBrush(it.fill.isValid() ? QBrush(it.fill) : QBrush(Qt::NoBrush));
        const QRectF r = s.rect(it.rect);
        if (it.kind == ShapeKind::Ellipse) p.drawEllipse(r);
        else p.drawRect(r);
        p.setBrush(Qt::NoBrush);
    }
    void other(const PageItem& item) override
    {
        toDevice();
        textPen = false;
        font = nullptr;
        if (const auto* im = std::get_if<ImageItem>(&item)) {
            p.drawImage(s.rect(im->rect), im->image);
        } else if (const auto* b = std::get_if<BarcodeItem>(&item)) {
            p.setRenderHint(QPainter::Antialiasing, false);
            for (const QRectF& bar : b->bars) p.fillRect(s.rect(bar), Qt::black);
            p.setRenderHint(QPainter::Antialiasing, true);
        } else if (const auto* c = std::get_if<ChartItem>(&item)) {
            paintChart(p, s.rect(c->rect), c->data);
        }
    }
};

}  // namespace

void render(const Document& doc, QPainter& p, int pageIndex)
{
    const Page& page = doc.pages.at(static_cast<size_t>(pageIndex));
    const Scale s{p.device()->logicalDpiX() / kMmPerInch, p.device()->logicalDpiY() / kMmPerInch};

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);

    Paint paint(p, s);
    page.items.visit(paint);
    p.restore();
}

QImage renderImage(const Document& doc, int pageIndex, double dpi)
{
    const Page& page = doc.pages.at(static_cast<size_t>(pageIndex));
    const double ppm = dpi / kMmPerInch;
    QImage img(std::max(1, static_cast<int>(std::lround(page.size.width() * ppm))),
               std::max(1, static_cast<int>(std::lround(page.size.height() * ppm))),
               QImage::Format_RGB32);
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    QPainter p(&img);
    render(doc, p, pageIndex);
    return img;
}

namespace {

QPageLayout layoutFor(const Page& page)
{
    // Keep the portrait size and turn it, so that a standard sheet turned on
    // its side is still recognised as that sheet by printers.
    const QSizeF sz = page.size;
    const bool landscape = sz.width() > sz.height();
    const QSizeF portrait = landscape ? sz.transposed() : sz;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

namespace {

// Qt's PDF writer (also behind the printer) compresses each finished page
// through two fresh buffers of 10 MB; the C library hands such blocks back
// to the system at every free and the next page takes them again, page by
// page of memory, which costs more than drawing the page. While pages are
// painted the freed memory is kept for the next page, and given back once
// at the end.
class KeepFreedMemory {
public:
    KeepFreedMemory()
    {
#ifdef __GLIBC__
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
    }
    ~KeepFreedMemory()
    {
#ifdef __GLIBC__
        mallopt(M_TRIM_THRESHOLD, 128 * 1024);
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        malloc_trim(0);
#endif
    }
};

}  // namespace

bool paintPages(const Document& doc, QPagedPaintDevice& device, int first, int last)
{
    const KeepFreedMemory keep;
    first = std::max(first, 0);
    last = std::min(last, doc.pageCount() - 1);
    if (first > last) return false;
    device.setPageLayout(layoutFor(doc.pages[static_cast<size_t>(first)]));
    QPainter p;
    if (!p.begin(&device)) return false;
    for (int i = first; i <= last; ++i) {
        if (i > first) {
            device.setPageLayout(layoutFor(doc.pages[static_cast<size_t>(i)]));
            if (!device.newPage()) return false;
        }
        render(doc, p, i);
    }
    return p.end();
}

bool writePdf(const Document& doc, const QString& path)
{
    if (doc.pages.empty()) return false;
    QPdfWriter writer(path);
    writer.setCreator(doc.creator);
    writer.setTitle(doc.title);
    writer.setResolution(600);
    return paintPages(doc, writer, 0, doc.pageCount() - 1);
}

}  // namespace kit::report
