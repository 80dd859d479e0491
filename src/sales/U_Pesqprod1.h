// The product searches that hand a product back for an exchange ("Pesquisa
// de Produtos"): the exchange panel of the order searches (TF_Pesqprod1)
// and the material exchange of the product and service quote window
// (TF_Pestroca, U_Pestroca.h).
//
// A search by code, description (at start) or brand, kept to the product
// line ticked, if any; ticking a line lists all products of that line.
// Closing the dialog, whatever closed it, hands the code and description of
// the row under the cursor to the opener (empty texts for an empty list).
#pragma once

#include "forms/PesquisaDeProdutos.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

#include <functional>

// What an exchange search hands back: code (as text) and description.
using DevolveProduto = std::function<void(const QString& codigo, const QString& descricao)>;

class PesquisaProdutoTroca : public pesquisa::PesquisaPorLinha {
    Q_OBJECT
public:
    // `comMaoDeObra`: the line filter "Mão de Obra" is offered and the
    // search text gets the focus at show (the product window's exchange);
    // `materiaPrimaMarcada`: "Materia Prima" is ticked at start.
    PesquisaProdutoTroca(QWidget* owner, DevolveProduto devolve, bool comMaoDeObra, bool materiaPrimaMarcada);
    ~PesquisaProdutoTroca() override;

    void BitBtn2Click();   // "&Sair"

    // The choice handed back when the dialog closed.
    QString codigoEscolhido;
    QString descricaoEscolhida;

    QPushButton* BitBtn2;   // "&Sair"

protected:
    void FormClose() override;

private:
    DevolveProduto devolve_;
};

class TF_Pesqprod1 : public PesquisaProdutoTroca {
    Q_OBJECT
public:
    explicit TF_Pesqprod1(QWidget* owner = nullptr, DevolveProduto devolve = {});
    ~TF_Pesqprod1() override;
};

extern TF_Pesqprod1* F_Pesqprod1;
