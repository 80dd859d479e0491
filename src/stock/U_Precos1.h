// "Tabela de Preços" (price table option 01): one line per listed product
// with the maker's number, description, unit, balance, the four forecasts
// and the cash price; the column boxes of the price table window show or
// hide the number, description, balance and price. Letter, portrait.
#pragma once

#include "stock/TabelaDeProdutos.h"

class TF_Precos1 : public estoque::TabelaDeProdutos {
public:
    explicit TF_Precos1(TF_Precos* owner);

    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand) override;
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand) override;
};
