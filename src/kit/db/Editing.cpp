#include "kit/db/DbInternal.h"

namespace kit::db {

using namespace detail;

// ---------------------------------------------------------------------------
// Editing

void Query::setState(DatasetState s)
{
    if (state_ == s && s != DatasetState::Browse) return;
    const bool changed = state_ != s;
    state_ = s;
    if (!changed) return;
    if (onStateChange) onStateChange(*this);
    if (controlsDisabled_ == 0)
        for (auto* o : std::vector<DatasetObserver*>(observers_)) o->datasetStateChanged(this);
}

void Query::notifyScrolled()
{
    if (controlsDisabled_ != 0) return;
    for (auto* o : std::vector<DatasetObserver*>(observers_)) o->datasetScrolled(this);
}

void Query::notifyRowsChanged()
{
    if (controlsDisabled_ != 0) return;
    for (auto* o : std::vector<DatasetObserver*>(observers_)) o->datasetStateChanged(this);
    notifyScrolled();
}

void Query::enableControls()
{
    if (controlsDisabled_ > 0 && --controlsDisabled_ == 0) {
        for (auto* o : std::vector<DatasetObserver*>(observers_)) o->datasetStateChanged(this);
        notifyScrolled();
    }
}

void Query::addObserver(DatasetObserver* o)
{
    if (std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void Query::removeObserver(DatasetObserver* o)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void Query::checkEditing() const
{
    if (!isEditing()) throw DatasetError("Dataset not in edit or insert mode");
}

void Query::edit()
{
    checkBrowseOrEdit();
    if (isEditing()) return;
    if (readOnly_) throw DatasetError("Cannot modify a read-only dataset");
    if (cur_ < 0 || rows_.empty()) {
        // Editing an empty dataset starts a new row, as the original components did.
        append();
        return;
    }
    if (beforeEdit) beforeEdit(*this);
    // Blob columns are read now so that the edit buffer holds real values.
    for (size_t i = 0; i < rows_[static_cast<size_t>(cur_)]->size(); ++i) (void)currentValue(static_cast<int>(i));
    oldRow_ = std::make_unique<Row>(Row{rows_[static_cast<size_t>(cur_)]->unpack()});
    editRow_ = std::make_unique<Row>(*oldRow_);
    setState(DatasetState::Edit);
    if (afterEdit) afterEdit(*this);
    notifyScrolled();
}

void Query::insert()
{
    checkBrowseOrEdit();
    if (isEditing()) post();
    if (readOnly_) throw DatasetError("Cannot modify a read-only dataset");
    if (beforeInsert) beforeInsert(*this);
    beginInsert(cur_ < 0 ? 0 : cur_, cur_);
}

void Query::append()
{
    checkBrowseOrEdit();
    if (isEditing()) post();
    fetchAll();
    const int saved = cur_;
    cur_ = static_cast<int>(rows_.size());   // insert() puts the row at the end
    if (readOnly_) {
        cur_ = saved;
        throw DatasetError("Cannot modify a read-only dataset");
    }
    if (beforeInsert) beforeInsert(*this);
    beginInsert(static_cast<int>(rows_.size()), saved);
}

void Query::beginInsert(int at, int saved)
{
    auto blank = std::make_unique<Row>();
    blank->v.resize(static_cast<size_t>(stmt_ ? stmt_->out->sqld : 0));
    savedCur_ = saved;
    rows_.insert(rows_.begin() + at, std::make_unique<PackedRow>(blank->v));
    insertedAt_ = at;
    cur_ = at;
    editRow_ = std::move(blank);
    oldRow_ = std::make_unique<Row>(*editRow_);
    eof_ = bof_ = false;
    setState(DatasetState::Insert);
    if (onNewRecord) onNewRecord(*this);
    if (afterInsert) afterInsert(*this);
    notifyScrolled();
}

void Query::setGeneratorField(const QString& field, const QString& generator, int increment)
{
    genField_ = field;
    genName_ = generator;
    genIncrement_ = increment;
}

void Query::checkRequired()
{
    for (auto& f : fields_) {
        if (f->index_ < 0 || !f->required_) continue;
        const QVariant& v = editRow_->v.at(static_cast<size_t>(f->index_));
        if (!v.isValid() || v.isNull())
            throw missingValue(f->displayLabel(), f->name()).inDataset(this);
    }
}

// A date box shows the day of a value stored with its time of day, and
// gives back that day's midnight: a field left on the day it held is the
// value read, not a change to write, and its time of day stays.
void Query::keepTimesOfDay()
{
    if (state_ != DatasetState::Edit || !editRow_ || !oldRow_) return;
    for (const auto& f : fields_) {
        if (f->index_ < 0 || f->type_ != FieldType::DateTime) continue;
        const auto i = static_cast<size_t>(f->index_);
        const QVariant& read = oldRow_->v.at(i);
        QVariant& now = editRow_->v.at(i);
        if (!read.isValid() || read.isNull() || !now.isValid() || now.isNull()) continue;
        const QDateTime was = read.toDateTime(), is = now.toDateTime();
        if (is.time() == QTime(0, 0) && is.date() == was.date()) now = read;
    }
}

QVariant Query::newOrOld(const QString& name, bool old) const
{
    const Row* r = old ? oldRow_.get() : editRow_.get();
    if (!r) return boundValue(name, rows_.at(static_cast<size_t>(cur_))->unpack());
    return boundValue(name, r->v);
}

QVariant Query::boundValue(const QString& column, const std::vector<QVariant>& row) const
{
    for (const auto& f : fields_) {
        if (f->index_ < 0 || f->name_.compare(column, Qt::CaseInsensitive) != 0) continue;
        QVariant v = row.at(static_cast<size_t>(f->index_));
        // An untouched blob goes back as it was read.
        if (v.userType() == qMetaTypeId<BlobRef>()) v = const_cast<Query*>(this)->loadBlob(v, f->index_);
        if (f->type_ == FieldType::Numeric && v.isValid() && !v.isNull())
            return static_cast<double>(v.toLongLong()) / static_cast<double>(pow10(f->scale_));
        return v;
    }
    return {};
}

std::vector<QVariant> Query::oldValues() const
{
    return oldRow_ ? oldRow_->v : rows_.at(static_cast<size_t>(cur_))->unpack();
}

std::vector<QVariant> Query::newValues() const
{
    return editRow_ ? editRow_->v : rows_.at(static_cast<size_t>(cur_))->unpack();
}

namespace {
bool sameValue(const QVariant& a, const QVariant& b)
{
    const bool an = !a.isValid() || a.isNull(), bn = !b.isValid() || b.isNull();
    if (an || bn) return an == bn;
    return a == b;
}
}  // namespace

QStringList Query::changedColumns() const
{
    QStringList out;
    if (!isEditing() || !editRow_ || !oldRow_) return out;
    for (const auto& f : fields_) {
        if (f->index_ < 0) continue;
        const auto i = static_cast<size_t>(f->index_);
        if (!sameValue(editRow_->v.at(i), oldRow_->v.at(i))) out << f->name_;
    }
    return out;
}

QStringList Query::timestampColumns() const
{
    QStringList out;
    for (const auto& f : fields_)
        if (f->index_ >= 0 && f->type_ == FieldType::DateTime) out << f->name_;
    return out;
}

QStringList Query::readColumns() const
{
    QStringList out;
    for (const auto& f : fields_)
        if (f->index_ >= 0) out << f->name_;
    return out;
}

int Query::runStatement(const QString& sql, Transaction& tr, const std::function<QVariant(const QString&)>& value)
{
    Statement st;
    prepare(st, sql, false, &tr);
    bindParams(st, st.paramNames, value, &tr);
    ISC_STATUS_ARRAY s;
    clearUpperVectorState();
    check(isc_dsql_execute(s, static_cast<isc_tr_handle*>(tr.handle()), &st.handle, SQLDA_VERSION1, st.in), s);
    return affectedRows(st);
}

void Query::fetchWhole()
{
    fetchAll();
    for (auto& r : rows_)
        for (size_t i = 0; i < r->size(); ++i)
            if (r->isBlobRef(i)) (void)cellOf(*r, static_cast<int>(i));
}

void Query::setTableStatements(const TableStatements& t)
{
    table_ = std::make_unique<TableStatements>(t);
}

int Query::runUpdate(const QString& sql)
{
    Statement st;
    prepare(st, sql, false);
    bindParams(st, st.paramNames, [this](const QString& n) {
        if (auto old = oldValueParam(n, [this](const QString& c) { return newOrOld(c, true); })) return *old;
        if (findField(n) && findField(n)->index_ >= 0) return newOrOld(n, false);
        return paramByName(n).value;
    });
    ISC_STATUS_ARRAY s;
    clearUpperVectorState();
    check(isc_dsql_execute(s, static_cast<isc_tr_handle*>(tr_->handle()), &st.handle, SQLDA_VERSION1, st.in), s);
    return affectedRows(st);
}

void Query::post()
{
    checkEditing();
    if (controlsDisabled_ == 0)
        for (auto* o : std::vector<DatasetObserver*>(observers_)) o->datasetUpdateRecord(this);
    if (beforePost) beforePost(*this);
    if (state_ == DatasetState::Insert && !genField_.isEmpty()) {
        Field& k = fieldByName(genField_);
        if (k.isNull()) k.setInteger(db_->generatorValue(genName_, genIncrement_));
    }
    keepTimesOfDay();
    checkRequired();
    readBack_ = false;
    try {
        writeRow(state_ == DatasetState::Insert ? RowChange::Insert : RowChange::Modify, rows_[static_cast<size_t>(cur_)].get());
    } catch (const RowChangedElsewhere&) {
        // Nothing was written: the edit goes, and the row shows what the
        // database holds now.
        cancel();
        readAgainAfterLostWrite();
        throw;
    }
    rows_[static_cast<size_t>(cur_)]->assign(editRow_->v);
    editRow_.reset();
    oldRow_.reset();
    insertedAt_ = -1;
    setState(DatasetState::Browse);
    if (readBack_) readBackPosted();
    if (afterPost) afterPost(*this);
    notifyScrolled();
}

void Query::readBackPosted()
{
    readBack_ = false;
    // The write has gone through: a row that cannot be read back now (its
    // key filled by the server, a lost connection the commit will tell)
    // keeps what was posted.
    try {
        (void)readCurrentRow(false);
    } catch (const std::exception&) {
    }
}

void Query::writeRow(RowChange kind, const void*)
{
    QString sql;
    if (table_) {
        sql = kind == RowChange::Insert   ? table_->insertSql()
              : kind == RowChange::Delete ? table_->deleteSql(readColumns(), timestampColumns())
                                          : table_->modifySql(changedColumns(), timestampColumns());
        // An alteration that changed none of the columns it may write has
        // nothing to write (the row is still read again, below).
        if (sql.isEmpty()) {
            readBack_ = true;
            return;
        }
    } else {
        sql = kind == RowChange::Insert ? update_.insertSql : kind == RowChange::Delete ? update_.deleteSql : update_.modifySql;
        if (sql.trimmed().isEmpty()) throw DatasetError("Cannot modify a read-only dataset");
    }
    // An alteration or a deletion goes by the row as it was read; finding no
    // such row it wrote nothing, and the row the list shows is no longer
    // the database's. An insert always writes its row.
    if (runUpdate(sql) == 0 && kind != RowChange::Insert) throw RowChangedElsewhere();
    // The row saved is read again by the table's refresh statement, in the
    // same transaction, so that it shows as stored: a change another
    // workstation made to the columns this one left alone (merged by the
    // alteration), and what the server filled in on an insert. A window's
    // own statements write the whole row as it shows it.
    readBack_ = table_ && kind != RowChange::Delete;
}

void Query::cancel()
{
    if (!isEditing()) return;
    if (beforeCancel) beforeCancel(*this);
    if (state_ == DatasetState::Insert) {
        rows_.erase(rows_.begin() + insertedAt_);
        cur_ = savedCur_;
        if (cur_ >= static_cast<int>(rows_.size())) cur_ = static_cast<int>(rows_.size()) - 1;
        eof_ = rows_.empty();
        bof_ = rows_.empty();
    }
    editRow_.reset();
    oldRow_.reset();
    insertedAt_ = -1;
    setState(DatasetState::Browse);
    if (afterCancel) afterCancel(*this);
    notifyScrolled();
}

void Query::del()
{
    checkBrowseOrEdit();
    if (state_ == DatasetState::Insert) {
        cancel();
        return;
    }
    if (isEditing()) cancel();
    if (cur_ < 0 || rows_.empty()) throw DatasetError("Cannot perform this operation on an empty dataset");
    if (readOnly_ || (!table_ && update_.deleteSql.trimmed().isEmpty())) throw DatasetError("Cannot modify a read-only dataset");
    if (beforeDelete) beforeDelete(*this);
    oldRow_ = std::make_unique<Row>(Row{rows_[static_cast<size_t>(cur_)]->unpack()});
    try {
        writeRow(RowChange::Delete, rows_[static_cast<size_t>(cur_)].get());
    } catch (const RowChangedElsewhere&) {
        oldRow_.reset();
        readAgainAfterLostWrite();
        throw;
    } catch (...) {
        oldRow_.reset();
        throw;
    }
    oldRow_.reset();
    removeCurrentRow();
    if (afterDelete) afterDelete(*this);
    announceMove();
}

void Query::removeCurrentRow()
{
    rows_.erase(rows_.begin() + cur_);
    fetchOne();
    if (cur_ >= static_cast<int>(rows_.size())) cur_ = static_cast<int>(rows_.size()) - 1;
    eof_ = rows_.empty();
    bof_ = rows_.empty();
}

void Query::announceMove()
{
    notifyScrolled();
    if (afterScroll) afterScroll(*this);
    for (Query* d : details_) d->masterScrolled();
}

void Query::readAgainAfterLostWrite()
{
    if (!active() || cur_ < 0 || cur_ >= static_cast<int>(rows_.size())) return;
    switch (readCurrentRow()) {
    case RowRead::Found:
        // What follows the current row by its scroll event shows it again.
        if (afterScroll) afterScroll(*this);
        return;
    case RowRead::Gone:
        removeCurrentRow();
        announceMove();
        return;
    case RowRead::NoStatement: {
        // Without a statement for the one row, the whole list is read
        // again, on the same place as far as it still goes.
        const int at = cur_;
        close();
        open();
        ensureRow(at);
        if (fetchedCount() > 0) setRecNo(std::min(at, fetchedCount() - 1) + 1);
        return;
    }
    }
}

void Query::refresh()
{
    checkBrowseOrEdit();
    if (isEditing() || cur_ < 0) return;
    (void)readCurrentRow();
}

Query::RowRead Query::readCurrentRow(bool tell)
{
    const QString sql = table_ ? table_->refreshSql() : update_.refreshSql;
    if (sql.trimmed().isEmpty()) return RowRead::NoStatement;
    Statement st;
    prepare(st, sql, true);
    bindParams(st, st.paramNames, [this](const QString& n) {
        return newOrOld(n.startsWith(QLatin1String("OLD_")) ? n.mid(4) : n, false);
    });
    ISC_STATUS_ARRAY s;
    clearUpperVectorState();
    check(isc_dsql_execute(s, static_cast<isc_tr_handle*>(tr_->handle()), &st.handle, SQLDA_VERSION1, st.in), s);
    st.cursorOpen = true;
    Row fresh;
    const bool found = fetchInto(st, fresh);
    if (found) {
        // Columns are matched by name: the refresh statement may list them in another order.
        PackedRow& row = *rows_[static_cast<size_t>(cur_)];
        std::vector<QVariant> values = row.unpack();
        for (int i = 0; i < st.out->sqld; ++i) {
            const XSQLVAR& v = st.out->sqlvar[i];
            Field* f = findField(db_->decode(v.aliasname, v.aliasname_length));
            if (f && f->index_ >= 0) values.at(static_cast<size_t>(f->index_)) = fresh.v[static_cast<size_t>(i)];
        }
        row.assign(values);
        if (tell) notifyScrolled();
    }
    isc_dsql_free_statement(s, &st.handle, DSQL_close);
    st.cursorOpen = false;
    return found ? RowRead::Found : RowRead::Gone;
}

void Query::setMasterSource(Query* master)
{
    if (master_) {
        auto& d = master_->details_;
        d.erase(std::remove(d.begin(), d.end(), this), d.end());
    }
    master_ = master;
    if (master_) master_->details_.push_back(this);
}

void Query::masterScrolled()
{
    if (!master_) return;
    close();
    if (!master_->active()) return;
    open();
}

void Query::setFilter(std::function<bool(Query&)> predicate)
{
    filter_ = std::move(predicate);
    if (active()) {
        fetchAll();
        first();
        notifyRowsChanged();
    }
}

void Query::clearFilter()
{
    filter_ = nullptr;
    if (active()) {
        first();
        notifyRowsChanged();
    }
}

// ---------------------------------------------------------------------------
// Table

void Table::openTable()
{
    QString sql = QStringLiteral("select * from %1").arg(table_);
    if (!order_.isEmpty()) sql += QStringLiteral(" order by %1").arg(QString(order_).replace(';', ','));
    setSql(sql);
    open();
    TableStatements t;
    t.table = table_;
    t.keys = keys_;
    for (const auto& f : fields())
        if (f->index() >= 0 && !keys_.contains(f->name(), Qt::CaseInsensitive)) t.columns << f->name();
    setTableStatements(t);
}

}  // namespace kit::db
