/*
 * Converts a column's stored value to the types callers ask for, and back. Nothing is kept here:
 * reads take the value from the owning query's current row by column index, and a write that is
 * not refused ends in the query's setCurrentValue, which throws unless the dataset is being
 * edited. A numeric column is held as an integer scaled by its scale, so reads divide by a power
 * of ten, and writes check the range, multiply and round. The generic setter picks a typed setter
 * by column type; refusals carry a message that names the field.
 */
#include "kit/db/DbInternal.h"
#include "kit/text/Text.h"

#include <limits>

namespace kit::db {

using namespace detail;

// ---------------------------------------------------------------------------
// Refusals

DatasetError invalidValue(FieldType type, const QString& shownName, const QString& text, const QString& field)
{
    // The trimmed text is both what the message shows and what the length test below measures:
    // "31/02/2026" has 10 characters, so a longer one carries a time.
    const QString typed = text.trimmed();
    QString wanted;
    switch (type) {
    case FieldType::Integer: wanted = QStringLiteral("um número inteiro válido"); break;
    case FieldType::Numeric:
    case FieldType::Double: wanted = QStringLiteral("um número válido"); break;
    case FieldType::Time: wanted = QStringLiteral("uma hora válida"); break;
    case FieldType::Date:
    case FieldType::DateTime:
        // A date typed with its time ("31/02/2026 10:00") was meant as both.
        wanted = type == FieldType::DateTime && typed.size() > 10 ? QStringLiteral("uma data e hora válidas")
                                                                  : QStringLiteral("uma data válida");
        break;
    default: wanted = QStringLiteral("um valor válido"); break;
    }
    // The shown name wins and the column's name stands in for it. With neither, the message speaks
    // of the value alone, as there is no field to name.
    const QString name = shownName.isEmpty() ? field : shownName;
    if (name.isEmpty()) return DatasetError(QStringLiteral("O valor \"%1\" não é %2.").arg(typed, wanted).toStdString());
    // The message is built from whatever name it is given later, so `wanted` and `typed` are
    // captured by copy: both are locals that end with this function.
    return DatasetError([=](const QString& n) { return QStringLiteral("O campo \"%1\" não tem %2: %3").arg(n, wanted, typed); },
                        name, field);
}

DatasetError missingValue(const QString& shownName, const QString& field)
{
    return DatasetError([](const QString& n) { return QStringLiteral("O campo \"%1\" precisa ser preenchido.").arg(n); },
                        shownName.isEmpty() ? field : shownName, field);
}

namespace {

// The stored values (a NUMERIC's scaled by its scale) a column of integer
// storage keeps: a SMALLINT, INTEGER or BIGINT its whole range; a NUMERIC
// or DECIMAL the digits its storage always holds (4, 9, 18). The describe
// does not tell a NUMERIC's declared precision, which is at most that, and
// the server keeps what the storage holds.
bool storedRange(unsigned short sqlType, int scale, qint64& least, qint64& most)
{
    switch (sqlType) {
    case SQL_SHORT:
        // With a scale the limit is a count of digits, the same on both sides of zero: SMALLINT
        // storage at scale 2 stops at 9999, which is 99,99. Without a scale the type's own limits
        // apply, where the least is one further from zero.
        most = scale > 0 ? 9999 : std::numeric_limits<qint16>::max();
        least = scale > 0 ? -most : std::numeric_limits<qint16>::min();
        return true;
    case SQL_LONG:
        most = scale > 0 ? 999999999 : std::numeric_limits<qint32>::max();
        least = scale > 0 ? -most : std::numeric_limits<qint32>::min();
        return true;
    case SQL_INT64:
        most = scale > 0 ? 999999999999999999 : std::numeric_limits<qint64>::max();
        least = scale > 0 ? -most : std::numeric_limits<qint64>::min();
        return true;
    // No range to keep to, as for a text, a date or a floating column; `least` and `most` are left
    // untouched.
    default: return false;
    }
}

// A stored value as the user reads it: "2.147.483.647", "9.999.999,99".
QString shownStored(qint64 stored, int scale)
{
    QString digits = scaledToString(stored, scale);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    // The sign comes off before the grouping, which counts digits only: "-100000" would otherwise
    // become "-.100.000".
    if (negative) digits.remove(0, 1);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? digits : digits.left(point);
    // Working from the right keeps the positions still to come valid after each insert: 2147483647
    // takes points at 7, 4 and 1. Stopping above 0 keeps a leading point away from a length that
    // is a multiple of three.
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, QLatin1Char('.'));
    return (negative ? QStringLiteral("-") : QString()) + whole + (point < 0 ? QString() : QLatin1Char(',') + digits.mid(point + 1));
}

}  // namespace

