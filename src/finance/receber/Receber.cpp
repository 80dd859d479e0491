/*
 * Chooses the receivables of the report and works out its totals, its lines and its title. reune
 * walks the chosen rows once and adds them up in cents; Parcelas then reads the lines through a
 * second statement for the printout. Both statements take their WHERE from escolhidas and their
 * parameters from liga, so totals and lines choose by the same rule. reune has to come first: its
 * list of payment forms, "MANUAL" last, is what Parcelas, grava and formasImpressas work from.
 */
#include "finance/receber/Receber.h"

#include "data/Comandos.h"
#include "kit/text/Text.h"

#include <algorithm>

namespace receber {

namespace {

using kit::text::centavos;

double reais(qint64 c) { return static_cast<double>(c) / 100.0; }
QString texto(kit::db::Query& q, const char* c) { return q.fieldByName(c).asString(); }
QDate data(kit::db::Query& q, const char* c) { return q.fieldByName(c).asDateTime().date(); }
qint64 cent(kit::db::Query& q, const char* c) { return centavos(q.fieldByName(c).asDouble()); }

// The name goes into the SQL text through arg(), not as a parameter, so it has to stay one of
// these fixed column names. The default branch serves Base::Vencimento.
QString coluna(Base b)
{
    switch (b) {
    case Base::Lancamento: return QStringLiteral("DTLAN");
    case Base::Pagamento: return QStringLiteral("DTPGTO");
    default: return QStringLiteral("DTVEN");
    }
}

std::vector<Forma> formasDePagamento(kit::db::Transaction& tr)
{
    std::vector<Forma> formas;
    kit::db::Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT CODIGO, DESCRI FROM TABDESH ORDER BY CODIGO"));
    for (q.open(); !q.eof(); q.next()) formas.push_back({texto(q, "CODIGO"), texto(q, "DESCRI"), 0});
    return formas;
}

// The receivables `o` chooses, as the WHERE of a statement over CONTASR R;
// liga() binds its parameters.
QString escolhidas(const Opcoes& o)
{
    // A row whose date is null fails both comparisons. By payment date, a receivable without
    // DTPGTO is therefore left out even under Condicao::Todas.
    QString sql = QStringLiteral(" WHERE R.%1 >= :DE AND R.%1 <= :ATE").arg(coluna(o.base));
    // In SQL a null compared with '1' is neither true nor false, so without COALESCE the rows with
    // no mark would drop out of the open ones. The settled branch needs none: there a null is
    // meant to fail.
    if (o.condicao == Condicao::AReceber) sql += QStringLiteral(" AND COALESCE(R.HIST_PGTO, '0') <> '1'");
    else if (o.condicao == Condicao::Recebidas) sql += QStringLiteral(" AND R.HIST_PGTO = '1'");
    if (o.cliente) sql += QStringLiteral(" AND R.C_CLIENTE = :CLI");
    return sql;
}

void liga(kit::db::Query& q, const Opcoes& o)
{
    q.setParam("DE", QDateTime(o.de, QTime(0, 0)));
    // The whole last day, also for rows written with a time of day.
    q.setParam("ATE", QDateTime(o.ate, QTime(23, 59, 59, 999)));
    // Has to follow the same test as escolhidas: :CLI is in the statement only when a client was
    // given.
    if (o.cliente) q.setParam("CLI", *o.cliente);
}

// Each receivable chosen with its client and its order (both found by
// their keys), in the report's order.
void preparaLista(kit::db::Query& q, const Opcoes& o)
{
    // The joins are LEFT so that a receivable without a client or an order still gets its line; a
    // null M_CODIGO is how linha recognises the missing order. R.CODIGO as second sort key fixes
    // the order of rows that share a date.
    q.setSql(QStringLiteral("SELECT R.*, C.CLI_NOME, M.CODIGO AS M_CODIGO, M.TIPO_PGTO AS M_TIPO_PGTO, "
                            "M.VENDEDOR AS M_VENDEDOR FROM CONTASR R "
                            "LEFT JOIN CLIENTES C ON C.CLI_NUMERO = R.C_CLIENTE "
                            "LEFT JOIN MOVIMENTO M ON M.CODIGO = R.C_VENDA") +
             escolhidas(o) +
             (o.ordem == Ordem::Lancamento ? QStringLiteral(" ORDER BY R.DTLAN, R.CODIGO")
                                           : QStringLiteral(" ORDER BY R.DTVEN, R.CODIGO")));
    liga(q, o);
}

// What the totals of the receivables chosen read: the amounts, the payment
// form and the order's payment kind, in no order.
void preparaTotais(kit::db::Query& q, const Opcoes& o)
{
    q.setSql(QStringLiteral("SELECT R.VALOR_PA, R.VALOR_PG, R.CARTORIO, R.FPGTO, M.CODIGO AS M_CODIGO, "
                            "M.TIPO_PGTO AS M_TIPO_PGTO FROM CONTASR R "
                            "LEFT JOIN MOVIMENTO M ON M.CODIGO = R.C_VENDA") +
             escolhidas(o));
    liga(q, o);
}

// The payment form of the current row among `formas`, or their end.
std::vector<Forma>::const_iterator formaDa(kit::db::Query& q, const std::vector<Forma>& formas)
{
    // An empty or unknown FPGTO matches nothing and gives the end, which reune uses as the index
    // of the manual total and Parcelas prints as "Manual".
    const QString fpgto = texto(q, "FPGTO").trimmed();
    return std::find_if(formas.begin(), formas.end(), [&](const Forma& f) { return f.codigo == fpgto; });
}

// The line of the current row (amounts in cents given), with its colours;
// its place is the caller's, from the payment forms.
Linha linha(kit::db::Query& q, qint64 pa, qint64 pg, qint64 ca)
{
    Linha l;
    l.cVenda = q.fieldByName("C_VENDA").asInteger();
    l.cliente = texto(q, "CLI_NOME");
    const QString contabil = texto(q, "CONTABIL");
    if (!contabil.isEmpty()) l.cliente += QStringLiteral(" - ") + contabil;
    l.dtlan = data(q, "DTLAN");
    l.dtven = data(q, "DTVEN");
    const QDate pgto = data(q, "DTPGTO");
    if (pgto.isValid() && pgto >= QDate(1900, 1, 1)) l.dtpgto = pgto;
    l.parcela = reais(pa);
    l.pago = reais(pg);
    l.cartorio = reais(ca);
    // Worked out in cents before the conversion: 10000 due, 6000 paid and 500 of CARTORIO leave
    // 3500, printed as 35.00.
    l.aberto = reais(pa - (pg + ca));
    l.emitido = texto(q, "IE_B") == QLatin1String("1") || texto(q, "IE_D") == QLatin1String("1");

    l.temPedido = !q.fieldByName("M_CODIGO").isNull();
    l.tipoPgto = texto(q, "M_TIPO_PGTO").trimmed();
    l.vendedor = texto(q, "M_VENDEDOR");

    l.cor = l.temPedido && l.tipoPgto == QLatin1String("2") ? QColor(Qt::blue) : QColor(Qt::black);
    // Red marks a part payment on a line without an order: 40.00 paid of 100.00 is red, while 0.00
    // or the full 100.00 keeps the line's colour. CARTORIO plays no part in this test.
    l.corPagoAberto = !l.temPedido && pg > 0 && pg < pa ? QColor(Qt::red) : l.cor;
    if (!l.temPedido) l.corLocalizacao = QColor(128, 0, 0);   // maroon
    else if (l.tipoPgto == QLatin1String("1")) l.corLocalizacao = QColor(0, 128, 0);
    else if (l.tipoPgto == QLatin1String("2")) l.corLocalizacao = QColor(Qt::blue);
    else if (l.tipoPgto == QLatin1String("5")) l.corLocalizacao = QColor(Qt::red);
    else l.corLocalizacao = QColor(Qt::black);
    return l;
}

}  // namespace

Dados reune(kit::db::Transaction& tr, const Opcoes& o, relatorio::Progresso* progresso)
{
    Dados d;
    d.formas = formasDePagamento(tr);
    // Runs parallel to d.formas by index, with one more slot at the end for rows whose form is not
    // found.
    std::vector<qint64> totais(d.formas.size() + 1, 0);   // the last one: manual
    kit::db::Query q(tr.database(), &tr);
    preparaTotais(q, o);
    // Walked once: a row read is let go.
    q.setUnidirectional(true);

    qint64 parcela = 0, pago = 0, cartorio = 0, aberto = 0, aVista = 0, manual = 0;
    q.open();
    if (progresso) progresso->inicia(q.recordCount());
    for (q.first(); !q.eof(); q.next()) {
        if (progresso) progresso->passo();
        const qint64 pa = cent(q, "VALOR_PA"), pg = cent(q, "VALOR_PG"), ca = cent(q, "CARTORIO");
        const qint64 ab = pa - (pg + ca);
        // The distance from the start is the slot: with three forms, a match on the second gives 1
        // and no match gives 3, the manual slot. The form alone decides here, whereas the manual
        // amount further down goes by the missing order.
        totais[std::size_t(formaDa(q, d.formas) - d.formas.cbegin())] += ab;

        parcela += pa;
        pago += pg;
        cartorio += ca;
        aberto += ab;
        const bool temPedido = !q.fieldByName("M_CODIGO").isNull();
        // These two amounts leave CARTORIO out, unlike the open amount: 100.00 due, 30.00 paid and
        // 5.00 of CARTORIO add 70.00 here and 65.00 to aberto. A row whose order has a kind from
        // "1" to "5" adds to neither.
        if (!temPedido) manual += pa - pg;
        else if (!QStringList{"1", "2", "3", "4", "5"}.contains(texto(q, "M_TIPO_PGTO").trimmed())) aVista += pa - pg;
        ++d.quantas;
    }
    d.parcela = reais(parcela);
    d.pago = reais(pago);
    d.cartorio = reais(cartorio);
    d.aberto = reais(aberto);
    d.aVista = reais(aVista);
    d.manual = reais(manual);
    // Appended only after the walk: earlier it would shift the end that formaDa returns past the
    // last slot of totais. From here on both vectors have the same length, which the loop below
    // relies on.
    d.formas.push_back({kCodigoManual, QStringLiteral("MANUAL"), 0});
    for (std::size_t i = 0; i < d.formas.size(); ++i) d.formas[i].total = reais(totais[i]);
    return d;
}

// Copies the forms without their last entry, so that "MANUAL" is never matched as a form of the
// table. An empty list is tested first because end() - 1 is undefined on it.
Parcelas::Parcelas(kit::db::Transaction& tr, const Opcoes& o, const std::vector<Forma>& formas)
    : LinhasLidas(tr), formas_(formas.begin(), formas.empty() ? formas.end() : formas.end() - 1)
{
    preparaLista(consulta(), o);
}

Linha Parcelas::le(kit::db::Query& q)
{
    const qint64 pa = cent(q, "VALOR_PA"), pg = cent(q, "VALOR_PG"), ca = cent(q, "CARTORIO");
    Linha l = linha(q, pa, pg, ca);
    const auto forma = formaDa(q, formas_);
    // The form's description needs both a known form and an order. A line with an order but an
    // unknown FPGTO also reads "Manual", though its colour still follows the order's kind.
    l.localizacao = forma != formas_.end() && l.temPedido ? forma->descricao : QStringLiteral("Manual");
    return l;
}

void grava(kit::db::Transaction& tr, int usuario, const Dados& d)
{
    // Clearing first keeps a second run by the same user from adding to the rows of the first;
    // other users' rows are not meant to be touched, hence the user number here and in each
    // insert. Forms with a zero total are stored too.
    relatorio::limpaTrabalho(tr, {"X_MOVDESP1"}, usuario);
    for (const Forma& f : d.formas)
        data::executa(tr,
                      QStringLiteral("INSERT INTO X_MOVDESP1 (COD1, COD_PRODUTO, DESCRICAO, PRECO_VISTA, USUARIO) VALUES "
                                     "(GEN_ID(GEN_X_MOVDESP1_ID, 1), :C, :D, :V, :U)"),
                      {{"C", f.codigo}, {"D", f.descricao}, {"V", f.total}, {"U", usuario}});
}

std::vector<Forma> formasImpressas(const Dados& d)
{
    std::vector<Forma> f;
    for (const Forma& x : d.formas)
        if (centavos(x.total) > 0) f.push_back(x);
    // Codes compare as text, so "10" comes before "2", whatever order the table gave them in.
    std::stable_sort(f.begin(), f.end(), [](const Forma& a, const Forma& b) { return a.codigo < b.codigo; });
    return f;
}

QString titulo(const Opcoes& o)
{
    QString t;
    // By payment date the title always says received, and o.condicao has no influence on it; for
    // the other two dates the condition chooses the opening words.
    if (o.base == Base::Pagamento) {
        t = QStringLiteral("CONTAS RECEBIDAS COM DATA DE PAGAMENTO ENTRE:  ");
    } else {
        const QString base = o.base == Base::Vencimento ? QStringLiteral("VENCIMENTO") : QStringLiteral("DATA DE LANÇAMENTO");
        const QString estado = o.condicao == Condicao::AReceber    ? QStringLiteral("CONTAS A RECEBER")
                               : o.condicao == Condicao::Recebidas ? QStringLiteral("CONTAS RECEBIDAS")
                                                                   : QStringLiteral("CONTAS A RECEBER E RECEBIDAS");
        t = estado + QStringLiteral(" COM ") + base + QStringLiteral(" ENTRE:  ");
    }
    const auto dia = [](const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    return t + dia(o.de) + QStringLiteral("  E  ") + dia(o.ate);
}

}  // namespace receber
