/*
 * Turns the report's options into SQL over the cash book or the payable titles, and yields the
 * rows in two ways. One is a forward reader that hands out one item at a time; the other fills the
 * user's work tables with statements run on the server. Both take their table, conditions and
 * bound values from the same helper, so they select the same rows for the same options, and a
 * change to a filter belongs there. The rules for amounts, texts and codes exist twice, once in
 * C++ for the reader and once in SQL for the work tables, and must be changed together.
 */
#include "finance/pagar/Despesas.h"

#include "data/Comandos.h"
#include "forms/Relatorio.h"
#include "kit/text/Text.h"

#include <QDateTime>

namespace despesas {

namespace {

// Blanks around the number are allowed, so " 12 " gives 12, while an empty text or "1.2" gives a
// null QVariant.
QVariant inteiro(const QString& s)
{
    bool ok = false;
    const qint64 n = s.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

QString coluna(Base b)
{
    switch (b) {
    case Base::Lancamento: return QStringLiteral("DTLAN");
    case Base::Pagamento: return QStringLiteral("DTPAG");
    default: return QStringLiteral("PRED");
    }
}

// The cash book is read without a supplier condition, so a supplier left in the options has no
// effect there.
bool porFornecedor(const Opcoes& o) { return o.fornecedor.has_value() && !o.caixa; }

// The rows of the period, as a table aliased X and its conditions: the
// cash-book movements, or the titles by the chosen date, status, supplier
// or form. Every value is bound.
struct Origem {
    // The conditions carry named placeholders, and params must hold a value under each of those
    // names, without the colon.
    QString tabela, condicoes;
    QString vencimento;   // the item's due date: PRED, or DTLAN for the cash book
    QVariantMap params;
};

Origem origem(const Opcoes& o)
{
    Origem r;
    if (o.caixa) {
        r.tabela = QStringLiteral("CAIXA X");
        r.condicoes = QStringLiteral("X.DTLAN >= :DE AND X.DTLAN <= :ATE");
        r.vencimento = QStringLiteral("X.DTLAN");
    } else {
        QString p = coluna(o.base);
        QString estado;
        // Todas and Nenhuma add no condition on PC, so both list open and settled titles alike.
        switch (o.situacao) {
        case Situacao::APagar: estado = QStringLiteral(" AND X.PC <> '1'"); break;
        case Situacao::Pagas:
            // Paid titles go by their payment date, whichever date was chosen.
            p = QStringLiteral("DTPAG");
            // Without a chosen account the payment date alone decides, so a title paid in part,
            // with DTPAG filled and PC '0', is listed too.
            if (o.plcon) estado = QStringLiteral(" AND X.PC = '1'");
            break;
        default: break;
        }
        r.tabela = QStringLiteral("CONTASP X");
        // Both %1 marks take the same column name, which comes from the fixed names above and not
        // from user input, so it can be placed in the SQL text.
        r.condicoes = QStringLiteral("X.%1 >= :DE AND X.%1 <= :ATE").arg(p) + estado;
        r.vencimento = QStringLiteral("X.PRED");
        // The supplier goes before the form of payment: when both are given, the form is ignored.
        if (porFornecedor(o)) {
            r.condicoes += QStringLiteral(" AND X.CODFOR = :F");
            // CODFOR is a text column, so the code is bound as text: 7 is compared as "7".
            r.params.insert("F", QString::number(*o.fornecedor));
        } else if (o.forma) {
            r.condicoes += QStringLiteral(" AND X.PLCONH = :FORMA");
            r.params.insert("FORMA", *o.forma);
        }
    }
    if (o.plcon) {
        r.condicoes += QStringLiteral(" AND X.PLCON = :P");
        r.params.insert("P", *o.plcon);
    }
    r.params.insert("DE", QDateTime(o.de, QTime(0, 0)));
    // The whole last day, also for rows written with a time of day.
    r.params.insert("ATE", QDateTime(o.ate, QTime(23, 59, 59, 999)));
    return r;
}

void liga(kit::db::Query& q, const QVariantMap& params)
{
    for (auto p = params.cbegin(); p != params.cend(); ++p) q.setParam(p.key(), p.value());
}

// A text column's whole number on the server, null when it is none (what
// `inteiro` makes of it; the work columns are integers).
QString inteiroNoServidor(const QString& c)
{
    // The argument is an SQL expression, not a value. Nine digits at most keep the cast within
    // INTEGER, whose limit is 2147483647; a longer code becomes null instead of making the whole
    // statement fail on overflow.
    return QStringLiteral("IIF(TRIM(%1) SIMILAR TO '[-+]?[0-9]{1,9}', CAST(TRIM(%1) AS INTEGER), NULL)").arg(c);
}

}  // namespace

// Only prepares the two queries; nothing is read until primeiro() opens the main one, so that call
// must come before the first use of atual() or fim().
Leitor::Leitor(kit::db::Transaction& tr, const Opcoes& o, Ordem ordem) : opcoes_(o)
{
    const Origem x = origem(o);
    QString grupo, juncao, colunasDoGrupo;
    if (ordem != Ordem::PorVencimento) {
        // Only the accounts of the chart, one after the other.
        juncao = QStringLiteral(" JOIN TABDES T ON T.PLCON = X.PLCON");
        colunasDoGrupo = QStringLiteral(", T.PLCON AS GRUPO");
        // The code after the description keeps two accounts with the same description apart;
        // otherwise their items would mix by due date.
        grupo = ordem == Ordem::PorDescricao ? QStringLiteral("T.DESCRI, T.PLCON, ") : QStringLiteral("T.PLCON, ");
    }
    // le() fetches these columns by name, so a column it reads for either source must be listed
    // here.
    const QString colunas = o.caixa ? QStringLiteral("X.CODIGO, X.PLCON, X.DTLAN, X.CREDI, X.DEBIT, X.HIST1")
                                    : QStringLiteral("X.CODIGO, X.PLCON, X.DTLAN, X.PRED, X.DTPAG, X.DEBIT, X.CREDI, "
                                                     "X.NUMD, X.HIST1, X.CODFOR, X.PLCONH");
    // By the due date's day, then the code: a time of day does not reorder.
    q_ = std::make_unique<kit::db::Query>(tr.database(), &tr);
    // All texts go in through one arg() call, which does not search the inserted text for further
    // % marks. In the order, a title due on 5 March at 14:00 with code 10 comes before one due
    // that day at 08:00 with code 12.
    q_->setSql(QStringLiteral("SELECT %1 FROM %2%3 WHERE %4 ORDER BY %5EXTRACT(YEAR FROM %6), EXTRACT(YEARDAY FROM %6), "
                              "X.CODIGO")
                   .arg(colunas + colunasDoGrupo, x.tabela, juncao, x.condicoes, grupo, x.vencimento));
    liga(*q_, x.params);
    q_->setUnidirectional(true);
    fornecedor_ = std::make_unique<kit::db::Query>(tr.database(), &tr);
    fornecedor_->setSql(QStringLiteral("SELECT RAZAO FROM FORNECEDORES WHERE CODIGO = :C"));
}

Leitor::~Leitor() = default;

// Clears the previous item, so a loop that compares neighbours starts afresh on a second pass.
void Leitor::primeiro()
{
    if (q_->active())
        q_->first();
    else
        q_->open();
    anterior_ = {};
    le();
}

// The current item is saved before le() replaces it. Past the last row le() changes nothing, so
// atual() and anterior() then both hold the last item, which is still there for closing totals.
void Leitor::proximo()
{
    anterior_ = atual_;
    q_->next();
    le();
}

bool Leitor::fim() const { return q_->eof(); }

void Leitor::le()
{
    if (q_->eof()) return;
    kit::db::Query& q = *q_;
    const auto texto = [&](const char* c) { return q.fieldByName(c).asString(); };
    const auto data = [&](const char* c) { return q.fieldByName(c).asDateTime().date(); };
    // The column exists only in the grouped orders; otherwise findField gives null and grupo()
    // stays empty.
    if (kit::db::Field* g = q.findField(QStringLiteral("GRUPO"))) grupo_ = g->asString();
    Item it;
    it.codigo = q.fieldByName("CODIGO").asInteger();
    it.plcon = texto("PLCON");
    it.cVenda = inteiro(it.plcon);
    it.dtlan = data("DTLAN");
    if (opcoes_.caixa) {
        // A credit lowers the expense, so it is shown negative: CREDI 50.00 gives -50.00 both as
        // due and as paid, while CREDI 0 with DEBIT 30.00 gives 30.00 in both.
        const double credi = q.fieldByName("CREDI").asDouble();
        // A credit of a cent or more; a float remainder is no credit.
        it.devido = it.pago = kit::text::centavos(credi) > 0 ? -credi : q.fieldByName("DEBIT").asDouble();
        // A cash-book movement has a single date, which also stands as its due and payment date.
        it.dtven = it.dtpgto = it.dtlan;
        it.hist1 = texto("HIST1").left(40);
        atual_ = std::move(it);
        return;
    }
    it.cCliente = inteiro(texto("CODFOR"));
    it.dtven = data("PRED");
    it.dtpgto = data("DTPAG");
    it.devido = q.fieldByName("DEBIT").asDouble();
    it.pago = q.fieldByName("CREDI").asDouble();
    // The separator stays even without a document: "123" and "Luz" give "123 - Luz", an empty
    // document gives " - Luz". The SQL in grava() does the same.
    it.hist1 = (texto("NUMD") + QStringLiteral(" - ") + texto("HIST1")).left(40);
    const QString forma = texto("PLCONH");
    it.tipo = forma == QLatin1String("NORMAL") ? QStringLiteral("N")
              : forma == QLatin1String("ESPECIAL") ? QStringLiteral("E") : QString();
    if (it.cCliente.isValid()) {
        // Each supplier's name is read once for the whole report.
        const qint64 c = it.cCliente.toLongLong();
        // A supplier that is not found is kept with an empty name, so it is not looked up again
        // either.
        auto achado = fornecedores_.find(c);
        if (achado == fornecedores_.end()) {
            fornecedor_->close();
            fornecedor_->setParam("C", c);
            fornecedor_->open();
            achado = fornecedores_.emplace(c, fornecedor_->eof() ? QString() : fornecedor_->field(0).asString()).first;
            fornecedor_->close();
        }
        it.fornec = achado->second;
    }
    atual_ = std::move(it);
}

// The inner join drops rows whose account is missing from the chart, as the grouped reader does.
// The order is by code, which differs from a reader sorted by description.
std::vector<Grupo> grupos(kit::db::Transaction& tr, const Opcoes& o)
{
    // The accounts the rows name, found in one pass on the server.
    const Origem x = origem(o);
    kit::db::Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT T.PLCON, T.DESCRI FROM (SELECT DISTINCT X.PLCON FROM %1 WHERE %2) D "
                            "JOIN TABDES T ON T.PLCON = D.PLCON ORDER BY T.PLCON")
                 .arg(x.tabela, x.condicoes));
    liga(q, x.params);
    std::vector<Grupo> r;
    for (q.open(); !q.eof(); q.next()) r.push_back({q.field(0).asString(), q.field(1).asString()});
    return r;
}

