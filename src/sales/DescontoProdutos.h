// The document discount and the architect rate of the product and service
// window. The bands and releases are the slab window's (sales/Totais.h,
// sales/Liberacoes.h); what differs is where the commission comes from:
// here it is always the undiscounted commission of the items (their rows'
// sum, which the window recomputes), never the commission field as it
// stands, so leaving "Valor do Desc.:" twice with the same discount gives
// the same commission and a refused discount leaves the totals of the rows.
#pragma once

#include "sales/Documento.h"
#include "sales/Liberacoes.h"
#include "sales/Totais.h"

#include <QString>

namespace sales {

inline const QString kIndiceArquitetoInvalido =
    QStringLiteral("A comissão do arquiteto deve ser menor que 100%");

// Leaving "Valor do Desc.:": `comissaoBase` is the items' commission before
// any discount. The ladder and the release question are saidaDoDesconto's;
// what a refused release puts back is the document without discount.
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
