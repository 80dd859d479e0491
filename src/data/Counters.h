// The code counters of the one-row table CODIFICADOR: the last visible code
// issued for each kind of record that does not take its key from a generator.
#pragma once

#include "kit/db/Db.h"

#include <QString>
#include <QStringList>

namespace data {

// Every counter column of CODIFICADOR, in the table's order (its key
// CODIGO left out).
const QStringList& counterColumns();

// Draws the next code of the counter `column` (one of counterColumns(), in
// any case) in one statement on the server: the counter goes up by one and
// its new value comes back, so two workstations never draw the same code.
// The counter row stays locked by `tr` until it ends; a draw meanwhile from
// another workstation's "nowait" transaction fails at once with an update
// conflict instead of repeating the code. A counter still empty counts as 0.
// Throws std::invalid_argument for a name that is not a counter, and a
// kit::db::DatasetError when the counter row is missing.
int nextCounter(kit::db::Transaction& tr, const QString& column);

}  // namespace data
