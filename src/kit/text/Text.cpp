/*
 * Turns numbers, dates and amounts into Portuguese text and reads typed text back. Formatting
 * first turns a double into decimal digit strings of 15 significant digits, rounds those strings
 * by hand, and then lays them out through a mask, as a plain number or in words. Parsing goes the
 * other way: it checks the text, splits it into integer and fraction digits, and converts those to
 * a double. The functions share no mutable state, so calls may come in any order. Output uses a
 * comma for decimals and a dot for thousands, whatever the locale.
 */
#include "kit/text/Text.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace kit::text {

namespace {

// A non-negative decimal number as digit strings, with a sign beside it.
// `intDigits` has no leading zeros (empty means zero); `frac` holds the
// digits after the decimal point.
struct Decimal {
    // Cleared by roundDecimal when the digits round to zero, so -0.004 at two decimals prints
    // "0,00" and not "-0,00".
    bool negative = false;
    std::string intDigits;
    std::string frac;

    // Empty strings count as zero, because all_of is true on an empty range.
    bool isZero() const
    {
        auto zero = [](const std::string& s) {
            return std::all_of(s.begin(), s.end(), [](char c) { return c == '0'; });
        };
        return zero(intDigits) && zero(frac);
    }
};

// A double carries any decimal of up to 15 significant digits there and back unchanged; more
// digits would bring the binary error back into view.
constexpr int kSignificantDigits = 15;
constexpr int kMaxDecimals = 15;

// A negative count becomes 0, so it rounds to a whole number and not to tens or hundreds.
int clampDecimals(int decimals)
{
    return std::clamp(decimals, 0, kMaxDecimals);
}

// `v` read as a decimal of 15 significant digits, which removes the error of
// its binary form (2.675 is stored just below 2.675 and reads 2.675 here).
// Trailing zeros of the fraction are dropped. `v` must be finite.
Decimal toDecimal(double v)
{
    Decimal d;
    double a = std::fabs(v);
    // Returning here leaves `negative` false for -0.0 as well.
    if (a == 0.0)
        return d;
    d.negative = v < 0;

    // to_chars does not depend on the C locale, unlike printf.
    char buf[64];
    // Scientific precision counts only the digits after the point, so 14 there plus the one in
    // front make 15. The longest such text is far shorter than the buffer, hence no check of the
    // result code.
    auto res = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific,
                             kSignificantDigits - 1);
    std::string text(buf, res.ptr);
    auto e = text.find('e');
    std::string mant;
    for (size_t i = 0; i < e; ++i)
        if (text[i] >= '0' && text[i] <= '9')
            mant += text[i];
    int exponent = std::stoi(text.substr(e + 1));
    // For 1234.5 the digits are 123450000000000 and the exponent is 3, so `point` is 4: "1234"
    // goes to the integer part and the rest, less its trailing zeros, leaves "5".
    int point = exponent + 1; // digits before the decimal point

    if (point >= static_cast<int>(mant.size())) {
        // The number has no fraction within its 15 digits; places past them are filled with zeros,
        // so 1e20 is 15 digits followed by 6 zeros.
        d.intDigits = mant + std::string(point - mant.size(), '0');
    } else if (point > 0) {
        d.intDigits = mant.substr(0, point);
        d.frac = mant.substr(point);
    } else {
        // The zeros between the decimal point and the first digit must be put back: 0.05 has
        // exponent -2 and `point` -1, which gives one zero and then the 5. `intDigits` stays
        // empty.
        d.frac = std::string(-point, '0') + mant;
    }
    while (!d.frac.empty() && d.frac.back() == '0')
        d.frac.pop_back();
    return d;
}

enum class Half { AwayFromZero, ToEven };

