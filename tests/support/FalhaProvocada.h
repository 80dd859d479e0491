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
// after any insert, update or delete while the failure is armed at that
// table. A point may name its own moment and a condition on the row:
//
//   FalhaProvocada falha(t, {{"MOVENTREGA1", "before update", "new.I_VENDAS = 103"}});
//   falha.em("MOVENTREGA1");
//
// The armed table is held by a generator, which every attachment reads
// alike, so a window writing through the data module's own connection
// meets the failure as the test's writes do. The triggers, the exception
// and the generator are dropped when the helper goes.
#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace kit::test {

class TestDb;

// Where a failure can be armed: the table, when its trigger fires, and the
// rows it fails for (a condition on new./old.; none: every row).
struct PontoDeFalha {
    PontoDeFalha(const char* tabela, const char* momento = "after insert or update or delete",
                 const char* condicao = "")
        : tabela(tabela), momento(momento), condicao(condicao)
    {
    }
    QString tabela;
    QString momento;
    QString condicao;
};

class FalhaProvocada {
public:
    // Creates the exception and one trigger per point, none armed yet.
    FalhaProvocada(TestDb& t, QList<PontoDeFalha> pontos);
    ~FalhaProvocada();
    FalhaProvocada(const FalhaProvocada&) = delete;
    FalhaProvocada& operator=(const FalhaProvocada&) = delete;

    // The next write to `tabela` fails; an empty name disarms the failure.
    void em(const QString& tabela);

    // `passo` once with the failure armed at each table in turn, under a
    // trace that names the table; the failure is disarmed after the last.
    void emCada(const std::function<void()>& passo);

private:
    TestDb& t_;
    QList<PontoDeFalha> pontos_;
};

}  // namespace kit::test
