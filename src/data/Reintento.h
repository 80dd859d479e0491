// A short, bounded retry of a write that met another workstation's hold on
// a shared row (a counter, a document's header, a purchase line, a
// product's stock, a slab, a title, an instalment).
//
// Every workstation writes in "nowait" transactions: a row another one is
// changing right now fails at once with the server's lock conflict. Such a
// hold lasts as long as the other save, usually a moment, so the statement
// is tried again a few times with a short pause between (a failed statement
// leaves the caller's transaction as it was). Still held after that, the
// operation is refused in Portuguese alone, naming what is busy; the
// server's own text goes to the program's log (data/Registro.h). A row the
// other workstation deleted under the write is not waited for: that is
// refused at once with its own sentence. The caller's rollback then writes
// nothing.
//
//     data::reintenta([&] { q.execSql(); },
//                     [&](const kit::db::Error&) { return "a compra 12 está sendo alterada em outra estação"; },
//                     "A compra 12 foi excluída em outra estação. Nada foi gravado.");
//
// Once another workstation's delete has ended, the retried statement simply
// finds no row: the caller's count of rows touched tells that case, with
// the caller's own refusal.
#pragma once

#include "kit/db/Db.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace data {

inline constexpr int kTentativas = 80;

// What reintenta says of a row deleted under the write when its caller
// names nothing better.
inline const QString kRegistroExcluido =
    QStringLiteral("Este registro foi excluído em outra estação enquanto era gravado. Nada foi gravado.");

// Runs `passo` until it ends without an update conflict, at most
// kTentativas times. Any other failure goes on as it is. When the row is
// still held after the last try, throws a data::Recusa whose first line is
// the text `ocupado` gives for the last error (e.g. "O documento 12 está
// sendo alterado em outra estação."), then "Nada foi gravado. Tente
// novamente."; the server's message goes to the log with that sentence.
// When the row was deleted under the write, throws a data::Recusa with
// `excluido` as it is, at once.
void reintenta(const std::function<void()>& passo, const std::function<QString(const kit::db::Error&)>& ocupado,
               const QString& excluido = kRegistroExcluido);

// One insert, update or delete (data::executa) through reintenta, the row
// named by `ocupado` while held and by `excluido` when deleted under it;
// returns the rows it touched.
int escreve(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params, const QString& ocupado,
            const QString& excluido = kRegistroExcluido);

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

// definePausaReintento for a scope: `pausa` between tries while it lives,
// the previous step back after.
class PausaNoEscopo {
public:
    explicit PausaNoEscopo(PausaReintento pausa) : anterior_(definePausaReintento(std::move(pausa))) {}
    ~PausaNoEscopo() { definePausaReintento(std::move(anterior_)); }
    PausaNoEscopo(const PausaNoEscopo&) = delete;
    PausaNoEscopo& operator=(const PausaNoEscopo&) = delete;

private:
    PausaReintento anterior_;
};

// The refusal text reintenta gives up with: `ocupado`, then the advice.
QString textoOcupado(const QString& ocupado);

}  // namespace data
