// Two workstations, A and B, on one database of the Firebird server on
// loopback, for the races of the money tests; skipped without a server.
// A test fixture derives from it and writes, in preenche(), the rows both
// workstations find.
#pragma once

#include "support/NoServidor.h"

#include "kit/db/Db.h"

#include <gtest/gtest.h>

#include <memory>

namespace kit::test {

struct DuasEstacoes : ::testing::Test {
    NoServidor servidor;
    std::unique_ptr<DataEnv> env;
    std::unique_ptr<kit::db::Connection> a, b;

    void SetUp() override
    {
        if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
        env = std::make_unique<DataEnv>(Start::Nothing);
        preenche(env->t);
        servidor.recebe(*env);
        a = servidor.conecta();
        b = servidor.conecta();
    }
    void TearDown() override
    {
        a.reset();
        b.reset();
        env.reset();
    }
    // The rows both workstations find, written before the database moves to
    // the server.
    virtual void preenche(TestDb&) {}
};

}  // namespace kit::test
