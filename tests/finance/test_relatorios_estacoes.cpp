// Two workstations on the server gathering the cash flow, the statement's
// accounts and the receivables report at once, each for its own user and
// period, from a thread of its own: each keeps to its own work rows.
#include "finance/relatorios/Extrato.h"
#include "finance/receber/Receber.h"
#include "support/DataEnv.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using namespace kit::test;

TEST(RelatoriosDuasEstacoes, EachUserKeepsItsOwnWorkRows)
{
    NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    DataEnv env(Start::Nothing);
    linhas::conta("001", "BANCO").com("SALDO", 500.0).grava(env.t);
    linhas::formaDePagamento(1, "DINHEIRO").grava(env.t);
    for (int d = 1; d <= 28; ++d) {
        linhas::contaAReceber(d, 0, 1, QDate(2024, 3, d), 10.0 * d).com("FPGTO", "1").grava(env.t);
        linhas::contaAPagar(d, "7", "PEDREIRA", QDate(2024, 3, d), 3.0 * d).grava(env.t);
    }
    servidor.recebe(env);
    std::unique_ptr<kit::db::Connection> estacoes[] = {servidor.conecta(), servidor.conecta()};
    // Station 0 (user 1) reads the first half of March, station 1 (user 2) all of it.
    const QDate ate[] = {QDate(2024, 3, 14), QDate(2024, 3, 28)};

    constexpr int n = 15;
    std::mutex m;
    QStringList erros;
    auto reune = [&](int e) {
        try {
            for (int i = 0; i < n; ++i) {
                kit::db::Transaction tr(estacoes[e].get());
                tr.setParams({"read_committed", "rec_version", "nowait"});
                const extrato::Fluxo f = extrato::reuneFluxo(tr, QDate(2024, 3, 1), ate[e]);
                extrato::gravaFluxo(tr, e + 1, f);
                receber::Opcoes o;
                o.de = QDate(2024, 3, 1);
                o.ate = ate[e];
                receber::grava(tr, e + 1, receber::reune(tr, o));
                tr.commit();
            }
        } catch (const std::exception& x) {
            std::lock_guard<std::mutex> g(m);
            erros << QString::fromUtf8(x.what());
        }
    };
    std::thread a(reune, 0), b(reune, 1);
    a.join();
    b.join();
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();

    for (int e = 0; e < 2; ++e) {
        SCOPED_TRACE(e);
        const QVariantMap u{{"U", e + 1}};
        const int dias = ate[e].day();
        EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM X_RECTEMP WHERE USUARIO = :U", u).toInt(), dias);
        EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM X_MOVITEMP WHERE USUARIO = :U", u).toInt(), 2 * dias);
        // The receivables of its period, 10,00 a day.
        EXPECT_EQ(servidor.linha("SELECT PRECO_VISTA FROM X_MOVDESP1 WHERE USUARIO = :U AND COD_PRODUTO = '1'", u).toDouble(),
                  10.0 * dias * (dias + 1) / 2);
        EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM X_MOVDESP1 WHERE USUARIO = :U", u).toInt(), 2);
    }
}
