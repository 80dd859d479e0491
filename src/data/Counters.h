// The code counters of the one-row table CODIFICADOR: the last visible code
// issued for each kind of record that does not take its key from a generator.
#pragma once

#include "data/Reintento.h"
#include "kit/db/Db.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace data {

// Every counter column of CODIFICADOR, in the table's order (its key
// CODIGO left out).
const QStringList& counterColumns();

// Draws the next code of the counter `column` (one of counterColumns(), in
// any case) in one statement on the server: the counter goes up by one and
// its new value comes back, so two workstations never draw the same code.
// The counter row stays locked by `tr` until it ends. A draw meanwhile from
// another workstation's "nowait" transaction meets that lock; it is tried
// again, up to kCounterTries times with a short pause between, and goes
// through once the other save has ended. Still held after that, it fails
// with a data::Recusa naming the counter, the server's message after it.
// A counter still empty counts as 0. Throws std::invalid_argument for a
// name that is not a counter, and a kit::db::DatasetError when the counter
// row is missing.
int nextCounter(kit::db::Transaction& tr, const QString& column);

inline constexpr int kCounterTries = kTentativas;

// What happens between two tries (`attempt` counts from 1): the pause of
// every retry on a held row (data/Reintento.h). Returns the previous one.
using CounterPause = std::function<void(int attempt)>;
CounterPause setCounterPause(CounterPause pause);

}  // namespace data
