/*
 * Turns a filled Lancamento into writes on the caller's transaction, and builds the Lancamento
 * values for the various receipts, payments and reversals. The builders touch no database: they
 * fill the struct through base(), and estorno() flips one into its reversal. lanca() and
 * lancaVarios() check the date and amounts, apply each Alteracao through aplica(), insert the
 * journal and cash-book rows and move the balance last; transfere() does this for two accounts,
 * with no journal row or documents. A refusal is thrown with earlier writes possibly still pending
 * in the transaction, so the caller has to roll back.
 */
#include "finance/contas/Lancamentos.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Registro.h"
#include "data/Reintento.h"
#include "kit/text/Text.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace lancamentos {

using kit::db::Query;
using kit::db::Transaction;

namespace {

// An empty text is bound as null, so a column left blank holds NULL and not an empty string.
QVariant texto(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

// Passing through whole cents drops the noise of double arithmetic: 0.1 + 0.2 gives 30 cents and
// is written as 0.3. The rows and the balance all take this one rounded value, so they cannot
// drift apart by fractions of a cent.
double emReais(double valor) { return static_cast<double>(centavos(valor)) / 100.0; }

// Diario::Nenhum would fall into DEBIT here; the posting routines test for it before they write a
// journal row.
const QString& colunaDoDiario(Diario d)
{
    static const QString credi = QStringLiteral("CREDI"), debit = QStringLiteral("DEBIT");
    return d == Diario::Lancre ? credi : debit;
}

// Money in belongs to the credit journal, money out to the debit journal; a
// cash-book side opposite to its journal's is a reversal.
bool ladoDoDiario(Diario d, Lado lado) { return (d == Diario::Lancre) == (lado == Lado::Credito); }

// Reads the key that an INSERT ... RETURNING gives back. No row or a null key throws, so a posting
// never goes on with a key of 0 that looks real.
qint64 retornoInteiro(Query& q, const QString& coluna)
{
    if (!q.active() || q.fieldByName(coluna).isNull()) throw kit::db::DatasetError("Cannot perform this operation on an empty dataset");
    return q.fieldByName(coluna).asInteger();
}

// The columns both rows of a movement share.
void vinculaComuns(Query& q, const Lancamento& l)
{
    // CONTA is bound once but also feeds the subselects that copy BANCO and, when asked, TITUL and
    // RECUR from the account's row.
    q.setParam("CONTA", l.conta);
    q.setParam("DTLAN", l.data);
    q.setParam("HIST", texto(l.hist));
    q.setParam("HIST1", texto(l.hist1));
    q.setParam("PLCON", texto(l.plcon));
    q.setParam("NUMD", texto(l.numd));
    q.setParam("N_CHEQUE", texto(l.nCheque));
}

// Gives an SQL expression, not a value: the column is copied by the server inside the INSERT
// itself, or is the literal NULL. It relies on the statement having a :CONTA parameter.
QString titularDaConta(bool titular, const char* coluna)
{
    return titular ? QStringLiteral("(SELECT %1 FROM CONTAS WHERE CONTA = :CONTA)").arg(QLatin1String(coluna))
                   : QStringLiteral("NULL");
}

// The amount arrives already rounded and positive, and the side alone decides its column. An
// unknown account only leaves BANCO null here; it is moveSaldo() that refuses it.
qint64 insereCaixa(Transaction& tr, const Lancamento& l, double valor)
{
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("INSERT INTO CAIXA (CODIGO, BANCO, CONTA, TITUL, RECUR, DEBIT, CREDI, DTLAN, HIST, HIST1, PLCON, "
                            "NUMD, N_CHEQUE) VALUES (GEN_ID(GEN_CAIXA_ID, 1), (SELECT BANCO FROM CONTAS WHERE CONTA = "
                            ":CONTA), :CONTA, %1, %2, :DEBIT, :CREDI, :DTLAN, :HIST, :HIST1, :PLCON, :NUMD, :N_CHEQUE) "
                            "RETURNING CODIGO")
                 .arg(titularDaConta(l.titular, "TITUL"), titularDaConta(l.titular, "RECUR")));
    vinculaComuns(q, l);
    const bool credito = l.lado == Lado::Credito;
    // The side not used is written as null, not 0: a credit of 50 gives CREDI 50 and DEBIT null.
    q.setParam("CREDI", credito ? QVariant(valor) : QVariant());
    q.setParam("DEBIT", credito ? QVariant() : QVariant(valor));
    q.open();
    return retornoInteiro(q, "CODIGO");
}

// The journal row of `l` for `valor` (already signed for a reversal).
qint64 insereDiario(Transaction& tr, const Lancamento& l, double valor)
{
    // Chooses the table, the amount column and the generator together. Whatever is not Lancre goes
    // to LANDEB, so the callers must keep Diario::Nenhum out.
    const bool credito = l.diario == Diario::Lancre;
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("INSERT INTO %1 (CODIGO, BANCO, CONTA, TITUL, RECUR, %2, DTLAN, HIST, HIST1, PLCON, NUMD, "
                            "N_CHEQUE, CODFOR, NOMFOR) VALUES (GEN_ID(%3, 1), (SELECT BANCO FROM CONTAS WHERE CONTA = "
                            ":CONTA), :CONTA, %4, %5, :VALOR, :DTLAN, :HIST, :HIST1, :PLCON, :NUMD, :N_CHEQUE, :CODFOR, "
                            ":NOMFOR) RETURNING CODIGO")
                 .arg(credito ? QStringLiteral("LANCRE") : QStringLiteral("LANDEB"), colunaDoDiario(l.diario),
                      credito ? QStringLiteral("GEN_LANCRE_ID") : QStringLiteral("GEN_LANDEB_ID"),
                      titularDaConta(l.titular, "TITUL"), titularDaConta(l.titular, "RECUR")));
    vinculaComuns(q, l);
    q.setParam("VALOR", valor);
    q.setParam("CODFOR", l.codfor);
    q.setParam("NOMFOR", texto(l.nomfor));
    q.open();
    return retornoInteiro(q, "CODIGO");
}

