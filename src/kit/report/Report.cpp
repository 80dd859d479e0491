/*
 * Turns a report's bands and items into a document of finished pages. generate() gives the report
 * to an Engine, whose run() opens the first page, walks the detail's rows and closes with the
 * summary. Each band goes through the same steps: its handler runs, its items are laid out
 * relative to the band's corner, and the result is placed on the page. Keeping layout apart from
 * placement lets a band be measured, held back with the band it heads, or laid out again after a
 * page break. The engine's running position and its queue of held bands link one band to the next.
 */
#include "kit/report/Report.h"

#include "kit/image/Jpeg.h"
#include "kit/report/Code39.h"
#include "kit/report/Preview.h"
#include "kit/text/Text.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace kit::report {

namespace {

// Positions are sums of doubles. Without this tolerance a band or line that fits exactly could be
// turned away by a rounding error.
constexpr double kEps = 1e-6;

// The clock shared by all reports, returned by reference so that setClock and the preview's new
// layouts can swap it. Empty means the system clock.
std::function<QDateTime()>& clockFunction()
{
    static std::function<QDateTime()> f;
    return f;
}

// Breaks one paragraph into lines no wider than `width`, at blanks; a word
// wider than the line is broken between characters.
QStringList wrapParagraph(const QFont& font, const QString& para, double width)
{
    // A width of zero or less cannot hold any text, so the paragraph is left whole.
    if (width <= 0 || textWidth(font, para) <= width + kEps) return {para};
    QStringList out;
    QString line;
    const QStringList words = para.split(QLatin1Char(' '));
    for (const QString& word : words) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (textWidth(font, candidate) <= width + kEps) {
            line = candidate;
            continue;
        }
        if (!line.isEmpty()) out << line;
        line = word;
        // At least one character goes out each time, even when it is wider than the line, so the
        // loop ends. A word of 10 equal characters where 4 fit gives lines of 4 and 4; the last 2
        // stay in `line`, where the next word may join them.
        while (line.size() > 1 && textWidth(font, line) > width + kEps) {
            qsizetype n = line.size() - 1;
            while (n > 1 && textWidth(font, line.left(n)) > width + kEps) --n;
            out << line.left(n);
            line = line.mid(n);
        }
    }
    // A paragraph gives at least one line, so blank paragraphs keep their place in the text.
    if (!line.isEmpty() || out.isEmpty()) out << line;
    return out;
}

// Gives the box the text's width while holding the side the text is aligned to. A box from 10 to
// 50 with text 20 wide starts at 30 when aligned right, at 20 when centred and at 10 otherwise.
QRectF anchored(const QRectF& box, double width, Qt::Alignment h)
{
    QRectF r = box;
    r.setWidth(width);
    if (h & Qt::AlignRight) r.moveRight(box.right());
    else if (h & Qt::AlignHCenter) r.moveLeft(box.center().x() - width / 2);
    return r;
}

}  // namespace

void setClock(std::function<QDateTime()> f) { clockFunction() = std::move(f); }

QDateTime now()
{
    const auto& f = clockFunction();
    return f ? f() : QDateTime::currentDateTime();
}

// ---------------------------------------------------------------------------
// Items

Label::Label(QString name, const QRectF& rect, QString text) : Item(std::move(name), rect), text(std::move(text)) {}

QString Label::displayText(const LayoutContext&) const { return text; }

