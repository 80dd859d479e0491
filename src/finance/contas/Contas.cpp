/*
 * Answers whether an account exists or has cash-book rows, and deletes one inside the caller's
 * transaction, leaving the commit to the caller.
 */
#include "finance/contas/Contas.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Operacao.h"
#include "data/Reintento.h"

namespace contas {

bool temMovimento(kit::db::Transaction& tr, const QString& conta)
{
    // RDB$DATABASE holds a single row, so the count is 1 or 0, and `exists` can stop at the first
    // cash-book row found.
    return data::escalar(tr, "select count(*) from RDB$DATABASE where exists (select 1 from CAIXA where CONTA = :C)",
                         {{"C", conta}}) > 0;
}

bool existe(kit::db::Transaction& tr, const QString& conta)
{
    return data::escalar(tr, "select count(*) from CONTAS where CONTA = :C", {{"C", conta}}) > 0;
}

void exclui(kit::db::Transaction& tr, const QString& conta, const QVariantMap& lida)
{
    QVariantMap p{{"C", conta}};
    const QString comoLida = data::aindaComoLido(lida, p, {{"CONTA", conta}});
    // With no condition to add, the "and" must go too, or the statement would be invalid.
    const QString sql = "delete from CONTAS where CONTA = :C" + (comoLida.isEmpty() ? QString() : " and " + comoLida);
    int excluidas = 0;
    if (data::tentaAteLiberar([&] { excluidas = data::executa(tr, sql, p); })) data::recusa(kContaEmUso);
    if (excluidas == 0) throw kit::db::RowChangedElsewhere();
    if (temMovimento(tr, conta)) data::recusa(kContaComMovimento);
}

}  // namespace contas
