// Code 39 as laid out on the page: read the bars back.
#include "Code39Reader.h"
#include "kit/report/Code39.h"
#include "kit/report/Report.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace kit::report;
using kit::report::test::decode;
using kit::report::test::Decoded;

namespace {

// The pointer refers into the page's own items, so it is valid only while that page lives. Null
// means the page holds no barcode item.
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
            // A narrow width of 0 makes the bars span the item's box: it starts at 10 + 5 = 15 mm
            // and is 80 wide, so the last bar ends at 95.
            EXPECT_NEAR(b->bars.back().right(), 15 + 80, 1e-9);
        }
        EXPECT_EQ(pageTexts(doc, 0).contains(c.data), c.showText);
    }
}

TEST(Code39, DataOutsideTheSetPrintsNoBars)
{
    // Lower case letters and Ç are not in the symbol table, '*' is kept for the start and stop
    // characters, and the last string is null. The page itself must still exist, since its first
    // entry is read below.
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
    // The deleter frees the symbol even when the ASSERT below leaves the test early.
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> sym(ZBarcode_Create(), &ZBarcode_Delete);
    sym->symbology = BARCODE_CODE39;
    sym->option_2 = 0;
    const QByteArray data = set.toLatin1();
    // Codes below ZINT_ERROR are success or warnings, so only a real failure stops here.
    ASSERT_LT(ZBarcode_Encode(sym.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                              static_cast<int>(data.size())),
              ZINT_ERROR);
    std::vector<double> runs;
    bool prev = false;
    for (int i = 0; i < sym->width; ++i) {
        // Modules are packed eight to a byte, lowest bit first: module 10 is bit 2 of byte 1.
        const bool dark = (sym->encoded_data[0][i / 8] >> (i % 8)) & 1;
        // The first module opens a run whatever its colour, because runs.back() needs an element.
        if (i == 0 || dark != prev) runs.push_back(0);
        runs.back() += 1;
        prev = dark;
    }
    // At 2:1 the widths are the whole numbers 1 and 2, so doubles can be compared exactly.
    EXPECT_EQ(runs, code39::elements(set, 2.0));
}