double Label::lay(const LayoutContext& ctx, std::vector<PageItem>& out) const
{
    const QString txt = displayText(ctx);
    // No text means no item and no growth, even for a stretching memo.
    if (txt.isEmpty()) return 0;
    QStringList lines;
    for (QString para : txt.split(QLatin1Char('\n'))) {
        // Text with Windows line ends leaves a carriage return after the split.
        if (para.endsWith(QLatin1Char('\r'))) para.chop(1);
        if (wordWrap) lines << wrapParagraph(font, para, rect.width());
        else lines << para;
    }
    const Qt::Alignment h = alignment & Qt::AlignHorizontal_Mask;
    Qt::Alignment v = alignment & Qt::AlignVertical_Mask;
    if (!v) v = Qt::AlignTop;

    auto push = [&](const QRectF& box, const QString& line, Qt::Alignment valign) {
        TextItem t;
        t.text = line;
        t.font = font;
        t.color = color;
        t.alignment = h | valign;
        // A label that sizes itself may run past its box; a fixed one is cut at it.
        t.clip = !autoSize;
        t.rect = autoSize && !wordWrap ? anchored(box, textWidth(font, line), h) : box;
        out.push_back(std::move(t));
    };

    // A single line in a fixed label takes the whole box, so its vertical alignment counts.
    // Several lines, or a stretching label, are stacked from the top, each in a box of its own.
    if (lines.size() == 1 && !autoStretch) {
        push(rect, lines.front(), v);
        return 0;
    }
    const double lh = lineHeight(font);
    qsizetype count = lines.size();
    if (!autoStretch)
        count = std::min<qsizetype>(count, std::max<qsizetype>(1, static_cast<qsizetype>((rect.height() + kEps) / lh)));
    for (qsizetype i = 0; i < count; ++i)
        push(QRectF(rect.left(), rect.top() + static_cast<double>(i) * lh, rect.width(), lh), lines[i], Qt::AlignTop);
    // The growth tells the band how far the text runs past its box: 5 lines of 4 in a box of 12
    // return 8.
    return autoStretch ? std::max(0.0, static_cast<double>(count) * lh - rect.height()) : 0;
}

DataField::DataField(QString name, const QRectF& rect, const ReportDataset* dataset, QString field, QString mask)
    : Label(std::move(name), rect), dataset(dataset), field(std::move(field)), mask(std::move(mask))
{
}

QString DataField::displayText(const LayoutContext&) const
{
    if (!dataset) return {};
    // The mask applies to whatever converts to a number, a text of digits included. Other values
    // fall back to the dataset's own text, and nulls print nothing under a mask.
    if (mask.isEmpty()) return dataset->text(field);
    const QVariant v = dataset->value(field);
    if (!v.isValid() || v.isNull()) return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? kit::text::formatFloat(mask, d) : dataset->text(field);
}

Memo::Memo(QString name, const QRectF& rect, const QStringList& lines) : Label(std::move(name), rect)
{
    wordWrap = true;
    autoStretch = true;
    setLines(lines);
}

SystemData::SystemData(QString name, const QRectF& rect, Kind kind, QString prefix)
    : Label(std::move(name), rect), kind(kind), prefix(std::move(prefix))
{
}

// Page and moment come from the layout context and not from the clock, so each page of one layout
// shows the same time however long it takes.
QString SystemData::displayText(const LayoutContext& ctx) const
{
    switch (kind) {
    case Kind::PageNumber:
        return prefix + QString::number(ctx.pageNumber);
    case Kind::Date:
        return prefix + kit::text::formatDate(ctx.now.date());
    case Kind::Time:
        return prefix + kit::text::formatTime(ctx.now.time());
    }
    return prefix;
}

Shape::Shape(QString name, const QRectF& rect, ShapeKind kind) : Item(std::move(name), rect), kind(kind) {}

double Shape::lay(const LayoutContext&, std::vector<PageItem>& out) const
{
    out.push_back(ShapeItem{rect, kind, penWidth, penColor, fill});
    return 0;
}

Line::Line(QString name, const QLineF& line)
    : Item(std::move(name), QRectF(line.p1(), line.p2()).normalized()), line(line)
{
}

double Line::lay(const LayoutContext&, std::vector<PageItem>& out) const
{
    out.push_back(LineItem{line, width, color, style});
    return 0;
}

bool Picture::loadData(const QByteArray& bytes)
{
    // The old image goes first, so that a failed load prints nothing and not the previous picture.
    image = QImage();
    if (bytes.isEmpty()) return false;
    // JPEG, as the database keeps pictures, goes through the program's own
    // decoder; other formats through Qt's.
    QImage img;
    if (kit::image::isJpeg(bytes)) img = kit::image::decodeJpeg(bytes);
    else img.loadFromData(bytes);
    if (img.isNull()) return false;
    image = img;
    return true;
}