// Rounds `d` to exactly `decimals` fraction digits.
void roundDecimal(Decimal& d, int decimals, Half half)
{
    // Nothing is cut off here, so a nonzero value cannot become zero and the sign needs no second
    // look.
    if (static_cast<int>(d.frac.size()) <= decimals) {
        d.frac.append(decimals - d.frac.size(), '0');
        return;
    }
    const char next = d.frac[decimals];
    // Matters only for half-to-even, where 2.5 is a tie but 2.51 is not.
    const bool restNonZero = std::any_of(d.frac.begin() + decimals + 1, d.frac.end(),
                                         [](char c) { return c != '0'; });
    d.frac.resize(decimals);

    bool up;
    if (half == Half::AwayFromZero) {
        // The first dropped digit decides alone. The digits carry no sign, so -2.5 goes to -3 just
        // as 2.5 goes to 3.
        up = next >= '5';
    } else {
        // The last digit kept decides a tie. With no decimals it is the units digit, or 0 when the
        // integer part is empty: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2.
        char last = decimals > 0 ? d.frac.back()
                                 : (d.intDigits.empty() ? '0' : d.intDigits.back());
        bool odd = (last - '0') % 2 == 1;
        up = next > '5' || (next == '5' && (restNonZero || odd));
    }

    if (up) {
        // Integer and fraction are joined so that a carry can cross the decimal point. For 9.995
        // at two decimals, "999" becomes "000", a "1" goes in front, and "1000" splits into "10"
        // and "00".
        std::string all = d.intDigits + d.frac;
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[i] == '9') {
                all[i] = '0';
            } else {
                ++all[i];
                break;
            }
        }
        // The carry ran past the first digit. This also covers an empty string: 0.7 at no decimals
        // has no digits left and becomes "1".
        if (i < 0)
            all.insert(all.begin(), '1');
        d.intDigits = all.substr(0, all.size() - decimals);
        d.frac = all.substr(all.size() - decimals);
        // find_first_not_of returns npos when there is no nonzero digit; the min then limits the
        // erase to the whole string, which keeps zero as an empty `intDigits`.
        d.intDigits.erase(0, std::min(d.intDigits.find_first_not_of('0'), d.intDigits.size()));
    }
    if (d.isZero())
        d.negative = false;
}

// The rounding shared by roundTo and the number formatters: halves go away from zero, and `frac`
// comes back with exactly `decimals` digits.
Decimal rounded(double v, int decimals)
{
    Decimal d = toDecimal(v);
    roundDecimal(d, decimals, Half::AwayFromZero);
    return d;
}

// Expects digit strings only. from_chars picks the double nearest to the decimal and ignores the C
// locale, so "2.68" gives the same value as the literal 2.68.
double toDouble(const Decimal& d)
{
    std::string s = d.intDigits.empty() ? std::string("0") : d.intDigits;
    if (!d.frac.empty())
        s += '.' + d.frac;
    double value = 0.0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return d.negative ? -value : value;
}

// Integer digits with "." between the groups of three.
QString grouped(const std::string& digits, bool thousands)
{
    QString out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += QLatin1Char(digits[i]);
        // Counts the digits still to come, so "1234567" gets a dot after the 1 and after the 4,
        // and none after the last digit.
        int fromRight = n - 1 - i;
        if (thousands && fromRight > 0 && fromRight % 3 == 0)
            out += QLatin1Char('.');
    }
    return out;
}

// --- digit patterns --------------------------------------------------------

struct Token {
    enum Kind { Zero, Hash, Point, Literal } kind;
    QString text;
};

// One section of a mask in parsed form. applyPattern walks `tokens` in order and uses the counts
// to know which decimal place each placeholder stands for.
struct Pattern {
    std::vector<Token> tokens;
    int intPlaceholders = 0;
    // Digits from the first "0" to the decimal point, so a later "#" counts too: "0##" asks for
    // three digits and "##0" for one.
    int minIntDigits = 0;
    // Also the number of decimals the value is rounded to before it is laid out.
    int fracPlaceholders = 0;
    // Position of the last "0" in the fraction: ".0#" keeps at least one decimal and ".#0" keeps
    // two.
    int fracRequired = 0;
    bool thousands = false;
    bool hasPoint = false;
};

