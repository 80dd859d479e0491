// The document discount and the architect rate of the product and service
// window. The releases are the slab window's (sales/Liberacoes.h); the
// seller's commission is this window's own rule (comissaoDoDocumento), the
// one its save stores, always taken from the undiscounted commission of the
// items, never from the commission field as it stands, so leaving
// "Valor do Desc.:" twice with the same discount gives the same commission
// and a refused discount leaves the commission of the items.
#pragma once

#include "sales/Documento.h"
#include "sales/Liberacoes.h"
#include "sales/Totais.h"

#include <QString>

namespace sales {

inline const QString kIndiceArquitetoInvalido =
    QStringLiteral("A comissão do arquiteto deve ser menor que 100%");

// The seller's commission of a product and service document: what the
// discount panel shows and the save stores, one rule for both.
// `comissaoItens` is the items' commission before any discount (their
// totals at their products' rates, less the architect's percentage); it is
// taken at the same rate on the discounted total (`totalVendas` less
// `desconto`), then reduced by the band of the discount percentage: up to
// LIMITE_C1 by REDUTOR_1, above it up to LIMITE_C2 by REDUTOR_2, and so on
// to LIMITE_C5; above LIMITE_C5 (a discount a master released) by
// REDUTOR_5. No discount reduces nothing, nor does a cash sale (`aVista`)
// while OSI is "1" (f.semReducao). The payment kind may still be unchosen
// (a quote): the commission is the same as for a credit sale. Rounded to
// cents, as the field shows it; no sales, no percentage and no commission.
double comissaoDoDocumento(const FaixasComissao& f, bool aVista, double comissaoItens, double totalVendas,
                           double desconto);

// Leaving "Valor do Desc.:": `comissaoBase` is the items' commission before
// any discount. The totals and the release question are saidaDoDesconto's,
// the commission comissaoDoDocumento's; what a refused release puts back is
// the document without discount.
SaidaDesconto saidaDoDescontoProdutos(Totais& t, double comissaoBase, const FaixasComissao& f, bool aVista);

// Leaving the discount release's password (see liberaDesconto): an accepted
// discount keeps its band's reduction; a refused one leaves no discount and
// the commission of the items. A non-master who goes on without the release
// ("Continua a Venda") keeps the refused "Desconto (%)" on show; only the
// amount goes.
FimLiberacao liberaDescontoProdutos(Totais& t, double comissaoBase, const FaixasComissao& f, Senha s,
                                    bool continuaSemDesconto);

// Leaving "Comissão - Arquiteto (%)".
enum class SaidaArquiteto {
    Nada,        // no document in edit: nothing happens
    Recusada,    // 100 or more while the reserve is part of the price: kIndiceArquitetoInvalido
    PedeSenha,   // above LIMIRT: a master's password must release it
    Aceita,      // the rate panel closes
};
// `reservaForaDoTotal` is CL "1" (the reserve stays out of the item totals,
// so a rate of 100 or more cannot eat the price).
SaidaArquiteto saidaDoArquiteto(Modo modo, double percentual, double limiteSemSenha, bool reservaForaDoTotal);

}  // namespace sales