// ---------------------------------------------------------------------------
// Field

Field::Field(Query* owner, QString name, FieldType type, int size, int scale)
    : owner_(owner), name_(std::move(name)), type_(type), size_(size), scale_(scale)
{
}

bool Field::isNull() const
{
    // A negative column index, or no current row, gives an invalid value, so a field that is not
    // in the result reads as null instead of failing.
    const QVariant v = owner_->currentValue(index_);
    return !v.isValid() || v.isNull();
}

QVariant Field::value() const
{
    QVariant v = owner_->currentValue(index_);
    // The row holds the scaled integer: 12345 at scale 2 gives 123.45. A double cannot hold every
    // decimal exactly, so asString works from the stored integer instead.
    if (type_ == FieldType::Numeric && v.isValid() && !v.isNull())
        return static_cast<double>(v.toLongLong()) / static_cast<double>(pow10(scale_));
    return v;
}

QString Field::asString() const
{
    const QVariant v = owner_->currentValue(index_);
    if (!v.isValid() || v.isNull()) return {};
    switch (type_) {
    case FieldType::Numeric: return scaledToString(v.toLongLong(), scale_);
    case FieldType::DateTime: {
        const QDateTime dt = v.toDateTime();
        // Midnight counts as "no time given", so a timestamp at exactly 00:00:00 reads as its date
        // alone.
        if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case FieldType::Date: return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    case FieldType::Time: return v.toDateTime().time().toString(QStringLiteral("HH:mm:ss"));
    case FieldType::BlobBinary: return QString::fromLatin1(v.toByteArray());
    // Fifteen significant digits are what a double holds for sure, so 0.1 reads as "0.1" without a
    // binary tail.
    case FieldType::Double: return QString::number(v.toDouble(), 'g', 15);
    default: return v.toString();
    }
}

qint64 Field::asInteger() const
{
    const QVariant v = owner_->currentValue(index_);
    // Null reads as 0, so a caller that must tell the two apart asks isNull first.
    if (!v.isValid() || v.isNull()) return 0;
    switch (type_) {
    // Halves round away from zero: 250 stored at scale 2 is 2.5 and gives 3, and -250 gives -3.
    case FieldType::Numeric: return static_cast<qint64>(std::llround(static_cast<double>(v.toLongLong()) / static_cast<double>(pow10(scale_))));
    case FieldType::Double: return static_cast<qint64>(std::llround(v.toDouble()));
    case FieldType::Text:
    case FieldType::BlobText: {
        bool ok = false;
        const qint64 r = v.toString().trimmed().toLongLong(&ok);
        // The whole trimmed text must be an integer. An empty one or "12,5" is refused under the
        // field's label, never read as 0.
        if (!ok) throw invalidValue(FieldType::Integer, displayLabel(), v.toString(), name_);
        return r;
    }
    default: return v.toLongLong();
    }
}

double Field::asDouble() const
{
    const QVariant v = owner_->currentValue(index_);
    if (!v.isValid() || v.isNull()) return 0.0;
    switch (type_) {
    case FieldType::Numeric: return static_cast<double>(v.toLongLong()) / static_cast<double>(pow10(scale_));
    case FieldType::Text:
    case FieldType::BlobText: {
        QString s = v.toString().trimmed();
        // Takes a decimal comma, so "1,5" is 1.5. With a thousands point as well, "1.234,5"
        // becomes "1.234.5", which is no number and is refused.
        s.replace(',', '.');
        bool ok = false;
        const double r = s.toDouble(&ok);
        if (!ok) throw invalidValue(FieldType::Double, displayLabel(), v.toString(), name_);
        return r;
    }
    default: return v.toDouble();
    }
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull()) return {};
    return toDateTime(v, displayLabel(), type_ == FieldType::Time ? FieldType::Time : FieldType::DateTime, name_);
}

