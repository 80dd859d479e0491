// Code 39 drawn from its symbol table, so that the wide bars can be made
// exactly 2 or 3 times the narrow ones (the label stocks want 3:1, the
// barcoded slab list 2:1). No check character is added: the scanners at the
// depot read the slab number as printed.
#pragma once

#include <QChar>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace kit::report::code39 {

// The nine elements of one character, bar first and then alternating space,
// bar, ...: true where the element is wide. Nothing for a character outside
// the 43-character set (digits, upper-case A-Z, space and - . $ / + %) or
// for the start/stop '*', which pattern('*') does return.
std::optional<std::array<bool, 9>> pattern(QChar c);

// The character whose pattern this is, or a null QChar.
QChar character(const std::array<bool, 9>& wide);

// True when every character of `text` is in the set (and it is not empty).
bool canEncode(const QString& text);

// Element widths of the whole symbol in narrow units: '*', the text, '*',
// with a narrow space between characters. Bars stand at the even indexes.
// Empty when the text cannot be encoded.
std::vector<double> elements(const QString& text, double ratio);

}  // namespace kit::report::code39
