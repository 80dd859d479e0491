/*
 * Builds a Firebird database from folders of SQL scripts, and separately fills a SQLite file from
 * a single script. The full path creates the database, runs the ddl scripts, then the rows
 * scripts, optionally a demo script, and last refreshes the index statistics. Each batch of
 * scripts runs in one transaction, so a failing statement undoes its own batch but not the batches
 * committed before it. Errors surface as exceptions, and the full build reacts to one by dropping
 * the database it had created.
 */
#include "kit/db/Schema.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>

namespace kit::db::schema {

namespace {

QString readFile(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) throw Error("Não foi possível ler o arquivo " + file.toStdString());
    return QString::fromUtf8(f.readAll());
}

// Name order is the execution order and compares text, not numbers: 10.sql runs before 2.sql. A
// folder with no match gives an empty list.
QStringList scriptsIn(const QString& dir)
{
    QStringList out;
    const QDir d(dir);
    for (const QString& name : d.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) out << d.filePath(name);
    return out;
}

void runStatements(Connection& db, const QStringList& files)
{
    Transaction t(&db);
    t.setDefaultAction(EndAction::Rollback);
    t.start();
    Query q(&db, &t);
    for (const QString& file : files) {
        for (const QString& stmt : splitSqlScript(readFile(file))) {
            q.setSql(stmt);
            try {
                q.execSql();
            } catch (const Error& e) {
                q.clearSql();
                t.rollback();
                // The multi-argument arg() substitutes in one pass, so a %1 inside the statement
                // text stays as it is.
                throw Error(QStringLiteral("%1: %2\n%3").arg(QFileInfo(file).fileName(), QString::fromUtf8(e.what()), stmt.left(200)).toStdString(),
                            e.sqlCode(), e.gdsCodes());
            }
        }
    }
    q.close();
    t.commit();
}

}  // namespace

void createDatabase(Connection& db, const QString& path)
{
    db.setDatabaseName(path);
    if (db.param("lc_ctype").isEmpty()) db.setParam("lc_ctype", "ISO8859_1");
    db.createDatabase();
}

int userTableCount(Connection& db)
{
    Transaction t(&db);
    Query q(&db, &t);
    // A null system flag counts as zero, hence as a user relation. Views are in this catalog table
    // too, so one view alone makes the count non-zero.
    q.setSql("select count(*) from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0");
    q.open();
    const int n = q.field(0).asInt();
    q.close();
    t.commit();
    return n;
}

void load(Connection& db, const QString& schemaDir)
{
    if (userTableCount(db) > 0)
        throw Error("O banco de dados já possui tabelas: o esquema não foi carregado de novo.");
    const QStringList ddl = scriptsIn(schemaDir + "/ddl");
    if (ddl.isEmpty()) throw Error("Nenhum arquivo de esquema em " + (schemaDir + "/ddl").toStdString());
    runStatements(db, ddl);
    // A separate batch, because Firebird needs the tables committed before rows can go into them.
    // Unlike ddl, an empty rows folder is accepted.
    runStatements(db, scriptsIn(schemaDir + "/rows"));
}

void runScript(Connection& db, const QString& file) { runStatements(db, {file}); }

void recomputeStatistics(Connection& db)
{
    Transaction t(&db);
    t.setDefaultAction(EndAction::Rollback);
    t.start();
    QStringList indices;
    {
        Query q(&db, &t);
        // Catalog names come padded with blanks, hence the trim; "is distinct from" also keeps
        // indexes whose inactive flag is null.
        q.setSql("select trim(RDB$INDEX_NAME) from RDB$INDICES where coalesce(RDB$SYSTEM_FLAG, 0) = 0 "
                 "and RDB$INDEX_INACTIVE is distinct from 1");
        q.open();
        for (q.first(); !q.eof(); q.next()) indices << q.field(0).asString();
        q.close();
    }
    Query q(&db, &t);
    // Names read from the catalog (a name cannot be a parameter); the
    // databases are dialect 1, where quotes make a text, so only plain
    // identifiers are named.
    static const QRegularExpression simples(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    for (const QString& nome : indices) {
        // IDX_A1 passes; "Idx A" is skipped and keeps its old statistics.
        if (!simples.match(nome).hasMatch()) continue;
        q.setSql(QStringLiteral("set statistics index ") + nome);
        q.execSql();
    }
    t.commit();
}

void build(Connection& db, const QString& path, const QString& schemaDir, bool demo)
{
    // Stays outside the try: if creation fails, nothing is dropped, so a database already at that
    // path is not removed.
    createDatabase(db, path);
    try {
        load(db, schemaDir);
        if (demo) runScript(db, schemaDir + "/demo/demo.sql");
        // The indexes were made over empty tables; the optimizer chooses its
        // plans by their statistics, so they are read again over the rows.
        recomputeStatistics(db);
    } catch (...) {
        // A failure to drop is swallowed so that the caller gets the original error.
        try {
            db.dropDatabase();
        } catch (...) {
        }
        throw;
    }
}

void createLocalTables(const QString& dbFile, const QString& sqlFile)
{
    sqlite3* h = nullptr;
    if (sqlite3_open(dbFile.toUtf8().constData(), &h) != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails; the message is copied before
        // closing, which invalidates it.
        const std::string msg = h ? sqlite3_errmsg(h) : "sqlite3_open";
        sqlite3_close(h);
        throw Error("Não foi possível abrir " + dbFile.toStdString() + ": " + msg);
    }
    char* err = nullptr;
    const QByteArray sql = readFile(sqlFile).toUtf8();
    // The newline before COMMIT keeps a script ending in a "--" comment from swallowing it.
    const int rc = sqlite3_exec(h, ("BEGIN;" + sql + "\nCOMMIT;").constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const std::string msg = err ? err : "erro";
        sqlite3_free(err);
        sqlite3_exec(h, "ROLLBACK;", nullptr, nullptr, nullptr);
        sqlite3_close(h);
        throw Error("Tabelas locais: " + msg);
    }
    sqlite3_close(h);
}

}  // namespace kit::db::schema
