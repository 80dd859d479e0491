#include "finance/relatorios/Situacao.h"

#include "kit/text/Text.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace situacao {

namespace {

using kit::text::centavos;

double reais(qint64 c) { return static_cast<double>(c) / 100.0; }

// Every figure is read from one pass over each table: the rows of the
// period and the overall ones come from the same read, sorted out here,
// with only the columns the figures use.

struct LinhaReceber {
    QDate vencimento;
    qint64 parcela = 0, pago = 0, cartorio = 0, tarifa = 0, multa = 0;
    bool quitada = false;   // HIST_PGTO "1"; open otherwise, an empty mark included
};

struct LinhaPagar {
    QDate vencimento, pagamento;
    qint64 debito = 0, credito = 0;
    bool paga = false;      // PC "1"
};

bool dentro(const std::optional<relatorio::Periodo>& p, const QDate& d)
{
    return p && d.isValid() && d >= p->de && d <= p->ate;
}

// The select of `colunas` from `tabela`, within the period on `coluna`
// when there is one (the whole last day, also for rows written with a time
// of day).
void abre(kit::db::Query& q, const QString& colunas, const QString& tabela, const QString& coluna,
          const std::optional<relatorio::Periodo>& periodo)
{
    QString sql = QStringLiteral("SELECT ") + colunas + QStringLiteral(" FROM ") + tabela;
    if (periodo) sql += QStringLiteral(" WHERE ") + coluna + QStringLiteral(" >= :DE AND ") + coluna + QStringLiteral(" <= :ATE");
    q.setSql(sql);
    if (periodo) {
        q.setParam("DE", QDateTime(periodo->de, QTime(0, 0)));
        q.setParam("ATE", QDateTime(periodo->ate, QTime(23, 59, 59, 999)));
    }
    q.open();
}

// A date column read as its parts: reading the timestamp itself makes a
// local date and time of every row, and each such value consults the
// system's time zone, which costs more than the rest of the row.
QString partesDe(const QString& coluna)
{
    return QStringLiteral("EXTRACT(YEAR FROM %1) AS %1_A, EXTRACT(MONTH FROM %1) AS %1_M, EXTRACT(DAY FROM %1) AS %1_D")
        .arg(coluna);
}

class Dia {
public:
    Dia(kit::db::Query& q, const QString& coluna)
        : ano_(q.fieldByName(coluna + QStringLiteral("_A"))),
          mes_(q.fieldByName(coluna + QStringLiteral("_M"))),
          dia_(q.fieldByName(coluna + QStringLiteral("_D")))
    {
    }
    QDate atual() const
    {
        if (ano_.isNull()) return {};
        return QDate(static_cast<int>(ano_.asInteger()), static_cast<int>(mes_.asInteger()),
                     static_cast<int>(dia_.asInteger()));
    }

private:
    kit::db::Field &ano_, &mes_, &dia_;
};

std::vector<LinhaReceber> leReceber(kit::db::Transaction& tr, const std::optional<relatorio::Periodo>& periodo)
{
    kit::db::Query q(tr.database(), &tr);
    // Every instalment is read once, into the lines: the query keeps only
    // the row it stands on.
    q.setUnidirectional(true);
    abre(q, partesDe(QStringLiteral("DTVEN")) + QStringLiteral(", VALOR_PA, VALOR_PG, CARTORIO, TARIFA, MULTA, HIST_PGTO"),
         QStringLiteral("CONTASR"), QStringLiteral("DTVEN"), periodo);
    const Dia dtven(q, QStringLiteral("DTVEN"));
    kit::db::Field &pa = q.fieldByName("VALOR_PA"), &pg = q.fieldByName("VALOR_PG"),
                   &cartorio = q.fieldByName("CARTORIO"), &tarifa = q.fieldByName("TARIFA"),
                   &multa = q.fieldByName("MULTA"), &hist = q.fieldByName("HIST_PGTO");
    std::vector<LinhaReceber> r;
    for (q.first(); !q.eof(); q.next())
        r.push_back({dtven.atual(), centavos(pa.asDouble()), centavos(pg.asDouble()), centavos(cartorio.asDouble()),
                     centavos(tarifa.asDouble()), centavos(multa.asDouble()),
                     !hist.isNull() && hist.asString() == QLatin1String("1")});
    return r;
}

std::vector<LinhaPagar> lePagar(kit::db::Transaction& tr)
{
    kit::db::Query q(tr.database(), &tr);
    q.setUnidirectional(true);
    abre(q, partesDe(QStringLiteral("PRED")) + QStringLiteral(", ") + partesDe(QStringLiteral("DTPAG")) +
                QStringLiteral(", DEBIT, CREDI, PC"),
         QStringLiteral("CONTASP"), {}, std::nullopt);
    const Dia pred(q, QStringLiteral("PRED")), dtpag(q, QStringLiteral("DTPAG"));
    kit::db::Field &debit = q.fieldByName("DEBIT"), &credi = q.fieldByName("CREDI"), &pc = q.fieldByName("PC");
    std::vector<LinhaPagar> r;
    for (q.first(); !q.eof(); q.next())
        r.push_back({pred.atual(), dtpag.atual(), centavos(debit.asDouble()), centavos(credi.asDouble()),
                     !pc.isNull() && pc.asString() == QLatin1String("1")});
    return r;
}

// The gauges of a window: each row set's size first, then steps to its end.
// The figures are already summed when the gauges move, so they move in a
// hundred steps at most rather than row by row: a step per row of a million
// rows cost more than the figures themselves.
template <class Linha, size_t N, class Pertence>
void avanca(const Progresso* progresso, const std::vector<Linha>& linhas, const std::array<Conjunto, N>& conjuntos,
            const Pertence& pertence, const std::vector<bool>& colunas)
{
    if (!progresso) return;
    // Every set counted in one pass over the rows.
    std::vector<std::array<int, N>> contagens(colunas.size(), std::array<int, N>{});
    for (const Linha& l : linhas)
        for (size_t k = 0; k < colunas.size(); ++k)
            for (size_t i = 0; i < N; ++i) contagens[k][i] += pertence(l, conjuntos[i], colunas[k]) ? 1 : 0;
    constexpr int kPassos = 100;
    for (size_t k = 0; k < colunas.size(); ++k)
        for (size_t i = 0; i < N; ++i) {
            const int n = contagens[k][i];
            if (progresso->inicia) progresso->inicia(conjuntos[i], colunas[k], n);
            if (!progresso->avanca) continue;
            const int passo = std::max(1, (n + kPassos - 1) / kPassos);
            for (int feito = 0; feito < n; feito += passo) progresso->avanca(conjuntos[i], colunas[k], std::min(passo, n - feito));
        }
}

struct SomaReceber {
    qint64 aVencer = 0, vencidas = 0, juros = 0, cartorio = 0, tarifas = 0, multas = 0, recebidas = 0;