// Adds or subtracts on the server and returns the resulting balance from the same statement, so no
// separate read can slip in between. With SALDO null, a credit of 50 returns 50 and a debit of 50
// returns -50.
double moveSaldo(Transaction& tr, const QString& conta, Lado lado, double valor)
{
    Query q(tr.database(), &tr);
    q.setSql(lado == Lado::Credito
                 ? QStringLiteral("UPDATE CONTAS SET SALDO = COALESCE(SALDO, 0) + :VALOR WHERE CONTA = :CONTA RETURNING SALDO")
                 : QStringLiteral("UPDATE CONTAS SET SALDO = COALESCE(SALDO, 0) - :VALOR WHERE CONTA = :CONTA RETURNING SALDO"));
    q.setParam("VALOR", valor);
    q.setParam("CONTA", conta);
    // A balance held by another workstation's posting is tried again for a
    // moment (a failed statement leaves the earlier writes standing).
    data::reintenta([&] { q.open(); }, [&](const kit::db::Error&) {
        return QStringLiteral("A conta %1 está sendo movimentada por outra estação neste momento.").arg(conta);
    });
    // With no account of that code the statement returns an empty value.
    if (!q.active() || q.fieldByName("SALDO").isNull()) throw data::Recusa(kContaInexistente);
    return q.fieldByName("SALDO").asDouble();
}

// "O título 12" / "A parcela 3", and the ending its participles take.
struct Nome {
    QString sujeito;
    QString genero;   // "o" or "a"
};
// Splits the description into a sentence subject and a gender ending: "a parcela 3" gives "A
// parcela 3" and "a", so a refusal reads "alterada". The default text for an empty description
// also guarantees a first letter to capitalise.
Nome nomeDe(const Alteracao& a)
{
    QString n = a.descricao.isEmpty() ? QStringLiteral("o documento") : a.descricao;
    // Tested before the capital is set, since the comparison is case-sensitive and "A parcela"
    // would not match.
    const bool feminino = n.startsWith(QLatin1String("a "));
    n[0] = n[0].toUpper();
    return {n, feminino ? QStringLiteral("a") : QStringLiteral("o")};
}

// Table and column names are the program's own: anything but a plain
// identifier is refused rather than composed into the statement.
const QString& identificador(const QString& nome)
{
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!valido.match(nome).hasMatch()) throw std::invalid_argument("not a table or column name: " + nome.toStdString());
    return nome;
}