bool Picture::loadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        image = QImage();
        return false;
    }
    return loadData(f.readAll());
}

double Picture::lay(const LayoutContext&, std::vector<PageItem>& out) const
{
    // This also keeps the divisions below from meeting an image without a size.
    if (image.isNull() || rect.isEmpty()) return 0;
    QRectF r = rect;
    if (!stretch) {
        // The smaller ratio keeps the proportions inside the box: an image of 200 by 100 in a box
        // of 50 by 50 scales by 0.25 to 50 by 12.5, and centring puts it 18.75 below the box's
        // top.
        const double s = std::min(rect.width() / image.width(), rect.height() / image.height());
        const QSizeF size(image.width() * s, image.height() * s);
        r = QRectF(QPointF(rect.left() + (rect.width() - size.width()) / 2,
                           rect.top() + (rect.height() - size.height()) / 2),
                   size);
    }
    out.push_back(ImageItem{r, image});
    return 0;
}

Barcode::Barcode(QString name, const QRectF& rect, QString data, double ratio)
    : Item(std::move(name), rect), data(std::move(data)), ratio(ratio)
{
}

double Barcode::lay(const LayoutContext&, std::vector<PageItem>& out) const
{
    const std::vector<double> els = code39::elements(data, ratio);
    // Without elements there is nothing to draw, and the text under the bars is left out too.
    if (els.empty()) return 0;
    const double units = std::accumulate(els.begin(), els.end(), 0.0);
    // With no narrow width set, the code fills the box: 120 units in a width of 60 make each unit
    // 0.5. A set width wins over the box, so the bars may end short of its right edge or run past
    // it.
    const double narrow = narrowWidth > 0 ? narrowWidth : rect.width() / units;
    const double textH = showText ? lineHeight(font) : 0;
    // The text line is taken from the bottom of the box; in a box lower than that line the bars
    // get no height.
    const double barsH = std::max(0.0, rect.height() - textH);

    BarcodeItem b;
    b.data = data;
    b.narrow = narrow;
    b.ratio = ratio;
    b.rect = QRectF(rect.left(), rect.top(), units * narrow, barsH);
    b.bars.reserve(els.size() / 2 + 1);
    double x = rect.left();
    for (size_t i = 0; i < els.size(); ++i) {
        const double w = els[i] * narrow;
        // Elements alternate between bar and gap, starting with a bar, so the even ones are drawn
        // and the odd ones just move x on.
        if (i % 2 == 0) b.bars.emplace_back(x, rect.top(), w, barsH);
        x += w;
    }
    out.push_back(std::move(b));
    if (showText) {
        TextItem t;
        t.rect = QRectF(rect.left(), rect.top() + barsH, units * narrow, textH);
        t.text = data;
        t.font = font;
        t.alignment = Qt::AlignHCenter | Qt::AlignTop;
        t.clip = false;
        out.push_back(std::move(t));
    }
    return 0;
}

double Chart::lay(const LayoutContext&, std::vector<PageItem>& out) const
{
    out.push_back(ChartItem{rect, data});
    return 0;
}

// ---------------------------------------------------------------------------
// Bands

Band::Band(Report& report, BandType type, double height) : report_(report), type_(type), height_(std::max(0.0, height)) {}

Label& Band::addLabel(const QString& name, const QRectF& rect, const QString& text)
{
    return add(std::make_unique<Label>(name, rect, text));
}

Label& Band::addLabel(const QString& name, const Column& column, double y, const QString& text, double height)
{
    Label& l = addLabel(name, {column.x, y, column.width, height}, text);
    l.alignment = column.alignment;
    return l;
}

DataField& Band::addDataField(const QString& name, const QRectF& rect, const ReportDataset* dataset,
                              const QString& field, const QString& mask)
{
    return add(std::make_unique<DataField>(name, rect, dataset, field, mask));
}

Memo& Band::addMemo(const QString& name, const QRectF& rect, const QStringList& lines)
{
    return add(std::make_unique<Memo>(name, rect, lines));
}

SystemData& Band::addSystemData(const QString& name, const QRectF& rect, SystemData::Kind kind, const QString& prefix)
{
    return add(std::make_unique<SystemData>(name, rect, kind, prefix));
}