// Cuts the mask at each ";" outside quotes. The quotes stay in the text, since parsePattern needs
// them to find the literals. The list has at least one entry, even for an empty mask, and
// formatFloat relies on that when it takes the first.
QStringList splitSections(const QString& mask)
{
    QStringList sections;
    QString current;
    // Holds the quote character that is open; null means outside quotes. The other kind of quote
    // inside is ordinary text.
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

Pattern parsePattern(const QString& section)
{
    Pattern p;
    int firstZero = -1;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // A quote left open takes the rest of the section as its literal.
            int end = section.indexOf(c, i + 1);
            if (end < 0)
                end = section.size();
            p.tokens.push_back({Token::Literal, section.mid(i + 1, end - i - 1)});
            // Leaves the index on the closing quote, which the loop's own increment then skips.
            i = end;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            const bool zero = c == QLatin1Char('0');
            p.tokens.push_back({zero ? Token::Zero : Token::Hash, {}});
            if (p.hasPoint) {
                ++p.fracPlaceholders;
                if (zero)
                    p.fracRequired = p.fracPlaceholders;
            } else {
                if (zero && firstZero < 0)
                    firstZero = p.intPlaceholders;
                ++p.intPlaceholders;
            }
        } else if (c == QLatin1Char('.') && !p.hasPoint) {
            // Only the first dot is the decimal point; a later one falls through and is printed as
            // a literal.
            p.hasPoint = true;
            p.tokens.push_back({Token::Point, {}});
        } else if (c == QLatin1Char(',')) {
            // Never printed; among the integer digits it asks for grouping.
            if (!p.hasPoint)
                p.thousands = true;
        } else {
            p.tokens.push_back({Token::Literal, QString(c)});
        }
    }
    // Placeholders past the cap keep their tokens but print nothing, as applyPattern runs out of
    // fraction digits before it reaches them.
    p.fracPlaceholders = std::min(p.fracPlaceholders, kMaxDecimals);
    p.fracRequired = std::min(p.fracRequired, p.fracPlaceholders);
    // For "#,##0.00" there are 4 integer placeholders and the first "0" has index 3, which leaves
    // a minimum of 1 digit.
    p.minIntDigits = firstZero < 0 ? 0 : p.intPlaceholders - firstZero;
    return p;
}

// Lays the digits of `d` (already rounded to the pattern's decimals) into
// the pattern. Extra integer digits go where the first integer placeholder
// stands; the thousands separator follows every digit whose place, counted
// from the decimal point, is a multiple of three.
QString applyPattern(const Pattern& p, Decimal d, bool minus)
{
    // Zero arrives as an empty string, so without a "0" among the integer placeholders no integer
    // digit is printed for it.
    std::string ints = d.intDigits;
    if (static_cast<int>(ints.size()) < p.minIntDigits)
        ints.insert(0, p.minIntDigits - ints.size(), '0');
    std::string frac = d.frac;
    // Drops the optional zeros: 1.5 under "0.0#" arrives with "50", keeps one digit and prints
    // "1,5".
    while (static_cast<int>(frac.size()) > p.fracRequired && frac.back() == '0')
        frac.pop_back();

    const int n = static_cast<int>(ints.size());
    const int places = p.intPlaceholders;
    QString out;
    // The sign goes before the literals too: -5 under "R$ 0" prints "-R$ 5".
    if (minus)
        out += QLatin1Char('-');
    // `fromRight` is 0 for the units digit and must stay below `n`.
    auto emitDigit = [&](int fromRight) {
        out += QLatin1Char(ints[n - 1 - fromRight]);
        if (p.thousands && fromRight > 0 && fromRight % 3 == 0)
            out += QLatin1Char('.');
    };
    auto emitAllInts = [&]() {
        for (int k = n - 1; k >= 0; --k)
            emitDigit(k);
    };

    int intIndex = 0;
    int fracIndex = 0;
    bool afterPoint = false;
    for (const Token& t : p.tokens) {
        switch (t.kind) {
        case Token::Zero:
        case Token::Hash:
            if (!afterPoint) {
                if (intIndex == 0) {
                    // With "#,##0" and 1234567 there are 4 places and 7 digits, so the first
                    // placeholder prints places 6 down to 3, "1.234.", and the other three add
                    // "567". A number shorter than the pattern prints nothing here.
                    for (int k = n - 1; k >= places - 1; --k)
                        emitDigit(k);
                } else {
                    // The place this placeholder stands for; it stays blank when the number has no
                    // digit that high.
                    int k = places - 1 - intIndex;
                    if (k < n)
                        emitDigit(k);
                }
                ++intIndex;
            } else {
                if (fracIndex < static_cast<int>(frac.size()))
                    out += QLatin1Char(frac[fracIndex]);
                ++fracIndex;
            }
            break;
        case Token::Point:
            afterPoint = true;
            // A mask such as ".00" has no integer placeholder to carry the integer digits, so they
            // go out before the comma: 12.5 prints "12,50".
            if (places == 0)
                emitAllInts();
            // No comma is left hanging when the optional decimals are all gone: 2 under "0.##"
            // prints "2".
            if (!frac.empty())
                out += QLatin1Char(',');
            break;
        case Token::Literal:
            out += t.text;
            break;
        }
    }
    return out;
}

