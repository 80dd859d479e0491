// A fresh database for each test: a template is built once per test run
// from schema/ (or taken from $ZUV_TEMPLATE_DB), and each test works on a
// copy of it through the embedded engine.
#pragma once

#include "kit/db/Db.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace kit::test {

// Path of the template database of this run (built on first use).
QString templatePath();
QString schemaDir();

class TestDb {
public:
    TestDb();
    ~TestDb();

    kit::db::Connection& db() { return *db_; }
    const QString& path() const { return path_; }
    QString dir() const { return dir_.path(); }

    // Another attachment to the same database, as a second workstation.
    std::unique_ptr<kit::db::Connection> connect(int dialect = 1) const;

    // Runs one statement with bound values in its own committed transaction.
    void exec(const QString& sql, const QVariantMap& params = {});
    QVariant scalar(const QString& sql, const QVariantMap& params = {});
    // All rows of a select, each as a list of values in column order.
    QList<QVariantList> rows(const QString& sql, const QVariantMap& params = {});

private:
    QTemporaryDir dir_;
    QString path_;
    std::unique_ptr<kit::db::Connection> db_;
};

// `faz` over `sql`, its values bound, in a transaction of its own on `db`
// (started with `parametros` when any are given), committed after it.
void numaTransacao(kit::db::Connection& db, const QString& sql, const QVariantMap& valores,
                   const std::function<void(kit::db::Query&)>& faz, const QStringList& parametros = {});

// The demo rows of schema/demo/demo.sql loaded into `t` as scripts/demo.sh
// loads them: the whole script in one transaction.
void carregaDemo(TestDb& t);

}  // namespace kit::test
