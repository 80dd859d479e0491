#include "sales/Liberacao.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "data/Rights.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Reservas.h"

using data::escalar;
using data::executa;
using data::primeiraColuna;

namespace sales {

namespace {

QStringList chapasDoDocumento(kit::db::Transaction& tr, int codigo)
{
    return primeiraColuna(tr, "select N_FABRICANTE from MOVIMENTO1 where N_VENDAS = :C and N_FABRICANTE is not null",
                          {{"C", codigo}});
}

// One conditional write of the header, tried again for a moment while
// another workstation's save or release holds it; the rows it changed.
int tomaCabecalho(kit::db::Transaction& tr, int codigo, const QString& sql, QVariantMap p = {})
{
    p.insert("C", codigo);
    int n = 0;
    data::reintenta([&] { n = executa(tr, sql, p); }, [&](const kit::db::Error&) { return documentoOcupado(codigo); });
    return n;
}

}  // namespace

void cancelaReserva(kit::db::Transaction& tr, int codigo, qint64 versao, int usuario)
{
    // Touching the header first holds it against another workstation for the
    // rest of the operation, and tells what it is: the quote goes whole only
    // as the window showed it, slabs and all.
    if (tomaCabecalho(tr, codigo,
                      "update MOVIMENTO set TIPO = TIPO where CODIGO = :C and TIPO = '1' and ID = '1' "
                      "and RDB$RECORD_VERSION = :VERSAO",
                      {{"VERSAO", versao}}) == 0) {
        const qint64 agora = versaoDoDocumento(tr, codigo);
        if (agora == 0 || agora != versao) throw kit::db::RowChangedElsewhere();
        data::recusa(kNaoEReserva);
    }
    // A quote's slabs are reserved; one already free has nothing to undo.
    mudaSituacao(tr, chapasDoDocumento(tr, codigo), {Situacao::Reservada, Situacao::Livre}, Situacao::Livre, codigo);
    executa(tr, "delete from MOVIMENTO1 where N_VENDAS = :C", {{"C", codigo}});
    executa(tr, "delete from MOVIMENTO where CODIGO = :C", {{"C", codigo}});
    executa(tr, "delete from X_MOVITEMP where USUARIO = :U", {{"U", usuario}});
}

bool possuiPagamento(kit::db::Transaction& tr, int codigo)
{
    return escalar(tr, "select count(*) from CONTASR where C_VENDA = :C and VALOR_PG >= 0.005", {{"C", codigo}}) > 0;
}

qint64 retornaParaReserva(kit::db::Transaction& tr, int codigo, const PedidoLido& lido)
{
    // Only an order goes back: one already returned at another workstation
    // (or never an order) has nothing of an order left to undo. And only as
    // the window showed it: an order saved elsewhere since would come back
    // as a quote with what this window never showed.
    if (tomaCabecalho(tr, codigo,
                      "update MOVIMENTO set TIPO = '1' where CODIGO = :C and TIPO = '2' and ID = '1' "
                      "and RDB$RECORD_VERSION = :VERSAO",
                      {{"VERSAO", lido.versao}}) == 0) {
        if (escalar(tr, "select count(*) from MOVIMENTO where CODIGO = :C", {{"C", codigo}}) == 0)
            data::recusa(kDocumentoNaoEncontrado);
        if (escalar(tr, "select count(*) from MOVIMENTO where CODIGO = :C and TIPO = '2' and ID = '1'",
                    {{"C", codigo}}) == 0)
            data::recusa(naoEPedido(codigo));
        throw kit::db::RowChangedElsewhere();
    }
    // Its receivables are held, and go only as the window read them: an
    // instalment rescheduled, charged or printed at the cash desk since is
    // not deleted unseen.
    data::reintenta([&] { executa(tr, "update CONTASR set C_VENDA = C_VENDA where C_VENDA = :C", {{"C", codigo}}); },
                    [&](const kit::db::Error&) { return documentoOcupado(codigo); });
    if (carimboDosRecebiveis(tr, codigo) != lido.recebiveis) throw kit::db::RowChangedElsewhere();
    // Only unpaid receivables go; one that is left was paid, perhaps just now
    // at another workstation, and stops the whole return.
    executa(tr, "delete from CONTASR where C_VENDA = :C and (VALOR_PG is null or VALOR_PG < 0.005)", {{"C", codigo}});
    if (escalar(tr, "select count(*) from CONTASR where C_VENDA = :C", {{"C", codigo}}) > 0)
        data::recusa(kPossuiPagamento);
    executa(tr, "delete from COMISSOES where C_VENDA = :C", {{"C", codigo}});
    executa(tr, "delete from COMIARQ where C_VENDA = :C", {{"C", codigo}});
    // An order's slabs are sold; a quote's are reserved already.
    mudaSituacao(tr, chapasDoDocumento(tr, codigo), {Situacao::Vendida, Situacao::Reservada}, Situacao::Reservada,
                 codigo);
    return versaoDoDocumento(tr, codigo);
}

QString naoEPedido(int codigo)
{
    return QStringLiteral("O documento %1 não é mais um pedido: já foi retornado para reserva ou alterado em outra "
                          "estação. Operação não realizada.")
        .arg(codigo);
}

bool podeRetornarParaReserva()
{
    return rights::atende(rights::posOuMaster(139));
}

}  // namespace sales
