#include "kit/ui/DBGrid.h"

#include <QBrush>

#include "kit/text/Text.h"
#include "kit/ui/Estilo.h"
#include "kit/ui/Guard.h"

#include <QApplication>
#include <QCache>
#include <QHeaderView>
#include <QKeyEvent>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStaticText>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace kit::ui {

using kit::db::Field;
using kit::db::FieldType;
using kit::db::Query;

namespace {

// How many rows the grid asks for at a time as the user scrolls down.
constexpr int kFetchBatch = 256;

// A text in a font, and the width and elision it is laid out for: what a
// measured or laid-out text is kept by. A list read again shows mostly the
// texts it showed, and shaping a text is most of measuring or drawing it.
struct TextKey {
    QString text;
    QFont font;
    int width = 0;
    int elide = 0;
    bool operator==(const TextKey& o) const {
        return width == o.width && elide == o.elide && text == o.text && font == o.font;
    }
    friend size_t qHash(const TextKey& k, size_t seed = 0) {
        return qHashMulti(seed, k.text, k.font, k.width, k.elide);
    }
};


double numberOf(const Field& f, const QVariant& v) {
    if (f.type() == FieldType::Numeric)
        return static_cast<double>(v.toLongLong()) / std::pow(10.0, f.scale());
    return v.toDouble();
}

QDateTime dateTimeOf(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

QString cellTextOf(const Field& f, const QVariant& v, const QString& format) {
    if (!v.isValid() || v.isNull())
        return {};
    switch (f.type()) {
    case FieldType::Numeric:
    case FieldType::Double: {
        const double d = numberOf(f, v);
        return format.isEmpty() ? kit::text::plainNumber(d) : kit::text::formatFloat(format, d);
    }
    case FieldType::Integer:
        return format.isEmpty() ? QString::number(v.toLongLong()) : kit::text::formatFloat(format, v.toDouble());
    case FieldType::DateTime: {
        const QDateTime dt = dateTimeOf(v);
        return dt.time() == QTime(0, 0) ? kit::text::formatDate(dt.date()) : kit::text::formatDateTime(dt);
    }
    case FieldType::Date: return kit::text::formatDate(dateTimeOf(v).date());
    case FieldType::Time: return kit::text::formatTime(v.typeId() == QMetaType::QTime ? v.toTime() : dateTimeOf(v).time());
    default: return v.toString();
    }
}

bool isNumeric(FieldType t) { return t == FieldType::Numeric || t == FieldType::Double || t == FieldType::Integer; }

}  // namespace

// ---------------------------------------------------------------------------
// DBGridModel

DBGridModel::DBGridModel(QObject* parent) : QAbstractTableModel(parent) {}

Query* DBGridModel::query() const {
    Query* q = ds_ ? ds_->dataSet() : nullptr;
    return q && q->active() ? q : nullptr;
}

void DBGridModel::setDataSource(DataSource* ds) {
    disconnect(c1_);
    disconnect(c2_);
    ds_ = ds;
    if (ds) {
        c1_ = connect(ds, &DataSource::stateChanged, this, [this] {
            using kit::db::DatasetState;
            const DatasetState now = ds_ ? ds_->state() : DatasetState::Inactive;
            const bool wasOpen = lastState_ != DatasetState::Inactive, isOpen = now != DatasetState::Inactive;
            const bool editing = now != DatasetState::Browse || lastState_ != DatasetState::Browse;
            lastState_ = now;
            // Into or out of an edit the rows are the same ones (an insert or
            // a cancelled one adds or takes one): they are followed, not reset.
            datasetChanged(!(wasOpen && isOpen && editing));
        });
        c2_ = connect(ds, &DataSource::dataChanged, this, [this](Field* f) {
            if (!f) {
                datasetChanged(false);
            } else if (int row = currentRow(); row >= 0 && rows_ > 0) {
                // A value of the current row changed.
                emit dataChanged(index(row, 0), index(row, columnCount() - 1));
            }
        });
    }
    datasetChanged(true);
}

void DBGridModel::setColumns(std::vector<GridColumn> columns) {
    columns_ = std::move(columns);
    datasetChanged(true);
}

void DBGridModel::datasetChanged(bool structure) {
    Query* q = query();
    if (structure) {
        lastState_ = ds_ ? ds_->state() : kit::db::DatasetState::Inactive;
        // Opened, closed or re-bound: everything may have changed.
        beginResetModel();
        shown_.clear();
        fieldIndex_.clear();
        fieldPos_.clear();
        visible_.clear();
        rows_ = 0;
        atEnd_ = true;
        filtered_ = false;
        if (q) {
            if (columns_.empty()) {
                for (const auto& f : q->fields())
                    if (f->index() >= 0)
                        shown_.push_back(GridColumn{f->name()});
            } else {
                shown_ = columns_;
            }
            for (const auto& c : shown_) {
                Field* f = q->findField(c.field);
                fieldIndex_.push_back(f ? f->index() : -1);
                const auto& fs = q->fields();
                const auto at = std::find_if(fs.begin(), fs.end(), [f](const auto& p) { return p.get() == f; });
                fieldPos_.push_back(f ? static_cast<int>(at - fs.begin()) : -1);
            }
            filtered_ = q->filtered();
            atEnd_ = filtered_;
            if (filtered_)
                rebuildVisible();
            else
                fetchBatch(*q);
            rows_ = filtered_ ? static_cast<int>(visible_.size()) : q->fetchedCount();
        } else {
            shown_ = columns_;
            fieldIndex_.assign(shown_.size(), -1);
            fieldPos_.assign(shown_.size(), -1);
        }
        endResetModel();
        emit cursorMoved();
        return;
    }
    followRows();
}

void DBGridModel::rebuildVisible() {
    visible_.clear();
    Query* q = query();
    if (!q)
        return;
    const int n = q->fetchedCount();
    for (int i = 0; i < n; ++i)
        if (q->rowPasses(i))
            visible_.push_back(i);
}

void DBGridModel::followRows() {
    Query* q = query();
    if (!q) {
        datasetChanged(true);
        return;
    }
    if (filtered_)
        rebuildVisible();
    const int n = filtered_ ? static_cast<int>(visible_.size()) : q->fetchedCount();
    rowsChanging_ = true;
    if (n > rows_) {
        beginInsertRows({}, rows_, n - 1);
        rows_ = n;
        endInsertRows();
    } else if (n < rows_) {
        beginRemoveRows({}, n, rows_ - 1);
        rows_ = n;
        endRemoveRows();
    }
    rowsChanging_ = false;
    // Rows may have shifted (a delete, an insert in the middle): repaint
    // what is on screen; the view asks only for the visible cells.
    if (rows_ > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
    emit cursorMoved();
}

int DBGridModel::datasetRow(int modelRow) const {
    if (modelRow < 0 || modelRow >= rows_)
        return -1;
    return filtered_ ? visible_[static_cast<size_t>(modelRow)] : modelRow;
}

int DBGridModel::currentRow() const {
    Query* q = query();
    if (!q)
        return -1;
    const int raw = q->recNo() - 1;
    if (raw < 0)
        return -1;
    if (!filtered_)
        return raw < rows_ ? raw : -1;
    auto it = std::lower_bound(visible_.begin(), visible_.end(), raw);
    return it != visible_.end() && *it == raw ? static_cast<int>(it - visible_.begin()) : -1;
}

QString DBGridModel::fieldAt(int column) const {
    if (column < 0 || column >= static_cast<int>(shown_.size()))
        return {};
    return shown_[static_cast<size_t>(column)].field;
}

Field* DBGridModel::fieldOf(int column) const {
    Query* q = query();
    if (!q || column < 0 || column >= static_cast<int>(shown_.size()))
        return nullptr;
    // Every cell asks for its field, several times over as it is painted:
    // it is looked for where it stood when the list was opened, and by its
    // name among all only if it is not there.
    const QString& name = shown_[static_cast<size_t>(column)].field;
    const int pos = fieldPos_[static_cast<size_t>(column)];
    const auto& fs = q->fields();
    if (pos >= 0 && pos < static_cast<int>(fs.size()) &&
        fs[static_cast<size_t>(pos)]->name().compare(name, Qt::CaseInsensitive) == 0)
        return fs[static_cast<size_t>(pos)].get();
    return q->findField(name);
}

int DBGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int DBGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

void DBGridModel::setRowMark(RowMark mark, int columns, QColor background) {
    rowMark_ = std::move(mark);
    markColumns_ = columns;
    markColor_ = std::move(background);
    if (rows_ > 0) emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
}

QVariant DBGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_ || index.column() >= columnCount())
        return {};
    const GridColumn& c = shown_[static_cast<size_t>(index.column())];
    const int fi = fieldIndex_[static_cast<size_t>(index.column())];
    Field* f = fieldOf(index.column());
    Query* q = query();
    if (!f || fi < 0 || !q)
        return {};
    if ((role == Qt::BackgroundRole || role == Qt::ForegroundRole) && rowMark_ && index.column() < markColumns_ &&
        rowMark_(*q, datasetRow(index.row())))
        return role == Qt::BackgroundRole ? QVariant(QBrush(markColor_)) : QVariant(QColor(Qt::black));
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        if (!c.checkValue.isEmpty())
            return {};
        if (f->type() == FieldType::BlobText)
            return QStringLiteral("(MEMO)");
        if (f->type() == FieldType::BlobBinary)
            return QStringLiteral("(BLOB)");
        const QVariant v = q->valueAt(datasetRow(index.row()), fi);
        if (role == Qt::EditRole && isNumeric(f->type()) && v.isValid() && !v.isNull())
            return cellTextOf(*f, v, {});
        if (c.displayFormat.isEmpty() && (f->type() == FieldType::Double || f->type() == FieldType::Numeric) &&
            isMoneyField(f->name()))
            return cellTextOf(*f, v, kMoneyFormat);
        return cellTextOf(*f, v, c.displayFormat);
    }
    case Qt::CheckStateRole: {
        if (c.checkValue.isEmpty())
            return {};
        const QVariant v = q->valueAt(datasetRow(index.row()), fi);
        return v.toString().trimmed() == c.checkValue ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::TextAlignmentRole:
        if (c.alignment)
            return QVariant::fromValue(c.alignment);
        return QVariant::fromValue(Qt::AlignVCenter | (isNumeric(f->type()) ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::ForegroundRole:
        return c.color.isValid() ? QVariant(c.color) : QVariant();
    case Qt::FontRole:
        if (c.bold) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    default:
        return {};
    }
}

QVariant DBGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    const GridColumn& c = shown_[static_cast<size_t>(section)];
    return c.title.isEmpty() ? readableTitle(c.field) : c.title;
}

