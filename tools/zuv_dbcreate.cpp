// Creates a database from the schema folder:
//   zuv_dbcreate <database> <schema dir> [--password P] [--demo] [--local <sqlite file>]
//   zuv_dbcreate <database> --script <file> [--password P]   (runs a script, one transaction)
// <database> is a file path (embedded engine) or host:path (a server).
// An existing database is refused before anything changes; a database whose
// loading fails is dropped again, so a later run starts afresh.
#include "kit/db/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "uso: zuv_dbcreate <banco> <pasta do esquema> [--password S] [--demo] [--local arquivo.sqlite]\n");
        return 2;
    }
    const QString database = args[1];
    const QString schemaDir = args[2];
    if (schemaDir == "--script" && args.size() >= 4) {
        try {
            kit::db::Connection db;
            db.setDatabaseName(database);
            db.setDialect(1);
            db.setParam("User_Name", "SYSDBA");
            db.setParam("Password", args.size() >= 6 && args[4] == "--password" ? args[5] : "masterkey");
            db.setParam("lc_ctype", "ISO8859_1");
            db.open();
            kit::db::schema::runScript(db, args[3]);
            db.close();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Erro no script %s:\n%s\n", qPrintable(args[3]), e.what());
            return 1;
        }
        std::printf("Script aplicado: %s\n", qPrintable(args[3]));
        return 0;
    }
    QString password = "masterkey";
    QString local;
    bool demo = false;
    for (int i = 3; i < args.size(); ++i) {
        if (args[i] == "--password" && i + 1 < args.size()) password = args[++i];
        else if (args[i] == "--demo") demo = true;
        else if (args[i] == "--local" && i + 1 < args.size()) local = args[++i];
    }
    try {
        kit::db::Connection db;
        db.setDialect(1);
        db.setParam("User_Name", "SYSDBA");
        db.setParam("Password", password);
        db.setParam("lc_ctype", "ISO8859_1");
        kit::db::schema::build(db, database, schemaDir, demo);
        db.close();
        if (!local.isEmpty() && QFileInfo::exists(schemaDir + "/local/local.sql")) {
            QDir().mkpath(QFileInfo(local).absolutePath());
            kit::db::schema::createLocalTables(local, schemaDir + "/local/local.sql");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Erro ao criar o banco %s:\n%s\n", qPrintable(database), e.what());
        return 1;
    }
    std::printf("Banco criado: %s\n", qPrintable(database));
    return 0;
}
