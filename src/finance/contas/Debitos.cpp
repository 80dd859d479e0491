/*
 * Takes money out of an account in two ways: a typed debit and a commission payment to a seller or
 * an architect. Both check their input first and refuse through data::recusa, so a refusal leaves
 * nothing written. Both then build a Lancamento, hang their extra row on its documentos and give
 * the whole to lancamentos::lanca in the caller's transaction. A payment marked extraCaixa skips
 * the posting and inserts its ledger row directly. The Favorecido passed in decides which
 * registry, ledger and wording apply.
 */
#include "finance/contas/Debitos.h"

#include "data/Comandos.h"
#include "data/Operacao.h"

#include <QVariant>

using data::textoOuNulo;
using kit::db::Query;
using kit::db::Transaction;

namespace {

// The first column of the first row, null when there is none.
QVariant valorDe(Transaction& tr, const QString& sql, const QString& param, const QVariant& valor)
{
    Query q(tr.database(), &tr);
    q.setSql(sql);
    q.setParam(param, valor);
    q.open();
    // A null column comes back the same as a missing row, so a caller that must tell them apart
    // has to rule the null out in its SQL.
    if (q.eof()) return {};
    return q.field(0).value();
}

}  // namespace

namespace debitos {

void valida(const Debito& d)
{
    if (d.conta.trimmed().isEmpty()) data::recusa(kInformeConta);
    if (d.plcon.trimmed().isEmpty()) data::recusa(kInformeDespesa);
    // The amount is judged in cents, so a fraction below one cent, such as 0.004, is refused like
    // zero.
    if (lancamentos::centavos(d.valor) <= 0) data::recusa(kValorZero);
}

lancamentos::Gravado lancaDebito(Transaction& tr, const Debito& d)
{
    valida(d);
    // COALESCE turns a null description into an empty text, which leaves null to mean that no
    // TABDES row has this PLCON.
    const QVariant descricao = valorDe(tr, QStringLiteral("SELECT FIRST 1 COALESCE(DESCRI, '') FROM TABDES WHERE PLCON = :P"),
                                       QStringLiteral("P"), d.plcon);
    if (descricao.isNull()) data::recusa(kDespesaInexistente);
    // Read in the posting's own transaction, beside the balance it lowers.
    const QVariant recur =
        valorDe(tr, QStringLiteral("SELECT RECUR FROM CONTAS WHERE CONTA = :C"), QStringLiteral("C"), d.conta);
    const QString historico = d.historico.left(kLarguraHistorico);

    lancamentos::Lancamento l =
        lancamentos::debito(d.conta, d.valor, d.data, historico, d.plcon, d.documento.left(10));
    lancamentos::Alteracao titulo;
    titulo.tabela = QStringLiteral("CONTASP");
    // The amount goes through whole cents, so DEBIT and CREDI receive the same two-decimal figure.
    // The three dates are all the debit's date, and an empty RECUR is stored as null.
    titulo.valores = {
        {QStringLiteral("CONTA"), QStringLiteral(" ")},
        {QStringLiteral("CODFOR"), kCodforSemFornecedor},
        {QStringLiteral("NOMFOR"), kSemFornecedor},
        {QStringLiteral("TITUL"), kSemFornecedor},
        {QStringLiteral("RECUR"), recur.isNull() || recur.toString().isEmpty() ? QVariant() : recur},
        {QStringLiteral("PLCON"), d.plcon},
        {QStringLiteral("HIST"), textoOuNulo(descricao.toString().left(50))},
        {QStringLiteral("HIST1"), textoOuNulo(historico)},
        {QStringLiteral("DEBIT"), static_cast<double>(lancamentos::centavos(d.valor)) / 100.0},
        {QStringLiteral("CREDI"), static_cast<double>(lancamentos::centavos(d.valor)) / 100.0},
        {QStringLiteral("DTLAN"), d.data},
        {QStringLiteral("DTPAG"), d.data},
        {QStringLiteral("PRED"), d.data},
        {QStringLiteral("NUMD"), textoOuNulo(d.documento.left(10))},
        {QStringLiteral("PC"), QStringLiteral("1")},
    };
    l.documentos.push_back(std::move(titulo));
    return lancamentos::lanca(tr, l);
}

}  // namespace debitos

