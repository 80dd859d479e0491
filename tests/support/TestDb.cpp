/*
 * Builds one template Firebird database on first use and gives each TestDb its own file copy, so
 * what one test writes stays out of the next. templatePath() picks or builds the template, the
 * constructor copies and opens it, and exec(), scalar() and rows() all pass through
 * numaTransacao(). That function commits before it returns, so a connection from connect() can
 * read the rows at once.
 */
#include "support/TestDb.h"

#include "kit/db/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace kit::test {

namespace {

std::unique_ptr<kit::db::Connection> newConnection(const QString& path, int dialect)
{
    auto c = std::make_unique<kit::db::Connection>();
    c->setDatabaseName(path);
    c->setDialect(dialect);
    c->setParam("User_Name", "SYSDBA");
    c->setParam("Password", "masterkey");
    c->setParam("lc_ctype", "ISO8859_1");
    return c;
}

// A function-local static keeps the folder until the process ends, as later copies still read the
// template in it.
QTemporaryDir* templateDir()
{
    static QTemporaryDir dir(QDir::tempPath() + "/zuv_template_XXXXXX");
    return &dir;
}

}  // namespace

QString schemaDir()
{
    const QByteArray env = qgetenv("ZUV_SCHEMA_DIR");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    return QStringLiteral(ZUV_DEFAULT_SCHEMA_DIR);
}

QString templatePath()
{
    static std::once_flag once;
    static QString path;
    // If building throws, call_once leaves the flag unset and the next caller tries again.
    std::call_once(once, [] {
        const QByteArray env = qgetenv("ZUV_TEMPLATE_DB");
        if (!env.isEmpty() && QFileInfo::exists(QString::fromLocal8Bit(env))) {
            path = QString::fromLocal8Bit(env);
            return;
        }
        path = templateDir()->filePath("template.fdb");
        auto c = newConnection(path, 1);
        kit::db::schema::createDatabase(*c, path);
        // Without a ddl folder the template stays a database with no schema loaded.
        if (QDir(schemaDir() + "/ddl").exists()) kit::db::schema::load(*c, schemaDir());
        // TestDb copies the template as a plain file, so it must be closed first.
        c->close();
    });
    return path;
}

TestDb::TestDb()
{
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
    path_ = dir_.filePath("test.fdb");
    if (!QFile::copy(templatePath(), path_)) throw std::runtime_error("could not copy the template database");
    // QFile::copy carries the source's permissions over, so a read-only template would give a copy
    // that cannot be written.
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    db_ = newConnection(path_, 1);
    db_->open();
}

TestDb::~TestDb()
{
    // An exception leaving a destructor would end the whole test run.
    try {
        db_->close();
    } catch (...) {
    }
}

std::unique_ptr<kit::db::Connection> TestDb::connect(int dialect) const
{
    auto c = newConnection(path_, dialect);
    c->open();
    return c;
}

void TestDb::exec(const QString& sql, const QVariantMap& params)
{
    numaTransacao(*db_, sql, params, [](kit::db::Query& q) { q.execSql(); });
}

QVariant TestDb::scalar(const QString& sql, const QVariantMap& params)
{
    const auto r = rows(sql, params);
    // No row gives an invalid QVariant.
    return r.isEmpty() || r.first().isEmpty() ? QVariant() : r.first().first();
}

QList<QVariantList> TestDb::rows(const QString& sql, const QVariantMap& params)
{
    QList<QVariantList> out;
    numaTransacao(*db_, sql, params, [&](kit::db::Query& q) {
        q.open();
        while (!q.eof()) {
            QVariantList row;
            for (int i = 0; i < q.fieldCount(); ++i) row << q.field(i).value();
            out << row;
            q.next();
        }
        q.close();
    });
    return out;
}

void numaTransacao(kit::db::Connection& db, const QString& sql, const QVariantMap& valores,
                   const std::function<void(kit::db::Query&)>& faz, const QStringList& parametros)
{
    kit::db::Transaction t(&db);
    if (!parametros.isEmpty()) t.setParams(parametros);
    kit::db::Query q(&db, &t);
    q.setSql(sql);
    for (auto it = valores.begin(); it != valores.end(); ++it) q.setParam(it.key(), it.value());
    // When `faz` throws, the commit below is not reached.
    faz(q);
    t.commit();
}

void carregaDemo(TestDb& t) { kit::db::schema::runScript(t.db(), schemaDir() + "/demo/demo.sql"); }

}  // namespace kit::test