Qt::ItemFlags DBGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridColumn& c = shown_[static_cast<size_t>(index.column())];
    Field* f = fieldOf(index.column());
    if (!readOnly_ && !c.readOnly && c.checkValue.isEmpty() && f && !f->readOnly() && !f->isBlob())
        fl |= Qt::ItemIsEditable;
    return fl;
}

bool DBGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    return guard([&] {
        Query* q = query();
        Field* f = fieldOf(index.column());
        if (!q || !f)
            throw Abort();
        const int raw = datasetRow(index.row());
        if (raw != q->recNo() - 1)
            q->setRecNo(raw + 1);
        if (!ds_->startEdit())
            throw Abort();
        // Refused naming the column as its title reads.
        setFieldText(*f, value.toString(), headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString());
    }, qobject_cast<QWidget*>(QObject::parent()));
}

bool DBGridModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !atEnd_ && query() != nullptr;
}

void DBGridModel::fetchBatch(Query& q) {
    const int have = q.fetchedCount();
    // Any column of the buffer will do to reach a row; prefer one that is
    // not a blob, which would be read along.
    int column = -1;
    for (const auto& f : q.fields()) {
        if (f->index() >= 0 && (column < 0 || !f->isBlob())) {
            column = f->index();
            if (!f->isBlob())
                break;
        }
    }
    if (column < 0) {
        atEnd_ = true;
        return;
    }
    try {
        q.valueAt(have + kFetchBatch - 1, column);
    } catch (...) {
        // The rows read so far stay; the error shows when the dataset is
        // next moved by a handler.
        atEnd_ = true;
    }
    if (q.fetchedCount() < have + kFetchBatch)
        atEnd_ = true;
}

