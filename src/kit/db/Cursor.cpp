/*
 * Moves a Query's current row and searches its rows. cur_ is an index into rows_, which
 * ensureRow() fills as far as a step needs; rows refused by the filter stay in rows_ and are
 * skipped through passes(). The moves end in doScroll(), which sets cur_ and tells the observers,
 * the afterScroll handler and the detail queries. bof_ and eof_ report a jump to that end or a
 * step that ran out of rows. The search functions scan from row 0 and leave the comparing to
 * matches().
 */
#include "kit/db/DbInternal.h"

namespace kit::db {

using namespace detail;

// ---------------------------------------------------------------------------
// Cursor

bool Query::passes(int rowIndex)
{
    if (!filter_) return true;
    // The filter reads fields through the Query itself, so cur_ points at the tested row during
    // the call. It is set directly, not by doScroll(), so no events fire, and it is put back even
    // when the filter throws.
    const int saved = cur_;
    cur_ = rowIndex;
    bool ok = false;
    try {
        ok = filter_(*this);
    } catch (...) {
        cur_ = saved;
        throw;
    }
    cur_ = saved;
    return ok;
}

void Query::checkBrowseOrEdit() const
{
    if (!active()) throw DatasetError("Cannot perform this operation on a closed dataset");
}

void Query::doScroll(int newIndex)
{
    // Has to come before cur_ changes, because the edit belongs to the row being left. When post()
    // throws, the cursor stays there.
    if (isEditing()) post();
    const bool moved = newIndex != cur_;
    cur_ = newIndex;
    if (moved) {
        notifyScrolled();
        if (afterScroll) afterScroll(*this);
        for (Query* d : details_) d->masterScrolled();
    }
}

void Query::first()
{
    checkBrowseOrEdit();
    if (isEditing()) post();
    if (unidirectional_ && released_ > 0) {
        // The first rows are gone: the statement runs again.
        close();
        open();
    }
    int i = 0;
    ensureRow(0);
    while (i < static_cast<int>(rows_.size()) && !passes(i)) {
        ++i;
        ensureRow(i);
    }
    const bool any = i < static_cast<int>(rows_.size());
    // Both flags are set before doScroll(), so the scroll handlers already see them.
    bof_ = true;
    eof_ = !any;
    if (any) doScroll(i);
}

void Query::last()
{
    checkBrowseOrEdit();
    if (isEditing()) post();
    fetchAll();
    int i = static_cast<int>(rows_.size()) - 1;
    while (i >= 0 && !passes(i)) --i;
    eof_ = true;
    bof_ = i < 0;
    if (i >= 0) doScroll(i);
}

void Query::next()
{
    checkBrowseOrEdit();
    if (isEditing()) post();
    if (cur_ < 0) {
        eof_ = true;
        return;
    }
    int i = cur_ + 1;
    ensureRow(i);
    while (i < static_cast<int>(rows_.size()) && !passes(i)) {
        ++i;
        ensureRow(i);
    }
    if (i < static_cast<int>(rows_.size())) {
        bof_ = false;
        eof_ = false;
        doScroll(i);
        // Frees rows behind the cursor but keeps their slots, so row indexes stay valid. With cur_
        // at 5, slots 0 to 3 are reset and released_ ends at 4: the current row and the one before
        // it remain.
        if (unidirectional_)
            for (; released_ < cur_ - 1; ++released_) rows_[static_cast<size_t>(released_)].reset();
    } else {
        eof_ = true;
    }
}

void Query::prior()
{
    checkBrowseOrEdit();
    if (isEditing()) post();
    int i = cur_ - 1;
    while (i >= 0 && !passes(i)) --i;
    if (i >= 0) {
        eof_ = false;
        bof_ = false;
        doScroll(i);
    } else {
        bof_ = true;
    }
}

bool Query::moveBy(int n)
{
    bool moved = false;
    // On row 1 of rows 0 to 2, moveBy(5) steps to row 2, then sets eof_ and stops, returning true.
    // The same call made again finds eof_ set and returns false.
    for (; n > 0 && !eof_; --n) {
        const int before = cur_;
        next();
        moved |= cur_ != before;
    }
    for (; n < 0 && !bof_; ++n) {
        const int before = cur_;
        prior();
        moved |= cur_ != before;
    }
    return moved;
}

bool Query::isEmpty()
{
    if (!active()) return true;
    if (isEditing() && state_ == DatasetState::Insert) return false;
    // Reads only as far as the first row that passes the filter.
    for (int i = 0;; ++i) {
        ensureRow(i);
        if (i >= static_cast<int>(rows_.size())) return true;
        if (passes(i)) return false;
    }
}

int Query::recordCount()
{
    if (!active()) return 0;
    fetchAll();
    if (!filter_) return static_cast<int>(rows_.size());
    int n = 0;
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) n += passes(i) ? 1 : 0;
    return n;
}