// --- words -----------------------------------------------------------------

QString below1000(int n)
{
    // Takes 0 to 999, and 0 gives an empty string. The empty entries in the tables only keep each
    // index equal to its digit.
    static const char16_t* const units[] = {
        u"", u"um", u"dois", u"três", u"quatro", u"cinco", u"seis", u"sete", u"oito",
        u"nove", u"dez", u"onze", u"doze", u"treze", u"quatorze", u"quinze",
        u"dezesseis", u"dezessete", u"dezoito", u"dezenove"};
    static const char16_t* const tens[] = {
        u"", u"", u"vinte", u"trinta", u"quarenta", u"cinquenta", u"sessenta",
        u"setenta", u"oitenta", u"noventa"};
    static const char16_t* const hundreds[] = {
        u"", u"cento", u"duzentos", u"trezentos", u"quatrocentos", u"quinhentos",
        u"seiscentos", u"setecentos", u"oitocentos", u"novecentos"};

    // Only an exact 100 is "cem"; 101 takes the table's word and reads "cento e um".
    if (n == 100)
        return QStringLiteral("cem");
    QStringList parts;
    const int h = n / 100;
    const int r = n % 100;
    if (h > 0)
        parts << QString::fromUtf16(hundreds[h]);
    if (r > 0 && r < 20) {
        parts << QString::fromUtf16(units[r]);
    } else if (r >= 20) {
        QString t = QString::fromUtf16(tens[r / 10]);
        if (r % 10)
            t += QStringLiteral(" e ") + QString::fromUtf16(units[r % 10]);
        parts << t;
    }
    return parts.join(QStringLiteral(" e "));
}

// 1 <= n < 10^15. Groups of three digits are joined by a blank, and by " e "
// before the last group when that group is below a hundred or a round
// hundred: "mil e um", "mil e cem", "mil duzentos e trinta e quatro",
// "dois milhões e trezentos mil".
QString integerWords(unsigned long long n)
{
    static const char16_t* const singularScale[] = {u"", u"mil", u"milhão", u"bilhão", u"trilhão"};
    static const char16_t* const pluralScale[] = {u"", u"mil", u"milhões", u"bilhões", u"trilhões"};

    // Lowest group first: 1234 gives 234 and then 1. Five groups hold 15 digits, which is why
    // amountInWords refuses longer numbers.
    int groups[5] = {};
    for (int i = 0; i < 5; ++i) {
        groups[i] = static_cast<int>(n % 1000);
        n /= 1000;
    }
    // The last group that will be spoken, the only one that may take " e ". In 2300000 it is the
    // thousands group, since the units are zero.
    int lowest = 0;
    while (lowest < 5 && groups[lowest] == 0)
        ++lowest;

    QString out;
    for (int i = 4; i >= 0; --i) {
        const int g = groups[i];
        if (g == 0)
            continue;
        QString w;
        // One thousand is "mil", without the "um" that "um milhão" has.
        if (i == 1 && g == 1) {
            w = QStringLiteral("mil");
        } else {
            w = below1000(g);
            if (i > 0)
                w += QLatin1Char(' ')
                     + QString::fromUtf16(g == 1 ? singularScale[i] : pluralScale[i]);
        }
        if (!out.isEmpty())
            out += (i == lowest && (g < 100 || g % 100 == 0)) ? QStringLiteral(" e ")
                                                              : QStringLiteral(" ");
        out += w;
    }
    return out;
}