void DBGridModel::fetchMore(const QModelIndex& parent) {
    Query* q = query();
    if (parent.isValid() || !q || atEnd_)
        return;
    fetchBatch(*q);
    const int n = q->fetchedCount();
    if (n > rows_) {
        beginInsertRows({}, rows_, n - 1);
        rows_ = n;
        endInsertRows();
    }
}

// ---------------------------------------------------------------------------
// CellPainter

namespace {

// The cells of a grid are single lines of text. The style's own item
// painting lays each one out twice over (once to size it, once to draw it)
// through a full text layout; drawing the line straight, elided to the
// cell, is the same picture at a fraction of the cost, and a list read
// again on every keystroke repaints every visible cell. Background,
// selection and focus are still the style's; tick columns are left to it
// whole.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A cell's line of text as it is drawn: elided to the width it has, its
    // glyphs placed once (shaped once, not to elide and again to draw).
    struct Line {
        QStaticText text;
        QSizeF size;
    };

    const Line& line(const QString& text, const QFont& font, int width, Qt::TextElideMode elide) const {
        TextKey key{text, font, width, int(elide)};
        if (const Line* l = lines_.object(key)) return *l;
        // One line, as the style draws a single-line cell: breaks are spaces.
        QString single = text;
        for (QChar& c : single)
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator) c = QLatin1Char(' ');
        auto* l = new Line;
        l->text.setTextFormat(Qt::PlainText);
        l->text.setText(QFontMetrics(font).elidedText(single, elide, width));
        l->text.prepare(QTransform(), font);
        l->size = l->text.size();
        lines_.insert(std::move(key), l);
        return *l;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.data(Qt::CheckStateRole).isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        QStyleOptionViewItem opt = option;
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.isValid())
            opt.backgroundBrush = qvariant_cast<QBrush>(background);
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                               : (opt.state & QStyle::State_Active)  ? QPalette::Normal
                                                                                      : QPalette::Inactive;
            QColor color;
            if (opt.state & QStyle::State_Selected) {
                color = opt.palette.color(group, QPalette::HighlightedText);
            } else {
                const QVariant foreground = index.data(Qt::ForegroundRole);
                color = foreground.isValid() ? qvariant_cast<QBrush>(foreground).color()
                                             : opt.palette.color(group, QPalette::Text);
            }
            QFont font = opt.font;
            if (const QVariant f = index.data(Qt::FontRole); f.isValid())
                font = qvariant_cast<QFont>(f).resolve(opt.font);
            Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
            if (const QVariant a = index.data(Qt::TextAlignmentRole); a.isValid())
                alignment = a.metaType() == QMetaType::fromType<Qt::Alignment>() ? a.value<Qt::Alignment>()
                                                                                 : Qt::Alignment::fromInt(a.toInt());
            const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
            const QRect area = opt.rect.adjusted(margin, 0, -margin, 0);
            const Line& l = line(text, font, area.width(), opt.textElideMode);
            qreal x = area.left();
            if (alignment & Qt::AlignRight) x = area.left() + area.width() - l.size.width();
            else if (alignment & Qt::AlignHCenter) x = area.left() + (area.width() - l.size.width()) / 2;
            qreal y = area.top() + (area.height() - l.size.height()) / 2;
            if (alignment & Qt::AlignTop) y = area.top();
            else if (alignment & Qt::AlignBottom) y = area.top() + area.height() - l.size.height();
            painter->save();
            // Drawn inside the cell even where not even the ellipsis fits.
            if (l.size.width() > area.width() || l.size.height() > area.height())
                painter->setClipRect(area, Qt::IntersectClip);
            painter->setFont(font);
            painter->setPen(color);
            painter->drawStaticText(QPointF(x, y), l.text);
            painter->restore();
        }

        if (opt.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(opt);
            focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
            const auto group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
            focus.backgroundColor =
                opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
    }

