#include "finance/cheques/Cheques.h"

#include "data/Operacao.h"
#include "data/Reintento.h"
#include "finance/cheques/MovimentoCheques.h"

#include <QVariant>

using kit::db::Query;
using kit::db::Transaction;

namespace cheques {

const QStringList& bancos()
{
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
    return {texto.left(3), texto.mid(6, 40)};
}

namespace {

// The cheque's texts are stored as typed, an empty one as empty text and
// never null: the searches by number, bank or drawer ("LIKE '%...%'") then
// find every cheque, one entered without a number too.
QVariant texto(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }

}  // namespace

qint64 grava(Transaction& tr, const Cheque& c, qint64 codigo)
{
    Query q(tr.database(), &tr);
    if (codigo == 0)
        q.setSql(QStringLiteral("INSERT INTO CHEQUES (CODIGO, CLIENTE, EMITENTE, BANCO, N_BANCO, AGENCIA, CONTA, "
                                "DOCUMENTO, VALOR, DATA, DTVEN) VALUES (GEN_ID(GEN_CHEQUES_ID, 1), :CLIENTE, :EMITENTE, "
                                ":BANCO, :N_BANCO, :AGENCIA, :CONTA, :DOCUMENTO, :VALOR, :DATA, :DTVEN) RETURNING CODIGO"));
    else
        q.setSql(QStringLiteral("UPDATE CHEQUES SET CLIENTE = :CLIENTE, EMITENTE = :EMITENTE, BANCO = :BANCO, "
                                "N_BANCO = :N_BANCO, AGENCIA = :AGENCIA, CONTA = :CONTA, DOCUMENTO = :DOCUMENTO, "
                                "VALOR = :VALOR, DATA = :DATA, DTVEN = :DTVEN WHERE CODIGO = :CODIGO RETURNING CODIGO"));
    q.setParam("CLIENTE", c.cliente);
    q.setParam("EMITENTE", texto(c.emitente.left(60)));
    q.setParam("BANCO", texto(c.banco.left(5)));
    q.setParam("N_BANCO", texto(c.nBanco.left(40)));
    q.setParam("AGENCIA", texto(c.agencia.left(5)));
    q.setParam("CONTA", texto(c.conta.left(10)));
    q.setParam("DOCUMENTO", texto(c.documento.left(10)));
    q.setParam("VALOR", c.valor);
    q.setParam("DATA", c.data);
    q.setParam("DTVEN", c.dtven.isValid() ? QVariant(c.dtven) : QVariant());
    if (codigo != 0) q.setParam("CODIGO", codigo);
    // A cheque another workstation is passing on or clearing is waited for.
    data::reintenta([&] { q.open(); }, [&](const kit::db::Error&) { return chequeOcupado(codigo); }, kChequeExcluido);
    if (!q.active() || q.eof() || q.fieldByName("CODIGO").isNull()) data::recusa(kChequeExcluido);
    return q.fieldByName("CODIGO").asInteger();
}

void exclui(Transaction& tr, qint64 codigo)
{
    data::escreve(tr, QStringLiteral("DELETE FROM CHEQUES WHERE CODIGO = :CODIGO"), {{"CODIGO", codigo}},
                  chequeOcupado(codigo), kChequeExcluido);
}

}  // namespace cheques
