// pt-BR formatting and parsing: tables of (input, expected) per behaviour.
#include "kit/text/Text.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <limits>
#include <vector>

using namespace kit::text;

namespace {

// Decodes the UTF-8 bytes of a literal, so accented text in the tables compares character by
// character. Rows can then stay plain const char* and become QString only where they are compared.
QString qs(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

// ---------------------------------------------------------------------------
// Digit patterns

TEST(FormatFloat, PatternsUsedByTheWindowsAndPrintouts)
{
    // The mask is decoded as Latin-1 in the loop below, so masks in this table have to stay plain
    // ASCII. Only the expected text goes through qs.
    struct Case {
        const char* mask;
        double value;
        const char* expected;
    };
    // Masks are written with "," for grouping and "." for decimals, while the output uses the
    // Brazilian marks. 1234.5 under "#########,0.00" gives "1.234,50", but under "0.00", which has
    // no ",", it gives "1234,50". A "0" forces a digit and a "#" does not: 42 under "00000"
    // becomes "00042", and 0 under "#" becomes an empty text. Rounding comes before grouping, so
    // 999.5 under "######,0" carries into a new group and prints "1.000".
    const std::vector<Case> cases = {
        {"#########,0.00", 1234.5, "1.234,50"},
        {"#########,0.00", 0, "0,00"},
        {"#########,0.00", 0.5, "0,50"},
        {"#########,0.00", -1234.56, "-1.234,56"},
        {"#########,0.00", 1e9, "1.000.000.000,00"},
        {"#########,0.00", 999999.995, "1.000.000,00"},
        // More digits than placeholders: the extra digits still print.
        {"#########,0.00", 1234567890123.45, "1.234.567.890.123,45"},
        {"##########,0.00", 123456.789, "123.456,79"},
        {"############,0.00", 100, "100,00"},
        {"###,###,##0.00", 1234567.891, "1.234.567,89"},
        {"#,##0.00", 999.999, "1.000,00"},
        {"#,##0.00", 1000, "1.000,00"},
        {"##0.00", 0.5, "0,50"},
        {"0.00", 1234.5, "1234,50"},
        {"0.000", 2.0005, "2,001"},
        {"#########,0.000", 12.5, "12,500"},
        {"#,##0.000", 1234.5678, "1.234,568"},
        {"#########,0.0000", 1.23456, "1,2346"},
        {"#########,0", 1234.5, "1.235"},
        {"######,0", 999.5, "1.000"},
        {"######,0", 0, "0"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 0.4, "0"},
        {"0", 1e15, "1000000000000000"},
        {"00000", 42, "00042"},
        {"00000", 123456, "123456"},
        // Optional decimals are dropped when zero, the comma with them.
        {"#,##0.####", 2.5, "2,5"},
        {"#,##0.####", 1234, "1.234"},
        {"#,##0.####", 0.12345, "0,1235"},
        {"#,##0.##", 2, "2"},
        {"#", 0, ""},
        {"#", 7, "7"},
    };
    for (const Case& c : cases) {
        // The trace names the mask and the value, because a failed comparison alone would show two
        // texts and not the row they came from.
        SCOPED_TRACE(std::string(c.mask) + " " + std::to_string(c.value));
        EXPECT_EQ(formatFloat(QString::fromLatin1(c.mask), c.value), qs(c.expected));
    }
}

TEST(FormatFloat, RoundsHalfAwayFromZeroAsPeopleExpectOfMoney)
{
    struct Case {
        double value;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {2.675, "2,68"},   {1.005, "1,01"},   {-2.675, "-2,68"}, {0.005, "0,01"},
        {-0.005, "-0,01"}, {0.0049, "0,00"},  {0.015, "0,02"},   {1.115, "1,12"},
        // Rounds to zero: no minus sign.
        {-0.004, "0,00"},  {-0.0, "0,00"},
        {0.1 + 0.2, "0,30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(formatFloat(QStringLiteral("#########,0.00"), c.value), qs(c.expected));
    }
}

// A mask may hold sections split by ";" for positive, negative and zero values. -1234.5 with
// "#,##0.00;(#,##0.00)" takes the second section, whose parentheses stand in for the minus sign.
// The zero section is chosen after rounding: 0.001 has two decimals in its mask, becomes 0,00 and
// so prints "zero". When the negative section is empty the first one serves with a minus, which
// gives "-5,00".
TEST(FormatFloat, SectionsLiteralsAndOddInputs)
{
    struct Case {
        const char* mask;
        double value;
        const char* expected;
    };
    // Literals may stand before, after or between digits. In "00-00" the digits of 1234 are dealt
    // out around the hyphen, giving "12-34", and a minus sign goes before a leading literal, as in
    // "-R$ 3,00". An empty mask falls back to the plain shortest text, "1,2".
    const std::vector<Case> cases = {
        {"#,##0.00;(#,##0.00)", -1234.5, "(1.234,50)"},
        {"#,##0.00;(#,##0.00)", 1234.5, "1.234,50"},
        {"0.00;-0.00;'zero'", 0, "zero"},
        {"0.00;-0.00;'zero'", 0.001, "zero"},
        {"0.00;;'nada'", -5, "-5,00"},
        {"'R$ '#,##0.00", 1234.5, "R$ 1.234,50"},
        {"'R$ '#,##0.00", -3, "-R$ 3,00"},
        {"\"Total: \"0", 12, "Total: 12"},
        {"00-00", 1234, "12-34"},
        // A ";" inside quotes is text, not a section break.
        {"0' ; '", 5, "5 ; "},
        {"", 1.2, "1,2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(formatFloat(qs(c.mask), c.value), qs(c.expected));
    }
    // NaN and infinity print as nothing instead of as a word. Qt counts a null and an empty
    // QString as equal, so these checks prove the text is empty, not that it is null.
    EXPECT_EQ(formatFloat(QStringLiteral("0.00"), std::numeric_limits<double>::quiet_NaN()), QString());
    EXPECT_EQ(formatFloat(QStringLiteral("0.00"), std::numeric_limits<double>::infinity()), QString());
}

TEST(FormatNumber, DecimalsAndThousands)
{
    // The arguments are the value, the number of decimals and whether thousands are grouped.
    // Halves go away from zero here too, so 1234.5 with no decimals is "1.235" and 0.5 is "1". A
    // negative that rounds to zero loses its sign: -0.001 gives "0,00".
    EXPECT_EQ(formatNumber(1234.5, 2, true), "1.234,50");
    EXPECT_EQ(formatNumber(1234.5, 2, false), "1234,50");
    EXPECT_EQ(formatNumber(-1234567.5, 2, true), "-1.234.567,50");
    EXPECT_EQ(formatNumber(-0.001, 2, true), "0,00");
    EXPECT_EQ(formatNumber(1234.5, 0, true), "1.235");
    EXPECT_EQ(formatNumber(0.5, 0, false), "1");
    EXPECT_EQ(formatNumber(12.3456, 3, false), "12,346");
    EXPECT_EQ(formatNumber(100, 3, true), "100,000");

    // For these values money gives what formatNumber would with two decimals and grouping,
    // including the carry from 999999.995 to "1.000.000,00".
    EXPECT_EQ(money(1234.56), "1.234,56");
    EXPECT_EQ(money(-1234.56), "-1.234,56");
    EXPECT_EQ(money(0), "0,00");
    EXPECT_EQ(money(999999.995), "1.000.000,00");
    EXPECT_EQ(money(1e9), "1.000.000.000,00");
    EXPECT_EQ(money(2.675), "2,68");
}

// Fifteen significant digits are few enough to hide binary noise: 0.1 + 0.2 is stored as
// 0.30000000000000004 and prints "0,3". Trailing zeros are dropped, and 52 / 0.7 keeps two digits
// before the comma and thirteen after it.
TEST(PlainNumber, ShortestTextWithFifteenDigits)
{
    struct Case {
        double value;
        const char* expected;
    };
    // The rows sit on both sides of the switch to exponent form. 123456789012345 has fifteen
    // digits and is written out, while 1e15 needs sixteen and becomes "1E15". On the small side
    // 0.00001 is still written out and 0.0000015 becomes "1,5E-6".
    const std::vector<Case> cases = {
        {1.2, "1,2"},
        {2, "2"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0,3"},
        {-1234.5, "-1234,5"},
        {52.0 / 0.7, "74,2857142857143"},
        {123456789012345.0, "123456789012345"},
        {0.00001, "0,00001"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {0.0000015, "1,5E-6"},
        {-2.5e-7, "-2,5E-7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(plainNumber(c.value), qs(c.expected));
    }
}

// ---------------------------------------------------------------------------
// Rounding

TEST(RoundTo, HalfAwayFromZeroOnTheDecimalValue)
{
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    // Several inputs are results of arithmetic, because that is where binary error builds up.
    // 0.145 * 100 falls just under 14.5 and must still give 15, so the error has to be removed
    // before the half is judged. In the last row 33.33 less 3.333 is 29.997, which rounds to 30.
    const std::vector<Case> cases = {
        {2.675, 2, 2.68},
        {1.005, 2, 1.01},
        {-2.675, 2, -2.68},
        {0.005, 2, 0.01},
        {-0.005, 2, -0.01},
        {0.0049, 2, 0.0},
        {999999.995, 2, 1000000.0},
        {1e9 + 0.005, 2, 1000000000.01},
        {0.1 + 0.2, 2, 0.3},
        {5.2345, 2, 5.23},
        {1.2345, 3, 1.235},
        {0.145 * 100, 0, 15.0}, // 14.499999999999998 in binary
        {12.5, 0, 13.0},
        {-12.5, 0, -13.0},
        {1.23456789, 4, 1.2346},
        {0.1234565, 6, 0.123457},
        {33.33 - 10 * 33.33 / 100, 2, 30.0}, // a 10 % reduction of 33,33
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " @" << c.decimals);
        // The result is the double nearest to the rounded decimal, so it
        // compares equal to the literal.
        EXPECT_EQ(roundTo(c.value, c.decimals), c.expected);
    }
    // NaN never equals itself, so it needs isnan and not EXPECT_EQ.
    EXPECT_TRUE(std::isnan(roundTo(std::numeric_limits<double>::quiet_NaN(), 2)));
    // -0.0 == 0.0 holds, so an equality check would miss a negative zero. Only the sign bit shows
    // that a small negative rounds to a plain zero.
    EXPECT_FALSE(std::signbit(roundTo(-0.001, 2)));
}

// Rounding at each step and rounding once at the end give different totals, so code that
// accumulates amounts must keep the place where it rounds.
TEST(RoundTo, RunningTotalRoundedAtEveryPartialSum)
{
    double total = 0;
    for (double v : {1.005, 1.005, 1.005})
        total = roundTo(total + v, 2);
    // 1,01 then 2,015 -> 2,02 then 3,025 -> 3,03; rounding only the final sum
    // (3,015) would give 3,02.
    EXPECT_EQ(total, 3.03);

    // Ten unrounded additions of 0.1 end just below 1. Rounding after each one clears the error
    // before it can add up, so the exact comparison holds.
    double tenths = 0;
    for (int i = 0; i < 10; ++i)
        tenths = roundTo(tenths + 0.1, 2);
    EXPECT_EQ(tenths, 1.0);
}

// Unlike roundTo, this rounds to a whole number and sends an exact half to the even neighbour:
// 12.5 goes down to 12 and 13.5 goes up to 14. The two must not be exchanged, since roundTo(12.5,
// 0) is 13. Negatives mirror this, with -2.5 going to -2 and -3.5 to -4.
TEST(RoundHalfEven, WholeReaisWithHalvesToTheEvenNumber)
{
    struct Case {
        double value;
        double expected;
    };
    const std::vector<Case> cases = {
        {100.0 / 8, 12.0},     // 12,5
        {13.5, 14.0},
        {1000.0 / 3, 333.0},
        {1000.5 / 2, 500.0},   // 500,25
        {1060.0 / 3, 353.0},
        {3.333, 3.0},
        {-2.5, -2.0},
        {-3.5, -4.0},
        {0.5, 0.0},
        {2.5000000000000004, 2.0}, // a half once the binary error is removed
        {2.6, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Zero results compare equal whatever their sign, so this table does not pin down the sign
        // of a zero.
        EXPECT_EQ(roundHalfEven(c.value), c.expected);
    }
    // A rounded reduction: 33,33 less 3,333 rounded to 3.
    EXPECT_EQ(roundTo(33.33 - roundHalfEven(10 * 33.33 / 100), 2), 30.33);
}

// ---------------------------------------------------------------------------
// Parsing

TEST(ParseNumber, AcceptsWhatTheStaffType)
{
    // When the text is refused, ok is false and the value is expected to be 0, so callers need the
    // flag to tell a refusal from a typed zero.
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // A comma is the decimal mark and may appear once. Dots before it must cut the digits into
    // groups of three, so "1.234,56" is read, while "1.23,4" and "12.34.567" are refused. A dot
    // after the comma, as in "1,234.56", is refused and not taken for the English style. A lone
    // "-" reads as zero, yet an empty text or a bare "R$" is not a number.
    const std::vector<Case> cases = {
        {"1.234,56", true, 1234.56},
        {"1234,56", true, 1234.56},
        {"1234.56", true, 1234.56},
        {"  R$ 1.234,56 ", true, 1234.56},
        {"R$-5,00", true, -5.0},
        {"-R$ 5", true, -5.0},
        {"-1.234,56", true, -1234.56},
        {"1 234,5", true, 1234.5},
        {"0,1", true, 0.1},
        {",5", true, 0.5},
        {"5,", true, 5.0},
        {"1.234", true, 1.234},          // one "." alone is a decimal mark
        {"1.234.567", true, 1234567.0},  // several are thousands separators
        {"1.234.567,8", true, 1234567.8},
        {"-", true, 0.0},
        {" - ", true, 0.0},
        {"", false, 0.0},
        {"   ", false, 0.0},
        {"R$", false, 0.0},
        {"1,234.56", false, 0.0},
        {"1.23,4", false, 0.0},
        {"12.34.567", false, 0.0},
        {".1.234", false, 0.0},
        {"1,2,3", false, 0.0},
        {".", false, 0.0},
        {",", false, 0.0},
        {"abc", false, 0.0},
        {"1e5", false, 0.0},
        {"--5", false, 0.0},
        {"5-", false, 0.0},
        {"+5", false, 0.0},
        {"12a", false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The flag starts as the opposite of what is expected, so a parser that forgot to write it
        // would fail the check below.
        bool ok = !c.ok;
        EXPECT_EQ(parseNumber(qs(c.text), &ok), c.value);
        EXPECT_EQ(ok, c.ok);
    }
}

// The fallback depends on whether parsing succeeds, not on the result being zero: "0" and "-" both
// give 0 although the fallback is -1. An unreadable or null text gives the fallback.
TEST(ParseNumber, StrToFloatDefFallsBackOnlyWhenNotANumber)
{
    EXPECT_EQ(strToFloatDef(QStringLiteral("2,5"), -1), 2.5);
    EXPECT_EQ(strToFloatDef(QStringLiteral("0"), -1), 0.0);
    EXPECT_EQ(strToFloatDef(QStringLiteral("-"), -1), 0.0);
    EXPECT_EQ(strToFloatDef(QStringLiteral("x"), -1), -1.0);
    EXPECT_EQ(strToFloatDef(QString(), 7), 7.0);
}

// ---------------------------------------------------------------------------
// Numeric entry field

TEST(NumericField, TextHasWidthDecimalsAndOptionalSeparators)
{
    // The arguments are value, width, decimals and grouping. The text is filled with blanks on the
    // left up to the width: "1.234,50" has eight characters, so a width of 10 puts two blanks
    // before it. Without the separator it is one character shorter and gets three.
    EXPECT_EQ(numericFieldText(1234.5, 10, 2, true), "  1.234,50");
    EXPECT_EQ(numericFieldText(1234.5, 10, 2, false), "   1234,50");
    EXPECT_EQ(numericFieldText(0, 10, 2, true), "      0,00");
    EXPECT_EQ(numericFieldText(-1234.567, 10, 2, true), " -1.234,57");
    EXPECT_EQ(numericFieldText(5.2345, 10, 2, true), "      5,23");
    EXPECT_EQ(numericFieldText(2.5, 10, 0, true), "         3");
    EXPECT_EQ(numericFieldText(1.2345, 10, 3, false), "     1,235");
    // Wider than the field: never cut.
    EXPECT_EQ(numericFieldText(1234567890.5, 10, 2, true), "1.234.567.890,50");
}

// Reading the entry field differs from parseNumber in two ways. A single dot is a thousands
// separator, so "1.234" is 1234 here and 1.234 there. An empty or blank field is a valid zero and
// not a refusal.
TEST(NumericField, ValueReadBack)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const std::vector<Case> cases = {
        {"  1.234,50", true, 1234.5},
        {"R$ 1.234,50", true, 1234.5},
        {"-1.234,5", true, -1234.5},
        {"1.234", true, 1234.0}, // "." in the field is always a thousands separator
        {"12,5", true, 12.5},
        {",5", true, 0.5},
        {"-", true, 0.0},
        {" - ", true, 0.0},
        {"", true, 0.0},
        {"      ", true, 0.0},
        {"abc", false, 0.0},
        {"1,2,3", false, 0.0},
        {"1-2", false, 0.0},
        {"-,", false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bool ok = !c.ok;
        EXPECT_EQ(numericFieldValue(qs(c.text), &ok), c.value);
        EXPECT_EQ(ok, c.ok);
    }
}

// Writing and reading must agree on both rounding and separators. 1234.5 with no decimals and
// grouping is written "1.235" and has to come back as 1235, which works only because the field
// reads its dot as a thousands separator.
TEST(NumericField, ValueWrittenAndReadBackComesBackRounded)
{
    // The values include halves, negatives, a negative that rounds to zero and sums with binary
    // error. Fifteen values, three decimal counts and two grouping choices make ninety round
    // trips.
    const std::vector<double> values = {0,          0.005,   2.675,  -2.675,       1234.5,
                                        999999.995, 1e9,     -0.004, 5.2345,       33.33 * 0.9,
                                        0.1 + 0.2,  -1234.5, 12.5,   1234567.8949, 0.0005};
    for (double v : values) {
        for (int decimals : {0, 2, 3}) {
            for (bool thousands : {true, false}) {
                SCOPED_TRACE(testing::Message() << v << " @" << decimals << " " << thousands);
                QString text = numericFieldText(v, 10, decimals, thousands);
                // The comparison is exact, so the text and roundTo must treat halves alike: if
                // 2.675 were written "2,67", it would differ from the 2.68 roundTo gives.
                EXPECT_EQ(numericFieldValue(text), roundTo(v, decimals));
            }
        }
    }
}

// The function gets the present text, the cursor position and the typed character, and returns the
// character to insert. That may differ from the key pressed, as when "." becomes ",".
TEST(NumericField, KeysTheFieldTakes)
{
    struct Case {
        const char* text;
        int cursor;
        char typed;
        char expected; // 0: refused
    };
    // A decimal mark is refused once a comma is present, but the dot in "1.234" does not count as
    // one. A minus is taken only where nothing but blanks lies before the cursor and no minus
    // exists yet: it is accepted at position 3 of "   12" and refused at position 1 of "12" and at
    // the start of "-12".
    const std::vector<Case> cases = {
        {"", 0, '5', '5'},
        {"12", 2, '0', '0'},
        {"12", 2, '.', ','}, // a typed thousands separator is the decimal separator
        {"12", 2, ',', ','},
        {"12,5", 4, ',', 0},
        {"12,5", 4, '.', 0},
        {"1.234", 5, ',', ','},
        {"", 0, '-', '-'},
        {"12", 0, '-', '-'},
        {"   12", 3, '-', '-'},
        {"12", 1, '-', 0},
        {"-12", 0, '-', 0},
        {"12", 2, 'a', 0},
        {"12", 2, '+', 0},
        {"12", 2, ' ', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" " << c.cursor << " " << c.typed);
        QChar got = numericFieldKey(qs(c.text), c.cursor, QLatin1Char(c.typed));
        // A refusal is the null QChar, so the 0 in the table is turned into QChar() before
        // comparing.
        EXPECT_EQ(got, c.expected ? QChar(QLatin1Char(c.expected)) : QChar());
    }
}

// ---------------------------------------------------------------------------
// Dates

TEST(Dates, FormatDayMonthYearAndTwentyFourHourTime)
{
    // Day and month get two digits and the year four, so the year 999 prints as "0999". An invalid
    // date prints as an empty text.
    EXPECT_EQ(formatDate(QDate(2023, 3, 5)), "05/03/2023");
    EXPECT_EQ(formatDate(QDate(2023, 12, 31)), "31/12/2023");
    EXPECT_EQ(formatDate(QDate(999, 1, 2)), "02/01/0999");
    EXPECT_EQ(formatDate(QDate()), QString());

    EXPECT_EQ(formatTime(QTime(9, 5, 7)), "09:05:07");
    EXPECT_EQ(formatTime(QTime(23, 59, 59)), "23:59:59");
    // Midnight is a valid time and must print. Only the null QTime gives an empty text, so the two
    // must not be confused.
    EXPECT_EQ(formatTime(QTime(0, 0, 0)), "00:00:00");
    EXPECT_EQ(formatTime(QTime()), QString());

    EXPECT_EQ(formatDateTime(QDateTime(QDate(2023, 3, 5), QTime(14, 30, 0))),
              "05/03/2023 14:30:00");
    EXPECT_EQ(formatDateTime(QDateTime()), QString());
}

TEST(Dates, ParseTypedDates)
{
    // Two null QDate values compare equal, so a row expecting QDate() passes only when the parser
    // returns a null date.
    struct Case {
        const char* text;
        QDate expected; // null: invalid
    };
    // Day, month and year must be separated by slashes, with blanks allowed around the whole text.
    // The calendar is checked as well: 29/02 exists in 2024 and not in 2023. A year with leftover
    // mask characters, such as "202_", is refused and not read as a shorter year.
    const std::vector<Case> cases = {
        {"05/03/2023", QDate(2023, 3, 5)},
        {"5/3/2023", QDate(2023, 3, 5)},
        {" 05/03/2023 ", QDate(2023, 3, 5)},
        {"31/12/1899", QDate(1899, 12, 31)},
        {"29/02/2024", QDate(2024, 2, 29)},
        // Short years fall in 1975..2074 for the reference year 2025.
        {"05/03/23", QDate(2023, 3, 5)},
        {"05/03/80", QDate(1980, 3, 5)},
        {"05/03/75", QDate(1975, 3, 5)},
        {"05/03/74", QDate(2074, 3, 5)},
        {"05/03/5", QDate(2005, 3, 5)},
        {"29/02/2023", QDate()},
        {"31/04/2023", QDate()},
        {"00/03/2023", QDate()},
        {"05/13/2023", QDate()},
        {"05/03/0000", QDate()},
        {"  /  /    ", QDate()},
        {"__/__/____", QDate()},
        {"", QDate()},
        {"05/03/202_", QDate()}, // half-typed year
        {"05/03/    ", QDate()},
        {"05.03.2023", QDate()},
        {"05/03", QDate()},
        {"05/03/2023/1", QDate()},
        {"aa/03/2023", QDate()},
        {"123/03/2023", QDate()},
        {"05/03/2023 10:00", QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDate(qs(c.text), 2025), c.expected);
    }
    // The window follows the reference year.
    EXPECT_EQ(parseDate(QStringLiteral("05/03/74"), 2020), QDate(1974, 3, 5));
}

TEST(Dates, EmptyMaskedText)
{
    // Only blanks or underscores between the slashes, or no text at all, count as empty. One typed
    // digit is enough to end that, even though the text is not yet a date, so a caller can tell
    // "left blank" from "wrong".
    EXPECT_TRUE(isEmptyMaskDate(QStringLiteral("  /  /    ")));
    EXPECT_TRUE(isEmptyMaskDate(QStringLiteral("__/__/____")));
    EXPECT_TRUE(isEmptyMaskDate(QString()));
    EXPECT_FALSE(isEmptyMaskDate(QStringLiteral("0 /  /    ")));
    EXPECT_FALSE(isEmptyMaskDate(QStringLiteral("05/03/2023")));
}

TEST(Dates, DateInWords)
{
    // The day has no leading zero, unlike in formatDate.
    EXPECT_EQ(dateInWords(QDate(2023, 3, 5)), qs("5 de Março de 2023"));
    EXPECT_EQ(dateInWords(QDate(2024, 12, 25)), qs("25 de Dezembro de 2024"));
    EXPECT_EQ(dateInWords(QDate(2024, 1, 1)), qs("1 de Janeiro de 2024"));
    EXPECT_EQ(dateInWords(QDate()), QString());
    // Months run from 1 to 12. The numbers just outside that range give an empty text.
    EXPECT_EQ(monthName(0), QString());
    EXPECT_EQ(monthName(13), QString());
}

// ---------------------------------------------------------------------------
// Amount in words

TEST(AmountInWords, Reais)
{
    struct Case {
        double value;
        const char* expected;
    };
    // The joining "e" goes before a last group that is under a hundred or a whole number of
    // hundreds: 1200 is "mil e duzentos", but 1250 is "mil duzentos e cinquenta". "De" appears
    // only when millions or more end the number, so 1000000 takes it and 1000001 does not. Cents
    // are rounded first: 0.005 is one centavo, while 0.004 is nothing and gives an empty text.
    // 1e15 is beyond the range and is empty too.
    const std::vector<Case> cases = {
        {1234.56, "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {1, "um real"},
        {2, "dois reais"},
        {0.01, "um centavo"},
        {0.5, "cinquenta centavos"},
        {1.01, "um real e um centavo"},
        {3.99, "três reais e noventa e nove centavos"},
        {14, "quatorze reais"},
        {16, "dezesseis reais"},
        {17, "dezessete reais"},
        {19, "dezenove reais"},
        {20, "vinte reais"},
        {21, "vinte e um reais"},
        {100, "cem reais"},
        {101, "cento e um reais"},
        {110, "cento e dez reais"},
        {200, "duzentos reais"},
        {555, "quinhentos e cinquenta e cinco reais"},
        {999, "novecentos e noventa e nove reais"},
        {1000, "mil reais"},
        {1001, "mil e um reais"},
        {1100, "mil e cem reais"},
        {1200, "mil e duzentos reais"},
        {1250, "mil duzentos e cinquenta reais"},
        {2000, "dois mil reais"},
        {21000, "vinte e um mil reais"},
        {100000, "cem mil reais"},
        {101000, "cento e um mil reais"},
        {1000000, "um milhão de reais"},
        {2300000, "dois milhões e trezentos mil reais"},
        {1000001, "um milhão e um reais"},
        {1234567, "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete reais"},
        {3000000.5, "três milhões de reais e cinquenta centavos"},
        {1e9, "um bilhão de reais"},
        {2000000000, "dois bilhões de reais"},
        {1e12, "um trilhão de reais"},
        {999999.995, "um milhão de reais"},
        {0.005, "um centavo"},
        {-50, "menos cinquenta reais"},
        {0, ""},
        {0.004, ""},
        {1e15, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(amountInWords(c.value), qs(c.expected));
    }
    EXPECT_EQ(amountInWords(std::numeric_limits<double>::quiet_NaN()), QString());
}

TEST(AmountInWords, OtherCurrencyNames)
{
    // The names are passed as singular and plural of the unit, then of the cents. 2.5 uses both
    // plurals, while 1 uses the singular and leaves the cents out.
    EXPECT_EQ(amountInWords(2.5, qs("dólar"), qs("dólares"), qs("centavo"), qs("centavos")),
              qs("dois dólares e cinquenta centavos"));
    EXPECT_EQ(amountInWords(1, qs("dólar"), qs("dólares"), qs("centavo"), qs("centavos")),
              qs("um dólar"));
}

// ---------------------------------------------------------------------------
// Text

TEST(TextHelpers, UpperCaseAndPadding)
{
    // upper changes accented letters too, while upperAscii touches only a to z. "ação" becomes
    // "AÇÃO" with the first and "AçãO" with the second, so the two results cannot be compared with
    // each other.
    EXPECT_EQ(upper(qs("ação")), qs("AÇÃO"));
    EXPECT_EQ(upper(qs("çãéíõúâ xyz")), qs("ÇÃÉÍÕÚÂ XYZ"));
    EXPECT_EQ(upperAscii(qs("três reais")), qs("TRêS REAIS"));
    EXPECT_EQ(upperAscii(qs("ação 1a")), qs("AçãO 1A"));

    // Padding only adds characters. Ten digits asked to fit nine come back whole, and without a
    // third argument the filler is a blank.
    EXPECT_EQ(padLeft(QStringLiteral("123"), 9, QLatin1Char('0')), "000000123");
    EXPECT_EQ(padLeft(QStringLiteral("1234567890"), 9, QLatin1Char('0')), "1234567890");
    EXPECT_EQ(padLeft(QString(), 3, QLatin1Char('0')), "000");
    EXPECT_EQ(padLeft(QStringLiteral("7"), 3), "  7");
}

// ---------------------------------------------------------------------------
// Independence from the workstation's locale

TEST(Locale, AnEnglishDefaultLocaleChangesNoTextNorReading)
{
    // A workstation set up in English (dot decimals, comma thousands,
    // month-first dates) formats and reads exactly as a Brazilian one.
    const QLocale before;
    // The default locale belongs to the whole process, so it has to change before the calls below
    // and be put back afterwards for the other tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The destructor puts the locale back on any way out of the test, including an early return.
    struct Restore {
        QLocale l;
        ~Restore() { QLocale::setDefault(l); }
    } restore{before};

    EXPECT_EQ(formatFloat(qs("#########,0.00"), 1234567.891), qs("1.234.567,89"));
    EXPECT_EQ(money(-1234.5), qs("-1.234,50"));
    EXPECT_EQ(formatNumber(0.5, 3, false), qs("0,500"));
    EXPECT_EQ(plainNumber(1.25), qs("1,25"));
    EXPECT_EQ(numericFieldText(1234.5, 10, 2, true), qs("  1.234,50"));
    bool ok = false;
    EXPECT_EQ(parseNumber(qs("1.234,56"), &ok), 1234.56);
    EXPECT_TRUE(ok);
    EXPECT_EQ(formatDate(QDate(2023, 3, 5)), qs("05/03/2023"));
    // Read month first, this text would be 3 May. The four-digit year also keeps the result free
    // of any reference year.
    EXPECT_EQ(parseDate(qs("05/03/2023")), QDate(2023, 3, 5));
    EXPECT_EQ(formatTime(QTime(14, 7, 9)), qs("14:07:09"));
    EXPECT_EQ(dateInWords(QDate(2023, 3, 5)), qs("5 de Março de 2023"));
    EXPECT_EQ(amountInWords(2.5), qs("dois reais e cinquenta centavos"));
}
