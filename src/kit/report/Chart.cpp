#include "kit/report/Chart.h"

#include "kit/text/Text.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QLocale>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

namespace kit::report {

namespace {

// Bar colours in turn, strong enough for paper as for the screen.
QColor corDaBarra(int i)
{
    static const QColor cores[] = {QColor(0x1f, 0x4e, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
                                   QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                                   QColor(0xe3, 0x77, 0xc2), QColor(0x7f, 0x7f, 0x7f), QColor(0xbc, 0xbd, 0x22),
                                   QColor(0x17, 0xbe, 0xcf)};
    return cores[i % static_cast<int>(std::size(cores))];
}

// The value axis over every series' values (zero always shown), at round
// steps; labelled with the report's own pattern when it has one.
QAbstractAxis* eixoDeValores(const ChartData& data)
{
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
    if (data.valueFormat.isEmpty()) return valores;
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
    return rotulado;
}

// A bar series whose every bar has a colour of its own: one stacked set per
// category, holding only that category's value, so each bar keeps the full
// width.
QStackedBarSeries* barrasColoridas(const ChartSeries& s, const QStringList& categorias)
{
    auto* cores = new QStackedBarSeries;
    for (size_t i = 0; i < s.values.size(); ++i) {
        auto* set = new QBarSet(i < static_cast<size_t>(categorias.size()) ? categorias.at(static_cast<int>(i)) : s.name);
        for (size_t j = 0; j < s.values.size(); ++j) *set << (i == j ? s.values[j] : 0.0);
        set->setColor(corDaBarra(static_cast<int>(i)));
        set->setBorderColor(corDaBarra(static_cast<int>(i)).darker(130));
        cores->append(set);
    }
    return cores;
}

}  // namespace

QChart* buildChart(const ChartData& data)
{
    auto* chart = new QChart;
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    chart->setTitle(data.title);
    chart->legend()->setVisible(data.legend);
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::NoAnimation);

    auto* axisX = new QBarCategoryAxis;
    axisX->append(data.categories);
    chart->addAxis(axisX, Qt::AlignBottom);
    QAbstractAxis* axisY = eixoDeValores(data);
    chart->addAxis(axisY, Qt::AlignLeft);

    QBarSeries* bars = nullptr;
    for (const ChartSeries& s : data.series) {
        if (s.kind == ChartSeries::Kind::Bar && s.colourEachBar) {
            auto* cores = barrasColoridas(s, data.categories);
            chart->addSeries(cores);
            cores->attachAxis(axisX);
            cores->attachAxis(axisY);
            continue;
        }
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
