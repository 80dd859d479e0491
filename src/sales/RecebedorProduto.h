// How the product and service search hands the product and the service
// group it stands on to the quote window that opened it.
//
// The window implements this interface; the search finds it as its owner.
// The window looks both up itself, by their codes, and prices the item.
#pragma once

#include <QString>

namespace sales {

class RecebedorProduto {
public:
    virtual ~RecebedorProduto() = default;
    // What the search positions its lists on when it opens: the window's
    // current product and the current work row's service group.
    virtual QString produtoAtual() const = 0;
    virtual int servicoAtual() const = 0;
    // The search closed on product `codigo` (PRODUTOS.CODIGO) and service
    // group `servico` (SERVICO.CODIGO; 0: none chosen). Not called when the
    // search was opened only to look products up.
    virtual void recebeProduto(const QString& codigo, int servico) = 0;
};

}  // namespace sales
