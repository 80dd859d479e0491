// Deleting a product and service quote or order (a MOVIMENTO header with a
// null ID) with everything that hangs on it: its architect and seller
// commission rows, its receivables, its production commission rows, its
// delivery orders with their items, its items and its header. No step of
// the product road takes stock, so none is given back here: the product
// balances stay as they are (the slab balances as the product search
// recounts them). Slab documents are never deleted here.
//
// One operation in the caller's transaction: the document's header, then its
// receivables and delivery orders are locked before they are checked, so an
// instalment received or a delivery confirmed at another workstation after
// the list was read still refuses the deletion. The document goes only as
// the window showed it: its header and its items each still holding what
// the window listed, and no item added since. A row another workstation
// is writing at that moment is waited for a moment (data::reintenta), and
// still held, the deletion is refused in Portuguese naming it. Never
// commits; a refusal is a data::Recusa.
#pragma once

#include "kit/db/Db.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <vector>

namespace orders {

inline const QString kExistePagamento = QStringLiteral("Existe pagamento para este pedido, não pode ser excluido");
inline const QString kDocumentoCobranca =
    QStringLiteral("Emitido documento de cobrança deste pedido, não pode ser excluido");
inline const QString kDocumentoExcluido =
    QStringLiteral("Este Orçamento/Pedido não existe mais; a lista foi atualizada.");

// "A ordem de entrega N deste pedido já foi baixada; ...": the refusal for
// a document whose delivery order N was confirmed.
QString ordemBaixada(int ordem);

// A document as the deletion window shows it: its header as the list read
// it, and its items as the grid below the list shows them (each with every
// column it read, I_VENDAS among them).
struct DocumentoMostrado {
    QVariantMap cabecalho;
    std::vector<QVariantMap> itens;
    // A document's receivables as the window read them when it showed the
    // document (sales::carimboDosRecebiveis); empty: not read, never matches.
    // A delivery order has none.
    QByteArray recebiveis;
};

// Deletes document `codigo`, shown as `mostrado`. Refuses with
// kExistePagamento when an instalment has VALOR_PG above 0, with
// kDocumentoCobranca when one has IE_B or IE_D "1" (a bank collection
// document or a duplicate issued), with ordemBaixada(N) when its delivery
// order N (MOVENTREGA.N_VENDA = the code) is delivered (TIPO "2"; the lowest
// such number), and with kDocumentoExcluido when no product and service
// document has the code (deleted meanwhile, or a slab document). A header
// or an item changed at another workstation since the window read it, an
// item deleted or added there, or a receivable no longer as the window read
// it (`mostrado.recebiveis`: one rescheduled, charged, added or removed at
// the cash desk since): kit::db::RowChangedElsewhere, nothing deleted.
// Every PRODUCAO row of the document (N_VENDA = code + "/1" to
// "/4") goes, and every delivery order (MOVENTREGA, items MOVENTREGA1) of it.
void excluiDocumento(kit::db::Transaction& tr, int codigo, const DocumentoMostrado& mostrado);

}  // namespace orders
