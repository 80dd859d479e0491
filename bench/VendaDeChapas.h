// The slab sale the save benchmarks time: a quote of a seller's work list
// of slabs saved new and turned into an order with an instalment plan, the
// seller's and the architect's commissions, in one transaction, and each of
// those two saves alone, as the slab window makes them; and the same writes
// as literal statements for isql-fb.
#pragma once

#include "BenchSupport.h"

#include "kit/db/Db.h"

#include <QString>

namespace bench {

// The step between the slabs a quote of 200 names: every 487th of a depot's
// 100,000 slabs (bench::vezes), fewer apart in a smaller stock, so that the
// quote spreads over the whole stock and the sets below fit in it.
int passoDasChapas();

// The slabs a quote of `chapas` names (CODIGO 1, 488, 975..., passoDasChapas) given the
// 9-digit numbers it names them by, and free. Only those rows change:
// rewriting every slab would leave an old version of each behind, which the
// engine collects while the save is timed, so the figure would grow with
// the stock for no work of the save's own.
// With `conjuntos` over 1, as many sets of slabs, the next set starting at
// the next slab (2, 489, 976...): a run that commits its sale takes a set no
// run took before.
void numeraChapas(kit::db::Connection& db, int chapas, int conjuntos = 1);

// User 1's work list of `chapas` slabs (the slabs numbered 1, 488, 975...
// as their 9-digit NUMERO), the client 5, the seller CARLOS (3) and the
// architect BEATRIZ (4). The slabs must exist, free.
// `conjunto` names the set of slabs (numeraChapas) the list takes.
void listaDeChapas(kit::db::Connection& db, int chapas, int conjunto = 0);

// The rows each save must change, as its raw statements below change them.
// The new quote of a work list of `chapas` slabs never saved: the work rows
// rewritten with their figures, the header and an item per slab written,
// each slab reserved.
Mudancas linhasDoOrcamento(int chapas);
// The saved quote turned into an order of `parcelas` instalments: the
// header, the stored items held (each updated in place) before they are
// written anew, the schedule (an instalment and the two commissions each),
// each slab sold, the contract counter and number.
Mudancas linhasDaConversao(int chapas, int parcelas);

// The work list saved as a new quote and turned into an order of
// `parcelas` monthly instalments, rolled back. With `confere`, fails
// (bench::Falha) unless the order holds every item, every slab sold, every
// instalment and a contract number.
void salvaEConverte(kit::db::Connection& db, int chapas, int parcelas, bool confere);

// The work list saved as a new quote, rolled back. With `confere`, fails
// unless the quote holds every item and every slab reserved.
void salvaOrcamento(kit::db::Connection& db, int chapas, bool confere);

// A quote saved and committed, to be turned into an order: what the slab
// window keeps of it after the save (sales::gravado), the header's change
// stamp and the items' stamp, which the conversion is checked against.
struct Orcamento {
    int codigo = 0;
    qint64 versao = 0;
    QByteArray itens;
};
Orcamento gravaOrcamento(kit::db::Connection& db);

// The two saves as the depot makes them, each committed: the work list on
// the slab set `conjunto` saved as a new quote, then that quote turned into
// an order of `parcelas` instalments; the milliseconds of each. Fails when
// either save changed other rows than it must (bench::escritaMedida) and,
// with `confere`, unless the order is whole.
struct Gravacoes {
    double orcamento = 0, conversao = 0;
};
Gravacoes salvaEConverteGravando(kit::db::Connection& db, int chapas, int parcelas, int conjunto, bool confere);

// The saved quote `o` turned into an order of `parcelas` monthly
// instalments, rolled back; `confere` as for salvaEConverte.
void converte(kit::db::Connection& db, const Orcamento& o, int chapas, int parcelas, bool confere);

// The same statements as literals (the work rows read and rewritten, the
// header, items, slab states, the stored items held and read, the items
// rewritten, the instalments and both commissions, the contract counter,
// and the stamps each save reads last) for the document `codigo`, one no
// document holds, ending in a rollback; and the schedule alone, of the
// order `venda`.
QString sqlSalvaEConverte(int chapas, int parcelas, int codigo);
// Each save alone: the new quote `codigo`, and the saved quote `codigo`
// turned into an order; each ending in a rollback.
QString sqlSalva(int chapas, int codigo);
QString sqlConverte(int chapas, int parcelas, int codigo);
QString sqlAgenda(int parcelas, int venda);

}  // namespace bench
