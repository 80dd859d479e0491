// Annotations a search makes on a saved quote or order without opening it:
// the lost or discarded mark (OP 'X'), the comment, the origin number and
// the material of one item. Each function writes in the caller's transaction with bound
// statements and never commits; a document or item that is no longer there
// (deleted at another workstation) is refused rather than silently skipped.
#pragma once

#include "kit/db/Db.h"

#include <QString>

namespace orders {

inline const QString kProdutoNaoEncontrado = QStringLiteral("Produto Não Encontrado...");
inline const QString kItemNaoEncontrado = QStringLiteral("Item não encontrado: foi excluído em outra estação");

inline constexpr int kTamanhoComentario = 250;   // MOVIMENTO.COMENTARIO
inline constexpr int kTamanhoOrigem = 10;        // ORC_ORIGEM as the searches write it
inline constexpr int kTamanhoDescricaoItem = 60; // MOVIMENTO1.DESCRICAO as the windows write it

// Turns the document's lost mark on when it is off and off (null) when it
// is on, as the mark stands in the database now. Returns the new mark.
QString alternaPerdido(kit::db::Transaction& tr, int codigo);

// The mark as stored ("X" or empty).
QString marcaDoDocumento(kit::db::Transaction& tr, int codigo);

// Discarded: OP 'X' with the reason as comment. Restored: both cleared.
void marcaDescarte(kit::db::Transaction& tr, int codigo, const QString& comentario);
void retornaDescarte(kit::db::Transaction& tr, int codigo);

void gravaComentario(kit::db::Transaction& tr, int codigo, const QString& comentario);
void gravaOrigem(kit::db::Transaction& tr, int codigo, const QString& origem);

// Item `iVendas` gets product `codigoNovo` with `descricaoNova`. No product
// balance (SALDO_M2) moves: the product road takes no stock, so there is
// none to give back or take again. A replacement code that names no product
// is refused with kProdutoNaoEncontrado, an item gone with
// kItemNaoEncontrado; nothing is written then.
struct Substituicao {
    int iVendas = 0;
    QString codigoNovo;
    QString descricaoNova;
};
void substituiMaterial(kit::db::Transaction& tr, const Substituicao& s);

}  // namespace orders
