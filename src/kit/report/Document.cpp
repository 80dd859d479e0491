#include "kit/report/Document.h"

#include "kit/report/Chart.h"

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
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace kit::report {

namespace {

constexpr double kMmPerInch = 25.4;
// Texts are measured at this resolution; with hinting off the widths scale
// linearly, so what fits here fits on the screen, the printer and in PDF.
constexpr double kMeasureDpi = 1200;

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
    QFontMetricsF fm(font, &measureDevice());
    return mmFromMeasure(fm.horizontalAdvance(text));
}

double lineHeight(const QFont& font)
{
    QFontMetricsF fm(font, &measureDevice());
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

}  // namespace

void render(const Document& doc, QPainter& p, int pageIndex)
{
    const Page& page = doc.pages.at(static_cast<size_t>(pageIndex));
    const Scale s{p.device()->logicalDpiX() / kMmPerInch, p.device()->logicalDpiY() / kMmPerInch};

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const PageItem& item : page.items) {
        std::visit(
            [&](const auto& it) {
                using T = std::decay_t<decltype(it)>;
                if constexpr (std::is_same_v<T, TextItem>) {
                    p.setFont(it.font);
                    p.setPen(it.color);
                    int flags = static_cast<int>(it.alignment) | Qt::TextSingleLine;
                    if (!it.clip) flags |= Qt::TextDontClip;
                    p.drawText(s.rect(it.rect), flags, it.text);
                } else if constexpr (std::is_same_v<T, LineItem>) {
                    p.setPen(penFor(s, it.width, it.color, it.style));
                    p.drawLine(QLineF(s.pt(it.line.p1()), s.pt(it.line.p2())));
                } else if constexpr (std::is_same_v<T, ShapeItem>) {
                    if (it.penWidth > 0) p.setPen(penFor(s, it.penWidth, it.penColor));
                    else p.setPen(Qt::NoPen);
                    p.setBrush(it.fill.isValid() ? QBrush(it.fill) : QBrush(Qt::NoBrush));
                    const QRectF r = s.rect(it.rect);
                    if (it.kind == ShapeKind::Ellipse) p.drawEllipse(r);
                    else p.drawRect(r);
                    p.setBrush(Qt::NoBrush);
                } else if constexpr (std::is_same_v<T, ImageItem>) {
                    p.drawImage(s.rect(it.rect), it.image);
                } else if constexpr (std::is_same_v<T, BarcodeItem>) {
                    p.setRenderHint(QPainter::Antialiasing, false);
                    for (const QRectF& b : it.bars) p.fillRect(s.rect(b), Qt::black);
                    p.setRenderHint(QPainter::Antialiasing, true);
                } else if constexpr (std::is_same_v<T, ChartItem>) {
                    paintChart(p, s.rect(it.rect), it.data);
                }
            },
            item);
    }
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

bool paintPages(const Document& doc, QPagedPaintDevice& device, int first, int last)
{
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
