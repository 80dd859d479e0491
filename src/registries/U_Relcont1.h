// "Relação de Contatos": every row of the list window's query, in its order, as a
// block of label and value lines; the company name underlined, the page number; a rule under each block; the e-mail in lower case. A4 portrait.
#pragma once

#include "forms/Relacoes.h"

class TF_Relcont1 : public relacao::ImpressoRelacao {
public:
    // The rows of the list window that opens it, in their order.
    TF_Relcont1(QWidget* owner, kit::db::Query& lista);
};

extern TF_Relcont1* F_Relcont1;