Shape& Band::addShape(const QString& name, const QRectF& rect, ShapeKind kind)
{
    return add(std::make_unique<Shape>(name, rect, kind));
}

Line& Band::addLine(const QString& name, const QLineF& line) { return add(std::make_unique<Line>(name, line)); }

Line& Band::addDottedRule(const QString& name, double y, double x1, double x2)
{
    Line& l = addLine(name, QLineF(x1, y, x2, y));
    l.style = Qt::DotLine;
    return l;
}

Picture& Band::addPicture(const QString& name, const QRectF& rect) { return add(std::make_unique<Picture>(name, rect)); }

Barcode& Band::addBarcode(const QString& name, const QRectF& rect, double ratio)
{
    return add(std::make_unique<Barcode>(name, rect, QString(), ratio));
}

Chart& Band::addChart(const QString& name, const QRectF& rect) { return add(std::make_unique<Chart>(name, rect)); }

Item* Band::find(const QString& name) const
{
    for (const auto& it : items_)
        if (it->name() == name) return it.get();
    return nullptr;
}

Band& Band::addChild(double height)
{
    // A band has one direct child. A second call returns it and ignores the new height; longer
    // chains are made by adding a child to the child.
    if (!child_) child_ = std::make_unique<Band>(report_, BandType::Child, height);
    return *child_;
}

Group::Group(Report& report, std::function<QVariant()> key, double headerHeight)
    : report_(report), key_(std::move(key)), header_(std::make_unique<Band>(report, BandType::GroupHeader, headerHeight))
{
    // Keeps a group's heading from standing alone at the foot of a page.
    header_->keepWithNext = true;
}

Band& Group::addFooter(double height)
{
    if (!footer_) footer_ = std::make_unique<Band>(report_, BandType::GroupFooter, height);
    return *footer_;
}

DataSection::DataSection(Report& report, BandType type, ReportDataset* dataset, double height)
    : report_(report), dataset_(dataset), band_(std::make_unique<Band>(report, type, height))
{
}

Group& DataSection::addGroup(const QString& field, double headerHeight)
{
    // The dataset is looked up when the key is read, so a later setDataset is followed. The lambda
    // holds `this`, so the section must stay at its address.
    return addGroup([this, field] { return dataset_ ? dataset_->value(field) : QVariant(); }, headerHeight);
}

Group& DataSection::addGroup(std::function<QVariant()> key, double headerHeight)
{
    groups_.push_back(std::make_unique<Group>(report_, std::move(key), headerHeight));
    return *groups_.back();
}

DataSection& DataSection::addSubDetail(ReportDataset* dataset, double height)
{
    band_->keepWithNext = true;   // it heads the rows below it
    subs_.push_back(std::make_unique<DataSection>(report_, BandType::SubDetail, dataset, height));
    return *subs_.back();
}

// ---------------------------------------------------------------------------
// Layout

class Engine {
public:
    explicit Engine(Report& r) : r_(r), ps_(r.page_) {}
    Document run();

private:
    // A band measured but not yet on a page. It can wait, be thrown away or be laid out again
    // without touching the document.
    struct Laid {
        std::vector<PageItem> items;   // relative to the band's top left corner
        double height = 0;
        // The lowest edge of what prints, background aside; fits() uses it to overlook a blank
        // strip at the band's bottom.
        double contentBottom = 0;
        QColor background;
    };

    // A heading band laid out and waiting for the band it goes with.
    struct Held {
        Band* band;
        Laid laid;
    };

    Laid lay(const Band& b);
    void put(std::vector<PageItem>& items, double x, double y, double height, const QColor& background);
    bool prepare(Band& b);
    void printBody(Band& b);
    void printTop(Band& b);
    bool fits(const Laid& l, double y) const;
    void placeBody(Band& b, Laid laid);
    bool placeHeld(const Laid* next);
    void place(Band& b, Laid laid);
    void newPage();
    void endPage(bool last);
    void runSection(DataSection& s);

