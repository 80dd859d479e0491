// Band reports. A printout describes its bands (title, page header, column
// header, detail over a dataset, sub-details, groups, child bands, summary,
// page footer), the items on each band, and the before-print handlers that
// fill them; generate() lays it out into a Document of pages.
//
// Every generation starts from scratch: the report's BeforePrint runs, then
// each band's handler as the band comes to print. A report may be generated
// more than once (previewed again, or laid out again through the preview's
// `regenerate`), so every total a printout keeps must be set to zero in the
// report's BeforePrint. Printing or saving from the preview paints the pages
// shown: one laid-out document serves the screen, the printer and the PDF.
//
// Geometry is in millimetres. Band items are placed relative to their band's
// top left corner, which stands at the page's left margin; page-fixed items
// (Report::pageItems) relative to the sheet's top left corner.
//
// Printing order on a page: the page header (on the first page too unless
// switched off), on the first page the title, the column header, then the
// body bands; the page footer sits at the bottom margin; page-fixed items are
// laid last, when the page ends. A body band that does not fit where it
// stands goes to the next page, also under a title that filled the first
// page; a heading band (keepWithNext) goes with it.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Document.h"
#include "kit/report/Preview.h"

#include <QDateTime>
#include <QMarginsF>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kit::report {

class Band;
class Report;
enum class BandType {
    Title,
    PageHeader,
    ColumnHeader,
    Detail,
    SubDetail,
    GroupHeader,
    GroupFooter,
    Child,
    Summary,
    PageFooter,
    PageFixed,
};

// What an item may read while it is laid out.
struct LayoutContext {
    int pageNumber = 0;
    QDateTime now;
};

// ---------------------------------------------------------------------------
// Items

class Item {
public:
    Item(QString name, const QRectF& rect) : rect(rect), name_(std::move(name)) {}
    virtual ~Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    const QString& name() const { return name_; }

    QRectF rect;          // mm, relative to the band
    bool visible = true;  // a hidden item leaves its place blank

    // Engine use: appends the item's page items, relative to the band, and
    // returns how far below its rect the item grew (stretching memos).
    virtual double lay(const LayoutContext& ctx, std::vector<PageItem>& out) const = 0;

private:
    QString name_;
};

// A column of a tabular printout: where its texts stand across the page
// (millimetres) and how they align. The header titles, the detail values
// and the totals of one column share it.
struct Column {
    const char* name;
    double x, width;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};
// The column of that name among `columns` (the first when none is).
template <size_t N>
const Column& columnNamed(const Column (&columns)[N], const char* name)
{
    for (const Column& c : columns)
        if (qstrcmp(c.name, name) == 0) return c;
    return columns[0];
}

// A text. Without word wrap each line of the text ("\n" separates lines) is
// cut at the item's width, unless the label sizes itself to its text; with
// word wrap the lines are broken at blanks to the width, and with autoStretch
// the item (and its band) grows to hold them all.
class Label : public Item {
public:
    Label(QString name, const QRectF& rect, QString text = {});

    QString text;
    QFont font = reportFont();
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QColor color = Qt::black;
    bool autoSize = false;     // width follows the text, anchored by the alignment
    bool wordWrap = false;
    bool autoStretch = false;  // with wordWrap: grow downwards instead of cutting

    // The text that prints (a data field reads its dataset here).
    virtual QString displayText(const LayoutContext& ctx) const;
    double lay(const LayoutContext& ctx, std::vector<PageItem>& out) const override;
};

// A field of a dataset, read when its band prints. With a digit pattern
// ("#########,0.00") the value prints through kit::text::formatFloat; a null
// value prints nothing.
class DataField : public Label {
public:
    DataField(QString name, const QRectF& rect, const ReportDataset* dataset, QString field, QString mask = {});

    const ReportDataset* dataset;
    QString field;
    QString mask;

    QString displayText(const LayoutContext& ctx) const override;
};

