// "Relação de Clientes": every row of the list window's query, in its order, as a
// block of label and value lines; the company name underlined, the page number; no rule between blocks. A4 portrait.
#pragma once

#include "forms/Relacoes.h"

class TF_Relcli1 : public relacao::ImpressoRelacao {
public:
    // The rows of the list window that opens it, in their order.
    TF_Relcli1(QWidget* owner, kit::db::Query& lista);
};

extern TF_Relcli1* F_Relcli1;
