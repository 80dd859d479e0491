// The depot's bank accounts and cash box (CONTAS): one row each, keyed by
// the code the user types, with a balance that only postings move.
#pragma once

#include "kit/db/Db.h"

#include <QVariantMap>

#include <QString>

namespace contas {

inline const QString kContaComMovimento = QStringLiteral("Esta Conta Possui Movimento, Não Pode Ser Excluida");
inline const QString kContaEmUso =
    QStringLiteral("Esta conta está sendo movimentada em outra estação; tente excluir de novo em instantes.");
inline const QString kContaExistente = QStringLiteral("Já existe uma conta com este código.");

// Whether an account of this code exists, as `tr` sees it now.
bool existe(kit::db::Transaction& tr, const QString& conta);

// Whether the cash book holds a row of the account, as `tr` sees it now
// (postings that other workstations committed included).
bool temMovimento(kit::db::Transaction& tr, const QString& conta);

// Deletes the account; refuses with kContaComMovimento while the cash book
// holds a row of it. The row goes first and the cash book is read after, in
// the same transaction: a posting committed before is seen and refuses the
// delete, and one still under way finds its account row held or gone and
// fails on its balance, so no cash-book row is left without its account.
// A row held by another workstation's posting is waited for a moment
// (data::reintenta), and still held, refuses with kContaEmUso. The account
// goes only as the window showed it (`lida`, its columns as read): one
// changed or deleted at another workstation since is left as it is, and
// kit::db::RowChangedElsewhere is thrown.
void exclui(kit::db::Transaction& tr, const QString& conta, const QVariantMap& lida);

}  // namespace contas
