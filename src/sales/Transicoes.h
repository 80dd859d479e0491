// The life cycle of the document a quote window holds: each step that
// resets or fills the model (sales::Documento) is a function here, so that
// every quote window takes a step the same way. The window runs the
// step and then shows the model; nothing here reads a widget or the
// database.
#pragma once

#include "sales/CarregadorDocumento.h"
#include "sales/Documento.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Gravacao.h"

#include <QDate>

#include <optional>
#include <vector>

namespace sales {

// Nothing on screen: the values of a window with no document, dated
// `hoje`. The linked order and the reference client ("N. Pedido:",
// "Cliente:") stay as they were.
void limpa(Documento& d, QDate hoje);

// "&Novo": a new document is typed, dated `hoje`; `numeroPrevisto` is the
// number the next order would take, shown until the document is saved.
void novo(Documento& d, QDate hoje, int numeroPrevisto);

// The work list and the plan rows were emptied for a new document: no
// totals, no plan, and nothing remembered of an item alteration.
void listaEsvaziada(Documento& d);

// "Al&terar" on a loaded quote: the alteration is dated `hoje`, runs with
// the reserve and commission shown and asks the payment form again.
void alterando(Documento& d, QDate hoje);

// "&Cancelar": what the typing held goes; the type shown is the stored one.
void cancelado(Documento& d);

// "&Consultar" starts: the totals, commissions, plan and mode of the
// document shown go before the search.
void consultando(Documento& d);

// The search handed a document over: its totals, type, linked order and
// reference client.
void carregadoDaPesquisa(Documento& d, const DocumentoCarregado& c);

// The header of the document was read back (`s`) and its instalments copied
// into the user's rows (`p`, the plan as now read: `plano`).
void carregado(Documento& d, const DocumentoSalvo& s, const ParcelasCarregadas& p, std::vector<Parcela> plano);

// A save refused because the document changed at another workstation since
// it was read: the document as now stored (`s`, its instalments `p` just
// copied into the user's rows), browsing again with nothing of the typing
// kept (the mode, a redo of the terms, an item being altered). The work
// list is not read again, so the items' stamp stays the one loaded.
void relido(Documento& d, const DocumentoSalvo& s, const ParcelasCarregadas& p);

// What every save leaves alike, whatever its kind: the header stamped with
// the number, change stamp and contract (0: none drawn, the one held stays)
// the save gave it and the type of its kind; browsing again, with no item
// counted or being altered, no running commission, reserve or plan total,
// and no payment kind chosen.
void gravadoComo(Documento& d, int codigo, qint64 versao, int contrato);

// After a save `r`: back to browsing with the saved document; `relido` is
// the header as the save left it (the commission and reserve shown are the
// stored ones). A document whose every row was marked is gone: nothing on
// screen, dated `hoje`.
void gravado(Documento& d, const ResultadoGravacao& r, const std::optional<DocumentoSalvo>& relido, QDate hoje);

// "Cancelar Reserva": the quote is released and gone, nothing on screen.
void liberado(Documento& d, QDate hoje);

// "Retornar um Pedido para Reserva": the order is a quote again, its header
// stamped `versao` by the return, with no payment terms.
void retornadoParaReserva(Documento& d, qint64 versao);

}  // namespace sales
