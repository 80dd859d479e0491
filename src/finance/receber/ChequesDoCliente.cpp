/*
 * One column map, built from the cheque's fields, feeds both the insert and the change, so a
 * cheque is stored alike either way; both run in the caller's transaction and leave the commit to
 * it.
 */
#include "finance/receber/ChequesDoCliente.h"

#include "data/Comandos.h"
#include "finance/cheques/MovimentoCheques.h"
#include "kit/text/Text.h"

#include <QVariant>

using kit::db::Query;
using kit::db::Transaction;

namespace chequesDoCliente {

namespace {

// Only a text of no characters becomes null: one of blanks is kept. With a width of 5, "123456" is
// stored as "12345".
QVariant texto(const QString& s, int largura) { return s.isEmpty() ? QVariant() : QVariant(s.left(largura)); }

QVariantMap colunas(const Cheque& c)
{
    // The keys must match kColunas, whose shown values a change is compared with. An absent order
    // number is null, while 0 is written as 0.
    return {{QStringLiteral("CLIENTE"), c.cliente},
            {QStringLiteral("BANCO"), texto(c.banco, 5)},
            {QStringLiteral("N_BANCO"), texto(c.nBanco, 40)},
            {QStringLiteral("AGENCIA"), texto(c.agencia, 5)},
            {QStringLiteral("CONTA"), texto(c.conta, 10)},
            {QStringLiteral("EMITENTE"), texto(c.emitente, 60)},
            {QStringLiteral("DATA"), data::dataOuNula(c.data)},
            {QStringLiteral("DOCUMENTO"), texto(c.documento, 10)},
            {QStringLiteral("DTVEN"), data::dataOuNula(c.dtven)},
            {QStringLiteral("VALOR"), kit::text::centavos(c.valor) / 100.0},
            {QStringLiteral("PEDIDO"), c.pedido ? QVariant(*c.pedido) : QVariant()}};
}

}  // namespace

qint64 grava(Transaction& tr, const Cheque& c)
{
    const QVariantMap v = colunas(c);
    Query q(tr.database(), &tr);
    q.setSql(data::textoInsercao(QStringLiteral("CHEQUES"), v.keys(), QStringLiteral("CODIGO")) +
             QStringLiteral(" RETURNING CODIGO"));
    for (auto it = v.begin(); it != v.end(); ++it) q.setParam(it.key(), it.value());
    // Opened rather than executed, because RETURNING yields a row holding the new key.
    q.open();
    return q.fieldByName("CODIGO").asInteger();
}

void altera(Transaction& tr, qint64 codigo, const Cheque& c, const QVariantMap& lido)
{
    data::Alteracao a;
    a.tabela = QStringLiteral("CHEQUES");
    a.chave = {{QStringLiteral("CODIGO"), codigo}};
    a.lidos = lido;
    // Already cut and in whole cents, so the comparison with `lido` sees what would be stored, not
    // what was typed.
    a.novos = colunas(c);
    // A cheque another workstation is passing on or clearing is waited for.
    a.ocupado = cheques::chequeOcupado(codigo);
    data::altera(tr, a);
}

}  // namespace chequesDoCliente
