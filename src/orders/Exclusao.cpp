#include "orders/Exclusao.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "sales/DocumentoSalvo.h"

#include <QStringList>

namespace orders {

QString ordemBaixada(int ordem)
{
    return QStringLiteral("A ordem de entrega %1 deste pedido já foi baixada; o pedido não pode ser excluído.")
        .arg(ordem);
}

void excluiDocumento(kit::db::Transaction& tr, int codigo, const DocumentoMostrado& mostrado)
{
    const QVariantMap c{{"C", codigo}};
    // Every write waits a moment for another workstation's hold on the
    // document's rows (a receipt at the cash desk, a delivery confirmed, an
    // item checked off) and names what it met.
    const QString documento = sales::documentoOcupado(codigo);
    const QString parcelas =
        QStringLiteral("Uma parcela do pedido %1 está sendo recebida ou alterada em outra estação.").arg(codigo);
    const QString entregas =
        QStringLiteral("Uma ordem de entrega do pedido %1 está sendo alterada em outra estação.").arg(codigo);
    const QString parcelaExcluida =
        QStringLiteral("Uma parcela do pedido %1 foi excluída em outra estação. Nada foi gravado.").arg(codigo);
    const QString entregaExcluida =
        QStringLiteral("Uma ordem de entrega do pedido %1 foi excluída em outra estação. Nada foi gravado.").arg(codigo);
    auto escreve = [&](const QString& sql, const QVariantMap& p, const QString& ocupado = {},
                       const QString& excluido = {}) {
        return data::escreve(tr, sql, p, ocupado.isEmpty() ? documento : ocupado,
                             excluido.isEmpty() ? kDocumentoExcluido : excluido);
    };

    // The header first: it is held from here on, and a slab document or one
    // gone meanwhile stops everything, and so does one changed since the
    // window listed it.
    if (!data::tomaComoLida(tr, {"MOVIMENTO", {{"CODIGO", codigo}}, mostrado.cabecalho, "ID is null", {}, documento},
                            kDocumentoExcluido))
        data::recusa(kDocumentoExcluido);

    // The receivables are held before they are read: a receipt committed at
    // another workstation is seen, one still open there is waited for.
    escreve("update CONTASR set C_VENDA = C_VENDA where C_VENDA = :C", c, parcelas, parcelaExcluida);
    if (data::escalar(tr, "select count(*) from CONTASR where C_VENDA = :C and VALOR_PG >= 0.005", c) > 0)
        data::recusa(kExistePagamento);
    if (data::escalar(tr, "select count(*) from CONTASR where C_VENDA = :C and (IE_B = '1' or IE_D = '1')", c) > 0)
        data::recusa(kDocumentoCobranca);
    // They go only as the window read them: an instalment rescheduled or
    // charged at the cash desk since it showed the document is not deleted
    // unseen. A payment or a printed document is named above, the plainer
    // reason for the same refusal.
    if (sales::carimboDosRecebiveis(tr, codigo) != mostrado.recebiveis) throw kit::db::RowChangedElsewhere();

    // So are its delivery orders: one delivered is a fact the document must
    // keep, and refuses the deletion by its number.
    escreve("update MOVENTREGA set N_VENDA = N_VENDA where N_VENDA = :C", c, entregas, entregaExcluida);
    const QStringList baixadas = data::primeiraColuna(
        tr, "select CODIGO from MOVENTREGA where N_VENDA = :C and TIPO = '2' order by CODIGO", c);
    if (!baixadas.isEmpty()) data::recusa(ordemBaixada(baixadas.first().toInt()));
    const QStringList ordens = data::primeiraColuna(tr, "select CODIGO from MOVENTREGA where N_VENDA = :C", c);

    escreve("delete from COMIARQ where C_VENDA = :C", c);
    escreve("delete from COMISSOES where C_VENDA = :C", c);
    escreve("delete from CONTASR where C_VENDA = :C", c, parcelas, parcelaExcluida);
    const QString n = QString::number(codigo);
    escreve("delete from PRODUCAO where N_VENDA in (:N1, :N2, :N3, :N4)",
            {{"N1", n + "/1"}, {"N2", n + "/2"}, {"N3", n + "/3"}, {"N4", n + "/4"}});

    // Every delivery order of the document goes with it, each one's items
    // found by the order's number.
    for (const QString& ordem : ordens)
        escreve("delete from MOVENTREGA1 where N_VENDAS = :O", {{"O", ordem.toInt()}}, entregas, entregaExcluida);
    escreve("delete from MOVENTREGA where N_VENDA = :C", c, entregas, entregaExcluida);

    // Each item goes as the window showed it; one left over was added there.
    for (const QVariantMap& item : mostrado.itens)
        data::exclui(tr, {"MOVIMENTO1", {{"I_VENDAS", item.value("I_VENDAS")}}, item, "N_VENDAS = :C", c, documento});
    if (escreve("delete from MOVIMENTO1 where N_VENDAS = :C", c) > 0) throw kit::db::RowChangedElsewhere();
    escreve("delete from MOVIMENTO where CODIGO = :C", c);
}

}  // namespace orders
