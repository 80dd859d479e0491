#include "kit/report/Chart.h"

#include <QBarSet>
#include <QChart>
#include <QStackedBarSeries>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace kit::report;

// A report's bars for people or groups: each bar its own colour, at full
// width, holding its own value and nothing under the other categories.
TEST(Chart, EachBarOfAColouredSeriesHasItsOwnColourAndOnlyItsValue)
{
    ChartData data;
    data.categories = {"ANA", "BRUNO", "CARLA"};
    ChartSeries s;
    s.values = {100, 250.5, 0};
    s.colourEachBar = true;
    data.series.push_back(s);

    std::unique_ptr<QChart> chart(buildChart(data));
    ASSERT_EQ(chart->series().size(), 1);
    auto* bars = qobject_cast<QStackedBarSeries*>(chart->series().first());
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 3);
    std::set<QRgb> cores;
    for (int i = 0; i < 3; ++i) {
        QBarSet* set = bars->barSets().at(i);
        EXPECT_EQ(set->label(), data.categories.at(i));
        for (int j = 0; j < 3; ++j) EXPECT_DOUBLE_EQ(set->at(j), i == j ? s.values[size_t(i)] : 0.0);
        cores.insert(set->color().rgb());
    }
    EXPECT_EQ(cores.size(), 3u);
}