    Report& r_;
    const PageSetup& ps_;
    Document doc_;
    QSizeF size_;
    LayoutContext ctx_;
    // The next free position, the position at which a page break would gain no room, and the limit
    // above the page footer.
    double y_ = 0, bodyTop_ = 0, bodyBottom_ = 0;
    std::vector<Held> held_;
    bool pageOpen_ = false;
    int bandSeq_ = 0;
};

Engine::Laid Engine::lay(const Band& b)
{
    Laid l;
    double growth = 0;
    for (const auto& item : b.items())
        if (item->visible) growth = std::max(growth, item->lay(ctx_, l.items));
    l.height = b.height() + growth;
    for (const PageItem& it : l.items) l.contentBottom = std::max(l.contentBottom, itemBounds(it).bottom());
    l.background = b.background;
    return l;
}

void Engine::put(std::vector<PageItem>& items, double x, double y, double height, const QColor& background)
{
    Page& page = doc_.pages.back();
    // Numbers the bands of a page in the order they are placed.
    const int seq = bandSeq_++;
    if (background.isValid() && height > 0) {
        const double width = size_.width() - ps_.margins.left() - ps_.margins.right();
        // The background goes in before the band's items, so that it lies behind them, and spans
        // the page between its margins.
        items.insert(items.begin(), ShapeItem{QRectF(0, 0, width, height), ShapeKind::Rectangle, 0, Qt::black, background});
    }
    page.items.place(items, x, y, seq);
}

// Runs the band's handler; false when the band is not to print.
bool Engine::prepare(Band& b)
{
    if (!b.enabled) return false;
    bool print = true;
    // The handler runs here, once for each printing of the band. A band laid out again after a
    // page break does not come back through here, so totals kept in a handler are not counted
    // twice.
    if (b.beforePrint) b.beforePrint(b, print);
    return print;
}

// Bands at the top of a page (page header, title, column header): placed
// where they fall, no page break.
void Engine::printTop(Band& b)
{
    // A band that is not to print takes its children with it.
    if (!prepare(b)) return;
    Laid l = lay(b);
    put(l.items, ps_.margins.left(), y_, l.height, l.background);
    y_ += l.height;
    if (b.child()) printTop(*b.child());
}

void Engine::printBody(Band& b)
{
    if (!prepare(b)) return;
    placeBody(b, lay(b));
    // The child is placed on its own, so a page break may fall between it and its parent.
    if (b.child()) printBody(*b.child());
}

// A band fits at `y` when its height does, or at least everything it
// prints does (its blank bottom may run into the margin).
bool Engine::fits(const Laid& l, double y) const
{
    // At 280 with the limit at 290, a band 12 high whose items end at 9 still fits, since they end
    // at 289.
    return y + l.height <= bodyBottom_ + kEps || y + l.contentBottom <= bodyBottom_ + kEps;
}

void Engine::placeBody(Band& b, Laid l)
{
    if (b.keepWithNext) {
        // Held bands add nothing to y_ yet; placeHeld counts their heights when the next band
        // arrives.
        held_.push_back({&b, std::move(l)});
        return;
    }
    // The band was measured for the old page; after a break its page number, and with it its text,
    // may differ.
    if (placeHeld(&l)) l = lay(b);   // on the new page
    place(b, std::move(l));
}

// The headings waiting for `next` (none: the report ends) go to a new page
// with it when they do not fit together here and a new page has more room.
// True when they went to a new page.
bool Engine::placeHeld(const Laid* next)
{
    if (held_.empty()) return false;
    std::vector<Held> held = std::move(held_);
    held_.clear();
    double y = y_;
    for (const Held& h : held) y += h.laid.height;
    // Headings of 8 and 6 at 270 end at 284. With the limit at 290 a next band full to its height
    // of 10 would end at 294, so all three go to a new page.
    const bool together = next ? fits(*next, y) : y <= bodyBottom_ + kEps;
    bool moved = false;
    // At the top of the body a new page would have no more room, and breaking there would leave a
    // page without rows.
    if (!together && y_ > bodyTop_ + kEps) {
        newPage();
        moved = true;
    }
    const int page = ctx_.pageNumber;
    for (Held& h : held) place(*h.band, moved ? lay(*h.band) : std::move(h.laid));
    // place() can break the page as well, so the page number is compared besides the move made
    // here.
    return moved || ctx_.pageNumber != page;
}

