// Shared pieces of the benchmarks: a scratch database built from schema/,
// bulk rows, wall-clock medians, and the same SELECT timed through isql-fb
// so that each figure is printed beside the raw database's.
#pragma once

#include "kit/db/Db.h"

#include <QString>

#include <functional>
#include <memory>

namespace bench {

// The schema folder: ZUV_SCHEMA_DIR, or the source tree's schema/.
QString schemaDir();

// The link that runs benchmark `nome` (zuv_bench_<nome>, beside the
// benchmark program), for a benchmark that starts copies of itself.
QString atalho(const char* nome);

// A new database in a scratch folder, loaded from schema/ (ZUV_SCHEMA_DIR,
// or the source tree's), removed when the object goes.
class ScratchDb {
public:
    ScratchDb();
    ~ScratchDb();
    const QString& path() const { return path_; }
    kit::db::Connection& db() { return *db_; }
    // Runs a statement in its own committed transaction.
    void exec(const QString& sql);

private:
    QString dir_, path_;
    std::unique_ptr<kit::db::Connection> db_;
};

// `count` slabs with CODIGO 1..count over `products` products (PRODUTOS rows
// 1..products), sizes, prices and statuses varied, written on the server by
// one EXECUTE BLOCK per product so that filling stays quick.
void fillSlabs(ScratchDb& s, int count, int products = 50);

// CONFIG.INI and Connect.ini in `dir` (the program's folder), naming `db`.
void writeProgramConfig(const QString& dir, const QString& db);

// Milliseconds of one run of `fn`.
double timeMs(const std::function<void()>& fn);
// Median milliseconds of `runs` runs.
double medianMs(int runs, const std::function<void()>& fn);

// Median milliseconds of `select` (one statement or several, `;` between
// them) run by isql-fb over `database` and every row read, as isql-fb reports
// each statement's own elapsed time through one attachment reused for every
// run (its start and attach left out; the first run only warms up). Whole
// milliseconds, 0.5 at least; negative when isql-fb is missing or fails.
double isqlMedianMs(const QString& database, const QString& select, int runs);

// One line "label  X ms   raw Y ms   ratio Z": the program's time, the raw
// statement's own, and the first divided by the second.
void printVs(const char* label, double ms, double rawMs);

}  // namespace bench