QByteArray Field::asBytes() const
{
    const QVariant v = value();
    if (!v.isValid() || v.isNull()) return {};
    // Text becomes bytes in the connection's own encoding, the reverse of the decoding in
    // setBytes.
    if (v.typeId() == QMetaType::QString) return owner_->database()->encode(v.toString());
    return v.toByteArray();
}

void Field::setValue(const QVariant& v)
{
    // Null is dealt with once here, so the typed setters below are handed a real value.
    if (!v.isValid() || v.isNull()) {
        clear();
        return;
    }
    switch (type_) {
    case FieldType::Text: setString(v.toString()); break;
    case FieldType::Integer: {
        // Text is parsed here because QVariant's own conversion would turn a mistyped number into
        // 0 without a word.
        if (v.typeId() == QMetaType::QString) {
            bool ok = false;
            const qint64 i = v.toString().trimmed().toLongLong(&ok);
            if (!ok) throw invalidValue(type_, displayLabel(), v.toString(), name_);
            setInteger(i);
        } else {
            setInteger(v.toLongLong());
        }
        break;
    }
    case FieldType::Numeric:
    case FieldType::Double: {
        if (v.typeId() == QMetaType::QString) {
            QString s = v.toString().trimmed();
            s.replace(',', '.');
            bool ok = false;
            const double d = s.toDouble(&ok);
            if (!ok) throw invalidValue(type_, displayLabel(), v.toString(), name_);
            setDouble(d);
        } else {
            setDouble(v.toDouble());
        }
        break;
    }
    case FieldType::DateTime:
    case FieldType::Date:
    case FieldType::Time: setDateTime(toDateTime(v, displayLabel(), type_, name_)); break;
    case FieldType::BlobText: setString(v.toString()); break;
    case FieldType::BlobBinary: setBytes(v.toByteArray()); break;
    default: owner_->setCurrentValue(this, v); break;
    }
}

void Field::setString(const QString& s)
{
    switch (type_) {
    case FieldType::Text:
        // An emptied text is no value: a required column left empty is
        // refused, and "" never stands in for a missing value.
        if (s.isEmpty()) {
            clear();
            break;
        }
        // The length limit is the field's size; the blob case below passes 0, having no limit to
        // give. Without a connection the check is left out.
        if (const Connection* db = owner_->database()) checkStorable(*db, name_, s, size_, displayLabel());
        owner_->setCurrentValue(this, s);
        break;
    case FieldType::BlobText:
        if (const Connection* db = owner_->database()) checkStorable(*db, name_, s, 0, displayLabel());
        owner_->setCurrentValue(this, s);
        break;
    case FieldType::BlobBinary: owner_->setCurrentValue(this, owner_->database()->encode(s)); break;
    default:
        // For a column that is not text, blanks mean null. Anything else goes to setValue as text,
        // which parses it and calls a number or date setter, so the two methods do not call each
        // other in a loop.
        if (s.trimmed().isEmpty()) clear();
        else setValue(QVariant(s));
        break;
    }
}

void Field::checkNumber(double v) const { checkRange(v); }