    void soma(const LinhaReceber& l, const QDate& hoje, double taxa)
    {
        cartorio += l.cartorio;
        tarifas += l.tarifa;
        multas += l.multa;
        if (l.quitada) {
            recebidas += l.pago;
            return;
        }
        const qint64 aberto = l.parcela - l.pago;
        // Overdue when today is after the due date.
        (l.vencimento.isValid() && hoje > l.vencimento ? vencidas : aVencer) += aberto;
        juros += centavos(situacao::juros(reais(aberto), taxa, l.vencimento, hoje));
    }

    Receber figuras() const
    {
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
};

struct SomaPagar {
    qint64 aVencer = 0, vencidas = 0, pagas = 0;

    void somaAberto(const LinhaPagar& l, const QDate& hoje)
    {
        (l.vencimento.isValid() && hoje > l.vencimento ? vencidas : aVencer) += l.debito - l.credito;
    }

    Pagar figuras() const
    {
        Pagar p;
        p.aVencer = reais(aVencer);
        p.vencidas = reais(vencidas);
        p.pagas = reais(pagas);
        p.total = reais(aVencer + vencidas);
        return p;
    }
};

const std::array<Conjunto, 3> kConjuntosReceber{Conjunto::ReceberAbertas, Conjunto::ReceberTodas,
                                                Conjunto::ReceberQuitadas};
const std::array<Conjunto, 2> kConjuntosPagar{Conjunto::PagarAbertas, Conjunto::PagarPagas};

// Whether a receivable belongs to a row set; `periodo` null: every row read.
auto pertenceReceber(const std::optional<relatorio::Periodo>& p)
{
    return [p](const LinhaReceber& l, Conjunto c, bool periodo) {
        if (periodo && p && !dentro(p, l.vencimento)) return false;
        return c == Conjunto::ReceberTodas || (c == Conjunto::ReceberQuitadas) == l.quitada;
    };
}

}  // namespace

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
    // The select keeps to the period; every row read is the period's.
    const std::vector<LinhaReceber> linhas = leReceber(tr, periodo);
    avanca(progresso, linhas, kConjuntosReceber, pertenceReceber(std::nullopt), {periodo.has_value()});
    SomaReceber s;
    for (const LinhaReceber& l : linhas) s.soma(l, hoje, taxa);
    return s.figuras();
}