private:
    // The grid's lines, kept while it lives: enough for several screens of
    // cells.
    mutable QCache<TextKey, Line> lines_{1024};
};

// A list read again on every keystroke lays its view out again, and the
// scroll area then raises its two scroll bars above the viewport: each is
// repainted though nothing on it moved, with the style's gradients, which
// the painter spreads over threads and waits for. The picture is kept and
// drawn again while the bar stands as it was drawn; under the mouse or
// dragged, the bar paints as the style does.
class KeptScrollBar : public QScrollBar {
public:
    KeptScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

protected:
    void paintEvent(QPaintEvent* e) override {
        if (underMouse() || isSliderDown()) {
            kept_ = {};
            QScrollBar::paintEvent(e);
            return;
        }
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        opt.subControls = QStyle::SC_All;
        opt.activeSubControls = QStyle::SC_None;
        const qreal ratio = devicePixelRatio();
        const Look look{opt.rect,       opt.state,      opt.minimum,    opt.maximum,   opt.sliderPosition,
                        opt.pageStep,   opt.singleStep, opt.upsideDown, opt.direction, opt.palette.cacheKey(),
                        opt.palette.currentColorGroup(), ratio, style()};
        if (kept_.isNull() || look != look_) {
            kept_ = keptPicture(opt.rect.size(), ratio,
                                [&](QPainter& p) { style()->drawComplexControl(QStyle::CC_ScrollBar, &opt, &p, this); });
            look_ = look;
        }
        QPainter(this).drawPixmap(0, 0, kept_);
    }

private:
    // Everything the style draws the bar from.
    struct Look {
        QRect rect;
        QStyle::State state;
        int minimum, maximum, position, pageStep, singleStep;
        bool upsideDown;
        Qt::LayoutDirection direction;
        qint64 palette;
        QPalette::ColorGroup group;   // the palette's key leaves it out
        qreal ratio;
        const QStyle* style;
        bool operator==(const Look&) const = default;
    };
    Look look_{};
    QPixmap kept_;
};