// A block of text lines that wraps and stretches its band.
class Memo : public Label {
public:
    Memo(QString name, const QRectF& rect, const QStringList& lines = {});
    void setLines(const QStringList& lines) { text = lines.join(QLatin1Char('\n')); }
    QStringList lines() const { return text.split(QLatin1Char('\n')); }
};

// Page number, date (dd/mm/yyyy) or time (hh:mm:ss) of the generation,
// after an optional prefix ("Pag.: ").
class SystemData : public Label {
public:
    enum class Kind { PageNumber, Date, Time };
    SystemData(QString name, const QRectF& rect, Kind kind, QString prefix = {});

    Kind kind;
    QString prefix;

    QString displayText(const LayoutContext& ctx) const override;
};

class Shape : public Item {
public:
    Shape(QString name, const QRectF& rect, ShapeKind kind = ShapeKind::Rectangle);

    ShapeKind kind;
    double penWidth = 0.2;
    QColor penColor = Qt::black;
    QColor fill;   // invalid = not filled

    double lay(const LayoutContext& ctx, std::vector<PageItem>& out) const override;
};

// A straight line; a dotted rule is a line drawn with Qt::DotLine.
class Line : public Item {
public:
    Line(QString name, const QLineF& line);

    QLineF line;   // mm, relative to the band
    double width = 0.2;
    QColor color = Qt::black;
    Qt::PenStyle style = Qt::SolidLine;

    double lay(const LayoutContext& ctx, std::vector<PageItem>& out) const override;
};

// A picture drawn into the item's box, stretched to it or fitted keeping
// its proportions and centred.
class Picture : public Item {
public:
    Picture(QString name, const QRectF& rect) : Item(std::move(name), rect) {}

    QImage image;
    bool stretch = false;

    // Loads JPEG bytes (through kit::image's decoder) or any other picture
    // Qt reads; on failure the picture is left empty and false is returned.
    bool loadData(const QByteArray& bytes);
    // The same from a picture file (the printouts save a picture from the
    // database to a temporary file and load it from there); a missing or
    // unreadable file leaves the picture empty and returns false.
    bool loadFile(const QString& path);
    void clear() { image = QImage(); }

    double lay(const LayoutContext& ctx, std::vector<PageItem>& out) const override;
};

// A Code 39 barcode of `data`, bars from the item's left edge, no check
// character. `ratio` is the wide-to-narrow ratio; the narrow bar is
// `narrowWidth` mm, or as wide as lets the symbol fill the item when 0.
// With showText the data prints centred under the bars. Data outside the
// Code 39 set prints no bars.
class Barcode : public Item {
public:
    Barcode(QString name, const QRectF& rect, QString data = {}, double ratio = 3.0);

    QString data;
    double ratio;
    double narrowWidth = 0;
    bool showText = false;
    QFont font = reportFont();

    double lay(const LayoutContext& ctx, std::vector<PageItem>& out) const override;
};

// A bar and/or line chart of the data the handlers set.
class Chart : public Item {
public:
    Chart(QString name, const QRectF& rect) : Item(std::move(name), rect) {}

    ChartData data;

    double lay(const LayoutContext& ctx, std::vector<PageItem>& out) const override;
};

// ---------------------------------------------------------------------------
// Bands

class Band {
public:
    Band(Report& report, BandType type, double height);
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    BandType type() const { return type_; }
    Report& report() const { return report_; }

    double height() const { return height_; }
    void setHeight(double mm) { height_ = mm < 0 ? 0 : mm; }

    bool enabled = true;   // a disabled band never prints, nor its child
    QColor background;     // shading of the whole band; invalid = none
    // A heading: it goes to the next page together with the band that
    // follows it when the two do not fit together where it stands. Group
    // headers and the bands that head sub-details are headings.
    bool keepWithNext = false;

    // Runs before the band prints, on every generation. It may change the
    // band's items and height; clearing `printBand` skips the band (and its
    // child), leaving no gap.
    std::function<void(Band&, bool& printBand)> beforePrint;

