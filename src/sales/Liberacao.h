// Undoing a slab document's hold on its slabs: the release of a quote
// ("Cancelar Reserva": the quote goes, its slabs are free again) and the
// return of an order to reservation ("Retornar um Pedido para Reserva": its
// receivables and commissions go, its slabs are reserved again, it is a
// quote once more).
//
// Each is one unit inside the caller's transaction, which commits once: the
// document's state is checked by the statements that change it, and the
// slabs moved are those the stored document lists, each from the state the
// document left it in (see sales/Reservas.h). Nothing here commits.
#pragma once

#include "kit/db/Db.h"
#include "sales/Parcelas.h"   // PedidoLido

#include <QString>

namespace sales {

inline const QString kNaoEReserva = QStringLiteral("Nao se trata de reserva, operação não realizada");
inline const QString kPossuiPagamento = QStringLiteral("Possui pagamento, esta operação não pode ser ralizada");
inline const QString kDocumentoNaoEncontrado =
    QStringLiteral("Documento não encontrado: foi excluído em outra estação. Operação não realizada.");

// Deletes the slab quote `codigo` (items and header) and frees its slabs; the
// work rows of user `usuario` (X_MOVITEMP.USUARIO) go too. Only while the
// header's change stamp is `versao`, the one the window showed
// (DocumentoSalvo::versao): a quote saved again, released or turned into an
// order at another workstation since, or deleted there, is left as it is
// and kit::db::RowChangedElsewhere is thrown, nothing written. Refuses with
// kNaoEReserva when the document is not a slab quote (an order, a product
// document).
void cancelaReserva(kit::db::Transaction& tr, int codigo, qint64 versao, int usuario);

// Whether a receivable of the sale has a payment received: a cent or more
// (older data can hold a float remainder of a reversed receipt, no payment).
bool possuiPagamento(kit::db::Transaction& tr, int codigo);

// Turns the slab order `codigo` back into a quote: deletes its
// receivables (CONTASR), seller commissions (COMISSOES) and architect
// commissions (COMIARQ), sets its sold slabs reserved, and its TIPO to "1".
// Items, number and contract number stay. Refuses with kPossuiPagamento
// when a receivable has a payment, also one received meanwhile, with
// naoEPedido when the document is no longer an order (returned already at
// another workstation), kDocumentoNaoEncontrado when it is gone. An order
// whose header no longer holds the change stamp the window holds
// (`lido.versao`), or whose receivables are no longer those it read
// (`lido.recebiveis`), changed elsewhere since it was shown:
// kit::db::RowChangedElsewhere, nothing done. Returns the header's new change stamp (see
// sales/DocumentoSalvo.h).
//
// Both operations take the document's header first; one held by another
// workstation's save or release is tried again for a moment, then refused
// naming the document ("O documento N está sendo alterado em outra estação.").
qint64 retornaParaReserva(kit::db::Transaction& tr, int codigo, const PedidoLido& lido);

QString naoEPedido(int codigo);

// Rights of the return: position 139 of the current user's rights, or the
// master flag.
bool podeRetornarParaReserva();

}  // namespace sales
