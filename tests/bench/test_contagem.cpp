// A benchmark's write step is held to the rows it must change: one that
// leaves a statement out, runs one more or runs none at all fails with the
// step's name, the rows it changed and the rows it must, so that a quicker
// figure never comes from doing less.
#include "BenchSupport.h"

#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using bench::Mudancas;
using kit::test::TestDb;
namespace linhas = kit::test::linhas;

// A posting as the benchmarks time one: two rows written, one updated.
const Mudancas kDeve{2, 1, 0};

// The message of the Falha `fn` ended in; empty when it passed.
std::string falhaDe(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const bench::Falha& f) {
        return f.what();
    }
    return {};
}

TEST(ContagemDeEscrita, PassoQueMudaOutrasLinhasQueAsDevidasFalhaDizendoQuantasMudouEQuantasDeve)
{
    TestDb t;
    linhas::funcionario(1, "CARLOS").grava(t);
    int proximo = 100;
    const struct {
        int insere, altera;
        const char* falha;   // empty: the step passes
    } casos[] = {
        {2, 1, ""},
        {1, 1,
         "lançamento (rodada 1 de 2): as linhas mudadas foram 1 inserida, 1 alterada e 0 apagadas; devem ser 2 "
         "inseridas, 1 alterada e 0 apagadas"},
        {2, 0,
         "lançamento (rodada 1 de 2): as linhas mudadas foram 2 inseridas, 0 alteradas e 0 apagadas; devem ser 2 "
         "inseridas, 1 alterada e 0 apagadas"},
        {3, 1,
         "lançamento (rodada 1 de 2): as linhas mudadas foram 3 inseridas, 1 alterada e 0 apagadas; devem ser 2 "
         "inseridas, 1 alterada e 0 apagadas"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.falha);
        kit::db::Transaction tr(&t.db());
        const auto passo = [&] {
            for (int i = 0; i < c.insere; ++i) linhas::funcionario(++proximo, "VENDEDOR").grava(tr);
            for (int i = 0; i < c.altera; ++i) {
                kit::db::Query q(&t.db(), &tr);
                q.setSql("update FUNCIONARIOS set NOME = NOME where CODIGO = 1");
                q.execSql();
            }
            tr.commit();
        };
        bench::Medida m;
        EXPECT_EQ(falhaDe([&] { m = bench::medeEscrita(t.db(), "lançamento", 2, kDeve, passo); }),
                  c.falha);
        if (!*c.falha) {
            EXPECT_EQ(m.linhas, kDeve);
        }
    }
}

// A step that runs no statement meets its first error at the commit; the
// count, not that error, says what the step left undone.
TEST(ContagemDeEscrita, PassoQueNaoRodaComandoNenhumFalhaPelaContagemNaoPeloCommit)
{
    TestDb t;
    kit::db::Transaction tr(&t.db());
    EXPECT_EQ(falhaDe([&] { bench::escritaMedida(t.db(), "lançamento", kDeve, [&] { tr.commit(); }); }),
              "lançamento: as linhas mudadas foram 0 inseridas, 0 alteradas e 0 apagadas; devem ser 2 inseridas, 1 "
              "alterada e 0 apagadas (o passo parou em: Transaction is not active)");
}

// An error after the rows the step must change is the step's own, passed on
// as it came.
TEST(ContagemDeEscrita, ErroDepoisDasLinhasDevidasPassaComoVeio)
{
    TestDb t;
    linhas::funcionario(1, "CARLOS").grava(t);
    kit::db::Transaction tr(&t.db());
    try {
        bench::escritaMedida(t.db(), "lançamento", kDeve, [&] {
            linhas::funcionario(2, "ANA").grava(tr);
            linhas::funcionario(3, "RUI").grava(tr);
            kit::db::Query q(&t.db(), &tr);
            q.setSql("update FUNCIONARIOS set NOME = NOME where CODIGO = 1");
            q.execSql();
            throw std::logic_error("recusado depois de gravar");
        });
        ADD_FAILURE() << "the error was swallowed";
    } catch (const bench::Falha& f) {
        ADD_FAILURE() << f.what();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "recusado depois de gravar");
    }
}

}  // namespace