// Tells which expected values need the one-millisecond range in atualizacao(); other types are
// compared by a single bound value.
bool instante(const QVariant& v) { return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime; }

// A date as its midnight, a date-time as read.
QDateTime comoInstante(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    // Rebuilding from date and time keeps the clock reading and drops any time zone the value
    // carried, so it is bound as plain local time.
    const QDateTime d = v.toDateTime();
    return QDateTime(d.date(), d.time());
}

// The update of row `a.codigo`: its values and sums, where every column of
// `exige` still holds what the caller expects (kit::db::stillHolds, as a
// window's own save compares).
QString atualizacao(const Alteracao& a, QVariantMap& params)
{
    // Each kind of parameter has its own prefix, because one column may appear in several lists. A
    // column that must hold 1 and is set to 2 binds 1 under OLD_ and 2 under its bare name, and
    // CHAVE_CODIGO stays apart from any column called CODIGO.
    QStringList sets, condicoes{QStringLiteral("CODIGO = :CHAVE_CODIGO")};
    params.insert(QStringLiteral("CHAVE_CODIGO"), a.codigo);
    for (const auto& [coluna, valor] : a.valores) {
        sets << QStringLiteral("%1 = :%1").arg(identificador(coluna));
        params.insert(coluna, valor);
    }
    for (const auto& [coluna, valor] : a.somas) {
        sets << QStringLiteral("%1 = COALESCE(%1, 0) + :SOMA_%1").arg(identificador(coluna));
        params.insert(QStringLiteral("SOMA_") + coluna, valor);
    }
    for (const auto& [coluna, valor] : a.exige) {
        const bool data = instante(valor);
        condicoes << kit::db::stillHolds(coluna, data);
        params.insert(QStringLiteral("OLD_") + coluna, data ? QVariant(comoInstante(valor)) : valor);
        // The upper end of the match: a stored time read as 10:00:00.123 binds .123 as OLD_ and
        // .124 as OLDMS_, which lets a finer fraction in the database still count as unchanged.
        if (data) params.insert(QStringLiteral("OLDMS_") + coluna, comoInstante(valor).addMSecs(1));
    }
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
        .arg(identificador(a.tabela), sets.join(QStringLiteral(", ")), condicoes.join(QStringLiteral(" AND ")));
}

// Writes one document change in one of three ways: a null key inserts a row, a change with nothing
// to set does nothing, and the rest becomes a conditional UPDATE that must hit exactly one row.
// Expected state and write are in one statement, so no other station can change the row between
// check and write.
void aplica(Transaction& tr, const Alteracao& a)
{
    const Nome nome = nomeDe(a);
    QVariantMap valores;
    for (const auto& [coluna, valor] : a.valores) valores.insert(coluna, valor);
    // A new row takes only `valores`; sums and expected values have no earlier row to refer to.
    if (a.codigo.isNull()) {
        data::insere(tr, a.tabela, valores, QStringLiteral("CODIGO"));
        return;
    }
    // An UPDATE with an empty SET list is not valid SQL, so the call ends here, before `exige` is
    // looked at.
    if (a.valores.empty() && a.somas.empty()) return;
    QVariantMap params;
    const QString sql = atualizacao(a, params);
    const QString ocupado =
        QStringLiteral("%1 está sendo alterad%2 por outra estação neste momento.").arg(nome.sujeito, nome.genero);
    int alteradas = 0;
    if (const std::optional<kit::db::Error> conflito =
            data::tentaAteLiberar([&] { alteradas = data::executa(tr, sql, params); })) {
        // Deleted under the write, a row a window showed is one no longer
        // as shown.
        if (a.linhaMostrada && conflito->isRecordDeleted()) throw kit::db::RowChangedElsewhere();
        // A deleted row and a busy one get different sentences. The database's own message goes to
        // data::registra, while the person is shown only the Portuguese text.
        const QString texto = conflito->isRecordDeleted() ? data::kRegistroExcluido : data::textoOcupado(ocupado);
        data::registra(texto, QString::fromUtf8(conflito->what()));
        data::recusa(texto);
    }
    // CODIGO picks the row, so a count of 0 means it is gone or a condition of `exige` failed. The
    // refusals below go from the most specific to the general: the row a window showed, the
    // caller's own text, then the composed sentence.
    if (alteradas == 1) return;
    if (a.linhaMostrada) throw kit::db::RowChangedElsewhere();
    if (!a.recusa.isEmpty()) throw data::Recusa(a.recusa);
    throw data::Recusa(QStringLiteral("%1 foi alterad%2 ou excluíd%2 por outra estação. Nada foi gravado.")
                           .arg(nome.sujeito, nome.genero));
}

