// Bringing a database made by an earlier build up to the schema of this one.
//
// schema/ddl describes every table, column, generator, index, view and
// trigger a new database gets, and the program carries a copy of it. A
// database created by an earlier build lacks what was added since (a column
// such as COMICOLO.CODCAIXA, an index such as MOVIMENTO_IDX5): at every start
// the data module compares the database's catalogue with that copy and adds
// what is missing, each piece in a transaction of its own, so that a second
// run finds nothing to do. An index the schema now declares unique is made
// unique; a view that lacks the triggers the schema gives it takes the
// schema's definition with them. Nothing is dropped, narrowed or retyped:
// stored rows stay as they are.
#pragma once

#include "kit/db/Db.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace data::esquema {

// The texts of schema/ddl/*.sql the program was built with, in name order.
QStringList ddlDoPrograma();

// One piece the database lacks, and the statements that add it (one
// transaction).
struct Passo {
    QString oQue;   // "coluna COMICOLO.CODCAIXA", "índice MOVIMENTO_IDX5"...
    QStringList comandos;
};

// What the database lacks of the program's schema, or of the scripts `ddl`,
// in their order. Reading the catalogue may throw the server's error.
std::vector<Passo> faltas(kit::db::Connection& db);
std::vector<Passo> faltas(kit::db::Connection& db, const QStringList& ddl);

struct Resultado {
    QStringList feitos;   // the pieces added
    QStringList falhas;   // the pieces still missing after their step failed
};

// Adds what `faltas` finds. A step that fails is rolled back and its server
// text logged; it counts as failed only when the piece is still missing
// afterwards (another workstation starting at the same moment may have
// added it). A catalogue that cannot be read is a failure too. Never throws.
Resultado atualiza(kit::db::Connection& db);
Resultado atualiza(kit::db::Connection& db, const QStringList& ddl);

// The message shown at start when pieces are still missing.
QString avisoFalhas(const QStringList& falhas);

}  // namespace data::esquema