void Query::setRecNo(int n)
{
    checkBrowseOrEdit();
    ensureRow(n - 1);
    if (n - 1 >= 0 && n - 1 < static_cast<int>(rows_.size())) {
        eof_ = bof_ = false;
        doScroll(n - 1);
    }
}

namespace {
bool matches(const Field& f, const QVariant& cell, const QVariant& want, bool ci, bool partial)
{
    const bool cellNull = !cell.isValid() || cell.isNull();
    const bool wantNull = !want.isValid() || want.isNull();
    // Two nulls match, a null and a value do not, so searching for null finds the rows where the
    // column is null.
    if (cellNull || wantNull) return cellNull && wantNull;
    switch (f.type()) {
    case FieldType::Integer: {
        bool ok = false;
        const qint64 w = want.typeId() == QMetaType::QString ? want.toString().trimmed().toLongLong(&ok) : (ok = true, want.toLongLong());
        return ok && cell.toLongLong() == w;
    }
    case FieldType::Numeric: {
        const double w = want.toDouble();
        // The cell is an integer without its decimal point: at scale 2 a wanted 12.34 becomes
        // 1234, and no fractions are compared.
        return std::llround(w * std::pow(10.0, f.scale())) == cell.toLongLong();
    }
    case FieldType::Double: return cell.toDouble() == want.toDouble();
    case FieldType::DateTime:
    case FieldType::Date:
    case FieldType::Time: return cell.toDateTime() == toDateTime(want, f.displayLabel(), f.type(), f.name());
    default: {
        const QString a = cell.toString();
        const QString b = want.toString();
        const Qt::CaseSensitivity cs = ci ? Qt::CaseInsensitive : Qt::CaseSensitive;
        return partial ? a.startsWith(b, cs) : a.compare(b, cs) == 0;
    }
    }
}
}  // namespace

bool Query::locate(const QString& fieldNames, const QVariant& value, bool ci, bool partial)
{
    const QStringList names = fieldNames.split(';', Qt::SkipEmptyParts);
    QVariantList values;
    // One name takes the value as it is. "A;B" needs a list, with the value for A first and the
    // one for B second.
    if (names.size() == 1) values << value;
    else values = value.toList();
    return locate(names, values, ci, partial);
}

bool Query::locate(const QStringList& fieldNames, const QVariantList& values, bool ci, bool partial)
{
    checkBrowseOrEdit();
    if (isEditing()) post();
    std::vector<Field*> fs;
    for (const QString& n : fieldNames) fs.push_back(&fieldByName(n.trimmed()));
    for (int i = 0;; ++i) {
        ensureRow(i);
        if (i >= static_cast<int>(rows_.size())) break;
        if (!passes(i)) continue;
        bool all = true;
        if (!rows_[static_cast<size_t>(i)]) continue;   // left behind by a one-way walk
        for (size_t k = 0; k < fs.size() && all; ++k) {
            const QVariant cell = rows_[static_cast<size_t>(i)]->at(static_cast<size_t>(fs[k]->index_));
            // When fewer values than names are given, the rest count as null.
            all = matches(*fs[k], cell, k < static_cast<size_t>(values.size()) ? values[static_cast<qsizetype>(k)] : QVariant(), ci, partial);
        }
        if (all) {
            eof_ = bof_ = false;
            doScroll(i);
            return true;
        }
    }
    return false;
}

QVariant Query::lookup(const QString& keyField, const QVariant& key, const QString& resultField)
{
    const int saved = cur_;
    const bool found = locate(keyField, key);
    QVariant r = found ? fieldByName(resultField).value() : QVariant();
    // locate() leaves the cursor on the row it found, so the result is read first and the cursor
    // goes back afterwards. Both moves fire scroll events.
    if (found && saved != cur_ && saved >= 0) doScroll(saved);
    return r;
}

Field& Query::fieldByName(const QString& name)
{
    if (Field* f = findField(name)) return *f;
    throw DatasetError("Field '" + name.toStdString() + "' not found");
}

Field* Query::findField(const QString& name)
{
    for (auto& f : fields_)
        if (f->name_.compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

Field& Query::declareField(const QString& name, FieldType type, int size)
{
    Field* f = findField(name);
    if (!f) {
        fields_.push_back(std::make_unique<Field>(this, name.toUpper(), type, size, 0));
        f = fields_.back().get();
    }
    f->declared_ = true;
    if (size > 0) f->size_ = size;
    if (type != FieldType::Unknown) f->type_ = type;
    return *f;
}

}  // namespace kit::db
