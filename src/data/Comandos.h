// One-off statements run inside an operation's transaction, every value a
// bound parameter (":NAME" in the statement, "NAME" in the map).
#pragma once

#include "kit/db/Db.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace data {

// Runs an insert, update or delete; returns the rows it touched.
int executa(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params);

// The first column of the first row as an integer (0 when there is no row),
// for counts and single keys.
qint64 escalar(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params);

// The first column of every row, as text.
QStringList primeiraColuna(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params);

// The latest rate of a currency query (DOLAR or EURO read in date order):
// VALOR of its last row, 0 when the table is empty. Opens the query if needed.
double ultimaCotacao(kit::db::Query& q);

}  // namespace data
