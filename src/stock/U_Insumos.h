// "Controle de Insummos" (price table option 04, the resale control
// sheet): one line per listed product with its maker's number,
// description, unit, sale price, balance and an empty box for the counted
// quantity; each column box of the price table window shows or hides its
// column, as the window hands them down. A4 portrait.
#pragma once

#include "stock/TabelaDeProdutos.h"

class TF_Insumos : public estoque::TabelaDeProdutos {
public:
    // The columns the boxes leave shown.
    struct Colunas {
        bool fabricante = true, descricao = true, un = true, venda = true, saldo = true, quantidade = true;
    };
    TF_Insumos(QWidget* owner, kit::db::Query& produtos, Colunas colunas);

    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand) override;
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand) override;

private:
    Colunas colunas_;
};