void Field::checkRange(long double v) const
{
    qint64 least = 0, most = 0;
    if (!storedRange(sqlType_, scale_, least, most)) return;
    // As the field stores it: scaled, and rounded to its last digit.
    const long double stored = std::roundl(v * static_cast<long double>(pow10(scale_)));
    const QString name = displayLabel();
    // The limit is tested on the rounded value: with a most of 9999 at scale 2, 99.994 rounds to
    // 9999 and passes, while 99.996 rounds to 10000 and is refused. NaN compares false with both
    // limits, so it needs its own test.
    if (std::isnan(stored) || stored > static_cast<long double>(most)) {
        const QString shown = shownStored(most, scale_);
        throw DatasetError([=](const QString& n) { return kit::text::fieldAcceptsAtMost(n, shown) + QLatin1Char('.'); },
                           name, name_)
            .inDataset(owner_);
    }
    if (stored < static_cast<long double>(least)) {
        const QString shown = shownStored(least, scale_);
        throw DatasetError([=](const QString& n) { return QStringLiteral("O campo \"%1\" aceita no mínimo %2.").arg(n, shown); },
                           name, name_)
            .inDataset(owner_);
    }
}

void Field::setInteger(qint64 v)
{
    // Checked before the value is scaled, as the check works in long double while the product
    // below is a 64-bit integer. At scale 2, 5 is stored as 500.
    if (type_ == FieldType::Integer || type_ == FieldType::Numeric) checkRange(static_cast<long double>(v));
    switch (type_) {
    case FieldType::Numeric: owner_->setCurrentValue(this, QVariant::fromValue<qint64>(v * pow10(scale_))); break;
    case FieldType::Double: owner_->setCurrentValue(this, static_cast<double>(v)); break;
    case FieldType::Text:
    case FieldType::BlobText: setString(QString::number(v)); break;
    default: owner_->setCurrentValue(this, QVariant::fromValue<qint64>(v)); break;
    }
}

void Field::setDouble(double v)
{
    if (type_ == FieldType::Integer || type_ == FieldType::Numeric) checkNumber(v);
    switch (type_) {
    case FieldType::Numeric:
        // Rounds to the last digit the column keeps, as checkRange does: 1.239 at scale 2 is
        // stored as 124 and reads back as 1.24.
        owner_->setCurrentValue(this, QVariant::fromValue<qint64>(std::llround(v * static_cast<double>(pow10(scale_)))));
        break;
    case FieldType::Integer: owner_->setCurrentValue(this, QVariant::fromValue<qint64>(std::llround(v))); break;
    case FieldType::Text:
    // Goes through setString so that the number's text meets the column's length check.
    case FieldType::BlobText: setString(QString::number(v, 'g', 15)); break;
    default: owner_->setCurrentValue(this, v); break;
    }
}

void Field::setDateTime(const QDateTime& v)
{
    if (!v.isValid()) {
        clear();
        return;
    }
    // A text column receives the date alone; the time of day is dropped.
    if (type_ == FieldType::Text) {
        setString(v.toString(QStringLiteral("dd/MM/yyyy")));
        return;
    }
    owner_->setCurrentValue(this, localClock(v));
}

void Field::setDate(const QDate& d)
{
    // A bare date is kept at midnight, which asString then shows without a time.
    if (!d.isValid()) clear();
    else setDateTime(QDateTime(d, QTime(0, 0)));
}

void Field::setBytes(const QByteArray& b)
{
    // Bytes meant for text are decoded first and take the same path as typed text, with its
    // checks.
    if (type_ == FieldType::BlobText || type_ == FieldType::Text) setString(owner_->database()->decode(b.constData(), static_cast<int>(b.size())));
    else owner_->setCurrentValue(this, b);
}

// An invalid QVariant is how a row holds null, the same as decodeRow leaves for a null column.
void Field::clear() { owner_->setCurrentValue(this, QVariant()); }

}  // namespace kit::db
