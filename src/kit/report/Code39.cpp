/*
 * Turns text into the bar and space widths of a Code 39 symbol, and a single pattern back into its
 * character. One table serves both directions: pattern looks up by character, character by the
 * nine flags that bits makes of an entry. elements first asks canEncode, then adds the start and
 * stop marks and converts each flag into a width.
 */
#include "kit/report/Code39.h"

namespace kit::report::code39 {

namespace {

struct Entry {
    char c;
    const char* wide;   // bar, space, bar, space, ... : '1' = wide
};

constexpr Entry kTable[] = {
    {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"},
    {'4', "000110001"}, {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"},
    {'8', "100100100"}, {'9', "001100100"}, {'A', "100001001"}, {'B', "001001001"},
    {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"}, {'F', "001011000"},
    {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
    {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"},
    {'O', "100010010"}, {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"},
    {'S', "001000110"}, {'T', "000010110"}, {'U', "110000001"}, {'V', "011000001"},
    {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"}, {'Z', "011010000"},
    {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'$', "010101000"},
    {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"}, {'*', "010010100"},
};

// Reads exactly nine characters, so each table string must have that length.
std::array<bool, 9> bits(const char* s)
{
    std::array<bool, 9> out{};
    for (int i = 0; i < 9; ++i) out[static_cast<size_t>(i)] = s[i] == '1';
    return out;
}

}  // namespace

std::optional<std::array<bool, 9>> pattern(QChar c)
{
    // Lower-case letters pass this check but have no table entry, so they too yield nothing.
    if (c.unicode() > 127) return std::nullopt;
    for (const Entry& e : kTable)
        if (e.c == c.toLatin1()) return bits(e.wide);
    return std::nullopt;
}

QChar character(const std::array<bool, 9>& wide)
{
    for (const Entry& e : kTable)
        if (bits(e.wide) == wide) return QLatin1Char(e.c);
    return {};
}

bool canEncode(const QString& text)
{
    // '*' has a pattern but is refused within the text, where it would read as the stop mark.
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c == QLatin1Char('*') || !pattern(c)) return false;
    return true;
}

std::vector<double> elements(const QString& text, double ratio)
{
    std::vector<double> out;
    if (!canEncode(text)) return out;
    const QString full = QLatin1Char('*') + text + QLatin1Char('*');
    out.reserve(static_cast<size_t>(full.size()) * 10);
    // Nine elements and a gap make ten, so each character starts at an even index and its bars
    // stay on even ones. "A" at ratio 3 gives 29 elements: three characters of 15 units and two
    // gaps, 47 units in all.
    for (qsizetype i = 0; i < full.size(); ++i) {
        if (i > 0) out.push_back(1.0);   // gap between characters
        // Dereferenced below without a test: canEncode has vouched for the text, and '*' is in the
        // table.
        const auto wide = pattern(full[i]);
        for (bool w : *wide) out.push_back(w ? ratio : 1.0);
    }
    return out;
}

}  // namespace kit::report::code39