// A list read again resets the view, and the header paints its sections
// again though none changed: each one's gradient and title laid out anew.
// A section's picture is kept and drawn again while everything the style
// draws it from stands as it was; a section whose palette, font or icon
// the model gives paints as the header does.
class KeptHeader : public QHeaderView {
public:
    KeptHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        if (!rect.isValid())
            return QHeaderView::paintSection(painter, rect, logicalIndex);
        QStyleOptionHeaderV2 opt;
        initStyleOption(&opt);
        const QPalette palette = opt.palette;
        const QFont font = painter->font();
        initStyleOptionForIndex(&opt, logicalIndex);
        if (!(opt.palette == palette) || !opt.icon.isNull() ||
            model()->headerData(logicalIndex, orientation(), Qt::FontRole).isValid())
            return QHeaderView::paintSection(painter, rect, logicalIndex);
        const qreal ratio = painter->device()->devicePixelRatio();
        const Look look{rect.size(), opt.text, opt.textAlignment, opt.position, opt.selectedPosition,
                        opt.sortIndicator, opt.state, opt.direction, opt.textElideMode, opt.isSectionDragTarget,
                        opt.section, palette.cacheKey(), palette.currentColorGroup(), font, ratio, style()};
        auto it = kept_.constFind(look);
        if (it == kept_.cend()) {
            if (kept_.size() >= 64)
                kept_.clear();
            opt.rect = QRect(QPoint(0, 0), rect.size());
            const QPixmap picture = keptPicture(rect.size(), ratio, [&](QPainter& p) {
                p.setFont(font);
                style()->drawControl(QStyle::CE_Header, &opt, &p, this);
            });
            it = kept_.insert(look, picture);
        }
        painter->drawPixmap(rect.topLeft(), *it);
    }

private:
    // Everything the style draws a section from.
    struct Look {
        QSize size;
        QString text;
        Qt::Alignment alignment;
        int position, selectedPosition, sortIndicator;
        QStyle::State state;
        Qt::LayoutDirection direction;
        int elide;
        bool dragTarget;
        int section;
        qint64 palette;
        QPalette::ColorGroup group;   // the palette's key leaves it out
        QFont font;
        qreal ratio;
        const QStyle* style;
        bool operator==(const Look&) const = default;
        friend size_t qHash(const Look& k, size_t seed = 0) {
            return qHashMulti(seed, k.size.width(), k.size.height(), k.text, k.state.toInt(), k.section, k.palette);
        }
    };
    mutable QHash<Look, QPixmap> kept_;
};

}  // namespace

// ---------------------------------------------------------------------------
// DBGrid

struct DBGrid::TextWidths {
    QHash<TextKey, int> widths;