namespace comissoes {

// The payees' settings, in the order of Favorecido's members.
const Favorecido& vendedor()
{
    // Built on the first call and alive until the program ends, so a window may keep the returned
    // reference. The three closing booleans are matched by position and would swap silently.
    static const Favorecido f{QStringLiteral("Lançar Pagamento de Vendedor"), QStringLiteral("Vendedor:"),
                              QStringLiteral("FUNCIONARIOS"), QStringLiteral("NOME"), QStringLiteral(" AND SETOR = '1'"),
                              QStringLiteral("Vendedor Não Localizado"), QStringLiteral("COMISSOES"),
                              QStringLiteral("A Crédito (Diferença de Comissão)"), false, false, false};
    return f;
}

const Favorecido& arquiteto()
{
    static const Favorecido f{QStringLiteral("Pagamento de Comissão de Arquiteto"), QStringLiteral("Arquiteto:"),
                              QStringLiteral("ARQUITETO"), QStringLiteral("DESCRICAO"), QString(),
                              QStringLiteral("Arquiteto Não Localizado..."), QStringLiteral("COMIARQ"),
                              QStringLiteral("Lançamento de R.T. a Credito"), true, true, true};
    return f;
}

// Gives nullopt both for text that is no integer, such as "12a" or a blank, which never reaches
// the server, and for a code without a row. " 007 " is looked up as 7.
std::optional<QString> nome(Transaction& tr, const Favorecido& f, const QString& codigo)
{
    bool numero = false;
    const int c = codigo.trimmed().toInt(&numero);
    if (!numero) return std::nullopt;
    Query q(tr.database(), &tr);
    // The table and columns are the design's own; the code is bound.
    q.setSql(QStringLiteral("SELECT %1 FROM %2 WHERE CODIGO = :C%3").arg(f.colunaNome, f.cadastro, f.filtro));
    q.setParam(QStringLiteral("C"), c);
    q.open();
    if (q.eof()) return std::nullopt;
    return q.field(0).asString();
}

double saldo(Transaction& tr, const Favorecido& f, const QString& codigo)
{
    Query q(tr.database(), &tr);
    // Credits of 100 and 50 and a payment of 30 give 120. A row whose TIPO is null falls to the
    // ELSE and counts as a credit. The outer COALESCE gives 0 for a payee without rows, and an
    // aggregate without GROUP BY returns one row, so eof needs no test.
    q.setSql(QStringLiteral("SELECT COALESCE(SUM(CASE WHEN TIPO = '0' THEN -COALESCE(COMISSAO_ARQ, 0) "
                            "ELSE COALESCE(COMISSAO_ARQ, 0) END), 0) FROM %1 WHERE CODVEN = :C")
                 .arg(f.livro));
    q.setParam(QStringLiteral("C"), codigo.trimmed());
    q.open();
    return q.field(0).asDouble();
}

double paga(Transaction& tr, const Favorecido& f, const Pagamento& p)
{
    const std::optional<QString> quem = nome(tr, f, p.codigo);
    // The name is dereferenced further down, which relies on recusa throwing instead of returning.
    if (!quem) data::recusa(f.naoLocalizado);
    if (p.plcon.trimmed().isEmpty() || (!p.extraCaixa && p.conta.trimmed().isEmpty()) || !p.data.isValid() ||
        lancamentos::centavos(p.valor) <= 0)
        data::recusa(kCamposObrigatorios);
    // The number is written back as plain text, so " 007" is stored as "7" and the payee's rows
    // share the CODVEN that saldo matches as text.
    const QString codigo = QString::number(p.codigo.trimmed().toInt());
    const double valor = static_cast<double>(lancamentos::centavos(p.valor)) / 100.0;

    lancamentos::Alteracao linha;
    linha.tabela = f.livro;
    // TIPO becomes "1" when both flags are set; credito without extraCaixa is still written as a
    // payment, "0".
    linha.valores = {
        {QStringLiteral("CODVEN"), codigo},
        {QStringLiteral("TIPO"), p.extraCaixa && p.credito ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("NOMCLI"), textoOuNulo(p.historico.left(60))},
        {QStringLiteral("DATA"), p.data},
        // COMIARQ.VENDEDOR takes an architect's whole name, COMISSOES.VENDEDOR a seller's.
        {QStringLiteral("VENDEDOR"), textoOuNulo(quem->left(f.arquiteto ? 40 : 30))},
        {QStringLiteral("COMISSAO_ARQ"), valor},
        {QStringLiteral("DATA_PGTO"), p.data},
        {QStringLiteral("VALOR_PGTO"), valor},
    };

    if (p.extraCaixa) {
        // The ledger alone; no account moves.
        QVariantMap valores;
        // Inside this loop valor is the column's value and hides the amount of the same name.
        for (const auto& [coluna, valor] : linha.valores) valores.insert(coluna, valor);
        data::insere(tr, f.livro, valores, QStringLiteral("CODIGO"));
    } else {
        const QString historico = p.historico.left(debitos::kLarguraHistorico);
        const QString doc = p.documento.left(10);
        lancamentos::Lancamento l =
            f.arquiteto ? lancamentos::pagamentoDeArquiteto(p.conta, valor, p.data, *quem, historico, p.plcon, doc)
                        : lancamentos::pagamentoDeVendedor(p.conta, valor, p.data, *quem, historico, p.plcon, doc);
        // The built history ("PGTO DO ARQUITETO " and the name) as wide as the
        // cash book's column, the name whole.
        l.hist = l.hist.left(debitos::kLarguraHistoricoLancado);
        l.nCheque = doc;
        // The ledger row travels with the posting, so one call to lanca receives both. linha is
        // moved from here and must not be read afterwards.
        l.documentos.push_back(std::move(linha));
        lancamentos::lanca(tr, l);
    }
    // Read in the same transaction, so the row just written already counts: 120 before a payment
    // of 20 returns 100.
    return saldo(tr, f, codigo);
}

}  // namespace comissoes
