// "Tabela de Preços" (price table option 01): one line per listed product
// with the maker's number, description, unit, balance, the four forecasts
// and the cash price; the column boxes of the price table window show or
// hide the number, description, balance and price, as the window hands
// them down. Letter, portrait.
#pragma once

#include "stock/TabelaDeProdutos.h"

class TF_Precos1 : public estoque::TabelaDeProdutos {
public:
    // The columns the boxes leave shown.
    struct Colunas {
        bool fabricante = true, descricao = true, saldo = true, vista = true;
    };
    TF_Precos1(QWidget* owner, kit::db::Query& produtos, Colunas colunas);

    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand) override;
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand) override;

private:
    Colunas colunas_;
};
