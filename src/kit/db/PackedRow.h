// A row kept in a dataset's buffer, packed in one block: a type byte per
// column and the value's bytes (text as Latin-1 when it fits), instead of a
// QVariant per column. A QVariant takes 32 bytes even when the column is
// null, so a list of a wide table (118 columns of clients) held about 3.8 KB
// a row before a single value was counted; packed, the same row takes what
// its values need.
//
// Values read back exactly as they went in: same type, same value, a null
// text apart from an empty one. A value of a type not packed here is kept
// aside as it is.
#pragma once

#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace kit::db::detail {

class PackedRow {
public:
    PackedRow() = default;
    explicit PackedRow(const std::vector<QVariant>& values) { assign(values); }
    PackedRow(const PackedRow& o);
    PackedRow& operator=(const PackedRow& o);
    PackedRow(PackedRow&&) noexcept = default;
    PackedRow& operator=(PackedRow&&) noexcept = default;
    ~PackedRow() = default;

    void assign(const std::vector<QVariant>& values);
    std::size_t size() const;
    QVariant at(std::size_t i) const;
    // Whether column `i` holds a blob not read yet.
    bool isBlobRef(std::size_t i) const;
    void set(std::size_t i, const QVariant& v);
    std::vector<QVariant> unpack() const;

private:
    std::size_t begin(std::size_t i) const;   // where column i's bytes start, from data()
    std::size_t end(std::size_t i) const;
    std::uint8_t tag(std::size_t i) const;
    const char* data() const;

    // [total bytes: 4][columns: 4][wide ends: 1][end of each column's
    // bytes: 2 or 4 each][type of each column: 1 each][the bytes]
    std::unique_ptr<char[]> buf_;
    std::unique_ptr<std::vector<QVariant>> aside_;   // values of a type not packed
};

}  // namespace kit::db::detail
