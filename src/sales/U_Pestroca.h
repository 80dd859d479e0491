// The material exchange search of the product and service quote window
// ("Pesquisa de Produtos"): the exchange search with the line "Mão de Obra"
// too, "Materia Prima" ticked at start and the focus in the search text.
#pragma once

#include "sales/U_Pesqprod1.h"

class TF_Pestroca : public PesquisaProdutoTroca {
    Q_OBJECT
public:
    explicit TF_Pestroca(QWidget* owner = nullptr, DevolveProduto devolve = {});
    ~TF_Pestroca() override;
};

extern TF_Pestroca* F_Pestroca;
