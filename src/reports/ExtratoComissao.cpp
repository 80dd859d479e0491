/*
 * Builds one person's commission statement from a commission table, and the net commission per
 * architect up to a given day. reuneExtrato takes the balance before the period, runs it through
 * the period's entries and, when the statement goes by payment date, adds the commissions still
 * waiting and those dated after the period. Livro carries the choices its queries share, and sums
 * go through soma so that running balances stay in whole cents. reuneRtAPagar and gravaRtAPagar
 * are a separate pair that lists the architects' totals and stores them as work rows.
 */
#include "reports/ExtratoComissao.h"

#include "kit/text/Text.h"
#include "reports/Trabalho.h"

namespace reports {

namespace {

// Money adds up in whole cents.
double soma(double a, double b) { return static_cast<double>(kit::text::centavos(a) + kit::text::centavos(b)) / 100.0; }

// Each statement passed in must name :C, the person's code, which is compared without surrounding
// blanks.
void prepara(kit::db::Query& q, const QString& sql, const QString& codigo)
{
    q.setSql(sql);
    q.setParam("C", codigo.trimmed());
}

}  // namespace

// The column name becomes part of the statement, so it must be a real column of PARAM. An empty
// table, or a value other than "1", counts as off.
bool parametroLigado(kit::db::Transaction& tr, const QString& coluna)
{
    kit::db::Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("select first 1 %1 from PARAM").arg(coluna));
    q.open();
    return !q.eof() && q.fields().at(0)->asString() == QLatin1String("1");
}

// An empty result may be a person without a name; achou, when given, tells that from a code that
// finds nobody.
QString nomeDoFuncionario(kit::db::Transaction& tr, const QString& codigo, bool* achou)
{
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select NOME from FUNCIONARIOS where cast(CODIGO as varchar(20)) = :C");
    q.setParam("C", codigo.trimmed());
    q.open();
    if (achou) *achou = !q.eof();
    return q.eof() ? QString() : q.fieldByName("NOME").asString();
}

namespace {

// What the statement's queries share: the book, the date column it goes
// by, the filter of zero amounts and the period, its last day whole.
struct Livro {
    // A reference, so a Livro must not outlive the options it was made from.
    const OpcoesExtrato& o;
    QString data;
    QString semZero;
    QDateTime inicio, depois;
};

// The filter begins with " and ", so it can only follow an existing condition; without
// semValorZero it is empty and changes nothing.
Livro livroDe(const OpcoesExtrato& o)
{
    return {o, o.porPagamento ? QStringLiteral("DATA_PGTO") : QStringLiteral("DATA"),
            o.semValorZero ? QStringLiteral(" and COMISSAO_ARQ <> 0") : QString(), o.de.startOfDay(),
            o.ate.addDays(1).startOfDay()};
}

// Credits less debits before the period.
double saldoAnterior(kit::db::Transaction& tr, const Livro& l)
{
    // TIPO '0' is a payment to the person and counts negative, all else positive. With no rows the
    // sum is null and coalesce makes it 0.
    kit::db::Query q(tr.database(), &tr);
    prepara(q,
            QStringLiteral("select coalesce(sum(case when TIPO = '0' then -COMISSAO_ARQ else COMISSAO_ARQ end), 0) "
                           "from %1 where CODVEN = :C and %2 > :MIN and %2 < :DE%3")
                .arg(l.o.livro, l.data, l.semZero),
            l.o.codigo);
    q.setParam("MIN", QDate(1900, 1, 1).startOfDay());
    q.setParam("DE", l.inicio);
    q.open();
    // Adding 0 through soma rounds the database's sum to cents before the running balance starts
    // from it.
    return soma(q.fields().at(0)->asDouble(), 0);
}

// The period's entries into `e`, each with the balance after it, from the
// balance brought forward; returns the last balance.
double movimentos(kit::db::Transaction& tr, const Livro& l, ExtratoComissao& e)
{
    // Relies on reuneExtrato having set the balance brought forward in `e`.
    double saldo = e.saldoAnterior;
    kit::db::Query q(tr.database(), &tr);
    prepara(q,
            QStringLiteral("select %2 as DT, C_VENDA, NOMCLI, TIPO, COMISSAO_ARQ from %1 "
                           "where CODVEN = :C and %2 >= :DE and %2 < :ATE%3 order by %2, CODIGO")
                .arg(l.o.livro, l.data, l.semZero),
            l.o.codigo);
    q.setParam("DE", l.inicio);
    q.setParam("ATE", l.depois);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        MovimentoExtrato m;
        m.data = q.fieldByName("DT").asDateTime();
        m.pedido = q.fieldByName("C_VENDA").asInt();
        m.cliente = q.fieldByName("NOMCLI").asString();
        // Anything but "0" is a credit, the same split saldoAnterior makes, so an entry keeps its
        // sign when it moves from the period into the earlier balance.
        m.credito = q.fieldByName("TIPO").asString() != QLatin1String("0");
        m.valor = q.fieldByName("COMISSAO_ARQ").asDouble();
        // Brought forward 100, a credit of 50 and a debit of 30 leave 150 and then 120. The amount
        // itself stays unsigned in m.valor, with m.credito telling the side.
        saldo = soma(saldo, m.credito ? m.valor : -m.valor);
        m.saldo = saldo;
        e.movimentos.push_back(m);
    }
    return saldo;
}