    Label& addLabel(const QString& name, const QRectF& rect, const QString& text = {});
    // A label in a column of a tabular printout, `height` mm tall at `y`.
    Label& addLabel(const QString& name, const Column& column, double y, const QString& text = {}, double height = 4);
    DataField& addDataField(const QString& name, const QRectF& rect, const ReportDataset* dataset,
                            const QString& field, const QString& mask = {});
    Memo& addMemo(const QString& name, const QRectF& rect, const QStringList& lines = {});
    SystemData& addSystemData(const QString& name, const QRectF& rect, SystemData::Kind kind,
                              const QString& prefix = {});
    Shape& addShape(const QString& name, const QRectF& rect, ShapeKind kind = ShapeKind::Rectangle);
    Line& addLine(const QString& name, const QLineF& line);
    Line& addDottedRule(const QString& name, double y, double x1, double x2);
    Picture& addPicture(const QString& name, const QRectF& rect);
    Barcode& addBarcode(const QString& name, const QRectF& rect, double ratio = 3.0);
    Chart& addChart(const QString& name, const QRectF& rect);

    template <class T>
    T& add(std::unique_ptr<T> item)
    {
        T& ref = *item;
        items_.push_back(std::move(item));
        return ref;
    }

    const std::vector<std::unique_ptr<Item>>& items() const { return items_; }
    Item* find(const QString& name) const;

    // The named item as a T; throws std::invalid_argument when the band has
    // no such item of that kind.
    template <class T>
    T& get(const QString& name) const
    {
        if (auto* t = dynamic_cast<T*>(find(name))) return *t;
        throw std::invalid_argument("no item '" + name.toStdString() + "' of that kind");
    }
    Label& label(const QString& name) const { return get<Label>(name); }

    // A band that prints right after this one whenever this one prints.
    Band& addChild(double height);
    Band* child() const { return child_.get(); }

private:
    Report& report_;
    BandType type_;
    double height_;
    std::vector<std::unique_ptr<Item>> items_;
    std::unique_ptr<Band> child_;
};

// A group over the rows of a data section: its header prints before the
// first row and whenever the key changes, its footer after the last row of
// each run (with the dataset still on that row).
class Group {
public:
    Group(Report& report, std::function<QVariant()> key, double headerHeight);

    Band& header() { return *header_; }
    Band& addFooter(double height);
    Band* footer() const { return footer_.get(); }
    QVariant key() const { return key_(); }

private:
    Report& report_;
    std::function<QVariant()> key_;
    std::unique_ptr<Band> header_;
    std::unique_ptr<Band> footer_;
};

// A detail or sub-detail band over its dataset: the band prints once per
// row (once in all when there is no dataset), each time followed by its
// sub-details. Groups are nested in the order they are added, the first
// outermost.
class DataSection {
public:
    DataSection(Report& report, BandType type, ReportDataset* dataset, double height);

    ReportDataset* dataset() const { return dataset_; }
    void setDataset(ReportDataset* ds) { dataset_ = ds; }
    Band& band() { return *band_; }

    Group& addGroup(const QString& field, double headerHeight);
    Group& addGroup(std::function<QVariant()> key, double headerHeight);
    const std::vector<std::unique_ptr<Group>>& groups() const { return groups_; }

    DataSection& addSubDetail(ReportDataset* dataset, double height);
    const std::vector<std::unique_ptr<DataSection>>& subDetails() const { return subs_; }

private:
    Report& report_;
    ReportDataset* dataset_;
    std::unique_ptr<Band> band_;
    std::vector<std::unique_ptr<Group>> groups_;
    std::vector<std::unique_ptr<DataSection>> subs_;
};

// ---------------------------------------------------------------------------
// Page

struct PageSetup {
    enum class Orientation { Portrait, Landscape };

