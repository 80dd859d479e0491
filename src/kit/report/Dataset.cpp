/*
 * Supplies rows to a report in two ways, and the default text form of their values. ForwardDataset
 * moves its source only forwards and answers a step back with a flag, whereas MemoryDataset moves
 * a cursor over a list of row indexes. That list is built by first(), so rows appended or a master
 * set later show only after first() is called again.
 */
#include "kit/report/Dataset.h"

#include "kit/text/Text.h"

#include <QDate>
#include <QDateTime>

#include <stdexcept>

namespace kit::report {

QString ReportDataset::text(const QString& field) const { return variantText(value(field)); }

void ForwardDataset::first()
{
    back_ = false;
    restart();
}

void ForwardDataset::next()
{
    // After prior() the source still stands on the current row, so coming back only drops the
    // flag; advancing here would skip a row.
    if (back_)
        back_ = false;
    else if (!atEnd())
        advance();
}

QString variantText(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return kit::text::formatDate(v.toDate());
    case QMetaType::QTime:
        return kit::text::formatTime(v.toTime());
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // A time of exactly midnight is taken as no time, and only the date is shown.
        return dt.time() == QTime(0, 0) ? kit::text::formatDate(dt.date()) : kit::text::formatDateTime(dt);
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return kit::text::plainNumber(v.toDouble());
    default:
        return v.toString();
    }
}

MemoryDataset::MemoryDataset(QStringList fields) : fields_(std::move(fields)) {}

void MemoryDataset::append(const QVariantList& row)
{
    // Short rows are padded with nulls so that value() can index any column.
    QVariantList r = row;
    while (r.size() < fields_.size()) r << QVariant();
    rows_.push_back(std::move(r));
}

void MemoryDataset::clear()
{
    rows_.clear();
    visible_.clear();
    cur_ = -1;
    eof_ = true;
}

// The master is not owned and is read at each first(), so it must outlive its use here and already
// stand on the wanted row.
void MemoryDataset::setMaster(const ReportDataset* master, const QString& masterField, const QString& detailField)
{
    master_ = master;
    masterField_ = masterField;
    detailField_ = detailField;
}

int MemoryDataset::column(const QString& field) const
{
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].compare(field, Qt::CaseInsensitive) == 0) return i;
    throw std::invalid_argument("Field '" + field.toStdString() + "' not found");
}

void MemoryDataset::select()
{
    visible_.clear();
    if (!master_) {
        for (int i = 0; i < rowCount(); ++i) visible_.push_back(i);
        return;
    }
    const QVariant key = master_->value(masterField_);
    const int col = column(detailField_);
    // A null master key selects no rows, not even those whose detail field is null.
    for (int i = 0; i < rowCount(); ++i)
        if (!key.isNull() && rows_[static_cast<size_t>(i)][col] == key) visible_.push_back(i);
}

void MemoryDataset::first()
{
    select();
    cur_ = visible_.empty() ? -1 : 0;
    eof_ = visible_.empty();
}

void MemoryDataset::next()
{
    if (visible_.empty()) return;
    // On the last row the cursor stays put and only eof_ changes, leaving that row readable.
    if (cur_ + 1 < static_cast<int>(visible_.size())) ++cur_;
    else eof_ = true;
}

void MemoryDataset::prior()
{
    if (visible_.empty()) return;
    eof_ = false;
    if (cur_ > 0) --cur_;
}

QVariant MemoryDataset::value(const QString& field) const
{
    // Looked up before the cursor is checked, so an unknown field throws even when there are no
    // rows.
    const int col = column(field);
    if (cur_ < 0 || cur_ >= static_cast<int>(visible_.size())) return {};
    return rows_[static_cast<size_t>(visible_[static_cast<size_t>(cur_)])][col];
}

}  // namespace kit::report