    // The width of `text` in `metrics` (of `font`), measured once while it
    // is kept.
    int of(const QFontMetrics& metrics, const QFont& font, const QString& text) {
        TextKey key{text, font};
        if (const auto it = widths.constFind(key); it != widths.cend())
            return *it;
        if (widths.size() >= 2048)
            widths.clear();
        const int w = metrics.horizontalAdvance(text);
        widths.insert(std::move(key), w);
        return w;
    }
};

DBGrid::~DBGrid() = default;

DBGrid::DBGrid(QWidget* parent)
    : QTableView(parent), model_(new DBGridModel(this)), widths_(std::make_unique<TextWidths>()) {
    setModel(model_);
    setItemDelegate(new CellPainter(this));
    // The view's own header, clickable as the one it makes.
    setHorizontalHeader(new KeptHeader(Qt::Horizontal, this));
    horizontalHeader()->setSectionsClickable(true);
    setVerticalScrollBar(new KeptScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new KeptScrollBar(Qt::Horizontal, this));
    // The view heard the bars it made itself; a bar put in their place is
    // joined to it again, or reaching the end would not read more rows.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &DBGrid::verticalScrollbarAction);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &DBGrid::verticalScrollbarValueChanged);
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, &DBGrid::horizontalScrollbarAction);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &DBGrid::horizontalScrollbarValueChanged);
    verticalHeader()->hide();
    // Fixed row heights keep a long list cheap to lay out.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);

    connect(model_, &DBGridModel::cursorMoved, this, &DBGrid::followCursor);
    connect(model_, &QAbstractItemModel::modelReset, this, &DBGrid::applyWidths);
    connect(model_, &QAbstractItemModel::modelReset, this, &DBGrid::sizeUndescribedColumns);
    connect(this, &QAbstractItemView::doubleClicked, this, [this] {
        if (onDblClick)
            guard(onDblClick, this);
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (!onCellClick)
            return;
        const QString field = model_->fieldAt(index.column());
        guard([&] { onCellClick(field); }, this);
    });
}

void DBGrid::setDataSource(DataSource* ds) { model_->setDataSource(ds); }

void DBGrid::setColumns(std::vector<GridColumn> columns) { model_->setColumns(std::move(columns)); }

void DBGrid::addColumn(GridColumn column) {
    auto cols = model_->columns();
    cols.push_back(std::move(column));
    model_->setColumns(std::move(cols));
}

void DBGrid::addColumn(const QString& field, const QString& title, int width) {
    addColumn(GridColumn{field, title, width});
}

void DBGrid::setCheckColumn(const QString& field, const QString& value) {
    auto cols = model_->columns();
    for (auto& c : cols)
        if (c.field.compare(field, Qt::CaseInsensitive) == 0)
            c.checkValue = value;
    model_->setColumns(cols);
}

