// Delivery orders (MOVENTREGA, items MOVENTREGA1): the working copy a user
// corrects, the save of an exceptional order, confirming and reversing a
// delivery, deleting an order. Each operation runs in the caller's
// transaction and never commits; a refusal is a data::Recusa.
//
// Every write waits a moment for another workstation's hold on its rows
// (data::reintenta), and an order's header is taken before its items (the
// sale's header before either), in the order the deletion of a sale takes
// them, so two workstations never wait on each other; an order deleted
// meanwhile is refused with kOrdemNaoEncontrada.
#pragma once

#include "kit/db/Db.h"
#include "orders/Exclusao.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <map>
#include <optional>

namespace orders {

inline const QString kNadaAGravar = QStringLiteral("Não existe nada a ser gravado");
inline const QString kColocacaoPendente = QStringLiteral("Possui colocação a ser executada...");
inline const QString kOrdemNaoEncontrada = QStringLiteral("Ordem de entrega não encontrada.");
inline const QString kJaConfirmada =
    QStringLiteral("Esta ordem de entrega já foi baixada por outra estação; a lista foi atualizada.");
inline const QString kJaEstornada =
    QStringLiteral("Esta ordem de entrega já foi estornada por outra estação; a lista foi atualizada.");

// The header values the delivery-order window and its printout show.
struct OrdemDeEntrega {
    int codigo = 0;
    QString tipo;          // "1" to deliver, "2" delivered
    QString codcli, nomcli, vendedor, arquiteto, orcOrigem;
    QString repCom;        // REP_COM: the seller list's text the window saved
    QString final;         // "1": exceptional
    QDate data, dtEntrega; // DT_ENTREGA invalid while to deliver
    QVariant valor;        // null until saved by the delivery-order window
    int nVenda = 0;
    // The header columns the save writes (kCabecalhoGravado), as read: a
    // column holding '' stays '' here, apart from null, so that the save
    // compares with what is stored.
    QVariantMap lidos;
    bool excepcional() const { return final == QLatin1String("1"); }
};

// The header columns the save of an exceptional order writes from the window.
inline const QStringList kCabecalhoGravado{"CODCLI", "NOMCLI", "VENDEDOR", "REP_COM", "ARQUITETO"};

std::optional<OrdemDeEntrega> leOrdem(kit::db::Transaction& tr, int codigo);

// Empties the working copy (X_MOVITEMP) of user `usuario`.
void esvaziaTrabalho(kit::db::Transaction& tr, int usuario);

// Appends to the working copy of `usuario` one row per item of delivery
// order `codigo`, in item order (COD2 keeps that order). The row keeps the
// item's key in I_VENDAS, so the save writes back over the same item, and
// its product line TIPO_ITEM in LINHA. Returns the rows written.
int copiaItensParaTrabalho(kit::db::Transaction& tr, int codigo, int usuario);

// The order's items as the working copy of `usuario` holds them right after
// copiaItensParaTrabalho, before anything is typed: item key (I_VENDAS) ->
// the item's columns the save writes, under the item's column names. The
// window keeps them as what it showed.
using ItensLidos = std::map<int, QVariantMap>;
ItensLidos itensDoTrabalho(kit::db::Transaction& tr, int usuario);

// What the save of an exceptional delivery order writes in the header.
struct GravacaoDeEntrega {
    int codigo = 0;
    int usuario = 0;       // whose working copy holds the corrected items
    QString codcli, nomcli;
    QString vendedor;      // the seller's name
    QString repCom;        // the seller list's text
    QString arquiteto;
    QDate data;            // the window's date, written in the items
    OrdemDeEntrega lida;   // the header as the window read it
    ItensLidos itensLidos; // the items as the window read them (itensDoTrabalho)
};

// Saves the corrected items. Only what the user did in this window is
// written: an item the window loaded (itensLidos) and the user removed
// from the working copy is deleted, and only while it still holds every
// column as loaded; the others are altered in place with the columns the
// window shows and carries (so the columns it does not carry keep their
// values); a working row of no item of this order is added as a new item.
// An item another workstation added since the load is none of these and
// stays. Item and header are altered as the window read them
// (data::altera): only what differs is written, each column only where it
// still holds what was read. An item or a header column changed, or an
// item deleted, at another workstation since the load throws
// kit::db::RowChangedElsewhere, nothing written. The header takes the
// client, seller and architect, and VALOR = the TOTAL_VISTA of its items
// as stored after the save, which it returns. An empty working copy is
// refused with kNadaAGravar; an order deleted meanwhile with
// kOrdemNaoEncontrada.
double gravaExcepcional(kit::db::Transaction& tr, const GravacaoDeEntrega& g);

// The order's delivery state as a window showed it: the columns the
// confirmation and its reversal write, as the list read them (data::linhaDe).
// A reversal undoes a confirmation of one date, so the date is part of what
// it takes: another workstation's confirmation of another date is another
// settlement, never undone unseen.
inline const QStringList kEstadoDaEntrega{"TIPO", "DT_ENTREGA"};

// Confirms delivery order `codigo`, shown as `mostrada` (kEstadoDaEntrega),
// delivered on `data`: TIPO "1" -> "2"; the sale (N_VENDA) fully delivered
// (FINAL "1") gets ROMANEIO "1". Only from "1", and only while the order
// still holds what was shown: one delivered since at another workstation is
// refused with kJaConfirmada, one otherwise changed there throws
// kit::db::RowChangedElsewhere, one gone kOrdemNaoEncontrada; nothing is
// written then. Returns whether the sale holds labour items.
bool confirmaEntrega(kit::db::Transaction& tr, int codigo, const QVariantMap& mostrada, const QDate& data);

// Reverses the confirmation the window showed (`mostrada`, kEstadoDaEntrega
// with TIPO "2" and its date): TIPO "2" -> "1", DT_ENTREGA emptied; the sale
// is not touched. Only while the order still holds that confirmation: one
// reversed since at another workstation is refused with kJaEstornada, one
// reversed and confirmed again there (another date) throws
// kit::db::RowChangedElsewhere and stays as the other left it, one gone is
// kOrdemNaoEncontrada.
void estornaEntrega(kit::db::Transaction& tr, int codigo, const QVariantMap& mostrada);

// Deletes delivery order `codigo` with all its items, shown as `mostrado`
// (the order's row and its items as the deletion window read them). Nothing
// else changes. Only while the order and each item still hold what was
// shown: one changed there, an item deleted or added there, is
// kit::db::RowChangedElsewhere and nothing is deleted; an order gone is
// kOrdemNaoEncontrada.
void excluiOrdem(kit::db::Transaction& tr, int codigo, const DocumentoMostrado& mostrado);

}  // namespace orders

namespace orders {

// The delivery check-off of an order's item (MOVIMENTO1.ROMANEIO): "X"
// delivered, empty (null) not, over the mark as the window showed it
// (`mostrada`: the item's ROMANEIO as read). Written only while the item
// still holds that mark: one ticked or cleared at another workstation
// since, or an item gone, throws kit::db::RowChangedElsewhere, nothing
// written.
void marcaItemEntregue(kit::db::Transaction& tr, int iVendas, const QVariant& mostrada, bool entregue);

}  // namespace orders
