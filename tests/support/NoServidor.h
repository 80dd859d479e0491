// A test's database moved to the Firebird server on loopback (the test
// script starts it: ZUV_FB_SERVER, ZUV_FB_DBDIR, ZUV_FB_PASSWORD), so that
// the program, through its Connect.ini, and a second connection, another
// workstation, work on one database at once.
//
//   NoServidor servidor;
//   if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
//   ... rows written through env.t ...
//   servidor.recebe(env);          // before env.startDataModule()
//   servidor.executa("update ...");  // committed at once at the other workstation
#pragma once

#include "support/DataEnv.h"

#include "kit/db/Db.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QUuid>
#include <QVariantMap>

#include <memory>

namespace kit::test {

class NoServidor {
public:
    NoServidor() = default;
    NoServidor(const NoServidor&) = delete;
    NoServidor& operator=(const NoServidor&) = delete;
    ~NoServidor()
    {
        outra_.reset();
        if (!caminho_.isEmpty()) QFile::remove(caminho_);
    }

    bool disponivel() const { return !host_.isEmpty() && !dir_.isEmpty(); }

    // Moves `env`'s database, as its rows stand, into the server's folder and
    // points the program's configuration at it; the other workstation
    // connects there. Call before the data module starts.
    void recebe(DataEnv& env)
    {
        env.t.db().close();
        caminho_ = dir_ + "/s_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".fdb";
        ASSERT_TRUE(QFile::copy(env.t.path(), caminho_));
        // The server runs as its own user.
        QFile::setPermissions(caminho_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                            QFile::ReadOther | QFile::WriteOther);
        env.writeConfigIni(host_ + ":" + caminho_ + "\r\n" + senha_ + "\r\n");
        outra_ = conecta();
    }

    kit::db::Connection& outra() { return *outra_; }

    // One more workstation on the same database, after recebe().
    std::unique_ptr<kit::db::Connection> conecta() const
    {
        auto c = std::make_unique<kit::db::Connection>();
        c->setDatabaseName(host_ + ":" + caminho_);
        c->setDialect(1);
        c->setParam("User_Name", "SYSDBA");
        c->setParam("Password", senha_);
        c->setParam("lc_ctype", "ISO8859_1");
        c->open();
        return c;
    }

    // One statement at the other workstation, committed at once.
    void executa(const QString& sql, const QVariantMap& p = {})
    {
        numaTransacao(*outra_, sql, p, [](kit::db::Query& q) { q.execSql(); }, kNowait);
    }

    // The first row of a select as the other workstation reads it now, each
    // column as text joined by " | ".
    QString linha(const QString& sql, const QVariantMap& p = {})
    {
        QStringList colunas;
        numaTransacao(
            *outra_, sql, p,
            [&](kit::db::Query& q) {
                q.open();
                for (int i = 0; i < q.fieldCount(); ++i) colunas << q.field(i).asString();
            },
            kNowait);
        return colunas.join(QLatin1String(" | "));
    }

private:
    inline static const QStringList kNowait{"read_committed", "rec_version", "nowait"};
    QString host_ = qEnvironmentVariable("ZUV_FB_SERVER");
    QString dir_ = qEnvironmentVariable("ZUV_FB_DBDIR");
    QString senha_ = qEnvironmentVariable("ZUV_FB_PASSWORD", "masterkey");
    QString caminho_;
    std::unique_ptr<kit::db::Connection> outra_;
};

}  // namespace kit::test
