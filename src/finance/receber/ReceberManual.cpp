/*
 * Inserts, changes and deletes receivables typed by hand. inclui and altera first pass through
 * confere, which refuses bad input and yields the client's name, and then parametros, which turns
 * the typed data into column values. altera and exclui repeat their conditions inside the
 * statement that writes, because another workstation may act between a read and the write. When
 * that statement finds no row to write, they read the receivable again to tell the user the actual
 * reason.
 */
#include "finance/receber/ReceberManual.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "finance/receber/Baixas.h"
#include "kit/text/Text.h"

#include <QVariant>

using kit::db::Query;
using kit::db::Transaction;

namespace receberManual {

namespace {

// What the refusals depend on: the order number, to look for a stored sale, and the amount
// received.
struct Linha {
    int venda = 0;
    double valorPg = 0;
};

std::optional<Linha> le(Transaction& tr, qint64 codigo)
{
    const std::optional<baixas::Parcela> p = baixas::procura(tr, codigo);
    if (!p) return std::nullopt;
    return Linha{p->venda, p->valorPg};
}

QString confere(Transaction& tr, const Lancamento& l)
{
    // Tested in cents, so an amount such as 0.001 counts as zero. The code after each refusal
    // relies on data::recusa not returning: the name is dereferenced without another test.
    if (kit::text::centavos(l.valor) == 0) data::recusa(kValorInvalido);
    const std::optional<QString> nome = nomeDoCliente(tr, l.cliente);
    if (!nome) data::recusa(kClienteNaoEncontrado);
    return *nome;
}

// The keys are column names and serve twice, as the parameters of the INSERT and as the new values
// altera compares with the row as read. The history is left to the callers, since an empty one
// means null in inclui and "keep what is stored" in altera.
QVariantMap parametros(const Lancamento& l, const QString& nome)
{
    return {{"C_VENDA", l.pedido.value_or(0)},
            {"C_CLIENTE", l.cliente},
            {"CLIENTE", nome.isEmpty() ? QVariant() : QVariant(nome.left(60))},
            {"DTLAN", l.dtlan},
            {"DTVEN", l.dtven},
            {"VALOR_PA", kit::text::centavos(l.valor) / 100.0}};
}

// One write of row `codigo`, waiting a moment while another workstation
// (a receipt at the cash desk, say) holds it; returns the rows touched.
int escreveLinha(Transaction& tr, qint64 codigo, const QString& sql, const QVariantMap& p)
{
    return data::escreve(tr, sql, p, QStringLiteral("O lançamento %1 está sendo alterado em outra estação.").arg(codigo),
                         kLancamentoInexistente);
}

}  // namespace

std::optional<QString> nomeDoCliente(Transaction& tr, int numero)
{
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT CLI_NOME FROM CLIENTES WHERE CLI_NUMERO = :N"));
    q.setParam("N", numero);
    q.open();
    // No row and an empty name are different results: a client stored without a name passes
    // confere, and CLIENTE is then written as null.
    if (q.eof()) return std::nullopt;
    return q.field(0).asString();
}

bool eDeVenda(Transaction& tr, int venda)
{
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM MOVIMENTO WHERE CODIGO = :V"));
    q.setParam("V", venda);
    q.open();
    // COUNT gives a row even when no sale matches, so the field can be read without testing for
    // the end.
    return q.field(0).asInt() > 0;
}

qint64 inclui(Transaction& tr, const Lancamento& l)
{
    const QString nome = confere(tr, l);
    QVariantMap p = parametros(l, nome);
    p.insert("CONTABIL", l.historico.isEmpty() ? QVariant() : QVariant(l.historico.left(35)));
    // RETURNING hands back the generated key from the insert itself, with no second query.
    return data::escalar(
        tr,
        QStringLiteral("INSERT INTO CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, CONTABIL, VALOR_PG, "
                       "HIST_PGTO, SEQU, TIPO) VALUES (GEN_ID(GEN_CONTASR_ID, 1), :C_VENDA, :C_CLIENTE, :CLIENTE, :DTLAN, "
                       ":DTVEN, :VALOR_PA, :CONTABIL, 0, '0', 0, '0') RETURNING CODIGO"),
        p);
}

void altera(Transaction& tr, qint64 codigo, const Lancamento& l, const QVariantMap& lida, bool master)
{
    const QString nome = confere(tr, l);
    QVariantMap novos = parametros(l, nome);
    if (!l.historico.isEmpty()) novos.insert("CONTABIL", l.historico.left(35));
    // A date the box shows as it was read keeps the stored value, time of
    // day included.
    for (const char* c : {"DTLAN", "DTVEN"})
        if (lida.value(c).toDateTime().date() == novos.value(c).toDate()) novos.insert(c, lida.value(c));
    data::Alteracao a{QStringLiteral("CONTASR"), {{"CODIGO", codigo}}, lida, novos};
    // Nothing received on it, and no stored sale's for a user who is not
    // a master, also when another workstation got there first.
    a.condicao = QStringLiteral("COALESCE(VALOR_PG, 0) < 0.005");
    // This looks at the order number stored on the row, not the one just typed.
    if (!master) a.condicao += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM MOVIMENTO M WHERE M.CODIGO = CONTASR.C_VENDA)");
    a.ocupado = QStringLiteral("O lançamento %1 está sendo alterado em outra estação.").arg(codigo);
    try {
        data::altera(tr, a);
    } catch (const kit::db::RowChangedElsewhere&) {
        // A receipt is named first, then a stored sale for a user who is not a master. If the row
        // is gone, or neither reason holds, the original exception goes on to the caller.
        if (const std::optional<Linha> agora = le(tr, codigo)) {
            if (kit::text::centavos(agora->valorPg) > 0) data::recusa(kRecebidoAlterar);
            if (!master && eDeVenda(tr, agora->venda)) data::recusa(kRelacionado);
        }
        throw;
    }
}

