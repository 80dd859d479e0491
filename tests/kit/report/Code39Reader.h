// Reads Code 39 back from a laid-out barcode's bars, for the tests of the
// engine and of the printouts that draw barcodes.
#pragma once

#include "kit/report/Code39.h"
#include "kit/report/Document.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kit::report::test {

struct Decoded {
    QString text;   // between the start and stop characters
    double ratio = 0;
    bool ok = false;
};

// Reads a laid-out symbol from its bars alone: element widths are the bars
// and the spaces between them; each character is 9 elements and a narrow
// gap; it must start and end with '*'.
inline Decoded decode(const BarcodeItem& b)
{
    std::vector<double> el;
    for (size_t i = 0; i < b.bars.size(); ++i) {
        el.push_back(b.bars[i].width());
        if (i + 1 < b.bars.size()) el.push_back(b.bars[i + 1].left() - b.bars[i].right());
    }
    Decoded d;
    if (el.empty() || (el.size() + 1) % 10 != 0) return d;
    const double narrow = *std::min_element(el.begin(), el.end());
    const double wide = *std::max_element(el.begin(), el.end());
    d.ratio = wide / narrow;
    QString all;
    for (size_t c = 0; c * 10 < el.size(); ++c) {
        std::array<bool, 9> w{};
        for (size_t k = 0; k < 9; ++k) {
            const double e = el[c * 10 + k] / narrow;
            if (std::abs(e - 1) > 1e-6 && std::abs(e - d.ratio) > 1e-6) return d;   // neither narrow nor wide
            w[k] = e > 1.5;
        }
        if (c * 10 + 9 < el.size() && std::abs(el[c * 10 + 9] - narrow) > 1e-9) return d;   // gap
        const QChar ch = code39::character(w);
        if (ch.isNull()) return d;
        all += ch;
    }
    if (all.size() < 2 || !all.startsWith('*') || !all.endsWith('*')) return d;
    d.text = all.mid(1, all.size() - 2);
    d.ok = true;
    return d;
}

// Every barcode of a page, in printing order.
inline std::vector<const BarcodeItem*> barcodes(const Page& p)
{
    std::vector<const BarcodeItem*> out;
    for (const PageItem& it : p.items)
        if (auto* b = std::get_if<BarcodeItem>(&it)) out.push_back(b);
    return out;
}

}  // namespace kit::report::test
