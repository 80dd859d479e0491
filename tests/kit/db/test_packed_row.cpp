/*
 * Checks that a packed row gives back the values it was built from, by column, by unpacking the
 * whole row, after a copy and after one column is replaced. A single list of sample values feeds
 * the first test, and one comparison helper judges the results against it. The second test builds
 * its own rows around a large blob and ends with rows that have no columns.
 */
#include "kit/db/PackedRow.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <limits>

using kit::db::detail::PackedRow;

namespace {

// Same type, same value, and a null text still null.
void esperaIgual(const QVariant& lido, const QVariant& dado, size_t coluna)
{
    SCOPED_TRACE(testing::Message() << "coluna " << coluna << " (" << dado.typeName() << ")");
    // Validity and type are checked apart from the value because QVariant equality can convert
    // between numeric types, so an int 42 would match a qint64 42.
    EXPECT_EQ(lido.isValid(), dado.isValid());
    EXPECT_EQ(lido.userType(), dado.userType());
    EXPECT_EQ(lido, dado);
    if (dado.userType() == QMetaType::QString) {
        // A null QString equals an empty one, so the comparison above cannot tell them apart.
        EXPECT_EQ(lido.toString().isNull(), dado.toString().isNull());
    }
    if (dado.userType() == QMetaType::QByteArray) {
        EXPECT_EQ(lido.toByteArray().isNull(), dado.toByteArray().isNull());
    }
    if (dado.userType() == QMetaType::QDateTime) {
        // QDateTime equality compares instants, so a UTC value read back as local time could still
        // pass without this.
        EXPECT_EQ(lido.toDateTime().timeSpec(), dado.toDateTime().timeSpec());
    }
}

std::vector<QVariant> valoresDeTodoTipo()
{
    // The explicit length 3 on the byte array keeps its leading zero byte, where a C string would
    // end at once.
    return {
        QVariant(),
        QVariant::fromValue<qint64>(0),
        QVariant::fromValue<qint64>(std::numeric_limits<qint64>::min()),
        QVariant::fromValue<qint64>(123456789012345),
        QVariant(-1234.5678),
        QVariant(QString()),
        QVariant(QString("")),
        QVariant(QString("AÇÃO São João, nº 7")),
        QVariant(QString::fromUtf8("Preço em € — ok")),
        QVariant(QDateTime(QDate(2026, 12, 14), QTime(23, 59, 58, 123))),
        QVariant(QDateTime(QDate(1899, 12, 30), QTime(0, 0))),
        QVariant(QDateTime(QDate(2026, 1, 2), QTime(3, 4), QTimeZone::utc())),
        QVariant(QDateTime()),
        QVariant(QByteArray("\x00\x01\xff", 3)),
        QVariant(QByteArray()),
        QVariant(QDate(2026, 3, 1)),
        QVariant(42),
        QVariant(true),
    };
}

}  // namespace

TEST(PackedRow, EveryValueReadsBackAsItWentIn)
{
    const auto valores = valoresDeTodoTipo();
    const PackedRow linha(valores);
    // Stops the test here on a mismatch, since the loops index by the source list's size.
    ASSERT_EQ(linha.size(), valores.size());
    for (size_t i = 0; i < valores.size(); ++i) esperaIgual(linha.at(i), valores[i], i);

    // A copy is a row of its own.
    PackedRow copia(linha);
    copia.set(7, QString("outro"));
    esperaIgual(linha.at(7), valores[7], 7);
    EXPECT_EQ(copia.at(7).toString(), "outro");
    // Column 7 went from 19 characters to 5, so the columns after it must still be found.
    for (size_t i = 0; i < valores.size(); ++i)
        if (i != 7) esperaIgual(copia.at(i), valores[i], i);

    const auto desfeita = linha.unpack();
    ASSERT_EQ(desfeita.size(), valores.size());
    for (size_t i = 0; i < valores.size(); ++i) esperaIgual(desfeita[i], valores[i], i);
    // The size is the first index past the end.
    EXPECT_THROW(linha.at(valores.size()), std::out_of_range);
}

TEST(PackedRow, ARowOverSixtyFourKilobytesKeepsEveryColumn)
{
    // A blob read into the row makes it longer than two-byte offsets reach.
    std::vector<QVariant> valores{QString("antes"), QByteArray(70000, 'x'), QVariant::fromValue<qint64>(7), QString("depois")};
    PackedRow linha(valores);
    for (size_t i = 0; i < valores.size(); ++i) esperaIgual(linha.at(i), valores[i], i);

    // And back under it.
    linha.set(1, QByteArray("curto"));
    EXPECT_EQ(linha.at(1).toByteArray(), QByteArray("curto"));
    // Column 1 shrank from 70000 bytes to 5, and the text after it must still read whole.
    esperaIgual(linha.at(3), valores[3], 3);

    const PackedRow vazia(std::vector<QVariant>{});
    EXPECT_EQ(vazia.size(), 0u);
    EXPECT_EQ(PackedRow().size(), 0u);
}
