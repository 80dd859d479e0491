// Every window that alters a row it showed through a domain function, at
// two workstations on the server (support/EntreEstacoes.h): the same field
// changed there, another field changed there, the row deleted there.
// Runs when the test script has started the server on loopback.
#include "support/EntreEstacoes.h"
#include "support/ProgramaNoServidor.h"

#include "kit/db/Db.h"
#include "support/NoServidor.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace kit::test::entre_estacoes {

namespace {

std::vector<Caso>& tabela()
{
    static std::vector<Caso> t;
    return t;
}

}  // namespace

bool registra(std::vector<Caso> casos)
{
    for (Caso& c : casos) tabela().push_back(std::move(c));
    return true;
}

const std::vector<Caso>& casos() { return tabela(); }

}  // namespace kit::test::entre_estacoes

namespace {

using kit::test::AppEnv;
using kit::test::entre_estacoes::Caso;
using Kind = kit::ui::test::TestPrompts::Kind;

enum class La { MesmoCampo, OutroCampo, Excluida };

struct Gravacao {
    const Caso* caso;
    La la;
};

std::string nomeDe(const ::testing::TestParamInfo<Gravacao>& p)
{
    static const char* const nomes[] = {"MesmoCampo", "OutroCampo", "Excluida"};
    return p.param.caso->nome + "_" + nomes[static_cast<int>(p.param.la)];
}

std::vector<Gravacao> gravacoes()
{
    std::vector<Gravacao> g;
    for (const Caso& c : kit::test::entre_estacoes::casos())
        for (La la : {La::MesmoCampo, La::OutroCampo, La::Excluida}) g.push_back({&c, la});
    return g;
}

struct GravacaoEntreEstacoes : kit::test::ProgramaNoServidor<::testing::TestWithParam<Gravacao>> {
    void prepara(AppEnv& env) override
    {
        GetParam().caso->prepara(env);
    }
};

}  // namespace

TEST_P(GravacaoEntreEstacoes, ASaveNeverUndoesWhatAnotherWorkstationWrote)
{
    const Caso& c = *GetParam().caso;
    const La la = GetParam().la;
    env->abre(c.abridor, [&](kit::ui::Form& f) {
        kit::ui::test::NaTela tela(&f);
        c.comeca(f, *env, tela);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        servidor.executa(la == La::MesmoCampo ? c.mudaCampo : la == La::OutroCampo ? c.mudaOutro : c.exclui);
        env->seams.prompts.clearShown();
        c.grava(f, *env, tela, c.digitado);
        // Counted, the error box is one the test looked at.
        const bool contado = env->seams.prompts.count(kit::db::kRowChangedElsewhere) > 0;
        EXPECT_EQ(contado, la != La::OutroCampo) << "the user must be told, and only when nothing was written";
        if (la == La::MesmoCampo && c.mostra) {
            EXPECT_EQ(c.mostra(f), c.mostrado) << "the window shows the row read again";
        }
        if (la == La::Excluida) {
            // Nothing typed for the row that went stays in the window.
            if (c.mostra && c.semALinha) {
                EXPECT_EQ(c.mostra(f), *c.semALinha) << "the window shows its list as it is now";
            }
            for (const QString& nome : c.botoesDaLinha) {
                auto* b = f.findChild<QPushButton*>(nome);
                ASSERT_NE(b, nullptr) << nome.toStdString();
                EXPECT_FALSE(b->isEnabled()) << nome.toStdString() << " acts on a row the list no longer has";
            }
        }
    });
    if (la == La::Excluida) {
        // The row stays deleted: the select finds none.
        bool achou = true;
        kit::test::numaTransacao(servidor.outra(), c.consulta, {}, [&](kit::db::Query& q) {
            q.open();
            achou = !q.eof();
        });
        EXPECT_FALSE(achou) << "the deleted row is back";
        return;
    }
    EXPECT_EQ(servidor.linha(c.consulta), la == La::MesmoCampo ? c.depoisDoMesmo : c.depoisDoOutro);
}

INSTANTIATE_TEST_SUITE_P(Janelas, GravacaoEntreEstacoes, ::testing::ValuesIn(gravacoes()), nomeDe);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GravacaoEntreEstacoes);