// The future entries `sql` lists, dated by `coluna`, with their running
// sum; returns the sum.
double futuros(kit::db::Transaction& tr, const Livro& l, const QString& sql, const QString& coluna,
               const QVariantMap& params, std::vector<LancamentoFuturo>& r)
{
    // The statement must select `coluna` along with C_VENDA, NOMCLI and COMISSAO_ARQ, and name
    // each key of `params`.
    kit::db::Query q(tr.database(), &tr);
    prepara(q, sql, l.o.codigo);
    for (auto it = params.begin(); it != params.end(); ++it) q.setParam(it.key(), it.value());
    q.open();
    // Starts from zero, not from the balance: each list shows its own running sum, and
    // reuneExtrato adds the sums to the balance.
    double acumulado = 0;
    for (q.first(); !q.eof(); q.next()) {
        LancamentoFuturo f;
        f.data = q.fieldByName(coluna).asDateTime();
        f.pedido = q.fieldByName("C_VENDA").asInt();
        f.cliente = q.fieldByName("NOMCLI").asString();
        f.valor = q.fieldByName("COMISSAO_ARQ").asDouble();
        acumulado = soma(acumulado, f.valor);
        f.acumulado = acumulado;
        r.push_back(f);
    }
    return acumulado;
}

}  // namespace

ExtratoComissao reuneExtrato(kit::db::Transaction& tr, const OpcoesExtrato& o)
{
    const Livro l = livroDe(o);
    ExtratoComissao e;
    e.futuros = o.porPagamento;
    e.saldoAnterior = saldoAnterior(tr, l);
    // Has to come after saldoAnterior is stored, since movimentos starts from it.
    const double saldo = movimentos(tr, l, e);
    e.saldoDisponivel = saldo;
    e.saldoTotal = saldo;
    // By commission date there are no future lists, and the total stays equal to the available
    // balance.
    if (!o.porPagamento) return e;

    // Waiting for the client's payment, whatever its dates: an instalment
    // counts as open unless it is marked received ("1"); an empty mark is
    // open too. A payment to the seller is no commission waiting.
    const double somaAguardando =
        futuros(tr, l,
                QStringLiteral("select DATA_VENCIMENTO, C_VENDA, NOMCLI, COMISSAO_ARQ from %1 where CODVEN = :C "
                               "and (HIST_PGTO is null or HIST_PGTO <> '1') and TIPO <> '0'%2 "
                               "order by DATA_VENCIMENTO, CODIGO")
                    .arg(o.livro, l.semZero),
                "DATA_VENCIMENTO", {}, e.aguardando);
    // Starts at the very moment where movimentos stops, so no entry falls both in the period and
    // after it.
    const double somaPosteriores =
        futuros(tr, l,
                QStringLiteral("select DATA_PGTO, C_VENDA, NOMCLI, COMISSAO_ARQ from %1 where CODVEN = :C "
                               "and DATA_PGTO >= :ATE and COMISSAO_ARQ %2 0 and TIPO <> '0' order by DATA_PGTO, CODIGO")
                    .arg(o.livro, o.semValorZero ? ">" : "<>"),
                "DATA_PGTO", {{"ATE", l.depois}}, e.posteriores);
    // An available balance of 120 with 80 waiting and 50 later gives a total of 250;
    // saldoDisponivel stays at 120.
    e.saldoTotal = soma(soma(saldo, somaAguardando), somaPosteriores);
    return e;
}