void exclui(Transaction& tr, qint64 codigo, const QVariantMap& lida)
{
    const std::optional<Linha> antes = le(tr, codigo);
    if (!antes) data::recusa(kLancamentoInexistente);
    // There is no master exception here as there is in altera: an instalment of a stored sale is
    // refused for every user.
    if (eDeVenda(tr, antes->venda)) data::recusa(kRelacionado);
    if (kit::text::centavos(antes->valorPg) > 0) data::recusa(kRecebidoExcluir);
    // Only as the window showed it.
    QVariantMap p{{"C", codigo}};
    // The condition may come back empty; it is then left out of the DELETE below, where a trailing
    // AND would make the statement invalid.
    const QString comoLida = data::aindaComoLido(lida, p, {{"CODIGO", codigo}});
    const int n = escreveLinha(tr, codigo,
                               QStringLiteral("DELETE FROM CONTASR WHERE CODIGO = :C AND COALESCE(VALOR_PG, 0) < 0.005 "
                                              "AND NOT EXISTS (SELECT 1 FROM MOVIMENTO M WHERE M.CODIGO = CONTASR.C_VENDA)") +
                                   (comoLida.isEmpty() ? QString() : QStringLiteral(" AND ") + comoLida),
                               p);
    if (n > 0) return;
    // What another workstation did meanwhile, told as such.
    const std::optional<Linha> agora = le(tr, codigo);
    if (!agora) data::recusa(kLancamentoInexistente);
    if (eDeVenda(tr, agora->venda)) data::recusa(kRelacionado);
    if (kit::text::centavos(agora->valorPg) > 0) data::recusa(kRecebidoExcluir);
    // The row still exists, belongs to no stored sale and has nothing received, so what kept the
    // DELETE from matching is a difference from the row as the window read it.
    throw kit::db::RowChangedElsewhere();
}

}  // namespace receberManual
