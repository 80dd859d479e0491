// "Relação de Clientes": every row of the list window's query, in its order, as a
// block of label and value lines; the company name underlined, the page number; no rule between blocks. A4 portrait.
#pragma once

#include "forms/Relacoes.h"

class TF_Relcli1 : public relacao::ImpressoRelacao {
public:
    // Reads the list window's query through F_Relcli, which must be open.
    explicit TF_Relcli1(QWidget* owner = nullptr);
};

extern TF_Relcli1* F_Relcli1;