void DBGrid::setRowSelect(bool on) {
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void DBGrid::setReadOnly(bool on) {
    model_->setReadOnly(on);
    setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
}

void DBGrid::setTealFixedCells(bool on) {
    horizontalHeader()->setStyleSheet(on ? QStringLiteral("QHeaderView::section { background-color: rgb(0, 128, 128); }")
                                         : QString());
}

QString DBGrid::cellText(int row, int column) const { return model_->data(model_->index(row, column)).toString(); }

int DBGrid::columnsWidth() const {
    int w = 0;
    for (int i = 0; i < model_->columnCount(); ++i)
        if (!isColumnHidden(i)) w += columnWidth(i);
    if (verticalHeader()->isVisible()) w += verticalHeader()->width();
    return w + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 2 * frameWidth();
}

bool DBGrid::cellChecked(int row, int column) const {
    return model_->data(model_->index(row, column), Qt::CheckStateRole).toInt() == Qt::Checked;
}

void DBGrid::applyWidths() {
    const auto& cols = model_->columns();
    for (size_t i = 0; i < cols.size() && static_cast<int>(i) < model_->columnCount(); ++i)
        if (cols[i].width > 0)
            setColumnWidth(static_cast<int>(i), cols[i].width);
}

void DBGrid::followCursor() {
    const int row = model_->currentRow();
    if (row < 0 || row == currentIndex().row())
        return;
    syncing_ = true;
    const int column = std::max(0, currentIndex().column());
    setCurrentIndex(model_->index(row, column));
    scrollTo(currentIndex());
    syncing_ = false;
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // While the model adds or takes rows (an insert begun or cancelled), the
    // view moves its current cell along with them: that is no choice of a
    // row, and the dataset's cursor, told by cursorMoved afterwards, stays.
    if (syncing_ || model_->rowsChanging() || !current.isValid() || current.row() == previous.row())
        return;
    Query* q = dataSource() ? dataSource()->dataSet() : nullptr;
    if (!q || !q->active())
        return;
    const int raw = model_->datasetRow(current.row());
    if (raw < 0 || raw == q->recNo() - 1)
        return;
    syncing_ = true;
    const bool ok = guard([&] { q->setRecNo(raw + 1); }, this);
    syncing_ = false;
    if (!ok || model_->currentRow() != current.row()) {
        // The dataset stayed where it was (a pending edit failed to post).
        followCursor();
    }
}

void DBGrid::keyReleaseEvent(QKeyEvent* e) {
    QTableView::keyReleaseEvent(e);
    if (onKeyUp)
        guard([&] { onKeyUp(e); }, this);
}

// ---------------------------------------------------------------------------
// Presentation of columns the window does not describe

namespace {

// Database words as a reader of the grid says them.
const QHash<QString, QString>& spokenWords() {
    static const QHash<QString, QString> words = {
        {"VL", "VALOR"}, {"VLR", "VALOR"}, {"DESCRI", "DESCRIÇÃO"}, {"DESCRICAO", "DESCRIÇÃO"},
        {"CODIGO", "CÓDIGO"}, {"COD", "CÓD."}, {"NUMERO", "NÚMERO"}, {"NUM", "NÚM."},
        {"DT", "DATA"}, {"M2", "M²"}, {"M3", "M³"}, {"QTD", "QTDE"}, {"PRECO", "PREÇO"},
        {"OBS", "OBSERVAÇÃO"}, {"OBSERVACAO", "OBSERVAÇÃO"}, {"ENDERECO", "ENDEREÇO"},
        {"SITUACAO", "SITUAÇÃO"}, {"LANCAMENTO", "LANÇAMENTO"}, {"EMISSAO", "EMISSÃO"},
        {"RAZAO", "RAZÃO"}, {"INSCRICAO", "INSCRIÇÃO"}, {"COMISSAO", "COMISSÃO"},
        {"UNIT", "UNITÁRIO"}, {"UNITARIO", "UNITÁRIO"}, {"COMP", "COMPRIMENTO"}, {"LARG", "LARGURA"},
        {"ALT", "ALTURA"}, {"TEL", "TELEFONE"}, {"USUARIO", "USUÁRIO"}, {"FUNCIONARIO", "FUNCIONÁRIO"},
        {"ORCAMENTO", "ORÇAMENTO"}, {"CONDICAO", "CONDIÇÃO"}, {"OPERACAO", "OPERAÇÃO"},
        {"MUNICIPIO", "MUNICÍPIO"}, {"SAIDA", "SAÍDA"}, {"HISTORICO", "HISTÓRICO"},
        {"ULTIMA", "ÚLTIMA"}, {"ULTIMO", "ÚLTIMO"}, {"SERIE", "SÉRIE"}, {"NIVEL", "NÍVEL"},
        {"CAMBIO", "CÂMBIO"}, {"DOLAR", "DÓLAR"}, {"SALARIO", "SALÁRIO"}, {"PERC", "%"},
        {"ESPECIFICACAO", "ESPECIFICAÇÃO"}, {"APROVACAO", "APROVAÇÃO"}, {"PREVISAO", "PREVISÃO"},
        {"DEBIT", "DÉBITO"}, {"CREDI", "CRÉDITO"}, {"HIST", "HISTÓRICO"}, {"LAN", "LANÇAMENTO"},
        {"MAODEOBRA", "MÃO DE OBRA"}, {"NOMCLI", "CLIENTE"}, {"CODCLI", "CÓD. CLIENTE"},
    };
    return words;
}

QString spoken(const QString& word) {
    const auto& words = spokenWords();
    if (auto it = words.find(word); it != words.end())
        return *it;
    // Run-together names: DTEMISSAO, VLNOTA.
    for (const auto& [prefix, said] : {std::pair{QStringLiteral("DT"), QStringLiteral("DATA")},
                                       std::pair{QStringLiteral("VL"), QStringLiteral("VALOR")}}) {
        if (word.size() > prefix.size() + 2 && word.startsWith(prefix)) {
            const QString rest = word.mid(prefix.size());
            return said + QLatin1Char(' ') + words.value(rest, rest);
        }
    }
    return word;
}

// Split by hand: the grid asks this of a money column for every cell it
// paints, and a regular expression built on each call cost more than the
// statement that read the rows.
QStringList wordsOf(const QString& fieldName) {
    QStringList words;
    const QString name = fieldName.toUpper();
    qsizetype start = -1;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        const bool separa = i == name.size() || name.at(i) == QLatin1Char('_') || name.at(i).isSpace();
        if (separa && start >= 0) {
            words << name.mid(start, i - start);
            start = -1;
        } else if (!separa && start < 0) {
            start = i;
        }
    }
    return words;
}

bool isDescriptionField(const QString& fieldName) {
    const QString n = fieldName.toUpper();
    return n.startsWith(QLatin1String("DESCRI")) || n == QLatin1String("NOME") || n.startsWith(QLatin1String("RAZAO")) ||
           n == QLatin1String("HISTORICO");
}

}  // namespace

