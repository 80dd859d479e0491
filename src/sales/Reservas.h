// The state of a slab (CHAPA.STATUS) as a slab document moves it: free to
// reserved when a quote is saved, reserved to sold when it becomes an order,
// back to free when the document lets it go.
//
// Every change is one conditional statement inside the caller's transaction:
// the slab changes only from the state the operation expects, so a slab that
// another workstation took meanwhile is found by the statement itself, and a
// slab whose row another workstation holds in an open transaction is tried
// again for a moment (data/Reintento.h), then found in the state that
// workstation left it. Either way nothing is changed by the call: it throws
// a data::Recusa naming the slabs (and the document that holds each, when
// one is known; "está sendo alterada em outra estação" for one still held,
// "foi alterada ou excluída em outra estação" for one deleted under the
// write), and the caller rolls back. Nothing here commits.
#pragma once

#include "kit/db/Db.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace sales {

enum class Situacao { Livre, Reservada, Vendida };

// "0", "1" or "2", as CHAPA.STATUS holds it.
QString codigoSituacao(Situacao s);

// What a move did: the slabs it changed, and the numbers it skipped because
// no slab has them.
struct Movidas {
    int chapas = 0;
    QStringList semChapa;
};

// Moves every slab of `numeros` (CHAPA.NUMERO) whose state is one of `de`
// to `para`, and says how many it moved. A number that no slab has (an item
// that is not a slab, a slab removed from stock) is skipped and named in
// `semChapa`: a document's items may carry such numbers, and its save goes
// on with the slabs it has. A blank number is no number and is not named.
// Any slab found in another state, or held by another workstation's open
// transaction, makes the whole call refuse: the changes it made before are
// undone by the caller's rollback.
//
// `documento` (MOVIMENTO.CODIGO, 0 for none) is the document on whose behalf
// the slabs move: it is left out when the message names the document that
// holds a slab, and, when the slabs leave a reserved or sold state, a slab
// that another slab document lists among its items is not this document's
// to move and is refused too.
Movidas mudaSituacao(kit::db::Transaction& tr, const QStringList& numeros, std::initializer_list<Situacao> de,
                  Situacao para, int documento = 0);

// A save moves the slabs of its rows in one call per target state, after
// writing its items: the rows kept go from free or reserved to reserved (a
// quote) or sold (an order), the rows removed that the stored document held
// go from reserved or sold to free; `documento` is the document saved.
//
// The usual moves.
Movidas reserva(kit::db::Transaction& tr, const QStringList& numeros, int documento = 0);   // free → reserved
Movidas vende(kit::db::Transaction& tr, const QStringList& numeros, int documento = 0);     // reserved → sold
Movidas libera(kit::db::Transaction& tr, const QStringList& numeros, int documento = 0);    // reserved or sold → free

}  // namespace sales
