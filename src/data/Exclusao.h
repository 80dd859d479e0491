// Deleting a row a window showed. It goes only while it still holds what
// the window showed of it: a change another workstation made since is never
// deleted unseen, and a statement that deleted no row is never a silent
// success.
#pragma once

#include "data/Reintento.h"
#include "kit/db/Db.h"

#include <QString>
#include <QVariantMap>

namespace data {

struct Exclusao {
    QString tabela;
    QVariantMap chave;   // the key's columns and values
    // The columns as the window showed them, values as the row gave them
    // (leLinha, or linhaDe of the query it showed).
    QVariantMap lidos;
    // A further condition of the caller's own (a title not yet paid), with
    // its bound values; a row that fails it is one changed elsewhere.
    QString condicao = {};
    QVariantMap parametros = {};
    // Told while another workstation holds the row, before "Nada foi
    // gravado. Tente novamente.".
    QString ocupado = {};
};

// Deletes the row of `tabela` whose key holds `chave`, only where each
// column of `lidos` still holds the value read (kit::db::stillHolds: nulls
// match nulls, a date-time within the millisecond read) and the caller's
// condition holds. Nothing deleted, because the row went, changed or no
// longer meets the condition: throws kit::db::RowChangedElsewhere. A row
// another workstation is writing right now is waited for a moment
// (data::reintenta), then refused naming `ocupado`.
void exclui(kit::db::Transaction& tr, const Exclusao& e);

// Takes the row of `e.tabela` whose key holds `e.chave` and that meets
// `e.condicao` (an update that changes nothing, held until the commit) only
// while each column of `e.lidos` still holds the value read: what a
// deletion or a write over a document holds first, so that nothing of it
// moves under it. True when taken; false when no such row is there; one
// there but no longer as read throws kit::db::RowChangedElsewhere. A row
// another workstation is writing is waited for a moment, then refused
// naming `e.ocupado`; one deleted under the write is refused with
// `excluido`.
bool tomaComoLida(kit::db::Transaction& tr, const Exclusao& e, const QString& excluido = kRegistroExcluido);

// Every column of the current row of `q` as it was read: what a window that
// lists a table's rows whole (select *) keeps of the row it deletes.
QVariantMap linhaComoLida(kit::db::Query& q);

// The condition that each column of `lidos` still holds the value read, as
// exclui() checks it, for a statement of the caller's own (a row held before
// what hangs on it goes); its values go into `params`. Columns of `fora`
// (the key) are left out; "" when nothing is left.
QString aindaComoLido(const QVariantMap& lidos, QVariantMap& params, const QVariantMap& fora = {});

}  // namespace data
