// Two workstations on one database through the Firebird server on loopback
// (the test script starts it: ZUV_FB_SERVER, ZUV_FB_DBDIR, ZUV_FB_PASSWORD).
// Each test gets a copy of the run's template database in the server's
// folder and two connections to it; without a server the test is skipped.
#pragma once

#include "kit/db/Db.h"
#include "support/BancoNoServidor.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>


#include <memory>

class DuasEstacoes : public ::testing::Test {
protected:
    kit::test::BancoNoServidor banco;
    std::unique_ptr<kit::db::Connection> a, b;   // the two workstations

    void SetUp() override
    {
        if (!banco.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
        ASSERT_TRUE(banco.copia(kit::test::templatePath()));
        a = conecta();
        b = conecta();
    }
    void TearDown() override
    {
        b.reset();
        a.reset();
    }

    std::unique_ptr<kit::db::Connection> conecta() { return banco.conecta(); }

    // A window's transaction at workstation `c`.
    static std::unique_ptr<kit::db::Transaction> transacao(kit::db::Connection& c)
    {
        auto t = std::make_unique<kit::db::Transaction>(&c);
        t->setParams({"read_committed", "rec_version", "nowait"});
        t->start();
        return t;
    }

    // One statement committed at once from workstation A.
    void executa(const QString& sql, const QVariantMap& p = {})
    {
        kit::db::Transaction t(a.get());
        kit::db::Query q(a.get(), &t);
        q.setSql(sql);
        for (auto it = p.begin(); it != p.end(); ++it) q.setParam(it.key(), it.value());
        q.execSql();
        t.commit();
    }
    QVariant valor(const QString& sql, const QVariantMap& p = {})
    {
        kit::db::Transaction t(a.get());
        kit::db::Query q(a.get(), &t);
        q.setSql(sql);
        for (auto it = p.begin(); it != p.end(); ++it) q.setParam(it.key(), it.value());
        q.open();
        q.first();
        const QVariant v = q.eof() ? QVariant() : q.field(0).value();
        q.close();
        t.commit();
        return v;
    }
};
