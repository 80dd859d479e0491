// Every window that reverses, splits or marks a row it showed, at two
// workstations on the server (support/EntreEstacoes.h): the row's
// settlement redone there since the window read it, and the row as it was
// read. Runs when the test script has started the server on loopback.
#include "support/EntreEstacoes.h"
#include "support/ProgramaNoServidor.h"

#include "kit/db/Db.h"
#include "support/NoServidor.h"

#include <gtest/gtest.h>

namespace kit::test::entre_estacoes {

namespace {

std::vector<Ato>& tabelaDeAtos()
{
    static std::vector<Ato> t;
    return t;
}

}  // namespace

bool registraAtos(std::vector<Ato> casos)
{
    for (Ato& c : casos) tabelaDeAtos().push_back(std::move(c));
    return true;
}

const std::vector<Ato>& atos() { return tabelaDeAtos(); }

}  // namespace kit::test::entre_estacoes

namespace {

using kit::test::AppEnv;
using kit::test::entre_estacoes::Ato;

struct Vez {
    const Ato* caso;
    bool refeito;   // the other workstation redid the row's settlement after the window read it
};

std::string nomeDe(const ::testing::TestParamInfo<Vez>& p)
{
    return p.param.caso->nome + (p.param.refeito ? "_RefeitoLa" : "_ComoMostrado");
}

std::vector<Vez> vezes()
{
    std::vector<Vez> v;
    for (const Ato& c : kit::test::entre_estacoes::atos())
        for (bool refeito : {true, false}) v.push_back({&c, refeito});
    return v;
}

struct AtoEntreEstacoes : kit::test::ProgramaNoServidor<::testing::TestWithParam<Vez>> {
    void prepara(AppEnv& env) override
    {
        GetParam().caso->prepara(env);
    }
};

}  // namespace

TEST_P(AtoEntreEstacoes, AnActGoesOnlyOnTheRowAsTheWindowShowedIt)
{
    const Ato& c = *GetParam().caso;
    const bool refeito = GetParam().refeito;
    env->abre(c.abridor, [&](kit::ui::Form& f) {
        kit::ui::test::NaTela tela(&f);
        c.mostra(f, *env, tela);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        if (refeito)
            for (const QString& sql : c.refaz) servidor.executa(sql);
        env->seams.prompts.clearShown();
        c.age(f, *env, tela);
        // Counted, the error box is one the test looked at.
        EXPECT_EQ(env->seams.prompts.count(c.aviso), refeito ? 1 : 0)
            << "the user must be told, and only when nothing was written";
        if (refeito && c.mostrado) EXPECT_EQ(c.mostrado(f), c.esperado) << "the window shows the row read again";
    });
    EXPECT_EQ(servidor.linha(c.consulta), refeito ? c.depoisDoRefeito : c.depoisDoAto)
        << (refeito ? "the act undid what the other workstation settled" : "the act on the row as shown did not go");
}

INSTANTIATE_TEST_SUITE_P(Janelas, AtoEntreEstacoes, ::testing::ValuesIn(vezes()), nomeDe);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AtoEntreEstacoes);
