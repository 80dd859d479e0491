// The instalment schedule of a bill: one due date a month from the first.
//
// Every instalment falls on the day typed for the first one, cut to the
// 28th in February and to the 30th in the months of 30 days, so a bill
// that starts on the 31st falls on the 28th in February and on the 31st
// again in March. The 29th of February is never produced, leap year or
// not: the depot's schedules have always been made that way and the
// suppliers' bills follow them.
#pragma once

#include <QDate>

#include <vector>

namespace parcelas {

// The due dates of `quantidade` instalments starting at `primeiro`. A
// fractional count is rounded up (2.5 gives three); 0, a negative count or
// an invalid first date give none.
std::vector<QDate> vencimentos(const QDate& primeiro, double quantidade);

}  // namespace parcelas
