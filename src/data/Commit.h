// The transaction steps every data window runs after writing: commit
// retaining, and on a failed commit roll back retaining and tell the user.
#pragma once

#include "kit/db/Db.h"

#include <QString>

namespace data {

// "Houve erro na gravação!" after a post, "Houve erro na exclusão!" after a delete.
inline const QString kErroGravacao = QStringLiteral("Houve erro na gravação!");
inline const QString kErroExclusao = QStringLiteral("Houve erro na exclusão!");

// Commits `t` retaining its context. When the commit fails the transaction
// is rolled back retaining and `message` is shown; returns false then.
bool commitRetainingOrWarn(kit::db::Transaction& t, const QString& message);

}  // namespace data