// A default-constructed QDate is invalid too, so a posting whose date was never filled is refused.
void validaData(const QDate& d)
{
    if (!d.isValid()) throw data::Recusa(QStringLiteral("Data do lançamento inválida."));
}

}  // namespace

// The limit in the text is kMaximoCentavos written out in reais; the two have to change together.
QString valorAlemDoCampo(const QString& campo)
{
    return kit::text::fieldAcceptsAtMost(campo, QStringLiteral("9.999.999.999.999,99")) + QStringLiteral(". Nada foi gravado.");
}

// The order of the tests matters. NaN makes both the negative and the upper comparison false, so
// it is caught first; negatives are refused before rounding, so -0.001 is called negative and not
// merely too small.
void validaValor(double valor, const QString& campo)
{
    // Checked on the double first: an amount past what cents can count in
    // a whole number is refused before it is counted.
    if (std::isnan(valor)) data::recusa(valorAlemDoCampo(campo));
    if (valor < 0) data::recusa(kValorNegativo);
    // The || stops before centavos() for infinity and for 1e13 upwards. The last test catches what
    // only rounding pushes over: 9999999999999.996 is below 1e13 but rounds to 1e15 cents, one
    // more than the maximum.
    if (!std::isfinite(valor) || valor >= 1e13 || centavos(valor) > kMaximoCentavos) data::recusa(valorAlemDoCampo(campo));
    if (centavos(valor) < 1) data::recusa(kValorMinimo);
}

// Compared in cents and strictly: 100000.00 and 100000.004 are not asked about, 100000.01 is.
bool acimaDoTeto(double valor) { return centavos(valor) > kTetoCentavos; }

QString perguntaAcimaDoTeto(double valor)
{
    return QStringLiteral("O valor de R$ %1 passa de R$ %2. Confirma este valor?")
        .arg(kit::text::money(valor), kit::text::money(kTetoCentavos / 100.0));
}

// Checks come before the first write, and the balance, the row that postings on one account share,
// is taken last and so held for the shortest time.
Gravado lanca(Transaction& tr, const Lancamento& l)
{
    validaData(l.data);
    validaValor(l.valor);
    const double valor = emReais(l.valor);
    Gravado g;
    for (const Alteracao& a : l.documentos) aplica(tr, a);
    g.caixa = insereCaixa(tr, l, valor);
    // For a receipt of 100 the side fits LANCRE and CREDI gets 100. For its reversal the side is
    // Debito with the journal still LANCRE, so CREDI gets -100 while the cash book shows DEBIT
    // 100.
    if (l.diario != Diario::Nenhum) g.diario = insereDiario(tr, l, ladoDoDiario(l.diario, l.lado) ? valor : -valor);
    g.saldo = moveSaldo(tr, l.conta, l.lado, valor);
    return g;
}

// The amount stays positive, as validaValor() refuses negatives; keeping `diario` while turning
// `lado` is what makes lanca() negate the journal amount. Clearing the documents keeps the
// original settlement from being applied a second time.
Lancamento estorno(const Lancamento& original, const QString& hist, const QString& hist1)
{
    Lancamento e = original;
    e.lado = original.lado == Lado::Credito ? Lado::Debito : Lado::Credito;
    e.hist = hist;
    e.hist1 = hist1;
    e.documentos.clear();
    return e;
}

