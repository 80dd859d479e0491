#include "finance/receber/ChequesDoCliente.h"

#include "data/Operacao.h"
#include "data/Reintento.h"
#include "finance/cheques/Cheques.h"
#include "finance/cheques/MovimentoCheques.h"
#include "kit/text/Text.h"

#include <QVariant>

using kit::db::Query;
using kit::db::Transaction;

namespace chequesDoCliente {

namespace {
QVariant texto(const QString& s, int largura) { return s.isEmpty() ? QVariant() : QVariant(s.left(largura)); }
QVariant dia(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
}  // namespace

qint64 grava(Transaction& tr, const Cheque& c, qint64 codigo)
{
    Query q(tr.database(), &tr);
    if (codigo == 0)
        q.setSql(QStringLiteral(
            "INSERT INTO CHEQUES (CODIGO, CLIENTE, BANCO, N_BANCO, AGENCIA, CONTA, EMITENTE, DATA, DOCUMENTO, DTVEN, "
            "VALOR, PEDIDO) VALUES (GEN_ID(GEN_CHEQUES_ID, 1), :CLIENTE, :BANCO, :N_BANCO, :AGENCIA, :CONTA, "
            ":EMITENTE, :DATA, :DOCUMENTO, :DTVEN, :VALOR, :PEDIDO) RETURNING CODIGO"));
    else
        q.setSql(QStringLiteral(
            "UPDATE CHEQUES SET CLIENTE = :CLIENTE, BANCO = :BANCO, N_BANCO = :N_BANCO, AGENCIA = :AGENCIA, "
            "CONTA = :CONTA, EMITENTE = :EMITENTE, DATA = :DATA, DOCUMENTO = :DOCUMENTO, DTVEN = :DTVEN, "
            "VALOR = :VALOR, PEDIDO = :PEDIDO WHERE CODIGO = :CODIGO RETURNING CODIGO"));
    q.setParam("CLIENTE", c.cliente);
    q.setParam("BANCO", texto(c.banco, 5));
    q.setParam("N_BANCO", texto(c.nBanco, 40));
    q.setParam("AGENCIA", texto(c.agencia, 5));
    q.setParam("CONTA", texto(c.conta, 10));
    q.setParam("EMITENTE", texto(c.emitente, 60));
    q.setParam("DATA", dia(c.data));
    q.setParam("DOCUMENTO", texto(c.documento, 10));
    q.setParam("DTVEN", dia(c.dtven));
    q.setParam("VALOR", kit::text::centavos(c.valor) / 100.0);
    q.setParam("PEDIDO", c.pedido ? QVariant(*c.pedido) : QVariant());
    if (codigo != 0) q.setParam("CODIGO", codigo);
    // A cheque another workstation is passing on or clearing is waited for.
    data::reintenta([&] { q.open(); }, [&](const kit::db::Error&) { return cheques::chequeOcupado(codigo); },
                    cheques::kChequeExcluido);
    if (!q.active() || q.eof() || q.fieldByName("CODIGO").isNull()) data::recusa(cheques::kChequeExcluido);
    return q.fieldByName("CODIGO").asInteger();
}

}  // namespace chequesDoCliente
