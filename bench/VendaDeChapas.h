// The slab sale the save benchmarks time: a quote of a seller's work list
// of slabs saved new and turned into an order with an instalment plan, the
// seller's and the architect's commissions, in one transaction; and the same
// writes as literal statements for isql-fb.
#pragma once

#include "kit/db/Db.h"

#include <QString>

namespace bench {

// The slabs a quote of `chapas` names (CODIGO 1, 488, 975...) given the
// 9-digit numbers it names them by, and free. Only those rows change:
// rewriting every slab would leave an old version of each behind, which the
// engine collects while the save is timed, so the figure would grow with
// the stock for no work of the save's own.
void numeraChapas(kit::db::Connection& db, int chapas);

// User 1's work list of `chapas` slabs (the slabs numbered 1, 488, 975...
// as their 9-digit NUMERO), the client 5, the seller CARLOS (3) and the
// architect BEATRIZ (4). The slabs must exist, free.
void listaDeChapas(kit::db::Connection& db, int chapas);

// The work list saved as a new quote and turned into an order of
// `parcelas` monthly instalments, rolled back. With `confere`, fails
// (bench::Falha) unless the order holds every item, every slab sold, every
// instalment and a contract number.
void salvaEConverte(kit::db::Connection& db, int chapas, int parcelas, bool confere);

// The same statements as literals (the work rows read and rewritten, the
// header, items, slab states, the items rewritten, the instalments and both
// commissions, the contract counter) for the document `codigo`, one no
// document holds, ending in a rollback; and the schedule alone, of the
// order `venda`.
QString sqlSalvaEConverte(int chapas, int parcelas, int codigo);
QString sqlAgenda(int parcelas, int venda);

}  // namespace bench