// One Lancamento is reused for both cash-book rows, with only account and side changed between
// them. Its own `valor` stays 0, since insereCaixa() takes the amount as an argument.
TransferenciaGravada transfere(Transaction& tr, const Transferencia& t)
{
    validaData(t.data);
    validaValor(t.valor);
    const double valor = emReais(t.valor);
    Lancamento l;
    l.data = t.data;
    l.hist = l.hist1 = t.hist;
    l.plcon = kPlconTransferencia;
    l.numd = t.numd;
    l.diario = Diario::Nenhum;
    TransferenciaGravada g;
    l.conta = t.origem;
    l.lado = Lado::Debito;
    g.origem.caixa = insereCaixa(tr, l, valor);
    l.conta = t.destino;
    l.lado = Lado::Credito;
    g.destino.caixa = insereCaixa(tr, l, valor);
    // The two balances in the order of their codes, whichever way the money
    // goes: two opposite transfers then wait for each other at the first
    // balance instead of holding one each.
    if (QString::compare(t.origem, t.destino) <= 0) {
        // The codes are compared as text, so "10" comes before "9". That is enough, because the
        // order need only be the same for every transfer: from "9" to "10", the credit on "10" is
        // written first.
        g.origem.saldo = moveSaldo(tr, t.origem, Lado::Debito, valor);
        g.destino.saldo = moveSaldo(tr, t.destino, Lado::Credito, valor);
    } else {
        g.destino.saldo = moveSaldo(tr, t.destino, Lado::Credito, valor);
        g.origem.saldo = moveSaldo(tr, t.origem, Lado::Debito, valor);
    }
    return g;
}

// Every title is checked before any row is written, but the sum is checked only after the journal
// rows and title documents, so a refusal there relies on the caller's rollback.
Gravado lancaVarios(Transaction& tr, const Lancamento& pagamento, const std::vector<Titulo>& titulos)
{
    validaData(pagamento.data);
    Gravado g;
    // Summed in whole cents, so many small titles add up exactly: 0.10 and 0.20 are 10 + 20 = 30
    // cents.
    qint64 total = 0;
    for (const Titulo& t : titulos) validaValor(t.valor);
    for (const Titulo& t : titulos) {
        total += centavos(t.valor);
        if (pagamento.diario != Diario::Nenhum) {
            // The copy keeps the payment's account, side, date, document and cheque number; only
            // the histories, chart code and party come from the title.
            Lancamento j = pagamento;
            j.hist = t.hist;
            j.hist1 = t.hist1;
            j.plcon = t.plcon;
            j.codfor = t.codfor;
            j.nomfor = t.nomfor;
            const double valor = emReais(t.valor);
            // Overwritten on each pass, so the result carries the journal key of the last title
            // only.
            g.diario = insereDiario(tr, j, ladoDoDiario(j.diario, j.lado) ? valor : -valor);
        }
        for (const Alteracao& a : t.documentos) aplica(tr, a);
    }
    const double valor = static_cast<double>(total) / 100.0;
    // Catches a sum beyond the maximum although each title fits, and an empty list, whose total of
    // 0 is refused as below one cent.
    validaValor(valor);
    for (const Alteracao& a : pagamento.documentos) aplica(tr, a);
    g.caixa = insereCaixa(tr, pagamento, valor);
    g.saldo = moveSaldo(tr, pagamento.conta, pagamento.lado, valor);
    return g;
}

namespace {

// A posting of `valor` on `data` to `conta`, under its histories, chart
// account and document number: a credit goes to the credit journal, a
// debit to the debit one.
Lancamento base(const QString& conta, Lado lado, double valor, const QDate& data, const QString& hist,
                const QString& hist1, const QString& plcon, const QString& numd)
{
    Lancamento l;
    l.conta = conta;
    l.lado = lado;
    l.valor = valor;
    l.data = data;
    // Side and journal match here, so the journal amount of a posting built by base() is positive;
    // only estorno() makes them differ.
    l.diario = lado == Lado::Credito ? Diario::Lancre : Diario::Landeb;
    l.hist = hist;
    l.hist1 = hist1;
    l.plcon = plcon;
    l.numd = numd;
    return l;
}

}  // namespace

Lancamento credito(const QString& conta, double valor, const QDate& data, const QString& historico,
                   const QString& plcon, const QString& numd)
{
    return base(conta, Lado::Credito, valor, data, historico, historico, plcon, numd);
}

