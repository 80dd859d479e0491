// Annotations a search makes on a saved quote or order without opening it:
// the lost or discarded mark (OP 'X'), the comment, the origin number and
// the material of one item. Each function writes in the caller's transaction with bound
// statements and never commits; a document or item changed or deleted at
// another workstation since the search showed it is refused rather than
// written over or silently skipped.
#pragma once

#include "kit/db/Db.h"

#include <QString>
#include <QVariantMap>

namespace orders {

inline const QString kProdutoNaoEncontrado = QStringLiteral("Produto Não Encontrado...");

inline constexpr int kTamanhoComentario = 250;   // MOVIMENTO.COMENTARIO
inline constexpr int kTamanhoOrigem = 20;        // MOVIMENTO.ORC_ORIGEM
inline constexpr int kTamanhoDescricaoItem = 60; // MOVIMENTO1.DESCRICAO as the windows write it

// Every write below is an alteration of what the search showed: `mostrado`
// holds the header's columns as the search read them (OP, COMENTARIO,
// ORC_ORIGEM; an item's COD_PRODUTO and DESCRICAO). Only the columns that
// differ from it are written, each only where it still holds what was
// shown (data::altera): when another workstation changed one of them, or
// deleted the document or item, nothing is written and
// kit::db::RowChangedElsewhere is thrown.

// The lost mark the opposite of the one shown: on ("X") when the search
// showed none, off (null) when it showed it. Returns the new mark.
QString alternaPerdido(kit::db::Transaction& tr, int codigo, const QVariantMap& mostrado);

// Discarded: OP 'X' with the reason as comment. Restored: both cleared.
void marcaDescarte(kit::db::Transaction& tr, int codigo, const QString& comentario, const QVariantMap& mostrado);
void retornaDescarte(kit::db::Transaction& tr, int codigo, const QVariantMap& mostrado);

void gravaComentario(kit::db::Transaction& tr, int codigo, const QString& comentario, const QVariantMap& mostrado);
void gravaOrigem(kit::db::Transaction& tr, int codigo, const QString& origem, const QVariantMap& mostrado);

// Item `iVendas` gets product `codigoNovo` with `descricaoNova`. No product
// balance (SALDO_M2) moves: the product road takes no stock, so there is
// none to give back or take again. A replacement code that names no product
// is refused with kProdutoNaoEncontrado; nothing is written then.
struct Substituicao {
    int iVendas = 0;
    QString codigoNovo;
    QString descricaoNova;
    QVariantMap mostrado;   // the item's COD_PRODUTO and DESCRICAO as the panel showed them
};
void substituiMaterial(kit::db::Transaction& tr, const Substituicao& s);

}  // namespace orders
