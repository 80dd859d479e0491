// "Relação de Fornecedores": every row of the list window's query, in its order, as a
// block of label and value lines; the company name not underlined, no page number; a rule under each block. A4 portrait.
#pragma once

#include "forms/Relacoes.h"

class TF_Relarq2 : public relacao::ImpressoRelacao {
public:
    // The rows of the list window that opens it, in their order.
    TF_Relarq2(QWidget* owner, kit::db::Query& lista);
};

extern TF_Relarq2* F_Relarq2;