Lancamento debito(const QString& conta, double valor, const QDate& data, const QString& historico,
                  const QString& plcon, const QString& numd)
{
    Lancamento l = base(conta, Lado::Debito, valor, data, historico, historico, plcon, numd);
    l.nCheque = numd;
    return l;
}

Lancamento recebimento(const QString& conta, double valor, const QDate& data, int pedido, int codcli,
                       const QString& cliente)
{
    // The order number is put in before the name, so a "%1" inside a client's name stays as typed.
    // Order 152 gives "PEDIDO Nº 152- " and then the name.
    const QString h = QStringLiteral("PEDIDO Nº %1- %2").arg(pedido).arg(cliente);
    Lancamento l = base(conta, Lado::Credito, valor, data, h, h, kPlconRecebimento, {});
    l.titular = true;
    l.codfor = codcli;
    l.nomfor = cliente;
    return l;
}

Lancamento estornoDoRecebimento(const QString& conta, double valor, const QDate& data, int pedido, int codcli,
                                const QString& cliente)
{
    const QString h = QStringLiteral("ESTORNO DO RECEBIMENTO DO PEDIDO Nº %1").arg(pedido);
    // Built from the receipt itself, so the reversal keeps its chart code, party and holder
    // columns, and a change to recebimento() reaches both.
    return estorno(recebimento(conta, valor, data, pedido, codcli, cliente), h, h);
}

Lancamento pagamentoDeTitulo(const QString& conta, double valor, const QDate& data, int codfor,
                             const QString& nomfor, const QString& histTitulo, const QString& hist1Titulo,
                             const QString& plcon, const QString& cheque)
{
    // Both lines turn on the same test, so the supplier's name and the title's own histories are
    // never mixed in one posting.
    Lancamento l = base(conta, Lado::Debito, valor, data, nomfor.isEmpty() ? histTitulo : nomfor,
                        nomfor.isEmpty() ? hist1Titulo : nomfor, plcon, cheque);
    l.nCheque = cheque;
    l.codfor = codfor;
    l.nomfor = nomfor;
    return l;
}

Lancamento estornoDePagamento(const QString& conta, double valor, const QDate& data, int codfor,
                              const QString& nomfor, const QString& plcon, const QString& cheque)
{
    const QString h = QStringLiteral("ESTORNO DE LANÇAMENTO");
    // The title histories can be left empty, because estorno() replaces both lines.
    return estorno(pagamentoDeTitulo(conta, valor, data, codfor, nomfor, {}, {}, plcon, cheque), h, h);
}

namespace {

// A payment to a person (installer, seller, architect) under `hist`.
Lancamento pagamentoAoTitular(const QString& conta, double valor, const QDate& data, const QString& hist,
                              const QString& historico, const QString& plcon, const QString& numd)
{
    // The number goes to NUMD only: `nCheque` stays empty and N_CHEQUE is written as null, unlike
    // in debito().
    Lancamento l = base(conta, Lado::Debito, valor, data, hist, historico, plcon, numd);
    l.titular = true;
    return l;
}

}  // namespace

Lancamento pagamentoDeMaoDeObra(const QString& conta, double valor, const QDate& data, const QString& pedido,
                                const QString& historico, const QString& plcon, const QString& numd)
{
    return pagamentoAoTitular(conta, valor, data, QStringLiteral("Pgto mão de obra, conf. pedido n. ") + pedido,
                              historico, plcon, numd);
}

Lancamento pagamentoDeVendedor(const QString& conta, double valor, const QDate& data, const QString& nome,
                               const QString& historico, const QString& plcon, const QString& numd)
{
    return pagamentoAoTitular(conta, valor, data, QStringLiteral("PAGAMENTO DO VENDEDOR  ") + nome, historico, plcon,
                              numd);
}

Lancamento pagamentoDeArquiteto(const QString& conta, double valor, const QDate& data, const QString& nome,
                                const QString& historico, const QString& plcon, const QString& numd)
{
    // Only the first history line differs from the seller's payment, so any other change made to
    // pagamentoDeVendedor() applies here as well.
    Lancamento l = pagamentoDeVendedor(conta, valor, data, nome, historico, plcon, numd);
    l.hist = QStringLiteral("PGTO DO ARQUITETO ") + nome;
    return l;
}

}  // namespace lancamentos
