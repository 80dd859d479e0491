// Releases by password: whose password it is, asked of the server, and
// what a discount or architect release leaves in the totals.
#include "sales/Liberacoes.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

using namespace sales;

// Users 00003 and 00004 share COMUM, the non-master stored first, so a lookup that stopped at the
// first matching row could answer NaoMaster. Master is expected because one master among the
// matches is enough.
TEST(ConsultaSenha, TheServerTellsMasterNonMasterOrUnknownAndAMasterSharingAPasswordReleases)
{
    kit::test::TestDb t;
    auto usuario = [&](const char* codigo, const char* senha, const char* master) {
        kit::test::linhas::usuario(codigo, "X", senha).com("MASTER", master).grava(t);
    };
    usuario("00001", "MARIA1", "S");
    usuario("00002", "JOAO22", "N");
    usuario("00003", "COMUM", "N");
    usuario("00004", "COMUM", "S");
    usuario("00005", "", "S");
    kit::db::Transaction tr(&t.db());
    // The entry with quotes comes back as not found only if the typed text is compared as a value
    // and never becomes part of the query's condition.
    const std::pair<QString, Senha> casos[] = {
        {"MARIA1", Senha::Master},
        {"JOAO22", Senha::NaoMaster},
        {"COMUM", Senha::Master},
        {"maria1", Senha::NaoLocalizada},    // exact, case as typed
        {"MARIA", Senha::NaoLocalizada},
        {"", Senha::NaoLocalizada},          // a user registered without one releases nothing
        {"' or '1'='1", Senha::NaoLocalizada},
        {"MARIA1MARIA1MARIA1", Senha::NaoLocalizada},   // longer than any stored password
    };
    for (const auto& [senha, esperado] : casos)
        EXPECT_EQ(consultaSenha(tr, senha), esperado) << senha.toStdString();
    tr.commit();
    // Any user's password unlocks the instalment grid; an unknown one does not.
    EXPECT_TRUE(liberaGradeDeParcelas(Senha::NaoMaster));
    EXPECT_TRUE(liberaGradeDeParcelas(Senha::Master));
    EXPECT_FALSE(liberaGradeDeParcelas(Senha::NaoLocalizada));
}

namespace {

FaixasComissao faixas()
{
    FaixasComissao f;
    for (int i = 0; i < 5; ++i) {
        // Limits run 5, 10, 15, 20, 25 with reductions of 10, 20, 30, 40, 50 per cent. The
        // expected figures below depend on both series.
        f.limite[i] = 5.0 * (i + 1);
        f.redutor[i] = 10.0 * (i + 1);
    }
    return f;
}

// Sales 1000, commission 50 (5 %), freight 20; a 30 % discount left, which
// asks for a password.
Totais descontoDe30(SaidaDesconto& s)
{
    Totais t;
    t.totalVendas = 1000;
    t.comissao = 50;
    t.frete = 20;
    t.totalGeral = 1020;
    t.desconto = 300;
    // This call already rewrites the commission in t, before any password is given: 1000 less 300
    // is 700, 5 % of it is 35, and 30 % lies past the last limit of 25, so half is taken off. The
    // s it fills belongs with this t, and both go on to liberaDesconto.
    s = saidaDoDesconto(t, faixas(), false);
    return t;
}

}  // namespace

