/*
 * Stores the data a client's cheque brings with it: insertion, change and deletion in CHEQUES,
 * each on the transaction the caller hands in. Insertion and change both take their values from
 * the same column map, so texts are cut and empties normalised alike whichever way a cheque is
 * written. Change and deletion also carry the row as the window read it. The bank list and the
 * function that splits an entry depend on one fixed text layout.
 */
#include "finance/cheques/Cheques.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Reintento.h"
#include "finance/cheques/MovimentoCheques.h"

#include <QVariant>

using kit::db::Query;
using kit::db::Transaction;

namespace cheques {

const QStringList& bancos()
{
    // Each entry is three digits, then " - ", then the name. bancoDaLista cuts by position, so an
    // entry with a code of another width would be split in the wrong place.
    static const QStringList lista = {
        QStringLiteral("001 - Banco do Brasil S.A."),
        QStringLiteral("003 - Banco da Amazônia S.A."),
        QStringLiteral("004 - Banco do Nordeste do Brasil S.A."),
        QStringLiteral("033 - Santander S.A."),
        QStringLiteral("104 - Caixa Econômica Federal"),
        QStringLiteral("151 - Nossa Caixa S.A."),
        QStringLiteral("215 - Sudameris S.A."),
        QStringLiteral("237 - Bradesco S.A."),
        QStringLiteral("318 - BMG S.A."),
        QStringLiteral("341 - Banco Itaú S.A."),
        QStringLiteral("356 - Banco Real S.A."),
        QStringLiteral("389 - Banco Mercantil do Brasil S.A."),
        QStringLiteral("399 - HSBC"),
        QStringLiteral("409 - UNIBANCO"),
        QStringLiteral("422 - Banco Safra S.A."),
        QStringLiteral("600 - Banco Luso Brasileiro S.A."),
        QStringLiteral("745 - Citibank S.A."),
        QStringLiteral("748 - Sicredi S.A."),
        QStringLiteral("756 - BANCOOB"),
    };
    return lista;
}

Banco bancoDaLista(const QString& texto)
{
    // "237 - Bradesco S.A." gives "237" and, past the three characters of " - ", "Bradesco S.A.".
    // A typed text of six characters or fewer gives an empty name.
    return {texto.left(3), texto.mid(6, 40)};
}

namespace {

// The cheque's texts are stored as typed, an empty one as empty text and
// never null: the searches by number, bank or drawer ("LIKE '%...%'") then
// find every cheque, one entered without a number too.
QVariant texto(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }

// The cheque's own columns as they are stored.
QVariantMap colunas(const Cheque& c)
{
    // These are the same ten columns as kColunas, and a column added to one belongs in the other,
    // since altera passes this map beside the values read. Texts are cut without notice: a
    // 12-character account keeps its first 10. PRED, DESTINO and DTBX stay out, so that editing a
    // cheque cannot move its state.
    return {{QStringLiteral("CLIENTE"), c.cliente},
            {QStringLiteral("EMITENTE"), texto(c.emitente.left(60))},
            {QStringLiteral("BANCO"), texto(c.banco.left(5))},
            {QStringLiteral("N_BANCO"), texto(c.nBanco.left(40))},
            {QStringLiteral("AGENCIA"), texto(c.agencia.left(5))},
            {QStringLiteral("CONTA"), texto(c.conta.left(10))},
            {QStringLiteral("DOCUMENTO"), texto(c.documento.left(10))},
            {QStringLiteral("VALOR"), c.valor},
            {QStringLiteral("DATA"), data::dataOuNula(c.data)},
            {QStringLiteral("DTVEN"), data::dataOuNula(c.dtven)}};
}

}  // namespace

qint64 grava(Transaction& tr, const Cheque& c)
{
    const QVariantMap v = colunas(c);
    Query q(tr.database(), &tr);
    // The key comes back from the insertion itself, which is why the statement is opened like a
    // select and CODIGO read as a field.
    q.setSql(data::textoInsercao(QStringLiteral("CHEQUES"), v.keys(), QStringLiteral("CODIGO")) +
             QStringLiteral(" RETURNING CODIGO"));
    for (auto it = v.begin(); it != v.end(); ++it) q.setParam(it.key(), it.value());
    q.open();
    return q.fieldByName("CODIGO").asInteger();
}

void altera(Transaction& tr, qint64 codigo, const Cheque& c, const QVariantMap& lido)
{
    data::Alteracao a;
    a.tabela = QStringLiteral("CHEQUES");
    a.chave = {{QStringLiteral("CODIGO"), codigo}};
    a.lidos = lido;
    a.novos = colunas(c);
    // A cheque another workstation is passing on or clearing is waited for.
    a.ocupado = chequeOcupado(codigo);
    data::altera(tr, a);
}

void exclui(Transaction& tr, qint64 codigo, const QVariantMap& lida)
{
    data::exclui(tr, {QStringLiteral("CHEQUES"), {{QStringLiteral("CODIGO"), codigo}}, lida, {}, {}, chequeOcupado(codigo)});
}

}  // namespace cheques
