// A short, bounded retry of a write that met another workstation's hold on
// a shared row (a counter, a document's header, a purchase line, a
// product's stock, a slab).
//
// Every workstation writes in "nowait" transactions: a row another one is
// changing right now fails at once with the server's lock conflict. Such a
// hold lasts as long as the other save, usually a moment, so the statement
// is tried again a few times with a short pause between (a failed statement
// leaves the caller's transaction as it was). Still held after that, the
// operation is refused in Portuguese alone, naming what is busy; the
// server's own text goes to the program's log (data/Registro.h). The
// caller's rollback then writes nothing.
//
//     data::reintenta([&] { q.execSql(); },
//                     [&](const kit::db::Error&) { return "a compra 12 está sendo alterada em outra estação"; });
#pragma once

#include "kit/db/Db.h"

#include <QString>

#include <functional>
#include <optional>

namespace data {

inline constexpr int kTentativas = 80;

// Runs `passo` until it ends without an update conflict, at most
// kTentativas times. Any other failure goes on as it is. When the row is
// still held after the last try, throws a data::Recusa whose first line is
// the text `ocupado` gives for the last error (e.g. "O documento 12 está
// sendo alterado em outra estação."), then "Nada foi gravado. Tente
// novamente."; the server's message goes to the log with that sentence.
void reintenta(const std::function<void()>& passo, const std::function<QString(const kit::db::Error&)>& ocupado);

// As reintenta, for a caller that reports many held rows at once: the
// last conflict when the row was still held after the last try (or was
// deleted under the write), nothing when `passo` went through.
std::optional<kit::db::Error> tentaAteLiberar(const std::function<void()>& passo);

// What happens between two tries (`tentativa` counts from 1): a short sleep,
// 5, 10, 15, 20 ms, then 25 ms each, under two seconds in all: frequent
// tries find the row free between two other postings that keep taking it,
// where a few long sleeps would miss every gap. Tests put their own step
// here (end the other workstation's transaction, or nothing to refuse at
// once); an empty function puts the sleep back. Returns the previous one.
using PausaReintento = std::function<void(int tentativa)>;
PausaReintento definePausaReintento(PausaReintento pausa);

// The refusal text reintenta gives up with: `ocupado`, then the advice.
QString textoOcupado(const QString& ocupado);

}  // namespace data
