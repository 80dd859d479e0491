/*
 * Packs a row's values into one heap block and reads single columns back from it. encode turns a
 * value into a tag and some bytes; assign lays out the header, the end offsets, the tags and the
 * bytes in that order, and the private accessors must walk the same layout. No lengths are stored:
 * a column's bytes run from the end of the column before it to its own end. A value that is not
 * packed goes to a side vector and leaves its index in the block. The block has no slack, so
 * changing one column rebuilds the row.
 */
#include "kit/db/PackedRow.h"

#include "kit/db/DbInternal.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstring>
#include <limits>

namespace kit::db::detail {

namespace {

// Kept as one byte per column. A tag that encode can return needs its case in at(), where an
// unlisted one reads back as an invalid value.
enum Tag : std::uint8_t {
    Invalid = 0,   // QVariant()
    Int64,         // qint64, 8 bytes
    Double,        // 8 bytes
    Latin1,        // a text whose characters all fit in one byte each
    Utf16,         // any other text, 2 bytes a character
    NullText,      // QString() in a QVariant, apart from ""
    LocalDateTime, // Julian day (8) and milliseconds of the day (4)
    Bytes,         // a QByteArray that is not null
    Blob,          // a blob's id, read later
    Aside,         // index (4) into the values kept aside
};

// Byte offsets in the header. The ends start at 9, an odd offset, so nothing after them can be
// counted on to be aligned.
constexpr std::size_t kTotal = 0, kCount = 4, kWide = 8, kEnds = 9;

template <class T>
T get(const char* p)
{
    // Copied rather than read through a cast pointer, because positions in the block are not
    // aligned for T.
    T x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

template <class T>
void put(std::vector<char>& out, T x)
{
    const auto at = out.size();
    out.resize(at + sizeof x);
    std::memcpy(out.data() + at, &x, sizeof x);
}

bool fitsLatin1(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() > 0xff) return false;
    return true;
}

// The value's type and bytes, or Aside when it is not packed.
Tag encode(const QVariant& v, std::vector<char>& out)
{
    if (!v.isValid()) return Invalid;
    const int t = v.userType();
    // Types are matched exactly: a plain int or a bool is kept aside, so it comes back in its own
    // type and not as a qint64.
    if (t == QMetaType::LongLong) {
        put(out, v.toLongLong());
        return Int64;
    }
    if (t == QMetaType::Double) {
        put(out, v.toDouble());
        return Double;
    }
    if (t == QMetaType::QString) {
        const QString s = v.toString();
        // Needs a tag of its own, since a Latin1 value of no bytes already means the empty text.
        if (s.isNull()) return NullText;
        // "preço" fits and takes 5 bytes; "10 €" does not, as the euro sign is above 0xff, and
        // takes 8 as UTF-16.
        if (fitsLatin1(s)) {
            const auto at = out.size();
            out.resize(at + static_cast<std::size_t>(s.size()));
            for (qsizetype k = 0; k < s.size(); ++k) out[at + static_cast<std::size_t>(k)] = static_cast<char>(s.at(k).unicode());
            return Latin1;
        }
        const auto at = out.size();
        out.resize(at + static_cast<std::size_t>(s.size()) * 2);
        std::memcpy(out.data() + at, s.utf16(), static_cast<std::size_t>(s.size()) * 2);
        return Utf16;
    }
    if (t == QMetaType::QDateTime) {
        const QDateTime d = v.toDateTime();
        // Only a day and a time are packed, so a UTC or other zoned value would lose its zone; it
        // is kept aside whole.
        if (!d.isValid() || d.timeSpec() != Qt::LocalTime) return Aside;
        put(out, static_cast<qint64>(d.date().toJulianDay()));
        put(out, static_cast<qint32>(d.time().msecsSinceStartOfDay()));
        return LocalDateTime;
    }
    if (t == QMetaType::QByteArray) {
        const QByteArray b = v.toByteArray();
        // Zero bytes would come back as an empty array, not a null one, so the null one is kept
        // aside.
        if (b.isNull()) return Aside;
        out.insert(out.end(), b.constData(), b.constData() + b.size());
        return Bytes;
    }
    if (t == qMetaTypeId<BlobRef>()) {
        put(out, v.value<BlobRef>());
        return Blob;
    }
    return Aside;
}

}  // namespace

PackedRow::PackedRow(const PackedRow& o)
{
    *this = o;
}

PackedRow& PackedRow::operator=(const PackedRow& o)
{
    // Without this test a self-assignment would replace buf_ and then copy from the new, unfilled
    // block.
    if (this == &o) return *this;
    if (o.buf_) {
        // The block's size is read from its own header, as the pointer does not know it.
        const auto n = get<std::uint32_t>(o.buf_.get() + kTotal);
        buf_ = std::make_unique<char[]>(n);
        std::memcpy(buf_.get(), o.buf_.get(), n);
    } else {
        buf_.reset();
    }
    // The side vector is copied too, so the indexes written in the copied block still find their
    // values.
    aside_ = o.aside_ ? std::make_unique<std::vector<QVariant>>(*o.aside_) : nullptr;
    return *this;
}

void PackedRow::assign(const std::vector<QVariant>& values)
{
    // One scratch buffer per thread: packing a fetched row allocates only
    // the row's own block.
    thread_local std::vector<char> bytes;
    thread_local std::vector<std::uint32_t> ends;
    thread_local std::vector<std::uint8_t> tags;
    bytes.clear();
    ends.clear();
    tags.clear();
    std::unique_ptr<std::vector<QVariant>> aside;
    for (const QVariant& v : values) {
        Tag t = encode(v, bytes);
        // encode adds no bytes when it answers Aside, so the index put here is all that the column
        // holds.
        if (t == Aside) {
            if (!aside) aside = std::make_unique<std::vector<QVariant>>();
            put(bytes, static_cast<std::uint32_t>(aside->size()));
            aside->push_back(v);
        }
        tags.push_back(t);
        ends.push_back(static_cast<std::uint32_t>(bytes.size()));
    }
    const std::size_t n = values.size();
    // Ends count from the first value byte, so the largest equals bytes.size(): 65535 still fits
    // in two bytes, 65536 makes every end four bytes wide.
    const bool wide = bytes.size() > std::numeric_limits<std::uint16_t>::max();
    const std::size_t endSize = wide ? 4 : 2;
    // Two columns, the integer 5 and a null, take 9 + 2 * 2 + 2 + 8 = 23 bytes.
    const std::size_t total = kEnds + n * endSize + n + bytes.size();
    auto buf = std::make_unique<char[]>(total);
    char* p = buf.get();
    const auto total32 = static_cast<std::uint32_t>(total);
    const auto n32 = static_cast<std::uint32_t>(n);
    std::memcpy(p + kTotal, &total32, 4);
    std::memcpy(p + kCount, &n32, 4);
    p[kWide] = wide ? 1 : 0;
    p += kEnds;
    for (std::uint32_t e : ends) {
        if (wide) {
            std::memcpy(p, &e, 4);
        } else {
            const auto e16 = static_cast<std::uint16_t>(e);
            std::memcpy(p, &e16, 2);
        }
        p += endSize;
    }
    if (n) std::memcpy(p, tags.data(), n);
    p += n;
    if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
    // The members change only once the new block is complete, so a failed allocation leaves the
    // old row as it was.
    buf_ = std::move(buf);
    aside_ = std::move(aside);
}

std::size_t PackedRow::size() const
{
    return buf_ ? get<std::uint32_t>(buf_.get() + kCount) : 0;
}

std::size_t PackedRow::end(std::size_t i) const
{
    // Needs a block and an index in range: callers compare with size() first, which is 0 when
    // there is no block.
    const char* p = buf_.get() + kEnds;
    return buf_[kWide] ? get<std::uint32_t>(p + 4 * i) : get<std::uint16_t>(p + 2 * i);
}

std::size_t PackedRow::begin(std::size_t i) const
{
    return i == 0 ? 0 : end(i - 1);
}

std::uint8_t PackedRow::tag(std::size_t i) const
{
    const std::size_t endSize = buf_[kWide] ? 4 : 2;
    return static_cast<std::uint8_t>(buf_[kEnds + size() * endSize + i]);
}

const char* PackedRow::data() const
{
    const std::size_t n = size();
    return buf_.get() + kEnds + n * (buf_[kWide] ? 4 : 2) + n;
}

QVariant PackedRow::at(std::size_t i) const
{
    if (i >= size()) throw std::out_of_range("PackedRow::at");
    const char* p = data() + begin(i);
    const auto len = static_cast<qsizetype>(end(i) - begin(i));
    switch (tag(i)) {
    case Invalid: return {};
    case Int64: return QVariant::fromValue<qint64>(get<qint64>(p));
    case Double: return get<double>(p);
    // A length of 0 must come back as an empty text that is not null, apart from NullText.
    case Latin1: return len ? QString::fromLatin1(p, len) : QString(QLatin1String(""));
    case Utf16: {
        QString s(len / 2, Qt::Uninitialized);
        std::memcpy(s.data(), p, static_cast<std::size_t>(len));
        return s;
    }
    case NullText: return QString();
    case LocalDateTime:
        // The day takes the first 8 bytes and the milliseconds the next 4. The result is in local
        // time, the only kind encode packs.
        return QDateTime(QDate::fromJulianDay(get<qint64>(p)), QTime::fromMSecsSinceStartOfDay(get<qint32>(p + 8)));
    case Bytes: return QByteArray(p, len);
    case Blob: return QVariant::fromValue(get<BlobRef>(p));
    case Aside: return aside_->at(get<std::uint32_t>(p));
    default: return {};
    }
}

bool PackedRow::isBlobRef(std::size_t i) const
{
    // The range is tested first because tag() reads without a check.
    return i < size() && tag(i) == Blob;
}

std::vector<QVariant> PackedRow::unpack() const
{
    std::vector<QVariant> out;
    const std::size_t n = size();
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.push_back(at(i));
    return out;
}

void PackedRow::set(std::size_t i, const QVariant& v)
{
    std::vector<QVariant> values = unpack();
    // at() throws for a column out of range, before the packed row is touched.
    values.at(i) = v;
    assign(values);
}

}  // namespace kit::db::detail
