// "Relação de Arquitetos": every row of the list window's query, in its order, as a
// block of label and value lines; the company name underlined, the page number; no rule between blocks. A4 portrait.
#pragma once

#include "forms/Relacoes.h"

class TF_Relarq1 : public relacao::ImpressoRelacao {
public:
    // The rows of the list window that opens it, in their order.
    TF_Relarq1(QWidget* owner, kit::db::Query& lista);
};

extern TF_Relarq1* F_Relarq1;