QString readableTitle(const QString& fieldName) {
    QStringList out;
    for (const QString& w : wordsOf(fieldName))
        out << spoken(w);
    return out.isEmpty() ? fieldName : out.join(QLatin1Char(' '));
}

bool isMoneyField(const QString& fieldName) {
    static const QStringList money = {"VL", "VLR", "VALOR", "PRECO", "CUSTO", "TOTAL", "SALDO", "SALARIO"};
    for (const QString& w : wordsOf(fieldName)) {
        if (money.contains(w))
            return true;
        if (w.size() > 4 && w.startsWith(QLatin1String("VL")))   // VLNOTA, VLICMS
            return true;
    }
    return false;
}

void DBGrid::sizeUndescribedColumns() {
    descriptionColumn_ = -1;
    const auto& given = model_->columns();
    const bool noWidths =
        std::none_of(given.begin(), given.end(), [](const GridColumn& c) { return c.width > 0; });
    const int n = model_->columnCount();
    // The rows read so far that the grid shows, at most two screenfuls,
    // set the widths: a list read again on every change (a keystroke, a
    // window shown again) is measured over its visible rows only.
    const int shown = viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()) + 1;
    const int rows = std::min({model_->rowCount(), 60, std::max(shown, 8)});
    const QFontMetrics cell = fontMetrics();
    const QFontMetrics head = horizontalHeader()->fontMetrics();
    const QFont cellFont = font();
    const QFont headFont = horizontalHeader()->font();
    for (int col = 0; col < n; ++col) {
        if (col < static_cast<int>(given.size()) && given[static_cast<size_t>(col)].width > 0)
            continue;
        int w = widths_->of(head, headFont, model_->headerData(col, Qt::Horizontal).toString()) + 16;
        for (int r = 0; r < rows; ++r)
            w = std::max(w, widths_->of(cell, cellFont, model_->data(model_->index(r, col)).toString()) + 12);
        setColumnWidth(col, std::min(w, 320));
        if (noWidths && descriptionColumn_ < 0 && isDescriptionField(model_->fieldAt(col))) {
            descriptionColumn_ = col;
            descriptionContent_ = w;
        }
    }
    widenDescription();
}

void DBGrid::widenDescription() {
    if (descriptionColumn_ < 0 || descriptionColumn_ >= model_->columnCount())
        return;
    int others = 0;
    for (int col = 0; col < model_->columnCount(); ++col)
        if (col != descriptionColumn_)
            others += columnWidth(col);
    const int free = viewport()->width() - others - 2;
    // Wider to take the free room, never narrower than its content (the
    // grid then scrolls sideways). The content is the one measured over the
    // visible rows: the view's own hint would lay out a thousand rows' cells
    // on every reload and every resize.
    const int wanted = std::max({free, descriptionContent_, horizontalHeader()->sectionSizeHint(descriptionColumn_)});
    if (wanted != columnWidth(descriptionColumn_))
        setColumnWidth(descriptionColumn_, wanted);
}

void DBGrid::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    widenDescription();
}

}  // namespace kit::ui