    QSizeF paper{210, 297};   // mm, the sheet standing upright
    Orientation orientation = Orientation::Portrait;
    QMarginsF margins{10, 10, 10, 10};   // left, top, right, bottom (mm)
    bool firstPageHeader = true;   // page header on the first page too
    bool lastPageFooter = true;    // page footer on the last page too
    bool printIfEmpty = true;      // print the other bands when the detail dataset has no row

    static QSizeF a4() { return {210, 297}; }
    static QSizeF letter() { return {215.9, 279.4}; }

    QSizeF size() const   // as the sheet is printed
    {
        return orientation == Orientation::Landscape ? QSizeF(paper.height(), paper.width()) : paper;
    }
};

// ---------------------------------------------------------------------------
// Report

class Report {
public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    PageSetup& page() { return page_; }
    const PageSetup& page() const { return page_; }

    QString title;     // the document's title (preview caption, PDF title)
    QString creator;   // the PDF creator field

    // The single bands, made on first call (later calls return the same band
    // and leave its height as it is).
    Band& addTitle(double height);
    Band& addPageHeader(double height);
    Band& addColumnHeader(double height);
    Band& addSummary(double height);
    Band& addPageFooter(double height);
    Band* band(BandType type) const;

    // The detail section over the report's driving dataset (none: the detail
    // band prints once).
    DataSection& setDetail(ReportDataset* dataset, double height);
    DataSection* detail() const { return detail_.get(); }

    // Items at fixed places on the sheet, laid on every page when it ends.
    Band& pageItems();

    // The named item of any band, as a T; throws std::invalid_argument.
    template <class T>
    T& item(const QString& name) const
    {
        if (auto* t = dynamic_cast<T*>(findItem(name))) return *t;
        throw std::invalid_argument("no item '" + name.toStdString() + "' of that kind");
    }
    Item* findItem(const QString& name) const;

    // Run at the start and at the end of every generation.
    std::function<void(Report&)> beforePrint;
    std::function<void(Report&)> afterPrint;

    // Lays the report out, running every handler from the start.
    Document generate();

    // Generates the report and shows it through the preview host, which
    // prints or saves the same document. Returns when the preview closes.
    void preview(const PreviewOptions& options);
    void preview();

    // While generating: the page being laid out (1-based) and the moment the
    // generation started (what the date and time items print).
    int pageNumber() const { return pageNumber_; }
    QDateTime printTime() const { return printTime_; }

private:
    friend class Engine;
    void forEachBand(const std::function<void(Band&)>& f) const;

    PageSetup page_;
    std::unique_ptr<Band> title_, pageHeader_, columnHeader_, summary_, pageFooter_, pageItems_;
    std::unique_ptr<DataSection> detail_;
    int pageNumber_ = 0;
    QDateTime printTime_;
};

// The clock that dates printouts; the program may route it to its own
// clock, tests to a fixed moment. Default: the system time.
void setClock(std::function<QDateTime()> now);
QDateTime now();

// Keeps `printout` in its global instance while its preview is open (the
// opener, and tests, reach it through that instance), shows the preview and
// puts the global instance back to what it was. P holds its report as
// `QuickRep1`.
template <class P>
void previewAs(P& printout, P*& globalInstance, const PreviewOptions& options = {})
{
    P* previous = globalInstance;
    globalInstance = &printout;
    struct Restore {
        P*& slot;
        P* previous;
        ~Restore() { slot = previous; }
    } restore{globalInstance, previous};
    printout.QuickRep1.preview(options);
}

// Creates a printout of class P with `owner` and `args` (what the opener
// hands down to it: its datasets, the texts of its fields), previews it as
// above and releases it.
template <class P, class Owner, class... Args>
void runPreview(Owner* owner, P*& globalInstance, const PreviewOptions& options = {}, Args&&... args)
{
    auto printout = std::make_unique<P>(owner, std::forward<Args>(args)...);
    previewAs(*printout, globalInstance, options);
}

}  // namespace kit::report
