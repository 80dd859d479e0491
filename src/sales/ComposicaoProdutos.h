// The print lines of the product and service window (X_MOVITEMP2 of the
// current user), in the four compositions its option boxes "5" and "6"
// choose:
//
//   plain lines          a slab or resale product opens a line, services
//                        and labour join the line written last (as the
//                        slab window composes them);
//   joined lines         the same, but items the user marked with a join
//                        mark share one line per run of equal marks;
//   joined room lines    joined lines whose text lists each item with its
//                        measures, and group totals on the last line of
//                        each mark;
//   worded room lines    plain lines whose text words each first item from
//                        its description and complement, with group totals.
//
// The rules are plain functions over the items in reading order (room, join
// mark, order of entry); compoeLinhasProdutos writes them over the user's
// rows in the caller's transaction.
#pragma once

#include "sales/Composicao.h"

namespace sales {

enum class ComposicaoLinhas { Simples, Juntas, SalasJuntas, SalasDescritas };

// The composition the boxes "5" (join by mark) and "6" (room layout) choose.
ComposicaoLinhas composicaoDasCaixas(bool cinco, bool seis);

// The number texts of the composed descriptions (Brazilian separators).
QString textoArea(double v);       // two decimals, grouped: 1234.5 -> "1.234,50"
QString textoContagem(double v);   // a whole number, grouped: 2 -> "2"
QString textoMedida(double v);     // two decimals, grouped: 1.2 -> "1,20"

// What one item appends to its line's text in the joined room lines.
QString textoDeMedidas(const ItemTrabalho& item);
// What the item opening a line writes as its text in the worded room lines
// (the items after it append their description as it stands).
QString textoDescrito(const ItemTrabalho& item);

// The print lines of `itens`, read in room, join-mark and entry order.
// `unidadesComoUN`: the joined compositions write "UN" as the line's units.
// The room compositions end with the group totals (totaisDeGrupo).
std::vector<LinhaComposta> linhasDeImpressaoProdutos(const std::vector<ItemComposto>& itens, ComposicaoLinhas c,
                                                     bool unidadesComoUN);

// Lines sharing a join mark (N_FABRICANTE of the room compositions): the
// group's whole total on the last of them, 0 on the others; unmarked lines
// keep their own totals.
void totaisDeGrupo(std::vector<LinhaComposta>& linhas);

// The user's print lines replaced by those of the user's items.
void compoeLinhasProdutos(kit::db::Transaction& tr, int usuario, ComposicaoLinhas c, bool unidadesComoUN);

}  // namespace sales
