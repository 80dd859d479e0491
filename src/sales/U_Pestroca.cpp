/*
 * Turns on both options of PesquisaProdutoTroca and clears F_Pestroca when that instance is
 * destroyed.
 */
#include "sales/U_Pestroca.h"

TF_Pestroca* F_Pestroca = nullptr;

TF_Pestroca::TF_Pestroca(QWidget* owner, DevolveProduto devolve)
    : PesquisaProdutoTroca(owner, std::move(devolve), true, true)
{
    setObjectName("F_Pestroca");
}

TF_Pestroca::~TF_Pestroca()
{
    if (F_Pestroca == this) F_Pestroca = nullptr;
}
