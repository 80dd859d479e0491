// Building a database from the project's schema/ folder.
#pragma once

#include "kit/db/Db.h"

namespace kit::db::schema {

// Opens `db` on a new database file (dialect and character set as set on
// the connection, defaulting to ISO8859_1).
void createDatabase(Connection& db, const QString& path);

// Loads schema/ddl/*.sql in one transaction, then schema/rows/*.sql in a
// second one. A database that already holds tables is refused before any
// statement runs, so a second load never half-applies.
void load(Connection& db, const QString& schemaDir);

// A new database at `path` with the schema and first rows of `schemaDir`,
// and the demo rows when `demo`. Tables and rows go in separate
// transactions, so a failure in a later step drops the new database: no
// half-built database is left behind to be taken for a good one. A file
// already at `path` is refused and left as it is.
void build(Connection& db, const QString& path, const QString& schemaDir, bool demo = false);

// Recomputes the selectivity of every user index from the rows now stored
// (after a bulk load the optimizer would otherwise plan by the figures of
// the empty tables).
void recomputeStatistics(Connection& db);

// Runs every statement of a script file in one transaction.
void runScript(Connection& db, const QString& file);

// Creates the local work tables (SQLite) described by `sqlFile` in `dbFile`.
void createLocalTables(const QString& dbFile, const QString& sqlFile);

// Count of user tables and views in the database.
int userTableCount(Connection& db);

}  // namespace kit::db::schema