// The user's old rows are removed before the new ones go in, and all of it runs in the caller's
// transaction with no commit here.
void grava(kit::db::Transaction& tr, int usuario, const Opcoes& o)
{
    relatorio::limpaTrabalho(tr, {"X_CARTA", "X_RECTEMP"}, usuario);
    for (const Grupo& g : grupos(tr, o))
        data::executa(tr,
                      QStringLiteral("INSERT INTO X_CARTA (COD, CODCLI, NOME, USUARIO) VALUES (GEN_ID(GEN_X_CARTA_ID, 1), "
                                     ":C, :N, :U)"),
                      {{"C", g.plcon}, {"N", g.descri.left(40)}, {"U", usuario}});
    // Every item in one statement on the server, as the printout lists
    // them: the due date, the amounts, the text and the supplier's name.
    const Origem x = origem(o);
    // Stores an empty text as NULL in the work table.
    const auto nulo = [](const QString& e) { return QStringLiteral("NULLIF(%1, '')").arg(e); };
    QString valores;
    if (o.caixa) {
        valores = QStringLiteral("X.CODIGO, %1, NULL, X.DTLAN, X.DTLAN, IIF(X.CREDI >= 0.005, -X.CREDI, COALESCE(X.DEBIT, 0)), "
                                 "IIF(X.CREDI >= 0.005, -X.CREDI, COALESCE(X.DEBIT, 0)), X.DTLAN, %2, NULL, NULL")
                      .arg(inteiroNoServidor("X.PLCON"), nulo("SUBSTRING(COALESCE(X.HIST1, '') FROM 1 FOR 40)"));
    } else {
        // The converted supplier code serves twice, as the stored code and in the name look-up;
        // when it is null, no supplier matches and the name is null. Any other PLCONH gives a null
        // type, as the CASE has no ELSE.
        valores = QStringLiteral("X.CODIGO, %1, %2, X.DTLAN, X.PRED, COALESCE(X.DEBIT, 0), COALESCE(X.CREDI, 0), X.DTPAG, %3, "
                                 "(SELECT F.RAZAO FROM FORNECEDORES F WHERE F.CODIGO = %2), "
                                 "CASE X.PLCONH WHEN 'NORMAL' THEN 'N' WHEN 'ESPECIAL' THEN 'E' END")
                      .arg(inteiroNoServidor("X.PLCON"), inteiroNoServidor("X.CODFOR"),
                           nulo("SUBSTRING(COALESCE(X.NUMD, '') || ' - ' || COALESCE(X.HIST1, '') FROM 1 FOR 40)"));
    }
    // The rows are sorted in the inner select and numbered by the generator outside it, so that
    // COD1 follows the printing order. The cast gives :U a type, which a bare parameter in a
    // select list lacks.
    kit::db::Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("INSERT INTO X_RECTEMP (COD1, CODIGO, C_VENDA, C_CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, "
                            "DTPGTO, HIST1, FORNEC, TIPO, USUARIO) SELECT GEN_ID(GEN_X_RECTEMP_ID, 1), I.*, "
                            "CAST(:U AS INTEGER) FROM (SELECT %1 FROM %2 WHERE %3 ORDER BY EXTRACT(YEAR FROM %4), "
                            "EXTRACT(YEARDAY FROM %4), X.CODIGO) I (CODIGO, C_VENDA, C_CLIENTE, DTLAN, DTVEN, VALOR_PA, VALOR_PG, "
                            "DTPGTO, HIST1, FORNEC, TIPO)")
                 .arg(valores, x.tabela, x.condicoes, x.vencimento));
    liga(q, x.params);
    q.setParam("U", usuario);
    q.execSql();
}

