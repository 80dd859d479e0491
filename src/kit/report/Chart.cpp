#include "kit/report/Chart.h"

#include "kit/text/Text.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>

namespace kit::report {

QChart* buildChart(const ChartData& data)
{
    auto* chart = new QChart;
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    chart->setTitle(data.title);
    chart->legend()->setVisible(data.legend);
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::NoAnimation);

    double lo = 0, hi = 0;
    for (const ChartSeries& s : data.series)
        for (double v : s.values) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    if (hi <= lo) hi = lo + 1;
    auto* valores = new QValueAxis;
    valores->setRange(lo, hi);
    valores->applyNiceNumbers();

    auto* axisX = new QBarCategoryAxis;
    axisX->append(data.categories);
    chart->addAxis(axisX, Qt::AlignBottom);
    QAbstractAxis* axisY = valores;
    if (!data.valueFormat.isEmpty()) {
        // Qt's value axis knows only printf patterns: the same round steps,
        // each labelled with the report's own pattern.
        auto* rotulado = new QCategoryAxis;
        rotulado->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        const double min = valores->min(), max = valores->max();
        const int n = std::max(2, valores->tickCount());
        rotulado->setStartValue(min);
        for (int i = 0; i < n; ++i) {
            const double v = min + (max - min) * i / (n - 1);
            rotulado->append(kit::text::formatFloat(data.valueFormat, v), v);
        }
        rotulado->setRange(min, max);
        delete valores;
        axisY = rotulado;
    }
    chart->addAxis(axisY, Qt::AlignLeft);

    QBarSeries* bars = nullptr;
    for (const ChartSeries& s : data.series) {
        if (s.kind == ChartSeries::Kind::Bar) {
            if (!bars) bars = new QBarSeries;
            auto* set = new QBarSet(s.name);
            for (double v : s.values) *set << v;
            if (s.color.isValid()) set->setColor(s.color);
            bars->append(set);
        } else {
            auto* line = new QLineSeries;
            line->setName(s.name);
            line->setPointsVisible(false);
            for (size_t i = 0; i < s.values.size(); ++i) line->append(static_cast<double>(i), s.values[i]);
            if (s.color.isValid()) line->setColor(s.color);
            chart->addSeries(line);
            line->attachAxis(axisX);
            line->attachAxis(axisY);
        }
    }
    if (bars) {
        chart->addSeries(bars);
        bars->attachAxis(axisX);
        bars->attachAxis(axisY);
    }
    return chart;
}

}  // namespace kit::report
