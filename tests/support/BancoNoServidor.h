// A database in the folder of the Firebird server on loopback (the test
// script starts it: ZUV_FB_SERVER, ZUV_FB_DBDIR, ZUV_FB_PASSWORD), removed
// when this object goes, and the workstations that reach it through the
// server ("host:path"). Without a server the test is skipped:
//
//   BancoNoServidor banco;
//   if (!banco.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
//   auto a = banco.cria();            // an empty database with the schema
//   auto b = banco.conecta();         // a second workstation
//
// or, for a database whose rows a test wrote first:
//
//   t.db().close();
//   ASSERT_TRUE(banco.copia(t.path()));
//   auto a = banco.conecta(), b = banco.conecta();
#pragma once

#include "kit/db/Db.h"
#include "kit/db/Schema.h"
#include "support/TestDb.h"

#include <QFile>
#include <QUuid>

#include <memory>

namespace kit::test {

class BancoNoServidor {
public:
    BancoNoServidor() = default;
    BancoNoServidor(const BancoNoServidor&) = delete;
    BancoNoServidor& operator=(const BancoNoServidor&) = delete;
    ~BancoNoServidor()
    {
        if (!caminho_.isEmpty()) QFile::remove(caminho_);
    }

    bool disponivel() const { return !host_.isEmpty() && !dir_.isEmpty(); }

    // The file `origem` (a closed test database, the template) becomes the
    // database on the server. False when it could not be copied.
    bool copia(const QString& origem)
    {
        novoCaminho();
        if (!QFile::copy(origem, caminho_)) return false;
        // The server runs as its own user.
        QFile::setPermissions(caminho_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                            QFile::ReadOther | QFile::WriteOther);
        return true;
    }

    // An empty database created on the server with the program's schema;
    // the workstation that created it stays connected.
    std::unique_ptr<kit::db::Connection> cria()
    {
        novoCaminho();
        auto c = std::make_unique<kit::db::Connection>();
        prepara(*c);
        kit::db::schema::createDatabase(*c, endereco());
        kit::db::schema::load(*c, schemaDir());
        return c;
    }

    // One more workstation on the database, connected.
    std::unique_ptr<kit::db::Connection> conecta() const
    {
        auto c = std::make_unique<kit::db::Connection>();
        liga(*c);
        return c;
    }

    // Points `c` at the database on the server and connects it.
    void liga(kit::db::Connection& c) const
    {
        if (c.connected()) c.close();
        prepara(c);
        c.open();
    }

    // "host:path", as the program's configuration names the database.
    QString endereco() const { return host_ + ":" + caminho_; }
    const QString& senha() const { return senha_; }

private:
    void novoCaminho()
    {
        if (!caminho_.isEmpty()) QFile::remove(caminho_);
        caminho_ = dir_ + "/t_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".fdb";
    }
    void prepara(kit::db::Connection& c) const
    {
        c.setDatabaseName(endereco());
        c.setDialect(1);
        c.setParam("User_Name", "SYSDBA");
        c.setParam("Password", senha_);
        c.setParam("lc_ctype", "ISO8859_1");
    }

    QString host_ = qEnvironmentVariable("ZUV_FB_SERVER");
    QString dir_ = qEnvironmentVariable("ZUV_FB_DBDIR");
    QString senha_ = qEnvironmentVariable("ZUV_FB_PASSWORD", "masterkey");
    QString caminho_;
};

}  // namespace kit::test
