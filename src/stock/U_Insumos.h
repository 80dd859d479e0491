// "Controle de Insummos" (price table option 04, the resale control
// sheet): one line per listed product with its maker's number,
// description, unit, sale price, balance and an empty box for the counted
// quantity; each column box of the price table window shows or hides its
// column. A4 portrait.
#pragma once

#include "stock/TabelaDeProdutos.h"

class TF_Insumos : public estoque::TabelaDeProdutos {
public:
    explicit TF_Insumos(TF_Precos* owner);

    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand) override;
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand) override;
};
