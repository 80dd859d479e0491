// The chart of a ChartData, as the screen and the printed page both draw it:
// one setup, so that a window's chart and the printout of the same data
// agree (category labels on the X axis, the value pattern on the Y axis,
// pt-BR numbers).
#pragma once

#include "kit/report/Document.h"

class QChart;

namespace kit::report {

// A new chart (the caller owns it) of `data`: the categories along the X
// axis, bar and line series over them, the Y axis from the lowest value (0
// at most) to the highest, in round steps, its labels written with
// `data.valueFormat` when one is given.
QChart* buildChart(const ChartData& data);

}  // namespace kit::report
