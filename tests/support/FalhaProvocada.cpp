#include "support/FalhaProvocada.h"

#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace kit::test {

FalhaProvocada::FalhaProvocada(TestDb& t, QList<PontoDeFalha> pontos) : t_(t), pontos_(std::move(pontos))
{
    t_.exec("create exception FALHA_TESTE 'falha provocada'");
    t_.exec("create generator FALHA_ARMADA");
    // A trigger's name, table, moment and condition cannot be parameters;
    // all are the test's own. Point i fails while the generator holds i + 1.
    for (qsizetype i = 0; i < pontos_.size(); ++i) {
        const PontoDeFalha& p = pontos_[i];
        const QString condicao = p.condicao.isEmpty() ? QString() : " and (" + p.condicao + ")";
        t_.db().executeImmediate("create trigger FALHA_" + p.tabela + " for " + p.tabela + " active " + p.momento +
                                 " position 99 as begin if (gen_id(FALHA_ARMADA, 0) = " + QString::number(i + 1) +
                                 condicao + ") then exception FALHA_TESTE; end");
    }
}

FalhaProvocada::~FalhaProvocada()
{
    try {
        em({});
        for (const PontoDeFalha& p : pontos_) t_.db().executeImmediate("drop trigger FALHA_" + p.tabela);
        t_.db().executeImmediate("drop exception FALHA_TESTE");
        t_.db().executeImmediate("drop generator FALHA_ARMADA");
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the failure triggers could not be dropped: " << e.what();
    }
}

void FalhaProvocada::em(const QString& tabela)
{
    qsizetype armado = 0;
    for (qsizetype i = 0; i < pontos_.size(); ++i)
        if (pontos_[i].tabela == tabela) armado = i + 1;
    if (armado == 0 && !tabela.isEmpty()) ADD_FAILURE() << "no failure point at " << tabela.toStdString();
    // A generator's value is outside every transaction: once set, each
    // attachment's next write sees it.
    t_.scalar("select gen_id(FALHA_ARMADA, cast(:N as integer) - gen_id(FALHA_ARMADA, 0)) from rdb$database", {{"N", armado}});
}

void FalhaProvocada::emCada(const std::function<void()>& passo)
{
    for (const PontoDeFalha& p : pontos_) {
        SCOPED_TRACE(p.tabela.toStdString());
        em(p.tabela);
        passo();
    }
    em({});
}

}  // namespace kit::test
