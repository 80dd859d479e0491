// The slab purchase window's product search ("Pesquisa de Produtos"): slab
// products by description, or products of any line by manufacturer code.
// Closing it proposes the chosen product to the purchase window with the
// last cost paid for it to the supplier the window handed down when it
// opened the search (else the product's cost).
#pragma once

#include "forms/Pesquisa.h"
#include "kit/ui/Declaracoes.h"

class TF_Pesqmatfd : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqmatfd(QWidget* owner = nullptr, int fornecedor = 0);
    ~TF_Pesqmatfd() override;

    // The rebuild on each change of the text, which it first turns into
    // capitals.
    void Edit1Change();
    void BitBtn1Click();   // "&Sair"

    QPushButton* BitBtn1;

    // The cost proposed for `produto` bought from `fornecedor`: the value of
    // the newest purchase line of the two, else the product's cost.
    double custoProposto(int fornecedor, int produto, double custoDoProduto);

protected:
    void devolve(const QVariant& chave) override;

private:
    int fornecedor_;   // the purchase window's supplier
};

extern TF_Pesqmatfd* F_Pesqmatfd;