// A supplier report has one fixed heading whatever the base date; the others are named after the
// date chosen.
QString titulo1(const Opcoes& o)
{
    if (o.fornecedor && !o.caixa) return QStringLiteral("RELATÓRIO DE CONTAS A PAGAS E A PAGAR");
    switch (o.base) {
    case Base::Lancamento: return QStringLiteral("RELATÓRIO POR PERÍODO DE LANÇAMENTO");
    case Base::Pagamento: return QStringLiteral("RELATÓRIO POR PERÍODO DE PAGAMENTO");
    default: return QStringLiteral("RELATÓRIO POR PERÍODO DE VENCIMENTO");
    }
}

// The supplier heading ends with the supplier's name and shows no period; the others end with it,
// as in "01/03/2024 Até 31/03/2024".
QString titulo2(const Opcoes& o)
{
    // With no status chosen every title is listed: the heading of "Todas".
    const Situacao s = o.situacao == Situacao::Nenhuma ? Situacao::Todas : o.situacao;
    if (o.fornecedor && !o.caixa) {
        const QString inicio = s == Situacao::APagar ? QStringLiteral("RELAÇÃO DE CONTAS A PAGAR DO FORNECEDOR ")
                               : s == Situacao::Pagas ? QStringLiteral("RELAÇÃO DE CONTAS PAGAS DO FORNECEDOR ")
                                                      : QStringLiteral("RELAÇÃO DE CONTAS PAGAS E A PAGAR DO FORNECEDOR ");
        return inicio + o.razaoFornecedor;
    }
    // A single chosen account changes the wording for the due and posting dates only; the payment
    // headings are the same either way.
    const bool uma = o.plcon.has_value();
    QString t;
    switch (o.base) {
    case Base::Vencimento:
        if (s == Situacao::APagar) t = uma ? "RELAÇÃO DAS CONTAS A PAGAR NO PERÍODO DE " : "RELAÇÃO DE CONTAS A PAGAR NO PERÍODO DE ";
        else if (s == Situacao::Pagas) t = uma ? "RELAÇÃO DAS CONTAS PAGAS NO PERÍODO DE " : "RELAÇÃO DE CONTAS PAGAS NO PERÍODO DE ";
        else t = uma ? "RELAÇÃO DAS CONTA PAGAS E A PAGAR NO PERÍODO DE " : "RELAÇÃO DE CONTAS PAGAS E A PAGAR NO PERÍODO DE ";
        break;
    case Base::Lancamento:
        if (s == Situacao::APagar) t = uma ? "RELAÇÃO DAS CONTA A PAGAR NO PERÍODO DE " : "RELAÇÃO DE CONTAS A PAGAR NO PERÍODO DE ";
        else if (s == Situacao::Pagas) t = uma ? "RELAÇÃO DAS CONTAS PAGAS NO PERÍODO DE " : "RELAÇÃO DE CONTAS PAGAS NO PERÍODO DE ";
        else t = "RELAÇÃO DE TODAS A CONTAS PAGAS E A PAGAR NO PERÍODO DE ";
        break;
    case Base::Pagamento:
        if (s == Situacao::APagar) t = "RELAÇÃO DE CONTAS A PAGAR NO PERÍODO DE ";
        else if (s == Situacao::Pagas) t = "RELAÇÃO DE CONTAS PAGAS NO PERÍODO DE ";
        else t = "RELAÇÃO DE CONTAS PAGAS E A PAGAR NO PERÍODO DE ";
        break;
    }
    return t + o.de.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Até ") + o.ate.toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace despesas
