// Two workstations on the server: one posts debits and architect
// commission payments, the other receipts and seller commission payments,
// on one account at once, each from a thread of its own.
#include "finance/contas/Debitos.h"
#include "finance/contas/Lancamentos.h"
#include "support/DataEnv.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using namespace kit::test;
namespace L = lancamentos;

// Runs two threads that post to account 001 through separate connections, then checks that the
// stored balance, the CAIXA rows and the row counts agree with what was committed. The threads
// share the expected total, the counters and the error list under one mutex, and the checks read
// them only after both joins. Even turns post a debit at station 0 and a receipt at station 1; odd
// turns post a commission payment at either.
TEST(DebitosDuasEstacoes, DebitsPaymentsAndReceiptsAtOnceKeepTheBalanceAndTheJournalKeys)
{
    NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    DataEnv env(Start::Nothing);
    linhas::conta("001", "BANCO").com("SALDO", 1000.0).grava(env.t);
    linhas::despesa(1, "5010", "DIVERSAS").grava(env.t);
    linhas::funcionario(12, "ANA").com("SETOR", "1").grava(env.t);
    linhas::arquiteto(7, "BRUNO").grava(env.t);
    servidor.recebe(env);
    std::unique_ptr<kit::db::Connection> estacoes[] = {servidor.conecta(), servidor.conecta()};
    const QDate dia(2024, 3, 15);

    constexpr int n = 30;
    std::mutex m;
    QStringList erros;
    qint64 esperado = L::centavos(1000);
    int debitos = 0, pagamentos = 0;
    auto posta = [&](int e) {
        try {
            for (int i = 0; i < n; ++i) {
                // Gives each posting its own amount, from 1.00 (station 0, turn 0) to 22.83
                // (station 1, turn 29), so a lost or doubled one shows in the total.
                const double v = 1 + (e * n + i) * 0.37;
                kit::db::Transaction tr(estacoes[e].get());
                // With nowait, Firebird reports a lock conflict at once instead of waiting. One
                // that gets out of the posting calls lands in the catch below and fails the test.
                tr.setParams({"read_committed", "rec_version", "nowait"});
                bool credito = false, pagamento = false;
                if (i % 2 == 0) {
                    if (e == 0) debitos::lancaDebito(tr, {"001", "5010", v, dia, "D", "DEBITO"});
                    else {
                        L::lanca(tr, L::recebimento("001", v, dia, 100 + i, 5, "CLIENTE"));
                        credito = true;
                    }
                } else {
                    comissoes::Pagamento p;
                    p.codigo = e == 0 ? "7" : "12";
                    p.conta = "001";
                    p.plcon = "5010";
                    p.valor = v;
                    p.data = dia;
                    comissoes::paga(tr, e == 0 ? comissoes::arquiteto() : comissoes::vendedor(), p);
                    pagamento = true;
                }
                tr.commit();
                // Counted only after the commit, so a posting that failed leaves the expected
                // total untouched.
                std::lock_guard<std::mutex> g(m);
                esperado += credito ? L::centavos(v) : -L::centavos(v);
                if (!credito) (pagamento ? pagamentos : debitos) += 1;
            }
        } catch (const std::exception& x) {
            // An exception leaving a thread's function would end the program, so its text is kept
            // for the main thread. It also ends that station's loop.
            std::lock_guard<std::mutex> g(m);
            erros << QString::fromUtf8(x.what());
        }
    };
    std::thread a(posta, 0), b(posta, 1);
    a.join();
    b.join();
    ASSERT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    EXPECT_EQ(L::centavos(servidor.linha("SELECT SALDO FROM CONTAS").toDouble()), esperado);
    EXPECT_EQ(L::centavos(servidor.linha("SELECT 1000 + SUM(COALESCE(CREDI, 0)) - SUM(COALESCE(DEBIT, 0)) FROM CAIXA")
                              .toDouble()),
              esperado);
    // One journal row per debit and payment, every key its own.
    EXPECT_EQ(servidor.linha("SELECT COUNT(DISTINCT CODIGO) FROM LANDEB").toInt(), debitos + pagamentos);
    // Station 0 posts 15 debits and each station 15 payments: 15 rows here, 30 commission rows and
    // 45 journal keys.
    EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM CONTASP").toInt(), debitos);
    EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM COMISSOES").toInt() + servidor.linha("SELECT COUNT(*) FROM COMIARQ").toInt(),
              pagamentos);
}