void Engine::place(Band& b, Laid l)
{
    const double x = ps_.margins.left();
    if (y_ + l.height > bodyBottom_ + kEps && y_ > bodyTop_ + kEps) {
        newPage();
        l = lay(b);   // what it prints may depend on the page (page number)
    }
    if (fits(l, y_)) {
        put(l.items, x, y_, l.height, l.background);
        y_ += l.height;
        return;
    }
    // Taller than a whole page: what fits stays here, the rest goes on to
    // the next pages, moved up to their top.
    std::vector<PageItem> rest = std::move(l.items);
    double restHeight = l.height;
    while (true) {
        // The room left on this page, measured from the band's top as the item positions are. An
        // item that crosses the limit moves on whole. If a band 600 high has 250 here and the
        // first item left over starts at 248, that item becomes the top of the next page and 352
        // of the height remains.
        const double avail = bodyBottom_ - y_;
        std::vector<PageItem> here, later;
        double laterTop = std::numeric_limits<double>::max();
        for (PageItem& it : rest) {
            const QRectF r = itemBounds(it);
            if (r.bottom() <= avail + kEps) {
                here.push_back(std::move(it));
            } else {
                laterTop = std::min(laterTop, r.top());
                later.push_back(std::move(it));
            }
        }
        if (here.empty() && !later.empty()) {
            // Nothing fits even on a fresh page: the topmost items print
            // here anyway, cut at the sheet's edge, so the layout moves on.
            std::vector<PageItem> keep;
            for (PageItem& it : later) {
                // Items level with the topmost go together. As at least one is printed, each turn
                // leaves fewer items and the loop ends.
                if (itemBounds(it).top() <= laterTop + kEps) here.push_back(std::move(it));
                else keep.push_back(std::move(it));
            }
            later = std::move(keep);
            laterTop = std::numeric_limits<double>::max();
            for (const PageItem& it : later) laterTop = std::min(laterTop, itemBounds(it).top());
        }
        if (later.empty()) {
            put(here, x, y_, restHeight, l.background);
            y_ += restHeight;
            return;
        }
        // The background covers just this page's share of the band.
        put(here, x, y_, std::min(restHeight, avail), l.background);
        y_ = bodyBottom_;
        for (PageItem& it : later) moveItem(it, 0, -laterTop);
        restHeight = std::max(0.0, restHeight - laterTop);
        rest = std::move(later);
        newPage();
    }
}

void Engine::newPage()
{
    // The old page is closed before the number goes up, so that its footer prints its own page
    // number.
    if (pageOpen_) endPage(false);
    Page page{size_, {}};
    // Every page lays its bands out from the one set of patterns.
    if (!doc_.pages.empty()) page.items.sharePatternsWith(doc_.pages.front().items);
    doc_.pages.push_back(std::move(page));
    pageOpen_ = true;
    bandSeq_ = 0;
    ctx_.pageNumber = ++r_.pageNumber_;
    y_ = ps_.margins.top();
    const Band* footer = r_.pageFooter_.get();
    // A sheet of 297 with a margin of 10 and a footer of 15 ends its body at 272. The room is kept
    // even where the last page leaves the footer out, because which page is last is not known yet.
    bodyBottom_ = size_.height() - ps_.margins.bottom() - (footer && footer->enabled ? footer->height() : 0);

    const bool first = ctx_.pageNumber == 1;
    if (r_.pageHeader_ && (!first || ps_.firstPageHeader)) printTop(*r_.pageHeader_);
    double title = 0;
    if (first && r_.title_) {
        const double top = y_;
        printTop(*r_.title_);
        title = y_ - top;
    }
    if (r_.columnHeader_) printTop(*r_.columnHeader_);
    // Where a page break gains no room. The title is not part of it: a band
    // that finds no room under a title goes to the next page, where it has.
    bodyTop_ = y_ - title;
}

