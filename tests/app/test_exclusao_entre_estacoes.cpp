// Every window that deletes a row it showed, at two workstations on the
// server (support/EntreEstacoes.h): the row changed there since the window
// read it, and the row as it was read.
// Runs when the test script has started the server on loopback.
#include "support/EntreEstacoes.h"
#include "support/ProgramaNoServidor.h"

#include "kit/db/Db.h"
#include "support/NoServidor.h"

#include <gtest/gtest.h>

namespace kit::test::entre_estacoes {

namespace {

std::vector<Exclusao>& tabelaDeExclusoes()
{
    static std::vector<Exclusao> t;
    return t;
}

}  // namespace

bool registraExclusoes(std::vector<Exclusao> casos)
{
    for (Exclusao& c : casos) tabelaDeExclusoes().push_back(std::move(c));
    return true;
}

const std::vector<Exclusao>& exclusoes() { return tabelaDeExclusoes(); }

}  // namespace kit::test::entre_estacoes

namespace {

using kit::test::AppEnv;
using kit::test::entre_estacoes::Exclusao;

struct Apagar {
    const Exclusao* caso;
    bool mudou;   // the other workstation changed the row after the window read it
};

std::string nomeDe(const ::testing::TestParamInfo<Apagar>& p)
{
    return p.param.caso->nome + (p.param.mudou ? "_MudadaLa" : "_ComoMostrada");
}

std::vector<Apagar> apagamentos()
{
    std::vector<Apagar> a;
    for (const Exclusao& c : kit::test::entre_estacoes::exclusoes())
        for (bool mudou : {true, false}) a.push_back({&c, mudou});
    return a;
}

struct ExclusaoEntreEstacoes : kit::test::ProgramaNoServidor<::testing::TestWithParam<Apagar>> {
    void prepara(AppEnv& env) override
    {
        GetParam().caso->prepara(env);
    }

    // Whether the select finds the row.
    bool existe(const QString& consulta)
    {
        bool achou = false;
        kit::test::numaTransacao(servidor.outra(), consulta, {}, [&](kit::db::Query& q) {
            q.open();
            achou = !q.eof();
        });
        return achou;
    }
};

}  // namespace

TEST_P(ExclusaoEntreEstacoes, ADeleteGoesOnlyWhileTheRowHoldsWhatTheWindowShowed)
{
    const Exclusao& c = *GetParam().caso;
    const bool mudou = GetParam().mudou;
    env->abre(c.abridor, [&](kit::ui::Form& f) {
        kit::ui::test::NaTela tela(&f);
        c.mostra(f, *env, tela);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        if (mudou) servidor.executa(c.muda);
        env->seams.prompts.clearShown();
        c.exclui(f, *env, tela);
        // Counted, the error box is one the test looked at.
        EXPECT_EQ(env->seams.prompts.count(kit::db::kRowChangedElsewhere), mudou ? 1 : 0)
            << "the user must be told, and only when nothing was deleted";
        if (mudou) EXPECT_EQ(c.mostrado(f), c.esperado) << "the window shows the row read again";
    });
    if (mudou) EXPECT_EQ(servidor.linha(c.consulta), c.depois) << "the row changed there went";
    else EXPECT_FALSE(existe(c.consulta)) << "the row as shown did not go";
}

INSTANTIATE_TEST_SUITE_P(Janelas, ExclusaoEntreEstacoes, ::testing::ValuesIn(apagamentos()), nomeDe);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ExclusaoEntreEstacoes);
