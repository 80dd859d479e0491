// A failure made to happen at a chosen table, for the tests that prove a
// save spanning many tables writes nothing when any of its writes fails:
//
//   FalhaProvocada falhas(t, {"MOVIMENTO", "MOVIMENTO1", "CONTASR"});
//   const QString antes = tudo();
//   falhas.emCada([&] {
//       EXPECT_THROW(grava(...), kit::db::Error);   // "falha provocada"
//       EXPECT_EQ(tudo(), antes);
//   });
//   grava(...);                                     // disarmed: it saves
//
// Each table gets a trigger that raises FALHA_TESTE ("falha provocada")
// after any insert, update or delete while the attachment's session names
// that table, so only writes through `t`'s own attachment fail. The
// triggers and the exception are dropped when the helper goes.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace kit::test {

class TestDb;

class FalhaProvocada {
public:
    // Creates the exception and one trigger per table, none armed yet.
    FalhaProvocada(TestDb& t, QStringList tabelas);
    ~FalhaProvocada();
    FalhaProvocada(const FalhaProvocada&) = delete;
    FalhaProvocada& operator=(const FalhaProvocada&) = delete;

    const QStringList& tabelas() const { return tabelas_; }

    // The next write to `tabela` fails; an empty name disarms the failure.
    void em(const QString& tabela);

    // `passo` once with the failure armed at each table in turn, under a
    // trace that names the table; the failure is disarmed after the last.
    void emCada(const std::function<void()>& passo);

private:
    TestDb& t_;
    QStringList tabelas_;
};

}  // namespace kit::test