namespace {

// The period's and the overall payables from one read: open titles by due
// date, paid ones by payment date.
std::pair<Pagar, Pagar> pagarAmbos(kit::db::Transaction& tr, const std::optional<relatorio::Periodo>& periodo,
                                   const QDate& hoje, const Progresso* progresso)
{
    const std::vector<LinhaPagar> linhas = lePagar(tr);
    const auto pertence = [&](const LinhaPagar& l, Conjunto c, bool noPeriodo) {
        const bool pagos = c == Conjunto::PagarPagas;
        if (pagos != l.paga) return false;
        return !noPeriodo || dentro(periodo, pagos ? l.pagamento : l.vencimento);
    };
    avanca(progresso, linhas, kConjuntosPagar, pertence, periodo ? std::vector<bool>{true, false} : std::vector<bool>{false});
    SomaPagar p, g;
    for (const LinhaPagar& l : linhas) {
        if (l.paga) {
            g.pagas += l.credito;
            if (dentro(periodo, l.pagamento)) p.pagas += l.credito;
        } else {
            g.somaAberto(l, hoje);
            if (dentro(periodo, l.vencimento)) p.somaAberto(l, hoje);
        }
    }
    return {p.figuras(), g.figuras()};
}

}  // namespace

Pagar pagar(kit::db::Transaction& tr, const std::optional<relatorio::Periodo>& periodo, const QDate& hoje,
            const Progresso* progresso)
{
    const auto [p, g] = pagarAmbos(tr, periodo, hoje, progresso);
    return periodo ? p : g;
}

double saldoDasContas(kit::db::Transaction& tr)
{
    kit::db::Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT SALDO FROM CONTAS"));
    qint64 s = 0;
    for (q.open(); !q.eof(); q.next()) s += centavos(q.fieldByName("SALDO").asDouble());
    return reais(s);
}

namespace {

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

// The period's and the overall receivables from one read of every row.
std::pair<Receber, Receber> receberAmbos(kit::db::Transaction& tr, const relatorio::Periodo& periodo,
                                         const QDate& hoje, double taxa, const Progresso* progresso)
{
    const std::vector<LinhaReceber> linhas = leReceber(tr, std::nullopt);
    avanca(progresso, linhas, kConjuntosReceber, pertenceReceber(periodo), {true, false});
    SomaReceber p, g;
    for (const LinhaReceber& l : linhas) {
        g.soma(l, hoje, taxa);
        if (dentro(periodo, l.vencimento)) p.soma(l, hoje, taxa);
    }
    return {p.figuras(), g.figuras()};
}

}  // namespace

Figuras calcula(kit::db::Transaction& tr, const relatorio::Periodo& periodo, const QDate& hoje, const Progresso* progresso)
{
    Figuras f;
    const double taxa = taxaDeJuros(tr);
    std::tie(f.receberPeriodo, f.receberGeral) = receberAmbos(tr, periodo, hoje, taxa, progresso);
    std::tie(f.pagarPeriodo, f.pagarGeral) = pagarAmbos(tr, periodo, hoje, progresso);
    const double saldo = saldoDasContas(tr);
    f.periodo = resultado(f.receberPeriodo, f.pagarPeriodo, saldo);
    f.geral = resultado(f.receberGeral, f.pagarGeral, saldo);
    return f;
}

}  // namespace situacao