// Accepts ASCII digits only, because from_chars reads no others. An empty string is refused, so
// callers that allow an empty part test for it first.
bool allDigits(const QString& s)
{
    return !s.isEmpty()
           && std::all_of(s.begin(), s.end(), [](QChar c) {
                  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
              });
}

// Thousands groups: one to three digits, then groups of exactly three.
bool validGroups(const QStringList& groups)
{
    // "1.234.567" passes; "1234.567" fails on its first group and "1.23" on its last.
    if (groups.isEmpty() || groups.first().isEmpty() || groups.first().size() > 3)
        return false;
    for (int i = 0; i < groups.size(); ++i) {
        if (!allDigits(groups[i]) || (i > 0 && groups[i].size() != 3))
            return false;
    }
    return true;
}

// Both parts must hold only ASCII digits, or be empty; an empty integer part counts as 0, so ",5"
// gives 0.5.
double digitsToDouble(const QString& intPart, const QString& fracPart, bool negative)
{
    std::string s = intPart.isEmpty() ? std::string("0") : intPart.toStdString();
    if (!fracPart.isEmpty())
        s += '.' + fracPart.toStdString();
    double value = 0.0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return negative ? -value : value;
}

QString withoutBlanks(const QString& s)
{
    QString out;
    for (QChar c : s)
        if (!c.isSpace())
            out += c;
    return out;
}

} // namespace

// ---------------------------------------------------------------------------

double roundTo(double v, int decimals)
{
    // Infinity and NaN have no decimal digits to work on and go back unchanged.
    if (!std::isfinite(v))
        return v;
    return toDouble(rounded(v, clampDecimals(decimals)));
}

double roundHalfEven(double v)
{
    if (!std::isfinite(v))
        return v;
    Decimal d = toDecimal(v);
    roundDecimal(d, 0, Half::ToEven);
    return toDouble(d);
}

// Rounds in decimal before scaling: 1.005 * 100 falls just below 100.5 and would give 100, while
// roundTo gives 1.01 first and so 101. llround then removes the small error of the product.
qint64 centavos(double v) { return std::llround(roundTo(v, 2) * 100.0); }

// The mask holds up to three sections, for positive, negative and zero values. A missing or empty
// second or third section falls back to the first.
QString formatFloat(const QString& mask, double v)
{
    if (!std::isfinite(v))
        return {};
    if (mask.isEmpty())
        return plainNumber(v);

    const QStringList sections = splitSections(mask);
    const Pattern positive = parsePattern(sections[0]);
    // Zero is judged after rounding to the first section's decimals, so 0.004 under
    // "0.00;-0.00;zero" takes the third section. A negative value that rounds to zero has lost its
    // sign by then.
    Decimal d = rounded(v, positive.fracPlaceholders);

    if (d.isZero() && sections.size() >= 3 && !sections[2].isEmpty()) {
        Pattern zero = parsePattern(sections[2]);
        return applyPattern(zero, rounded(0.0, zero.fracPlaceholders), false);
    }
    // The negative section gets the absolute value and no added minus, so it must show the sign
    // itself: -1.5 under "0.00;(0.00)" prints "(1,50)". It also rounds to its own count of
    // decimals.
    if (d.negative && sections.size() >= 2 && !sections[1].isEmpty()) {
        Pattern negative = parsePattern(sections[1]);
        return applyPattern(negative, rounded(std::fabs(v), negative.fracPlaceholders), false);
    }
    return applyPattern(positive, d, d.negative);
}

// 1234.5 with two decimals and thousands gives "1.234,50". Decimals are padded with zeros to the
// count asked for, and a non-finite value gives an empty string.
QString formatNumber(double v, int decimals, bool thousands)
{
    if (!std::isfinite(v))
        return {};
    decimals = clampDecimals(decimals);
    Decimal d = rounded(v, decimals);
    QString out;
    if (d.negative)
        out += QLatin1Char('-');
    out += d.intDigits.empty() ? QStringLiteral("0") : grouped(d.intDigits, thousands);
    if (decimals > 0)
        out += QLatin1Char(',') + QString::fromStdString(d.frac);
    return out;
}

