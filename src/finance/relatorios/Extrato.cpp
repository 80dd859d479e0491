/*
 * Reads the cash book, the receivables, the payables and the post-dated cheques through one
 * walking helper, and adds them up into the statement and the cash flow. Amounts are turned into
 * whole cents row by row, summed as integers and turned back into reais when a result is filled
 * in, so long sums gather no floating-point error. The statement first fixes the balance brought
 * forward and the final balance; its cash-book rows are then read separately by a row reader that
 * starts from that first balance. The cash flow groups open amounts by due date and carries the
 * accounts' balance through the days. Two writers copy finished results into work tables kept per
 * user.
 */
#include "finance/relatorios/Extrato.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "sales/Recebiveis.h"

#include <array>
#include <map>

namespace extrato {

namespace {

using kit::text::centavos;

QDateTime inicio(const QDate& d) { return QDateTime(d, QTime(0, 0)); }
// The whole last day, also for rows written with a time of day.
QDateTime fim(const QDate& d) { return QDateTime(d, QTime(23, 59, 59, 999)); }
// Only for handing a finished sum out; adding goes on in cents. 12345 gives 123.45.
double reais(qint64 c) { return static_cast<double>(c) / 100.0; }

QString texto(kit::db::Query& q, const char* c) { return q.fieldByName(c).asString(); }
QDate data(kit::db::Query& q, const char* c) { return q.fieldByName(c).asDateTime().date(); }
// Each amount becomes cents before it is added, so a total equals the sum of the amounts as shown
// on the rows.
qint64 cent(kit::db::Query& q, const char* c) { return centavos(q.fieldByName(c).asDouble()); }

// Runs `sql` with `params`, its rows in `ordem` (an ORDER BY), and calls
// `linha` on each row. The gauge, if any, is first told how many rows there
// are by a count of its own: counting the walk's rows would hold them all.
template <class F>
int percorre(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params, F linha,
             relatorio::Progresso* progresso = nullptr, const QString& ordem = {})
{
    // Shared by the count and the walk so that both run with the same parameters and the gauge's
    // total fits the rows that follow. Inside it `texto` is the statement's text and hides the
    // function of that name.
    const auto abre = [&](kit::db::Query& q, const QString& texto) {
        q.setSql(texto);
        for (auto it = params.begin(); it != params.end(); ++it) q.setParam(it.key(), it.value());
        q.open();
    };
    if (progresso) {
        kit::db::Query c(tr.database(), &tr);
        // The statement becomes a subselect here, which is why callers with a gauge pass their
        // ORDER BY apart in `ordem`: sorting would be of no use to a count.
        abre(c, QStringLiteral("SELECT COUNT(*) AS N FROM (") + sql + QStringLiteral(")"));
        progresso->inicia(c.fieldByName("N").asInteger());
    }
    kit::db::Query q(tr.database(), &tr);
    // Walked once: a row read is let go.
    q.setUnidirectional(true);
    abre(q, sql + ordem);
    int n = 0;
    for (q.first(); !q.eof(); q.next(), ++n) {
        // Stepped before `linha`, once for each row, so the gauge ends on the count it was given.
        if (progresso) progresso->passo();
        linha(q);
    }
    return n;
}

// The open amount of the open receivables or payables on one side of a day.
// "Not paid" is written as ranges around the paid mark, which its index
// serves: the paid ones, nearly the whole history before a day, are not read.
qint64 receber(kit::db::Transaction& tr, const QString& condicao, const QDate& d)
{
    qint64 soma = 0;
    // `condicao` goes into the statement as text, so it must be a comparison operator; callers use
    // ">=" and "<". The bound is midnight of `d`, so the two calls split the dated rows without
    // overlap: one due on `d` itself is still to come, one due the day before is overdue. A part
    // payment counts for its rest: 100.00 with 30.00 paid adds 7000 cents.
    percorre(tr,
             QStringLiteral("SELECT VALOR_PA, VALOR_PG FROM CONTASR WHERE DTVEN %1 :D AND (HIST_PGTO IS NULL OR "
                            "HIST_PGTO < '1' OR HIST_PGTO > '1')")
                 .arg(condicao),
             {{"D", inicio(d)}}, [&](kit::db::Query& q) { soma += cent(q, "VALOR_PA") - cent(q, "VALOR_PG"); });
    return soma;
}

// Works as receber() does, on the payables' own columns: PRED is the due date, PC the paid mark,
// DEBIT the amount owed and CREDI what has been paid of it. The result is positive when money is
// owed, so callers subtract it.
qint64 pagar(kit::db::Transaction& tr, const QString& condicao, const QDate& d)
{
    qint64 soma = 0;
    percorre(tr,
             QStringLiteral("SELECT DEBIT, CREDI FROM CONTASP WHERE PRED %1 :D AND (PC IS NULL OR PC < '1' OR PC > '1')")
                 .arg(condicao),
             {{"D", inicio(d)}}, [&](kit::db::Query& q) { soma += cent(q, "DEBIT") - cent(q, "CREDI"); });
    return soma;
}

}  // namespace

relatorio::Periodo periodo(kit::ui::MaskDateEdit* de, kit::ui::MaskDateEdit* ate)
{
    // The start date is checked first, so when both are unreadable the focus goes to it.
    for (kit::ui::MaskDateEdit* m : {de, ate})
        if (!m->date().isValid()) {
            // The focus moves before the refusal, which ends the function. A disabled field cannot
            // take the focus and is refused without it.
            if (m->isEnabled()) m->setFocus();
            data::recusa(kDataInvalida);
        }
    return {de->date(), ate->date()};
}

// Everything here hangs on the single day `d`: sales from its first to its last millisecond, and
// bills on either side of its midnight. The end of the period plays no part.
Resumo resumo(kit::db::Transaction& tr, const QDate& d)
{
    Resumo r;
    qint64 vendas = 0;
    // Only sales: a slab withdrawal without payment terms sold nothing.
    percorre(tr,
             QStringLiteral("SELECT VALOR FROM MOVIMENTO M WHERE M.DATA >= :DE AND M.DATA <= :ATE AND M.TIPO = '2' AND ") +
                 sales::vendaComTermos(QStringLiteral("M")),
             {{"DE", inicio(d)}, {"ATE", fim(d)}}, [&](kit::db::Query& q) { vendas += cent(q, "VALOR"); });
    r.vendasDoDia = reais(vendas);
    r.receberAVencer = reais(receber(tr, QStringLiteral(">="), d));
    r.receberVencidas = reais(receber(tr, QStringLiteral("<"), d));
    r.pagarAVencer = reais(pagar(tr, QStringLiteral(">="), d));
    r.pagarVencidas = reais(pagar(tr, QStringLiteral("<"), d));
    return r;
}

namespace {

// The accounts band of the general cash: each account's balance as stored,
// or, from the cash book, its balance at the end date and the period's
// movement.
std::vector<Conta> contasDoCaixaGeral(kit::db::Transaction& tr, const Opcoes& o, relatorio::Progresso* progresso)
{
    std::vector<Conta> contas;
    // Stored balances come straight from CONTAS. The debit and credit of each account stay 0 and
    // the gauge is not started, as no cash-book row is read.
    if (!o.saldosPeloCaixa) {
        percorre(tr, QStringLiteral("SELECT CONTA, SALDO FROM CONTAS ORDER BY CONTA"), {}, [&](kit::db::Query& q) {
            Conta c;
            c.conta = texto(q, "CONTA");
            c.saldo = reais(cent(q, "SALDO"));
            contas.push_back(c);
        });
        return contas;
    }
    // Maps an account to its position, which is the same in `contas` and `somas`; the two vectors
    // must grow together.
    std::map<QString, std::size_t> indice;
    std::vector<std::array<qint64, 3>> somas;   // saldo, debito, credito
    percorre(
        tr, QStringLiteral("SELECT CONTA, DEBIT, CREDI, DTLAN FROM CAIXA WHERE DTLAN <= :ATE"), {{"ATE", fim(o.ate)}},
        [&](kit::db::Query& q) {
            const QString conta = texto(q, "CONTA");
            // The position offered is the one the next push_back will fill, and it is kept only
            // when the account is new. An account without a cash-book row up to the end date gets
            // no entry at all.
            auto [it, novo] = indice.emplace(conta, contas.size());
            if (novo) {
                contas.push_back({conta});
                somas.push_back({0, 0, 0});
            }
            auto& s = somas[it->second];
            const qint64 d = cent(q, "DEBIT"), c = cent(q, "CREDI");
            // Every row up to the end date counts for the balance, but only those from the first
            // day on count for the period. A credit of 100.00 before the period and a debit of
            // 30.00 within it leave {7000, 3000, 0}.
            s[0] += c - d;
            if (data(q, "DTLAN") >= o.de) {
                s[1] += d;
                s[2] += c;
            }
        },
        progresso, QStringLiteral(" ORDER BY CONTA, CODIGO"));
    for (std::size_t i = 0; i < contas.size(); ++i) {
        contas[i].saldo = reais(somas[i][0]);
        contas[i].debito = reais(somas[i][1]);
        contas[i].credito = reais(somas[i][2]);
    }
    return contas;
}

// The cash-book rows of one account or all: `daConta` narrows a statement
// to it, with `conta` as its parameter.
struct Filtro {
    QString daConta;
    QVariantMap conta;
};

// For the general cash both members stay empty and the statements run over all accounts. The
// fragment begins with AND, so it can only be added after a WHERE condition.
Filtro filtro(const Opcoes& o)
{
    Filtro f;
    if (!o.caixaGeral) {
        f.daConta = QStringLiteral(" AND CONTA = :C");
        f.conta.insert("C", o.conta);
    }
    return f;
}

// The balance brought forward (every row before the first day), the sums
// of the period's rows and the balance after them, which is returned.
qint64 movimento(kit::db::Transaction& tr, const Opcoes& o, const Filtro& f, Extrato& e)
{
    qint64 saldo = 0;
    // The same map serves both statements: it holds DE for the first, and ATE joins it only for
    // the second, which names it.
    QVariantMap p = f.conta;
    p.insert("DE", inicio(o.de));
    // Strictly before the first midnight, while the period's rows start at it, so no row is
    // counted on both sides.
    percorre(tr, QStringLiteral("SELECT DEBIT, CREDI FROM CAIXA WHERE DTLAN < :DE") + f.daConta, p,
             [&](kit::db::Query& q) { saldo += cent(q, "CREDI") - cent(q, "DEBIT"); });
    e.saldoAnterior = reais(saldo);

    qint64 debitos = 0, creditos = 0;
    p.insert("ATE", fim(o.ate));
    percorre(tr, QStringLiteral("SELECT DEBIT, CREDI FROM CAIXA WHERE DTLAN >= :DE AND DTLAN <= :ATE") + f.daConta, p,
             [&](kit::db::Query& q) {
                 debitos += cent(q, "DEBIT");
                 creditos += cent(q, "CREDI");
             });
    // With 100.00 brought forward, 50.00 of credits and 20.00 of debits the final balance is
    // 130.00. It is returned in cents for chequesPre() to continue from.
    saldo += creditos - debitos;
    e.totalDebitos = reais(debitos);
    e.totalCreditos = reais(creditos);
    e.saldoFinal = reais(saldo);
    return saldo;
}

// Uncleared post-dated cheques, counted on top of the final balance.
void chequesPre(kit::db::Transaction& tr, const Filtro& f, qint64 saldo, Extrato& e)
{
    qint64 cheques = 0;
    // No date limits the cheques: an uncleared one counts whatever its due date. An empty BAIXA is
    // read as "0" and so as uncleared.
    percorre(tr,
             QStringLiteral("SELECT * FROM PRED WHERE COALESCE(BAIXA, '0') <> '1'") + f.daConta +
                 QStringLiteral(" ORDER BY DTVEN, CODIGO"),
             f.conta, [&](kit::db::Query& q) {
                 Cheque c;
                 c.conta = texto(q, "CONTA");
                 c.dtven = data(q, "DTVEN");
                 c.data = data(q, "DATA");
                 c.documento = texto(q, "DOCUMENTO");
                 const qint64 v = cent(q, "VALOR");
                 c.valor = reais(v);
                 cheques += v;
                 // Runs on from the final balance: with 1000.00 and cheques of 200.00 and 50.00
                 // the rows show 1200.00 and 1250.00. The statement's saldoFinal itself is not
                 // changed.
                 c.saldo = reais(saldo + cheques);
                 e.cheques.push_back(c);
             });
    e.totalCheques = reais(cheques);
}

}  // namespace

Extrato reuneExtrato(kit::db::Transaction& tr, const Opcoes& o, relatorio::Progresso* progresso)
{
    Extrato e;
    e.resumo = resumo(tr, o.de);
    // Stays 0 for a single account's statement, whose `resultado` then holds only receivables less
    // payables.
    qint64 saldoContas = 0;
    if (o.caixaGeral) {
        e.contas = contasDoCaixaGeral(tr, o, progresso);
        for (const Conta& c : e.contas) saldoContas += centavos(c.saldo);
    }
    e.saldoContas = reais(saldoContas);

    const Filtro f = filtro(o);
    // Must come before the cheques, which need the final balance it returns.
    const qint64 saldo = movimento(tr, o, f, e);
    if (o.chequesPre) chequesPre(tr, f, saldo, e);

    const Resumo& r = e.resumo;
    // With 500.00 to come and 200.00 overdue to receive, 300.00 and 100.00 to pay, and 1000.00 in
    // the accounts, the result is 1300.00.
    e.resultado = reais(centavos(r.receberAVencer) + centavos(r.receberVencidas) - centavos(r.pagarAVencer) -
                        centavos(r.pagarVencidas) + saldoContas);
    return e;
}

// Only prepares the query here. `saldoAnterior` has to be the balance gathered for the same
// options, or the running balance will not end on the statement's saldoFinal.
Lancamentos::Lancamentos(kit::db::Transaction& tr, const Opcoes& o, double saldoAnterior)
    : LinhasLidas(tr), saldoAnterior_(centavos(saldoAnterior))
{
    const Filtro f = filtro(o);
    kit::db::Query& q = consulta();
    q.setSql(QStringLiteral("SELECT DTLAN, HIST, HIST1, CONTA, N_CHEQUE, NUMD, DEBIT, CREDI FROM CAIXA WHERE DTLAN >= "
                            ":DE AND DTLAN <= :ATE") +
             f.daConta + QStringLiteral(" ORDER BY DTLAN, CODIGO"));
    q.setParam("DE", inicio(o.de));
    q.setParam("ATE", fim(o.ate));
    for (auto it = f.conta.begin(); it != f.conta.end(); ++it) q.setParam(it.key(), it.value());
}

// Puts the running balance back to the one brought forward; without this a second walk would go on
// from the last row of the first.
void Lancamentos::aoAbrir(kit::db::Query&) { saldo_ = saldoAnterior_; }

// Changes `saldo_` as it reads, so it has to be called once per row and in the query's order;
// reading a row twice would count it twice.
Linha Lancamentos::le(kit::db::Query& q)
{
    Linha l;
    l.dtlan = data(q, "DTLAN");
    const QString hist = texto(q, "HIST"), hist1 = texto(q, "HIST1");
    // "A" and "B" give "A - B"; two equal texts are shown once.
    l.historico = hist != hist1 ? hist + QStringLiteral(" - ") + hist1 : hist;
    l.conta = texto(q, "CONTA");
    l.nCheque = texto(q, "N_CHEQUE");
    l.numd = texto(q, "NUMD");
    const qint64 d = cent(q, "DEBIT"), c = cent(q, "CREDI");
    l.debito = reais(d);
    l.credito = reais(c);
    saldo_ += c - d;
    l.saldo = reais(saldo_);
    return l;
}

void gravaContas(kit::db::Transaction& tr, int usuario, const std::vector<Conta>& contas)
{
    // Clears the user's earlier rows first, or the band would list the accounts of the last run as
    // well.
    relatorio::limpaTrabalho(tr, {"X_RECTEMP"}, usuario);
    for (const Conta& c : contas)
        data::executa(tr,
                      QStringLiteral("INSERT INTO X_RECTEMP (COD1, HIST1, VALOR_PA, CREDI, DEBIT, USUARIO) VALUES "
                                     "(GEN_ID(GEN_X_RECTEMP_ID, 1), :H, :S, :C, :D, :U)"),
                      {{"H", c.conta}, {"S", c.saldo}, {"C", c.credito}, {"D", c.debito}, {"U", usuario}});
}

Fluxo reuneFluxo(kit::db::Transaction& tr, const QDate& de, const QDate& ate, relatorio::Progresso* progresso)
{
    Fluxo f;
    qint64 contas = 0;
    percorre(tr, QStringLiteral("SELECT SALDO FROM CONTAS"), {}, [&](kit::db::Query& q) { contas += cent(q, "SALDO"); });
    f.saldoContas = reais(contas);

    // Per date: the receivables' and the payables' open amounts.
    std::map<QDate, std::array<qint64, 2>> porDia;
    // Remembers which kinds had rows on a date. The sum alone cannot tell: a kind whose open
    // amounts add up to 0 still gets its line, a kind without rows gets none.
    std::map<QDate, std::array<bool, 2>> tem;
    const QVariantMap periodo{{"DE", inicio(de)}, {"ATE", fim(ate)}};
    percorre(
        tr,
        QStringLiteral("SELECT DTVEN, VALOR_PA, VALOR_PG FROM CONTASR WHERE DTVEN >= :DE AND DTVEN <= :ATE AND "
                       "COALESCE(HIST_PGTO, '0') <> '1'"),
        periodo,
        [&](kit::db::Query& q) {
            // The time of day is dropped, so bills due at different hours of one date share an
            // entry.
            const QDate d = data(q, "DTVEN");
            porDia[d][0] += cent(q, "VALOR_PA") - cent(q, "VALOR_PG");
            tem[d][0] = true;
        },
        progresso, QStringLiteral(" ORDER BY DTVEN"));
    percorre(
        tr,
        QStringLiteral("SELECT PRED, DEBIT, CREDI FROM CONTASP WHERE PRED >= :DE AND PRED <= :ATE AND "
                       "COALESCE(PC, '0') <> '1'"),
        periodo,
        [&](kit::db::Query& q) {
            const QDate d = data(q, "PRED");
            porDia[d][1] += cent(q, "DEBIT") - cent(q, "CREDI");
            tem[d][1] = true;
        },
        progresso, QStringLiteral(" ORDER BY PRED"));

    // Starts from the accounts' balance and is never reset between days, unlike `doDia`. With
    // 1000.00 in the accounts and a day of 300.00 to receive and 100.00 to pay, the lines show
    // balances of 1300.00 and 1200.00, and day balances of 300.00 and 200.00.
    qint64 saldo = contas;
    for (const auto& [d, v] : porDia) {
        Dia dia;
        dia.data = d;
        qint64 doDia = 0;
        for (int k = 0; k < 2; ++k) {
            if (!tem[d][k]) continue;
            LinhaFluxo l;
            l.tipo = k == 0 ? Tipo::Receber : Tipo::Pagar;
            l.descricao = k == 0 ? QStringLiteral("Contas a Receber") : QStringLiteral("Contas a Pagar");
            l.valor = reais(v[k]);
            // `valor` keeps the payable's amount positive; only the balances take it with its sign
            // turned.
            const qint64 sinal = k == 0 ? v[k] : -v[k];
            doDia += sinal;
            saldo += sinal;
            l.saldoDoDia = reais(doDia);
            l.saldo = reais(saldo);
            dia.linhas.push_back(l);
        }
        dia.saldo = reais(saldo);
        f.dias.push_back(dia);
    }
    // What fell due before the period belongs to none of its days, so it enters the final balance
    // alone: 1200.00 after the last day, with 50.00 to receive and 20.00 to pay from before, ends
    // at 1230.00.
    const qint64 antesR = receber(tr, QStringLiteral("<"), de), antesP = pagar(tr, QStringLiteral("<"), de);
    f.receberAntes = reais(antesR);
    f.pagarAntes = reais(antesP);
    f.saldoFinal = reais(saldo + antesR - antesP);
    return f;
}

void gravaFluxo(kit::db::Transaction& tr, int usuario, const Fluxo& f)
{
    // Both tables are cleared before either is filled, since the rows of one match those of the
    // other by date and user.
    relatorio::limpaTrabalho(tr, {"X_RECTEMP", "X_MOVITEMP"}, usuario);
    for (const Dia& d : f.dias) {
        data::executa(tr,
                      QStringLiteral("INSERT INTO X_RECTEMP (COD1, DTVEN, USUARIO) VALUES (GEN_ID(GEN_X_RECTEMP_ID, 1), :D, :U)"),
                      {{"D", inicio(d.data)}, {"U", usuario}});
        // Amounts are stored positive for both kinds; N_VENDAS carries the kind, 1 to receive and
        // 2 to pay, and so tells which way a line counts.
        for (const LinhaFluxo& l : d.linhas)
            data::executa(tr,
                          QStringLiteral("INSERT INTO X_MOVITEMP (COD1, DESCRICAO, DATA, TOTAL_VISTA, N_VENDAS, USUARIO) "
                                         "VALUES (GEN_ID(GEN_X_MOVITEMP_ID, 1), :DESCR, :D, :V, :N, :U)"),
                          {{"DESCR", l.descricao},
                           {"D", inicio(d.data)},
                           {"V", l.valor},
                           {"N", static_cast<int>(l.tipo)},
                           {"U", usuario}});
    }
}

}  // namespace extrato
