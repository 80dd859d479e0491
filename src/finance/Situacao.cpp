/*
 * Computes the financial position from open and settled receivables, payables and account
 * balances, once for a period and once without date limits. calcula drives it: receber and pagar
 * scan their tables through percorre, which builds the query and hands each row to a lambda that
 * adds to running sums. Sums are kept in whole cents and become doubles only when a result is
 * filled in. The caller supplies the transaction and today's date; nothing here writes to the
 * database.
 */
#include "finance/Situacao.h"

#include "kit/text/Text.h"

namespace situacao {

namespace {

using kit::text::centavos;

double reais(qint64 c) { return static_cast<double>(c) / 100.0; }
// Amounts become whole cents as they are read, so adding many rows gathers no binary rounding
// error.
qint64 cent(kit::db::Query& q, const char* c) { return centavos(q.fieldByName(c).asDouble()); }
QDate data(kit::db::Query& q, const char* c) { return q.fieldByName(c).asDateTime().date(); }

// Runs one row set: `condicao` on the table, within the period on `coluna`
// when there is one.
template <class F>
void percorre(kit::db::Transaction& tr, const QString& tabela, const QString& coluna, const QString& condicao,
              const std::optional<relatorio::Periodo>& periodo, Conjunto conjunto, const Progresso* progresso, F linha)
{
    // With a period and kAberta on CONTASR this gives "WHERE DTVEN >= :DE AND DTVEN <= :ATE AND
    // COALESCE(HIST_PGTO, '0') <> '1'"; with neither, no WHERE at all. Table, column and condition
    // go into the text as they are, so callers pass fixed names and only the dates are parameters.
    QStringList onde;
    kit::db::Query q(tr.database(), &tr);
    if (periodo) onde << coluna + QStringLiteral(" >= :DE AND ") + coluna + QStringLiteral(" <= :ATE");
    if (!condicao.isEmpty()) onde << condicao;
    q.setSql(QStringLiteral("SELECT * FROM ") + tabela +
             (onde.isEmpty() ? QString() : QStringLiteral(" WHERE ") + onde.join(QStringLiteral(" AND "))));
    if (periodo) {
        q.setParam("DE", QDateTime(periodo->de, QTime(0, 0)));
        // The whole last day, also for rows written with a time of day.
        q.setParam("ATE", QDateTime(periodo->ate, QTime(23, 59, 59, 999)));
    }
    q.open();
    const bool p = periodo.has_value();
    // Both callbacks are optional, separately from each other and from `progresso` itself.
    if (progresso && progresso->inicia) progresso->inicia(conjunto, p, q.recordCount());
    for (q.first(); !q.eof(); q.next()) {
        linha(q);
        if (progresso && progresso->passo) progresso->passo(conjunto, p);
    }
}

// COALESCE makes a NULL flag count as open. A bare "<> '1'" would be unknown for NULL, and SQL
// would drop the row from both the open and the settled set.
const QString kAberta = QStringLiteral("COALESCE(HIST_PGTO, '0') <> '1'");
const QString kQuitada = QStringLiteral("HIST_PGTO = '1'");
const QString kTituloAberto = QStringLiteral("COALESCE(PC, '0') <> '1'");
const QString kTituloPago = QStringLiteral("PC = '1'");

}  // namespace

// Simple interest, with the rate in percent per day: 200.00 open at 0.1 for 30 days gives 200 *
// (0.1 * 30) / 100 = 6.00. On the due date itself, before it, or with an invalid date, the result
// is 0.
double juros(double aberto, double taxa, const QDate& vencimento, const QDate& hoje)
{
    if (!vencimento.isValid() || !hoje.isValid()) return 0;
    const qint64 dias = vencimento.daysTo(hoje);
    if (dias <= 0) return 0;
    return aberto * (taxa * static_cast<double>(dias)) / 100.0;
}

double taxaDeJuros(kit::db::Transaction& tr)
{
    kit::db::Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT FIRST 1 JUROS FROM PARAM"));
    q.open();
    return q.eof() ? 0 : q.fieldByName("JUROS").asDouble();
}

Receber receber(kit::db::Transaction& tr, const std::optional<relatorio::Periodo>& periodo, const QDate& hoje,
                double taxa, const Progresso* progresso)
{
    const QString dtven = QStringLiteral("DTVEN");
    qint64 aVencer = 0, vencidas = 0, juros = 0, cartorio = 0, tarifas = 0, multas = 0, recebidas = 0;
    percorre(tr, QStringLiteral("CONTASR"), dtven, kAberta, periodo, Conjunto::ReceberAbertas, progresso,
             [&](kit::db::Query& q) {
                 // What is still owed: 150.00 less 50.00 already paid gives 10000 cents. A title
                 // paid beyond its value gives a negative amount, which lowers the sum.
                 const qint64 aberto = cent(q, "VALOR_PA") - cent(q, "VALOR_PG");
                 const QDate vencimento = data(q, "DTVEN");
                 // Overdue when today is after the due date.
                 (vencimento.isValid() && hoje > vencimento ? vencidas : aVencer) += aberto;
                 // Interest is rounded to cents title by title, then added. The qualified name is
                 // required because the local sum `juros` hides the function.
                 juros += centavos(situacao::juros(reais(aberto), taxa, vencimento, hoje));
             });
    // The empty condition takes open and settled titles alike, so these charges cover both.
    percorre(tr, QStringLiteral("CONTASR"), dtven, {}, periodo, Conjunto::ReceberTodas, progresso,
             [&](kit::db::Query& q) {
                 cartorio += cent(q, "CARTORIO");
                 tarifas += cent(q, "TARIFA");
                 multas += cent(q, "MULTA");
             });
    // Part payments on titles still open are not counted here; they only reduce the open amount
    // above.
    percorre(tr, QStringLiteral("CONTASR"), dtven, kQuitada, periodo, Conjunto::ReceberQuitadas, progresso,
             [&](kit::db::Query& q) { recebidas += cent(q, "VALOR_PG"); });
    Receber r;
    r.aVencer = reais(aVencer);
    r.vencidas = reais(vencidas);
    r.aberto = reais(aVencer + vencidas);
    r.juros = reais(juros);
    r.cartorio = reais(cartorio);
    r.tarifas = reais(tarifas);
    r.multas = reais(multas);
    r.recebidas = reais(recebidas);
    // Fines are in no total.
    r.total = reais(aVencer + vencidas + juros + cartorio + tarifas);
    return r;
}

// Works like receber, but on CONTASP and without interest or charges. The two scans filter on
// different dates, so a title due in one period and paid in another appears in the figures of the
// payment's period.
Pagar pagar(kit::db::Transaction& tr, const std::optional<relatorio::Periodo>& periodo, const QDate& hoje,
            const Progresso* progresso)
{
    qint64 aVencer = 0, vencidas = 0, pagas = 0;
    percorre(tr, QStringLiteral("CONTASP"), QStringLiteral("PRED"), kTituloAberto, periodo, Conjunto::PagarAbertas,
             progresso, [&](kit::db::Query& q) {
                 const qint64 aberto = cent(q, "DEBIT") - cent(q, "CREDI");
                 const QDate vencimento = data(q, "PRED");
                 (vencimento.isValid() && hoje > vencimento ? vencidas : aVencer) += aberto;
             });
    // Paid titles go by their payment date.
    percorre(tr, QStringLiteral("CONTASP"), QStringLiteral("DTPAG"), kTituloPago, periodo, Conjunto::PagarPagas,
             progresso, [&](kit::db::Query& q) { pagas += cent(q, "CREDI"); });
    Pagar p;
    p.aVencer = reais(aVencer);
    p.vencidas = reais(vencidas);
    p.pagas = reais(pagas);
    p.total = reais(aVencer + vencidas);
    return p;
}

double saldoDasContas(kit::db::Transaction& tr)
{
    kit::db::Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT SALDO FROM CONTAS"));
    qint64 s = 0;
    for (q.open(); !q.eof(); q.next()) s += cent(q, "SALDO");
    return reais(s);
}

namespace {

// Receivables less payables plus the account balance: 1000.00 + 200.00 - 700.00 - 100.00 + 50.00 =
// 450.00. Interest and charges stay out of it.
Resultado resultado(const Receber& r, const Pagar& p, double saldo)
{
    Resultado x;
    x.receberAVencer = r.aVencer;
    x.receberVencidas = r.vencidas;
    x.pagarAVencer = p.aVencer;
    x.pagarVencidas = p.vencidas;
    x.saldoContas = saldo;
    x.valor = reais(centavos(r.aVencer) + centavos(r.vencidas) - centavos(p.aVencer) - centavos(p.vencidas) +
                    centavos(saldo));
    return x;
}

}  // namespace

// The rate and the balance are read once and used for both results, so these differ only in the
// titles they cover. std::nullopt is what lifts the date limits.
Figuras calcula(kit::db::Transaction& tr, const relatorio::Periodo& periodo, const QDate& hoje, const Progresso* progresso)
{
    Figuras f;
    const double taxa = taxaDeJuros(tr);
    f.receberPeriodo = receber(tr, periodo, hoje, taxa, progresso);
    f.receberGeral = receber(tr, std::nullopt, hoje, taxa, progresso);
    f.pagarPeriodo = pagar(tr, periodo, hoje, progresso);
    f.pagarGeral = pagar(tr, std::nullopt, hoje, progresso);
    const double saldo = saldoDasContas(tr);
    f.periodo = resultado(f.receberPeriodo, f.pagarPeriodo, saldo);
    f.geral = resultado(f.receberGeral, f.pagarGeral, saldo);
    return f;
}

}  // namespace situacao