QString money(double v)
{
    return formatNumber(v, 2, true);
}

QString plainNumber(double v)
{
    if (!std::isfinite(v))
        return {};
    const Decimal d = toDecimal(v);
    // Zero must leave here, as the exponent form below needs a nonzero digit to start from.
    if (d.isZero())
        return QStringLiteral("0");
    QString out = d.negative ? QStringLiteral("-") : QString();
    const double a = std::fabs(v);
    // Numbers of more than 15 integer digits, or below 0.00001, are written with an exponent: 1e15
    // has 16 digits and prints "1E15".
    if (static_cast<int>(d.intDigits.size()) > kSignificantDigits || a < 1e-5) {
        std::string all = d.intDigits + d.frac;
        const size_t lead = all.find_first_not_of('0');
        // For 0.0000012 the fraction is "0000012" with five leading zeros, so the exponent is -6
        // and the text "1,2E-6".
        int exponent = d.intDigits.empty() ? -static_cast<int>(lead) - 1
                                           : static_cast<int>(d.intDigits.size()) - 1;
        std::string digits = all.substr(lead);
        while (digits.size() > 1 && digits.back() == '0')
            digits.pop_back();
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1)
            out += QLatin1Char(',') + QString::fromStdString(digits.substr(1));
        out += QLatin1Char('E') + QString::number(exponent);
        return out;
    }
    out += d.intDigits.empty() ? QStringLiteral("0") : QString::fromStdString(d.intDigits);
    if (!d.frac.empty())
        out += QLatin1Char(',') + QString::fromStdString(d.frac);
    return out;
}

double parseNumber(const QString& text, bool* ok)
{
    auto fail = [&]() {
        if (ok)
            *ok = false;
        return 0.0;
    };
    QString s = withoutBlanks(text);
    s.remove(QStringLiteral("R$"), Qt::CaseInsensitive);
    // A minus alone is accepted as 0, while empty text is refused further down.
    if (s == QLatin1String("-")) {
        if (ok)
            *ok = true;
        return 0.0;
    }
    bool negative = s.startsWith(QLatin1Char('-'));
    if (negative)
        s.remove(0, 1);
    if (s.isEmpty())
        return fail();
    // Also refuses a plus sign, an exponent and a second minus.
    for (QChar c : s) {
        bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!digit && c != QLatin1Char('.') && c != QLatin1Char(','))
            return fail();
    }

    QString intPart;
    QString fracPart;
    const int commas = s.count(QLatin1Char(','));
    const int dots = s.count(QLatin1Char('.'));
    if (commas > 1)
        return fail();
    // With a comma present, dots can only separate thousands: "1.234,5" reads 1234.5 and "1,234.5"
    // is refused.
    if (commas == 1) {
        const int comma = s.indexOf(QLatin1Char(','));
        intPart = s.left(comma);
        fracPart = s.mid(comma + 1);
        if (fracPart.contains(QLatin1Char('.')))
            return fail();
        if (dots > 0) {
            if (!validGroups(intPart.split(QLatin1Char('.'))))
                return fail();
            intPart.remove(QLatin1Char('.'));
        }
    } else if (dots == 1) {
        // A single dot without a comma is the decimal point, so "1.234" reads 1.234, whereas
        // "1.234.567" reads 1234567.
        const int dot = s.indexOf(QLatin1Char('.'));
        intPart = s.left(dot);
        fracPart = s.mid(dot + 1);
    } else if (dots > 1) {
        if (!validGroups(s.split(QLatin1Char('.'))))
            return fail();
        intPart = s;
        intPart.remove(QLatin1Char('.'));
    } else {
        intPart = s;
    }
    // Refuses a lone separator; "5," and ",5" still pass with one side empty.
    if (intPart.isEmpty() && fracPart.isEmpty())
        return fail();
    if ((!intPart.isEmpty() && !allDigits(intPart)) || (!fracPart.isEmpty() && !allDigits(fracPart)))
        return fail();
    if (ok)
        *ok = true;
    return digitsToDouble(intPart, fracPart, negative);
}