void Engine::endPage(bool last)
{
    if (Band* footer = r_.pageFooter_.get(); footer && (!last || ps_.lastPageFooter) && prepare(*footer)) {
        Laid l = lay(*footer);
        // The footer is set from the bottom margin upwards, so one that grows rises into the page
        // and not into the margin.
        put(l.items, ps_.margins.left(), size_.height() - ps_.margins.bottom() - l.height, l.height, l.background);
    }
    if (Band* fixed = r_.pageItems_.get(); fixed && prepare(*fixed)) {
        Laid l = lay(*fixed);
        // These items are placed from the sheet's corner, not from the margins, and get no
        // background.
        put(l.items, 0, 0, 0, QColor());
    }
    // A finished page keeps only the room its items take.
    doc_.pages.back().items.shrink_to_fit();
    pageOpen_ = false;
}

void Engine::runSection(DataSection& s)
{
    ReportDataset* ds = s.dataset();
    // A section without a dataset prints once, as if it had a single row.
    if (!ds) {
        printBody(s.band());
        for (const auto& sub : s.subDetails()) runSection(*sub);
        return;
    }
    ds->first();
    // Without rows nothing of the section prints, group headers and footers included.
    if (ds->eof()) return;

    const auto& groups = s.groups();
    const size_t n = groups.size();
    std::vector<QVariant> keys(n);
    for (size_t i = 0; i < n; ++i) keys[i] = groups[i]->key();
    auto headers = [&](size_t from) {
        // Headers run from the outer group to the inner one, and footers the other way round.
        for (size_t i = from; i < n; ++i) printBody(groups[i]->header());
    };
    auto footers = [&](size_t downTo) {
        // Testing before the decrement lets the unsigned index stop at 0 without wrapping: with 3
        // groups and `downTo` 1 it takes 2, then 1.
        for (size_t i = n; i-- > downTo;)
            if (Band* f = groups[i]->footer()) printBody(*f);
    };

    headers(0);
    while (true) {
        printBody(s.band());
        // Sub-details start over for each row, each calling first() on its own dataset, which must
        // by then follow the master's current row.
        for (const auto& sub : s.subDetails()) runSection(*sub);
        ds->next();
        if (ds->eof()) {
            footers(0);
            return;
        }
        size_t changed = n;
        std::vector<QVariant> fresh(n);
        for (size_t i = 0; i < n; ++i) {
            fresh[i] = groups[i]->key();
            // The outermost change decides: going from keys (A, 1) to (B, 1) closes and reopens
            // both groups, though the inner key is the same. The keys after it are still read, as
            // they become the ones to compare with.
            if (changed == n && fresh[i] != keys[i]) changed = i;
        }
        if (changed < n) {
            // Footers speak for the run that ends: step back onto its last row.
            ds->prior();
            footers(changed);
            // Back on the first row of the new run, which its headers and the next detail band
            // read.
            ds->next();
            keys = std::move(fresh);
            headers(changed);
        }
    }
}

Document Engine::run()
{
    // The count starts again, so one report can be laid out many times.
    r_.pageNumber_ = 0;
    r_.printTime_ = now();
    ctx_.now = r_.printTime_;
    size_ = ps_.size();
    doc_.title = r_.title;
    doc_.creator = r_.creator;

    // The handler runs before the dataset is first touched, so it can still prepare the rows.
    if (r_.beforePrint) r_.beforePrint(r_);
    DataSection* detail = r_.detail_.get();
    bool empty = false;
    if (detail && detail->dataset()) {
        // This looks for a first row, and runSection calls first() again, so the dataset must bear
        // being started twice in one layout.
        detail->dataset()->first();
        empty = detail->dataset()->eof();
    }
    // An empty report that is not to print gives a document without pages; afterPrint still runs.
    if (!empty || ps_.printIfEmpty) {
        newPage();
        if (detail) runSection(*detail);
        if (r_.summary_) printBody(*r_.summary_);
        // Headings still waiting have no band to follow them, as when the last master row has no
        // sub-detail rows. Without this call they would be lost.
        placeHeld(nullptr);
        endPage(true);
    }
    if (r_.afterPrint) r_.afterPrint(r_);
    // A member is not moved out on return by itself, and the engine is not used after this.
    return std::move(doc_);
}

