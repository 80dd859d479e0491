// Code 39 as laid out on the page: read the bars back.
#include "kit/report/Code39.h"
#include "kit/report/Report.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace kit::report;

namespace {

struct Decoded {
    QString text;   // between the start and stop characters
    double ratio = 0;
    bool ok = false;
};

// Reads a laid-out symbol from its bars alone: element widths are the bars
// and the spaces between them; each character is 9 elements and a narrow
// gap; it must start and end with '*'.
Decoded decode(const BarcodeItem& b)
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

const BarcodeItem* firstBarcode(const Page& p)
{
    for (const PageItem& it : p.items)
        if (auto* b = std::get_if<BarcodeItem>(&it)) return b;
    return nullptr;
}

}  // namespace

TEST(Code39, LaidOutBarsDecodeToTheDataWithTheAskedRatioAndNoCheckCharacter)
{
    struct Case {
        QString data;
        double ratio;
        double narrow;   // 0: fill the item
        bool showText;
    };
    const Case cases[] = {
        {"000123456", 3.0, 0.3, false},   // slab labels
        {"000123456", 2.0, 0, true},      // barcoded slab list
        {"A-1 $/+%.Z", 3.0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.toStdString());
        Report report;
        Barcode& bc = report.setDetail(nullptr, 20).band().addBarcode("bcNumero", {5, 2, 80, 15}, c.ratio);
        bc.data = c.data;
        bc.narrowWidth = c.narrow;
        bc.showText = c.showText;
        const Document doc = report.generate();
        const BarcodeItem* b = firstBarcode(doc.pages[0]);
        ASSERT_NE(b, nullptr);

        const Decoded d = decode(*b);
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.text, c.data);   // nothing after the data: no check character
        EXPECT_NEAR(d.ratio, c.ratio, 1e-9);
        // Bars start at the item's left edge (band at the 10 mm margin).
        EXPECT_NEAR(b->bars.front().left(), 15, 1e-9);
        if (c.narrow > 0) {
            EXPECT_NEAR(b->bars.front().width(), c.narrow, 1e-9);
        } else {
            EXPECT_NEAR(b->bars.back().right(), 15 + 80, 1e-9);
        }
        EXPECT_EQ(pageTexts(doc, 0).contains(c.data), c.showText);
    }
}

TEST(Code39, DataOutsideTheSetPrintsNoBars)
{
    for (const QString& data : {QString("abc"), QString("12*3"), QString("Ç"), QString()}) {
        Report report;
        report.setDetail(nullptr, 20).band().addBarcode("bc", {0, 0, 80, 15}).data = data;
        EXPECT_EQ(firstBarcode(report.generate().pages[0]), nullptr) << data.toStdString();
    }
}

// The symbol table agrees with zint's Code 39 (which draws 2:1 and leaves the
// check character off when asked).
TEST(Code39, TableAgreesWithZint)
{
    const QString set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> sym(ZBarcode_Create(), &ZBarcode_Delete);
    sym->symbology = BARCODE_CODE39;
    sym->option_2 = 0;
    const QByteArray data = set.toLatin1();
    ASSERT_LT(ZBarcode_Encode(sym.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                              static_cast<int>(data.size())),
              ZINT_ERROR);
    std::vector<double> runs;
    bool prev = false;
    for (int i = 0; i < sym->width; ++i) {
        const bool dark = (sym->encoded_data[0][i / 8] >> (i % 8)) & 1;
        if (i == 0 || dark != prev) runs.push_back(0);
        runs.back() += 1;
        prev = dark;
    }
    EXPECT_EQ(runs, code39::elements(set, 2.0));
}