// Empty text gives `def` as well, but a lone "-" gives 0, since parseNumber accepts it.
double strToFloatDef(const QString& text, double def)
{
    bool ok = false;
    double v = parseNumber(text, &ok);
    return ok ? v : def;
}

// ---------------------------------------------------------------------------

QString numericFieldText(double v, int width, int decimals, bool thousands)
{
    // Aligned to the right with blanks; text longer than `width` is kept whole.
    return padLeft(formatNumber(v, decimals, thousands), width, QLatin1Char(' '));
}

// Reads what numericFieldText writes. Unlike parseNumber it drops dots wherever they stand, so
// "1.5" is 15, and empty text is a valid 0.
double numericFieldValue(const QString& text, bool* ok)
{
    QString s = withoutBlanks(text);
    s.remove(QStringLiteral("R$"), Qt::CaseInsensitive);
    s.remove(QLatin1Char('.'));
    if (ok)
        *ok = true;
    if (s.isEmpty() || s == QLatin1String("-"))
        return 0.0;
    const bool negative = s.startsWith(QLatin1Char('-'));
    if (negative)
        s.remove(0, 1);
    const int comma = s.indexOf(QLatin1Char(','));
    QString intPart = comma < 0 ? s : s.left(comma);
    QString fracPart = comma < 0 ? QString() : s.mid(comma + 1);
    // A second comma ends up in the fraction part and fails its digit test.
    const bool valid = (!intPart.isEmpty() || !fracPart.isEmpty())
                       && (intPart.isEmpty() || allDigits(intPart))
                       && (fracPart.isEmpty() || allDigits(fracPart));
    if (!valid) {
        if (ok)
            *ok = false;
        return 0.0;
    }
    return digitsToDouble(intPart, fracPart, negative);
}

// Returns the character to insert, or a null QChar to refuse the key. A typed dot becomes the
// decimal comma, because numericFieldValue would drop a dot.
QChar numericFieldKey(const QString& text, int cursor, QChar typed)
{
    if (typed >= QLatin1Char('0') && typed <= QLatin1Char('9'))
        return typed;
    if (typed == QLatin1Char(',') || typed == QLatin1Char('.'))
        return text.contains(QLatin1Char(',')) ? QChar() : QLatin1Char(',');
    if (typed == QLatin1Char('-')) {
        // QString::left returns the whole text for a negative count, so the cursor is brought into
        // range first.
        cursor = std::clamp(cursor, 0, static_cast<int>(text.size()));
        // Blanks before the cursor are allowed, since the field's text is padded on the left.
        const bool first = text.left(cursor).trimmed().isEmpty();
        return first && !text.contains(QLatin1Char('-')) ? QLatin1Char('-') : QChar();
    }
    return QChar();
}

// ---------------------------------------------------------------------------

