// What the product and service search reads and writes: the recount of the
// slab products' balances, the statements of its lists by price table, and
// the price a master types in its cost panel.
//
// The special price table is the products whose maker code is "999999" and
// the service groups whose OP is "X". With the split on (CONTROLE position
// 11 "V") a user holding position 131 sees that table only and the others
// the rest (a product without a maker code among them); with it off, that user's first list still holds only the
// table's slabs, while the description filter shows every slab.
#pragma once

#include "kit/db/Db.h"

#include <QString>

namespace orders {

inline const QString kProdutoNaoEncontrado = QStringLiteral("Produto Não Encontrado...");
inline const QString kNenhumRegistro = QStringLiteral("Nenhum registro encontrado!");

inline const QString kRecontagemOcupada =
    QStringLiteral("Os saldos dos produtos não foram recontados: outra estação está gravando uma chapa ou um "
                   "produto. A lista mostra os saldos da última contagem.");

// Sets CONT to 1 on every slab and each slab product's (LINHA "1") SALDO_M2
// to the number of its free slabs (STATUS "0"), 0 for none. Set-based, in
// the caller's transaction; rows already right are not written again. A
// row held by another workstation is tried again for a moment
// (data/Reintento.h); still held, the recount is refused with
// kRecontagemOcupada and the caller's rollback leaves the last count.
void recontaChapas(kit::db::Transaction& tr);

struct TabelaDePrecos {
    bool divide = false;     // CONTROLE position 11 "V"
    bool especial = false;   // the user holds position 131
};

// The service groups of the opening.
QString sqlServicos(TabelaDePrecos t);
// The slab products of the opening.
QString sqlProdutos(TabelaDePrecos t);
// Products whose description holds :N (the upper-cased text in "%").
QString sqlPorDescricao(TabelaDePrecos t);
// Slab products whose maker code holds :N, whatever the table.
QString sqlPorFabricante();
// The order items of product :P, by date.
QString sqlPedidosDoProduto();

// The sale price and net gain of the cost panel (a product without one
// shows 0).
struct PrecoDoPainel {
    double vlVenda = 0;
    double ganhoLiq = 0;
};

// Saves what was changed in the cost panel: `lido` is what the panel showed,
// `digitado` what it holds now. Only a figure whose cents changed is
// written, and only while the product still holds what was read; otherwise
// nothing is written and kit::db::kRowChangedElsewhere refuses it (a price
// typed at another workstation meanwhile is not put back). Refuses a
// product deleted meanwhile (saldos::kProdutoExcluido).
void gravaPreco(kit::db::Transaction& tr, int produto, const PrecoDoPainel& lido, const PrecoDoPainel& digitado);

}  // namespace orders
