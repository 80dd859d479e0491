// What the report engine needs of a dataset: walk its rows and read the
// current row's fields. Adapters exist over the database queries
// (QueryDataset.h) and over rows held in memory (MemoryDataset).
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace kit::report {

class ReportDataset {
public:
    virtual ~ReportDataset() = default;

    // After next() moves past the last row, eof() is true and the current
    // row stays the last one (its values can still be read), as the database
    // queries behave. prior() steps back one row.
    virtual void first() = 0;
    virtual void next() = 0;
    virtual void prior() = 0;
    virtual bool eof() const = 0;

    // The current row's value of a field; a null QVariant when the dataset
    // has no row. A field the dataset does not have is a design error and
    // throws std::invalid_argument (or the database layer's error).
    virtual QVariant value(const QString& field) const = 0;
    // The value as the dataset shows it (dates "dd/mm/yyyy", numbers with a
    // decimal comma); null reads as "".
    virtual QString text(const QString& field) const;
};

// Rows read as the report walks them, from a source that keeps only its
// current row and the one before it (a query walked once): none are held
// together, however many the report lists. prior() steps back onto the row
// before, which a group footer reads, until next() comes back to the
// current one.
class ForwardDataset : public ReportDataset {
public:
    void first() final;
    void next() final;
    void prior() final { back_ = true; }
    bool eof() const final { return !back_ && atEnd(); }
    QVariant value(const QString& field) const final { return read(field, back_); }

protected:
    virtual void restart() = 0;   // onto the first row
    virtual void advance() = 0;   // onto the next one
    virtual bool atEnd() const = 0;
    // The value of the current row, or of the one before it.
    virtual QVariant read(const QString& field, bool previous) const = 0;
    // Whether prior() stepped back onto the row before.
    bool onPrevious() const { return back_; }

private:
    bool back_ = false;
};

// How a value reads as text when its dataset has no rule of its own.
QString variantText(const QVariant& v);

// Rows held in memory. It can follow a master: on first() it keeps only the
// rows whose `detailField` equals the master's current `masterField`, the way
// a detail query lists its master's children.
class MemoryDataset : public ReportDataset {
public:
    explicit MemoryDataset(QStringList fields = {});

    void setFields(const QStringList& fields) { fields_ = fields; }
    const QStringList& fields() const { return fields_; }
    void append(const QVariantList& row);
    void clear();
    int rowCount() const { return static_cast<int>(rows_.size()); }

    void setMaster(const ReportDataset* master, const QString& masterField, const QString& detailField);

    void first() override;
    void next() override;
    void prior() override;
    bool eof() const override { return eof_; }
    QVariant value(const QString& field) const override;

    // 1-based position among the visible rows; 0 when there is none.
    int recNo() const { return visible_.empty() ? 0 : cur_ + 1; }

private:
    int column(const QString& field) const;
    void select();

    QStringList fields_;
    std::vector<QVariantList> rows_;
    std::vector<int> visible_;
    int cur_ = -1;
    bool eof_ = true;
    const ReportDataset* master_ = nullptr;
    QString masterField_, detailField_;
};

}  // namespace kit::report
