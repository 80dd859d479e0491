// A test of the program at a workstation of the Firebird server on loopback,
// with a second workstation beside it (NoServidor): its rows are written
// first, through the fixtures' builders into env->t (prepara), with ANA, a
// master who holds every right (password "ANA111"); then the database moves
// to the server, the program starts on it and ANA logs in. Skipped when the
// test script started no server for the run.
//
//   struct MinhaJanela : kit::test::ProgramaNoServidor<> {
//       void prepara(AppEnv& env) override { linhas::cliente(5, "ALFA").grava(env.t); }
//   };
#pragma once

#include "support/AppEnv.h"
#include "support/NoServidor.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace kit::test {

template <class Base = ::testing::Test>
class ProgramaNoServidor : public Base {
protected:
    NoServidor servidor;
    std::unique_ptr<AppEnv> env;

    // The rows the program finds, written before it starts.
    virtual void prepara(AppEnv& env) = 0;

    void SetUp() override
    {
        if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
        env = std::make_unique<AppEnv>(AppEnv::Start::Nothing);
        env->addUser("00001", "ANA", "ANA111", "S", QString(202, 'S'));
        prepara(*env);
        if (::testing::Test::HasFatalFailure()) return;
        servidor.abrePrograma(*env, "ANA111");
    }
    void TearDown() override { env.reset(); }
};

}  // namespace kit::test
