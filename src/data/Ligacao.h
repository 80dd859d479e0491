// The project's transactions on the main connection, wired in one call:
// read committed, record version (a reader sees the last committed row
// without waiting for a writer) and no wait (a row held at another
// workstation fails at once instead of waiting).
//
//     data::liga(IBTransaction1, EndAction::Rollback, {&Qy_Itens, &Qy_Clientes});
#pragma once

#include "kit/db/Db.h"

#include <QStringList>

#include <initializer_list>

namespace data {

enum class Acesso {
    Escrita,
    Leitura,   // the transaction only reads
};

// The parameters of such a transaction.
QStringList parametrosTransacao(Acesso acesso = Acesso::Escrita);

// Puts `tr` on the main connection with those parameters, `fim` ending it
// when its owner goes while it is still active, and each query on the main
// connection and `tr`.
void liga(kit::db::Transaction& tr, kit::db::EndAction fim, std::initializer_list<kit::db::Query*> consultas = {},
          Acesso acesso = Acesso::Escrita);

// Puts each query on the main connection and `tr` (already wired), read
// only: a list that only shows rows.
void somenteLeitura(kit::db::Transaction& tr, std::initializer_list<kit::db::Query*> consultas);

// liga() for queries that only show rows: each is read only as well.
void ligaSomenteLeitura(kit::db::Transaction& tr, kit::db::EndAction fim, std::initializer_list<kit::db::Query*> consultas,
                        Acesso acesso = Acesso::Escrita);

}  // namespace data