QString nomeDoArquiteto(kit::db::Transaction& tr, const QString& codigo, bool* achou)
{
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select DESCRICAO from ARQUITETO where cast(CODIGO as varchar(20)) = :C");
    q.setParam("C", codigo.trimmed());
    q.open();
    if (achou) *achou = !q.eof();
    return q.eof() ? QString() : q.fieldByName("DESCRICAO").asString();
}

// Works by group break: a new entry begins when CODVEN differs from the last one's, so the sort by
// CODVEN is what keeps each architect to a single entry.
std::vector<RtAPagar> reuneRtAPagar(kit::db::Transaction& tr, const QDate& ate, bool porPagamento)
{
    kit::db::Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("select CODVEN, VENDEDOR, TIPO, COMISSAO_ARQ from COMIARQ where %1 >= :MIN and %1 < :ATE "
                            "and COMISSAO_ARQ <> 0 order by CODVEN, CODIGO")
                 .arg(porPagamento ? "DATA_PGTO" : "DATA"));
    q.setParam("MIN", QDate(1900, 1, 1).startOfDay());
    q.setParam("ATE", ate.addDays(1).startOfDay());
    q.open();
    std::vector<RtAPagar> lista;
    for (q.first(); !q.eof(); q.next()) {
        const QString codven = q.fieldByName("CODVEN").asString();
        if (lista.empty() || lista.back().codigo != codven) lista.push_back({codven, {}, 0});
        RtAPagar& r = lista.back();
        // Overwritten at each row, so the name shown is that of the architect's last row by
        // CODIGO.
        r.nome = q.fieldByName("VENDEDOR").asString();
        const QString tipo = q.fieldByName("TIPO").asString();
        const double v = q.fieldByName("COMISSAO_ARQ").asDouble();
        // Payments subtract and types "1" and "2" add. Another type leaves the total as it is, but
        // its architect is still listed, as is one whose total comes to 0.
        if (tipo == QLatin1String("0")) r.total = soma(r.total, -v);
        else if (tipo == QLatin1String("1") || tipo == QLatin1String("2")) r.total = soma(r.total, v);
    }
    return lista;
}

// Replaces the user's X_MOVITEMP rows in the caller's transaction. Code and name are cut to 10 and
// 60 characters, and the values follow the order of the columns named.
void gravaRtAPagar(kit::db::Transaction& tr, int usuario, const std::vector<RtAPagar>& lista)
{
    {
        kit::db::Query d(tr.database(), &tr);
        d.setSql("delete from X_MOVITEMP where USUARIO = :U");
        d.setParam("U", usuario);
        d.execSql();
    }
    LinhasDeTrabalho g(tr, "X_MOVITEMP", {"CODCLI", "DESCRICAO", "TOTAL_VISTA"}, usuario);
    for (const RtAPagar& r : lista) g.grava({r.codigo.left(10), r.nome.left(60), r.total});
}

}  // namespace reports
