#include "finance/contas/Contas.h"

#include "data/Comandos.h"
#include "data/Operacao.h"

namespace contas {

bool temMovimento(kit::db::Transaction& tr, const QString& conta)
{
    return data::escalar(tr, "select count(*) from RDB$DATABASE where exists (select 1 from CAIXA where CONTA = :C)",
                         {{"C", conta}}) > 0;
}

bool existe(kit::db::Transaction& tr, const QString& conta)
{
    return data::escalar(tr, "select count(*) from CONTAS where CONTA = :C", {{"C", conta}}) > 0;
}

void exclui(kit::db::Transaction& tr, const QString& conta)
{
    try {
        data::executa(tr, "delete from CONTAS where CONTA = :C", {{"C", conta}});
    } catch (const kit::db::Error& e) {
        if (!e.isUpdateConflict()) throw;
        data::recusa(kContaEmUso);
    }
    if (temMovimento(tr, conta)) data::recusa(kContaComMovimento);
}

}  // namespace contas