TEST(LiberaDesconto, AMasterKeepsTheDiscountAndAnyoneElseUndoesItOrLeavesItPending)
{
    Totais pelaPorcentagem;
    pelaPorcentagem.totalVendas = 1000;
    pelaPorcentagem.descontoPercentual = 30;
    descontoDoPercentual(pelaPorcentagem);
    EXPECT_DOUBLE_EQ(pelaPorcentagem.desconto, 300);

    SaidaDesconto s;
    Totais t = descontoDe30(s);
    ASSERT_TRUE(s.pedeSenha);
    EXPECT_NEAR(t.comissao, 17.5, 1e-9);   // 35 on the discounted total, less 50 %

    EXPECT_EQ(liberaDesconto(t, faixas(), s, Senha::Master, false), FimLiberacao::Liberado);
    // 1000 less 300 plus the freight of 20; the freight is not discounted.
    EXPECT_DOUBLE_EQ(t.totalGeral, 720);
    EXPECT_DOUBLE_EQ(t.descontoPercentual, 30);
    EXPECT_NEAR(t.comissao, 17.5, 1e-9);
    EXPECT_DOUBLE_EQ(t.desconto, 300);

    // An unknown password undoes the discount even with continua false, while a non-master's does
    // so only with it true.
    for (auto [senha, continua] : {std::pair{Senha::NaoLocalizada, false}, std::pair{Senha::NaoMaster, true}}) {
        // Built afresh each turn, since the release before it changed these totals.
        t = descontoDe30(s);
        EXPECT_EQ(liberaDesconto(t, faixas(), s, senha, continua), FimLiberacao::Desfeito);
        EXPECT_DOUBLE_EQ(t.totalGeral, 1020);
        EXPECT_DOUBLE_EQ(t.comissao, 50);
        EXPECT_DOUBLE_EQ(t.desconto, 0);
        EXPECT_DOUBLE_EQ(t.descontoPercentual, 0);
    }
    // A seller who answers No keeps the panel's values and the save stays refused.
    t = descontoDe30(s);
    EXPECT_EQ(liberaDesconto(t, faixas(), s, Senha::NaoMaster, false), FimLiberacao::Pendente);
    EXPECT_DOUBLE_EQ(t.desconto, 300);
    EXPECT_NEAR(t.comissao, 17.5, 1e-9);
}

TEST(LiberaDesconto, TheReleasedBandsReachBeyondTheLastLimitAndNoDiscountReducesNothing)
{
    // Under the first limit nothing is reduced. A value between two limits takes the upper one's
    // reduction, so 7 gives the 20 of limit 10, and 30 keeps the 50 of limit 25.
    const std::pair<double, double> casos[] = {{3, 0}, {5, 10}, {7, 20}, {10, 20}, {24, 50}, {25, 50}, {30, 50}};
    for (auto [p, r] : casos) EXPECT_DOUBLE_EQ(redutorLiberado(faixas(), p), r) << p;

    Totais t;
    t.totalVendas = 1000;
    // Only totalComissao is set, so the 50 expected in comissao has to be taken from it.
    t.totalComissao = 50;
    EXPECT_EQ(liberaDesconto(t, faixas(), {}, Senha::Master, false), FimLiberacao::Liberado);
    EXPECT_DOUBLE_EQ(t.comissao, 50);
    // An empty document: a percentage of nothing is 0.
    Totais vazio;
    vazio.desconto = 10;
    // With no sales, dividing the discount of 10 by the total would give infinity instead of 0.
    liberaDesconto(vazio, faixas(), {}, Senha::Master, false);
    EXPECT_DOUBLE_EQ(vazio.descontoPercentual, 0);
}

TEST(LiberaArquiteto, APercentageAboveTheLimitNeedsAMastersPasswordAndALimitOfZeroNone)
{
    EXPECT_FALSE(arquitetoPedeSenha(50, 0));
    // A negative limit also means no limit. Where there is one, the comparison is strict: exactly
    // 10 passes and 10.01 asks.
    EXPECT_FALSE(arquitetoPedeSenha(50, -1));
    EXPECT_FALSE(arquitetoPedeSenha(10, 10));
    EXPECT_TRUE(arquitetoPedeSenha(10.01, 10));

    struct Caso {
        Senha senha;
        bool continua;
        bool fecha;
        double percentual;
    };
    // Each case starts from 12 %. Only the non-master who does not continue leaves the panels
    // open, with the 12 still there to be settled.
    const Caso casos[] = {{Senha::Master, false, true, 12},
                          {Senha::NaoMaster, true, true, 0},
                          {Senha::NaoMaster, false, false, 12},
                          {Senha::NaoLocalizada, false, true, 0}};
    for (const Caso& k : casos) {
        const FimArquiteto f = liberaArquiteto(12, k.senha, k.continua);
        EXPECT_EQ(f.fechaPaineis, k.fecha);
        EXPECT_DOUBLE_EQ(f.percentual, k.percentual);
    }
}
