#include "support/FalhaProvocada.h"

#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace kit::test {

FalhaProvocada::FalhaProvocada(TestDb& t, QStringList tabelas) : t_(t), tabelas_(std::move(tabelas))
{
    t_.exec("create exception FALHA_TESTE 'falha provocada'");
    // A trigger's name and table cannot be parameters; both are the test's own.
    for (const QString& tab : tabelas_)
        t_.db().executeImmediate("create trigger FALHA_" + tab + " for " + tab +
                                 " active after insert or update or delete position 99 as begin "
                                 "if (rdb$get_context('USER_SESSION', 'FALHA') = '" + tab +
                                 "') then exception FALHA_TESTE; end");
}

FalhaProvocada::~FalhaProvocada()
{
    try {
        em({});
        for (const QString& tab : tabelas_) t_.db().executeImmediate("drop trigger FALHA_" + tab);
        t_.db().executeImmediate("drop exception FALHA_TESTE");
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the failure triggers could not be dropped: " << e.what();
    }
}

void FalhaProvocada::em(const QString& tabela)
{
    // The session context lives as long as the attachment, across its
    // transactions, so it is set in a transaction of its own.
    t_.scalar("select rdb$set_context('USER_SESSION', 'FALHA', :T) from rdb$database", {{"T", tabela}});
}

void FalhaProvocada::emCada(const std::function<void()>& passo)
{
    for (const QString& tab : tabelas_) {
        SCOPED_TRACE(tab.toStdString());
        em(tab);
        passo();
    }
    em({});
}

}  // namespace kit::test