QString formatDate(const QDate& d)
{
    if (!d.isValid())
        return {};
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString formatTime(const QTime& t)
{
    if (!t.isValid())
        return {};
    return QStringLiteral("%1:%2:%3")
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'));
}

QString formatDateTime(const QDateTime& dt)
{
    if (!dt.isValid())
        return {};
    return formatDate(dt.date()) + QLatin1Char(' ') + formatTime(dt.time());
}

// True for a mask nobody has filled in, such as "__/__/____", as well as for empty text.
bool isEmptyMaskDate(const QString& text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// Reads day/month/year and gives a null QDate for both empty and unreadable text; isEmptyMaskDate
// tells the two apart.
QDate parseDate(const QString& text, int referenceYear)
{
    if (isEmptyMaskDate(text))
        return {};
    QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return {};
    for (QString& p : parts) {
        p = withoutBlanks(p);
        // Unfilled mask places are dropped, so "5_/03/2024" reads as day 5.
        p.remove(QLatin1Char('_'));
        if (!allDigits(p))
            return {};
    }
    if (parts[0].size() > 2 || parts[1].size() > 2)
        return {};
    const int yearDigits = parts[2].size();
    if (yearDigits != 1 && yearDigits != 2 && yearDigits != 4)
        return {};
    int year = parts[2].toInt();
    if (yearDigits <= 2) {
        if (referenceYear == 0)
            referenceYear = QDate::currentDate().year();
        // Short years fall in the hundred years that start 50 before the reference. With 2024 the
        // base is 1974: 80 becomes 1980, while 30 becomes 1930, is below the base and moves to
        // 2030.
        const int base = referenceYear - 50;
        year += base / 100 * 100;
        if (year < base)
            year += 100;
    }
    // QDate itself turns an impossible day, such as 31/02, into an invalid date.
    return QDate(year, parts[1].toInt(), parts[0].toInt());
}

QString monthName(int month)
{
    static const char16_t* const names[] = {
        u"Janeiro", u"Fevereiro", u"Março", u"Abril", u"Maio", u"Junho",
        u"Julho", u"Agosto", u"Setembro", u"Outubro", u"Novembro", u"Dezembro"};
    if (month < 1 || month > 12)
        return {};
    return QString::fromUtf16(names[month - 1]);
}

QString dateInWords(const QDate& d)
{
    if (!d.isValid())
        return {};
    return QStringLiteral("%1 de %2 de %3")
        .arg(d.day())
        .arg(monthName(d.month()))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

// ---------------------------------------------------------------------------

QString amountInWords(double value, const QString& singular, const QString& plural,
                      const QString& centsSingular, const QString& centsPlural)
{
    if (!std::isfinite(value))
        return {};
    // Rounding to two places leaves exactly two fraction digits, so `frac` reads directly as
    // cents: 0.5 gives "50".
    const Decimal d = rounded(value, 2);
    // Zero and numbers too long for integerWords give an empty string, which the caller has to
    // expect.
    if (d.isZero() || d.intDigits.size() > 15)
        return {};
    const unsigned long long whole = d.intDigits.empty() ? 0ULL : std::stoull(d.intDigits);
    const int cents = std::stoi(d.frac);

    QString out;
    if (whole > 0) {
        out = integerWords(whole);
        // Whole millions take "de": "dois milhões de reais", but "dois milhões e trezentos mil
        // reais". Exactly 1 takes the singular.
        if (whole == 1)
            out += QLatin1Char(' ') + singular;
        else if (whole % 1000000ULL == 0)
            out += QStringLiteral(" de ") + plural;
        else
            out += QLatin1Char(' ') + plural;
    }
    if (cents > 0) {
        // Without whole units the cents stand alone, with no leading " e ".
        if (!out.isEmpty())
            out += QStringLiteral(" e ");
        out += below1000(cents) + QLatin1Char(' ') + (cents == 1 ? centsSingular : centsPlural);
    }
    if (d.negative)
        out.prepend(QStringLiteral("menos "));
    return out;
}

// ---------------------------------------------------------------------------

QString upper(const QString& s)
{
    return s.toUpper();
}

// Changes only a to z, so accented letters stay as they are: "ação" becomes "AçãO", where upper
// gives "AÇÃO".
QString upperAscii(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return out;
}

QString padLeft(const QString& s, int width, QChar fill)
{
    return s.rightJustified(width, fill);
}

// ---------------------------------------------------------------------------
// Refusals of a value past what its field keeps

QString fieldAcceptsAtMost(const QString& name, const QString& most)
{
    // Passing both values to one arg call fills them in a single pass, so a "%2" inside the field
    // name is not replaced.
    return QStringLiteral("O campo \"%1\" aceita no máximo %2").arg(name, most);
}

QString fieldPastLimit(const QString& name, double limit, int decimals)
{
    // The sign of the limit picks the word: a negative limit is the lowest value allowed, and zero
    // counts as an upper one.
    const QString which = limit < 0 ? QStringLiteral("menor") : QStringLiteral("maior");
    return QStringLiteral("O campo \"%1\" passa do %2 valor que se pode gravar: %3.")
        .arg(name, which, formatNumber(limit, decimals, true));
}

} // namespace kit::text
