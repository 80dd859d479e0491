// pt-BR formatting and parsing of money, numbers and dates, the amount in
// words and a few text helpers.
//
// The whole program shows money in reais with two decimals ("1.234,56") and
// dates as day/month/year ("05/03/2023"), whatever locale the workstation has:
// nothing here reads QLocale::system(). Windows and printouts never format by
// hand; they call these functions, so every figure on screen and on paper
// follows the same rules.
//
// Rounding. A double cannot hold most decimal amounts exactly: 2.675 is
// stored as 2.67499999999999982..., 1.005 as 1.00499999999999989...
// Rounding the binary value would give 2,67 and 1,00, which no person
// expects of money. Every rounding here first reads the value as a decimal of
// 15 significant digits (the precision a double is guaranteed to carry), which
// removes the binary error, and then rounds that decimal: half away from zero
// for amounts (2.675 -> 2,68; -2.675 -> -2,68) and half to even where a rule
// says so (roundHalfEven). As a consequence, amounts are exact up to 15
// significant digits: whole reais with cents up to 9.999.999.999.999,99.
#pragma once

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace kit::text {

// ---------------------------------------------------------------------------
// Rounding

// `v` rounded to `decimals` places (0 to 15), half away from zero, after the
// binary error is removed (see above). The result is the double nearest to
// the rounded decimal, so roundTo(0.1 + 0.2, 2) == 0.3. Running totals that
// are kept at two decimals round every partial sum with roundTo(sum, 2).
// Non-finite values come back unchanged.
double roundTo(double v, int decimals);

// `v` rounded to a whole number with halves going to the even neighbour
// (12.5 -> 12, 13.5 -> 14, -2.5 -> -2), after the binary error is removed,
// so 0.1 * 25 (2.5000000000000004) is a half and gives 2. Used where a rule
// rounds to whole reais "halves to the even number" (instalment plans,
// rounded discount reductions).
double roundHalfEven(double v);

// An amount in whole cents, rounded as roundTo(v, 2): money is compared and
// divided in cents, never as doubles (2.675 -> 268).
qint64 centavos(double v);

// ---------------------------------------------------------------------------
// Numbers to text

// Formats `v` with a digit pattern, in pt-BR ("." groups thousands, ","
// marks the decimals in the output):
//   "0"  a digit that always prints;  "#"  a digit that prints only when
//   significant;  "."  the place of the decimal point (the number of
//   placeholders after it is the number of decimals; trailing "#" decimals
//   that are zero are dropped, and the decimal comma with them when no
//   decimal is left);  ","  anywhere in the integer part turns thousands
//   grouping on;  text in '...' or "..." and any other character print as
//   they stand.
// Up to three sections separated by ";": positive; negative; zero. The
// negative section prints the absolute value with no minus sign of its own;
// an empty or missing section falls back to the first. A value that rounds to
// zero at the pattern's decimals prints without a minus sign ("-0,001" with
// "0.00" gives "0,00"). An empty pattern gives plainNumber(v). Scientific
// notation ("E+") is not supported: "E" is an ordinary character.
// Non-finite values give an empty text.
//   formatFloat("#########,0.00", 1234.5) == "1.234,50"
//   formatFloat("00000", 42)              == "00042"
//   formatFloat("#,##0.####", 2.5)        == "2,5"
QString formatFloat(const QString& mask, double v);

// `v` with exactly `decimals` decimals (0 to 15), with or without thousands
// separators: formatNumber(-1234.5, 2, true) == "-1.234,50".
QString formatNumber(double v, int decimals, bool thousands);

// Money: two decimals with thousands separators, "1.234,56". No currency
// symbol; the printouts put "R$" where they want it.
QString money(double v);

// The shortest general decimal text of `v`: at most 15 significant digits,
// decimal comma, no grouping, no trailing zeros (1.2 -> "1,2", 2 -> "2",
// 0.1 + 0.2 -> "0,3"). Values of 1e15 and above, or below 0.00001, are
// written in scientific form ("1E15", "1,5E-6"). Non-finite: empty text.
QString plainNumber(double v);

// ---------------------------------------------------------------------------
// Text to numbers

// Reads a number typed by a person. Blanks anywhere and the currency symbol
// "R$" are ignored; a leading "-" makes it negative, and a lone "-" reads 0.
// Separators, since the staff type either mark:
//   - "," and "." both present: "." groups thousands and "," is the decimal
//     mark ("1.234,56"); every "." must come before the ",";
//   - only ",": the decimal mark ("1234,56"); at most one;
//   - one "." alone: the decimal mark ("1234.56", also "1.234" = 1,234);
//   - several "." alone: thousands separators ("1.234.567").
// Thousands groups must be whole: one to three digits, then groups of
// exactly three ("1.23,4" is refused). Nothing else is accepted (no "+", no
// exponent, no letters). An empty text, or one that is refused, returns 0
// with *ok = false.
double parseNumber(const QString& text, bool* ok = nullptr);

// parseNumber, or `def` when the text is not a number.
double strToFloatDef(const QString& text, double def);

// ---------------------------------------------------------------------------
// Numeric entry field (the rules; the widget is built on them)

// The text the field shows for `v`: `decimals` decimals, thousands
// separators when `thousands` (the number format) and none otherwise (the
// fixed format), padded on the left with blanks to at least `width`
// characters. numericFieldText(1234.5, 10, 2, true) == "  1.234,50".
QString numericFieldText(double v, int width, int decimals, bool thousands);

// The value of the field's text: blanks, thousands separators (".") and the
// currency symbol "R$" are removed and what remains is read with "," as the
// decimal mark. An empty text or a lone minus reads as 0. Text that is still
// not a number reads as 0 with *ok = false.
double numericFieldValue(const QString& text, bool* ok = nullptr);

// What the field inserts when a character is typed at `cursor` into `text`
// (the text with any selection already removed): a digit as it is; "," for
// either separator ("." counts as the decimal separator) while the text has
// no "," yet; "-" only when it becomes the first character (nothing but
// blanks before the cursor) and the text has no minus yet. Any other key, or
// one of these when not allowed, gives a null QChar: the key is refused.
QChar numericFieldKey(const QString& text, int cursor, QChar typed);

// ---------------------------------------------------------------------------
// Dates and times

// "dd/mm/yyyy" (05/03/2023). An invalid (null) date gives an empty text.
QString formatDate(const QDate& d);

// "HH:MM:SS" on a 24-hour clock (minutes, never the month). Invalid: empty.
QString formatTime(const QTime& t);

// "dd/mm/yyyy HH:MM:SS". Invalid: empty.
QString formatDateTime(const QDateTime& dt);

// True when a date field's text holds no digit at all: the empty masked text
// "  /  /    ", "__/__/____", blanks or nothing.
bool isEmptyMaskDate(const QString& text);

// Reads "dd/mm/yyyy" (also "d/m/yyyy"; blanks and "_" of a mask around the
// digits are ignored). The year has four digits, or one or two: a short year
// is placed in the 100 years that start 50 years before `referenceYear` (0
// means this year): with 2025, "23" is 2023 and "80" is 1980. A three-digit
// year, a missing part, any other character or a day that does not exist
// (31/02/2023) gives an invalid QDate, as does the empty masked text.
QDate parseDate(const QString& text, int referenceYear = 0);

// "Janeiro" .. "Dezembro" for 1 .. 12; empty otherwise.
QString monthName(int month);

// The date in words of receipts and contracts: the day without leading zero,
// " de ", the month name, " de ", the four-digit year: "5 de Março de 2023".
// Invalid: empty.
QString dateInWords(const QDate& d);

// ---------------------------------------------------------------------------
// Amount in words

// The amount in Portuguese words, lower case, followed by the currency
// names, as receipts and duplicates print it:
//   1234.56 -> "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"
//   1 -> "um real";  0.01 -> "um centavo";  100 -> "cem reais";
//   1000000 -> "um milhão de reais";  2300000 -> "dois milhões e trezentos mil reais"
// The amount is rounded to cents first (roundTo). An amount of zero gives an
// empty text; a negative amount reads "menos " + the words of its absolute
// value. Amounts of a thousand trillion (1e15) and above, and non-finite
// values, give an empty text. The currency names are masculine words (as
// real and centavo are): the numbers are read in the masculine.
QString amountInWords(double value,
                      const QString& singular = QStringLiteral("real"),
                      const QString& plural = QStringLiteral("reais"),
                      const QString& centsSingular = QStringLiteral("centavo"),
                      const QString& centsPlural = QStringLiteral("centavos"));

// ---------------------------------------------------------------------------
// Text

// Upper case of every letter, accented ones included: "ação" -> "AÇÃO".
QString upper(const QString& s);

// Upper case of the letters a to z only; accented letters keep their form:
// "ação" -> "AçãO". For the places that fold only plain letters.
QString upperAscii(const QString& s);

// `s` left-padded with `fill` to `width` characters; a longer text is
// returned whole. padLeft("123", 9, '0') == "000000123".
QString padLeft(const QString& s, int width, QChar fill = QLatin1Char(' '));

// ---------------------------------------------------------------------------
// Refusals of a value past what its field keeps

// The words every such refusal starts with, naming the field by the name
// the user knows it by (its box's caption); the caller ends the sentence:
//   fieldAcceptsAtMost("Nome", "10 caracteres") + "; o texto tem 19."
//   fieldAcceptsAtMost("CÓDIGO", "2.147.483.647") + "."
QString fieldAcceptsAtMost(const QString& name, const QString& most);

// A value past the greatest (or, for a negative `limit`, the least) that the
// field's box shows or the program keeps, `limit` written with `decimals`:
//   fieldPastLimit("Qtde", 9999999.99, 2)
//     == "O campo \"Qtde\" passa do maior valor que se pode gravar: 9.999.999,99."
//   fieldPastLimit("Qtde", -9999999.99, 2)
//     == "O campo \"Qtde\" passa do menor valor que se pode gravar: -9.999.999,99."
QString fieldPastLimit(const QString& name, double limit, int decimals);

} // namespace kit::text
