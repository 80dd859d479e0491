#include "finance/contas/Contas.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Reintento.h"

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
    if (data::tentaAteLiberar([&] { data::executa(tr, "delete from CONTAS where CONTA = :C", {{"C", conta}}); }))
        data::recusa(kContaEmUso);
    if (temMovimento(tr, conta)) data::recusa(kContaComMovimento);
}

}  // namespace contas
