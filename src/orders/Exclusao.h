// Deleting a product and service quote or order (a MOVIMENTO header with a
// null ID) with everything that hangs on it: its architect and seller
// commission rows, its receivables, its production commission rows, its
// items and its header; an order gives its sold quantities back to the
// product balances on the way. Slab documents are never deleted here.
//
// One operation in the caller's transaction: the document's receivables are
// locked before they are checked, so an instalment received at another
// workstation after the list was read still refuses the deletion. Never
// commits; a refusal is a data::Recusa.
#pragma once

#include "kit/db/Db.h"

#include <QString>

namespace orders {

inline const QString kExistePagamento = QStringLiteral("Existe pagamento para este pedido, não pode ser excluido");
inline const QString kDocumentoCobranca =
    QStringLiteral("Emitido documento de cobrança deste pedido, não pode ser excluido");
inline const QString kDocumentoExcluido =
    QStringLiteral("Este Orçamento/Pedido não existe mais; a lista foi atualizada.");

// Deletes document `codigo`. Refuses with kExistePagamento when an
// instalment has VALOR_PG above 0, with kDocumentoCobranca when one has
// IE_B or IE_D "1" (a bank collection document or a duplicate issued), and
// with kDocumentoExcluido when no product and service document has the
// code (deleted meanwhile, or a slab document).
//
// An order (TIPO "2") gives each item back to its product (PRODUTOS.CODIGO
// = the item's COD_PRODUTO): line "1" its QTDE_M2, line "2" its QTDE, on the
// server's balance; other lines, unknown products and quotes change no
// stock. Every PRODUCAO row of the document (N_VENDA = code + "/1" to "/4")
// goes.
void excluiDocumento(kit::db::Transaction& tr, int codigo);

}  // namespace orders
