// The account statement and the cash flow of a period: what the cash book
// did, where the depot stands (receivables and payables to come and
// overdue, the accounts' balances, the day's sales), and the open
// receivables and payables laid out day by day from the accounts' present
// balance. Each gathering returns plain report data, running balances and
// totals included, which the printouts only lay out.
//
// Open is "not settled": a receivable whose HIST_PGTO, a payable whose PC or
// a post-dated cheque whose BAIXA is not "1", an empty mark included.
// Amounts add up in whole cents.
#pragma once

#include "forms/Relatorio.h"
#include "kit/db/Db.h"
#include "kit/report/QueryDataset.h"

#include <QDate>
#include <QString>

#include <vector>

namespace extrato {

inline const QString kDataInvalida = QStringLiteral("Data Inválida !");

// Both dates of the period, or a refusal "Data Inválida !" (data::Recusa)
// with the focus on the field that cannot be read.
relatorio::Periodo periodo(kit::ui::MaskDateEdit* de, kit::ui::MaskDateEdit* ate);

// Where the depot stands at the start of the period, for the whole company.
struct Resumo {
    double vendasDoDia = 0;       // orders (MOVIMENTO, TIPO "2") dated the first day
    double receberAVencer = 0;    // open receivables due on or after the first day
    double receberVencidas = 0;   // ... due before it
    double pagarAVencer = 0;      // open payables due on or after the first day
    double pagarVencidas = 0;     // ... due before it
};
Resumo resumo(kit::db::Transaction& tr, const QDate& inicio);

struct Opcoes {
    QDate de, ate;
    bool caixaGeral = true;        // the whole cash book; otherwise `conta`
    QString conta;                 // CONTAS.CONTA of the statement's account
    bool chequesPre = false;       // "Considerar Ch. Pré"
    bool saldosPeloCaixa = false;  // position 28 of PARAM.CONTROLE is "V"
};

// A cash-book row of the period and the balance after it.
struct Linha {
    QDate dtlan;
    QString historico;            // HIST, " - " HIST1 when they differ
    QString conta, nCheque, numd;
    double debito = 0, credito = 0;
    double saldo = 0;             // running balance after the row
};

// An uncleared issued post-dated cheque and the balance counting it.
struct Cheque {
    QString conta;
    QDate dtven, data;
    QString documento;
    double valor = 0;
    double saldo = 0;             // final balance plus the cheques so far
};

// An account's row of the accounts band.
struct Conta {
    QString conta;
    double debito = 0, credito = 0;   // of the period (balances from the cash book only)
    double saldo = 0;                 // present balance, or the balance at the end date
};

struct Extrato {
    Resumo resumo;
    double saldoAnterior = 0;
    // The period's rows (Lancamentos lists them): their sums, and the
    // balance after the last one.
    double totalDebitos = 0, totalCreditos = 0;
    double saldoFinal = 0;
    std::vector<Cheque> cheques;      // by due date; only with "Considerar Ch. Pré"
    double totalCheques = 0;
    std::vector<Conta> contas;        // only with "Caixa Geral"
    double saldoContas = 0;           // the sum of the accounts' balances
    // Receivables to come and overdue, less payables to come and overdue,
    // plus the accounts' balances.
    double resultado = 0;
};

// Gathers the statement; the gauge steps per cash-book row read for the
// balances at the end date.
Extrato reuneExtrato(kit::db::Transaction& tr, const Opcoes& o, relatorio::Progresso* progresso = nullptr);

// The statement's cash-book rows of the period (of one account or all, as
// `o` says), by date and key, each with the running balance from
// `saldoAnterior`, read in `tr` as the printout walks them (atual()).
class Lancamentos : public kit::report::LinhasLidas<Linha> {
public:
    Lancamentos(kit::db::Transaction& tr, const Opcoes& o, double saldoAnterior);

private:
    void aoAbrir(kit::db::Query& q) override;
    Linha le(kit::db::Query& q) override;
    qint64 saldoAnterior_ = 0, saldo_ = 0;   // cents
};

// Replaces the user's X_RECTEMP rows with the accounts band.
void gravaContas(kit::db::Transaction& tr, int usuario, const std::vector<Conta>& contas);

// --- Cash flow ---------------------------------------------------------------

enum class Tipo { Receber = 1, Pagar = 2 };

// The open amount of one kind falling due on one day.
struct LinhaFluxo {
    QString descricao;            // "Contas a Receber" or "Contas a Pagar"
    Tipo tipo = Tipo::Receber;
    double valor = 0;
    double saldoDoDia = 0;        // the day's receivables less payables so far
    double saldo = 0;             // the running balance after the line
};

struct Dia {
    QDate data;
    std::vector<LinhaFluxo> linhas;   // receivables first
    double saldo = 0;                 // "Saldo do Dia": the running balance at the day's end
};

struct Fluxo {
    double saldoContas = 0;       // the sum of every account's present balance
    std::vector<Dia> dias;        // ascending
    double receberAntes = 0;      // open receivables due before the period
    double pagarAntes = 0;        // open payables due before the period
    double saldoFinal = 0;        // last running balance + receivables before − payables before
};

Fluxo reuneFluxo(kit::db::Transaction& tr, const QDate& de, const QDate& ate, relatorio::Progresso* progresso = nullptr);

// Replaces the user's X_RECTEMP (one row per date) and X_MOVITEMP (one row
// per date and kind) rows with the cash flow.
void gravaFluxo(kit::db::Transaction& tr, int usuario, const Fluxo& f);

}  // namespace extrato
