// The depot's financial situation: what it has to receive and to pay, in a
// period of due dates and over all records, with the late interest, notary
// costs, fees and fines of the receivables and a result that adds the
// accounts' balances. Due and overdue are judged against today: a row due
// today is still to come. Interest is simple, per day, recomputed on every
// run and never stored.
//
// Open is "not settled": HIST_PGTO (receivables) or PC (payables) other than
// "1", an empty mark included; settled or paid is "1" only. Amounts add up
// in whole cents.
#pragma once

#include "forms/Relatorio.h"
#include "kit/db/Db.h"

#include <QDate>

#include <functional>
#include <optional>

namespace situacao {

// The receivables' figures of a period or overall.
struct Receber {
    double aVencer = 0;     // open amount of the open rows due today or later
    double vencidas = 0;    // open amount of the open rows due before today
    double aberto = 0;      // open amount of every open row
    double juros = 0;       // late interest of the open rows
    double cartorio = 0;    // CARTORIO of every row
    double tarifas = 0;     // TARIFA of every row
    double multas = 0;      // MULTA of every row (in no total)
    double recebidas = 0;   // VALOR_PG of the settled rows
    double total = 0;       // aberto + juros + cartorio + tarifas
};

// The payables' figures of a period (due dates; paid by payment date) or overall.
struct Pagar {
    double aVencer = 0;     // open amount of the open titles due today or later
    double vencidas = 0;    // ... due before today
    double pagas = 0;       // CREDI of the paid titles
    double total = 0;       // open amount of every open title
};

struct Resultado {
    double receberAVencer = 0, receberVencidas = 0, pagarAVencer = 0, pagarVencidas = 0, saldoContas = 0;
    double valor = 0;       // receivables to come + overdue − payables to come − overdue + accounts' balance
};

struct Figuras {
    Receber receberPeriodo, receberGeral;
    Pagar pagarPeriodo, pagarGeral;
    Resultado periodo, geral;
};

// The row sets read, each once, for the progress of a window.
enum class Conjunto {
    ReceberAbertas, ReceberTodas, ReceberQuitadas,   // receivables: open, all, settled
    PagarAbertas, PagarPagas,                        // payables: open, paid
};
struct Progresso {
    // `periodo`: the period's row set or the overall one. Each set is begun
    // with its size and then advanced, by `linhas` rows a step, to its end.
    std::function<void(Conjunto, bool periodo, int linhas)> inicia;
    std::function<void(Conjunto, bool periodo, int linhas)> avanca;
};

// Interest of one open receivable: open amount × rate × days late / 100,
// the days late being today − due date, 0 when not above 0.
double juros(double aberto, double taxa, const QDate& vencimento, const QDate& hoje);

// PARAM.JUROS: late interest in percent per day (0 when empty).
double taxaDeJuros(kit::db::Transaction& tr);

// The receivables' figures over the due dates of `periodo`, or all when none.
Receber receber(kit::db::Transaction& tr, const std::optional<relatorio::Periodo>& periodo, const QDate& hoje,
                double taxa, const Progresso* progresso = nullptr);
Pagar pagar(kit::db::Transaction& tr, const std::optional<relatorio::Periodo>& periodo, const QDate& hoje,
            const Progresso* progresso = nullptr);
// The sum of every account's balance.
double saldoDasContas(kit::db::Transaction& tr);

Figuras calcula(kit::db::Transaction& tr, const relatorio::Periodo& periodo, const QDate& hoje,
                const Progresso* progresso = nullptr);

}  // namespace situacao