// ---------------------------------------------------------------------------
// Report

Report::Report() = default;
Report::~Report() = default;

namespace {
// Makes the band on the first call and returns the same one afterwards, ignoring the new height,
// so separate pieces of code can add items to it.
Band& single(std::unique_ptr<Band>& slot, Report& r, BandType type, double height)
{
    if (!slot) slot = std::make_unique<Band>(r, type, height);
    return *slot;
}
}  // namespace

Band& Report::addTitle(double h) { return single(title_, *this, BandType::Title, h); }
Band& Report::addPageHeader(double h) { return single(pageHeader_, *this, BandType::PageHeader, h); }
Band& Report::addColumnHeader(double h) { return single(columnHeader_, *this, BandType::ColumnHeader, h); }
Band& Report::addSummary(double h) { return single(summary_, *this, BandType::Summary, h); }
Band& Report::addPageFooter(double h) { return single(pageFooter_, *this, BandType::PageFooter, h); }
Band& Report::pageItems() { return single(pageItems_, *this, BandType::PageFixed, 0); }

Band* Report::band(BandType type) const
{
    switch (type) {
    case BandType::Title: return title_.get();
    case BandType::PageHeader: return pageHeader_.get();
    case BandType::ColumnHeader: return columnHeader_.get();
    case BandType::Summary: return summary_.get();
    case BandType::PageFooter: return pageFooter_.get();
    case BandType::PageFixed: return pageItems_.get();
    case BandType::Detail: return detail_ ? &detail_->band() : nullptr;
    // Group, sub-detail and child bands can occur more than once, so no single band answers for
    // their type.
    default: return nullptr;
    }
}

DataSection& Report::setDetail(ReportDataset* dataset, double height)
{
    if (!detail_) detail_ = std::make_unique<DataSection>(*this, BandType::Detail, dataset, height);
    else detail_->setDataset(dataset);
    return *detail_;
}

void Report::forEachBand(const std::function<void(Band&)>& f) const
{
    auto withChildren = [&](Band* b) {
        // A null pointer ends the loop at once, so bands the report does not have need no check.
        for (; b; b = b->child()) f(*b);
    };
    // A std::function and not a plain lambda, because it calls itself for nested sub-details.
    std::function<void(DataSection&)> section = [&](DataSection& s) {
        for (const auto& g : s.groups()) {
            withChildren(&g->header());
            withChildren(g->footer());
        }
        withChildren(&s.band());
        for (const auto& sub : s.subDetails()) section(*sub);
    };
    for (Band* b : {title_.get(), pageHeader_.get(), columnHeader_.get()}) withChildren(b);
    if (detail_) section(*detail_);
    for (Band* b : {summary_.get(), pageFooter_.get(), pageItems_.get()}) withChildren(b);
}

Item* Report::findItem(const QString& name) const
{
    Item* found = nullptr;
    forEachBand([&](Band& b) {
        // The first match in band order wins when names repeat; the walk goes on but searches no
        // further.
        if (!found) found = b.find(name);
    });
    return found;
}

Document Report::generate()
{
    Engine engine(*this);
    return engine.run();
}

void Report::preview(const PreviewOptions& options)
{
    PreviewOptions o = options;
    if (o.caption.isEmpty()) o.caption = title;
    const Document doc = generate();
    if (!o.regenerate) {
        // Laid out again while the preview is open, the report keeps the
        // moment it was first laid out: the date and time the preview shows.
        const QDateTime disposto = printTime_;
        // It holds `this`, so it must not be called once the report is gone.
        o.regenerate = [this, disposto] {
            std::function<QDateTime()> antes = clockFunction();
            clockFunction() = [disposto] { return disposto; };
            // The destructor puts the former clock back even when a handler throws during the new
            // layout.
            struct Volta {
                std::function<QDateTime()> f;
                ~Volta() { clockFunction() = std::move(f); }
            } volta{std::move(antes)};
            return generate();
        };
    }
    previewHost()->preview(doc, o);
}

void Report::preview() { preview(PreviewOptions{}); }

}  // namespace kit::report
