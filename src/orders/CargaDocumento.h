// Bringing a saved slab document back into the slab window's work list: its
// items become the user's work rows (X_MOVITEMP), in item order, in the
// caller's transaction (one commit for the whole list), and the figures the
// window shows are made from its header and items.
#pragma once

#include "kit/db/Db.h"
#include "sales/CarregadorDocumento.h"
#include "sales/Documento.h"

#include <QStringList>
#include <QVariant>

namespace orders {

// The item columns every copy of a document's items into work rows carries
// under the same name (the slab window's list, a delivery order's working
// copy); each copy adds its own.
const QStringList& colunasDoItem();

struct ItensCarregados {
    int itens = 0;
    double totalItens = 0;   // the items' TOTAL_VISTA added up
};

// Appends a work row of user `usuario` for each item of document `codigo`.
// In the work row LINHA carries the item's TIPO_ITEM (the item's product
// line) and TIPO_ITEM the item's mark OS (production in slab documents;
// "G" already in a delivery order in product documents): the layout the
// windows save back. Slab items come through MOVIMENTO_C1, with the area in
// two decimals as the slab window keeps it; product and service items
// straight from MOVIMENTO1, with their three.
ItensCarregados copiaItensParaLista(kit::db::Transaction& tr, int codigo, int usuario,
                                    sales::TipoDocumento tipo = sales::TipoDocumento::Chapas);

// The header values the window shows, as read from the document's row.
struct CabecalhoCarregado {
    int codigo = 0;
    QString tipo;          // TIPO
    double maoDeObra = 0;  // MAODEOBRA
    double desconto = 0;   // DESCONTO
    double ipi = 0;        // IPI, the freight
    QVariant nOrigem;      // N_ORIGEM (null: empty)
    QString arquiteto;     // ARQUITETO
};

// The header of the current row of `q` (a select of MOVIMENTO naming the
// columns above); N_ORIGEM and ARQUITETO only when `comOrigem` (slabs).
CabecalhoCarregado cabecalhoDaLinha(kit::db::Query& q, bool comOrigem = true);

sales::DocumentoCarregado documentoCarregado(const CabecalhoCarregado& cabecalho, const ItensCarregados& itens);

// Brings the saved document `codigo` of kind `tipo` back into `destino` as
// the search does on closing on it: its items become the work rows of user
// `usuario` (appended, in `tr`) and the window is handed what it shows of
// it; a document no longer there is handed as none (semDocumento). The
// quote windows read a document again as stored through it
// (RecarregaDocumento, RecarregaDocumentoDeProdutos).
void recarregaDocumento(kit::db::Transaction& tr, int codigo, int usuario, sales::CarregadorDocumento& destino,
                        sales::TipoDocumento tipo = sales::TipoDocumento::Chapas);

}  // namespace orders
