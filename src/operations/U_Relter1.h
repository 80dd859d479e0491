// "Relação de Tercerizados": every row of the list window's query, in its
// order, as a block of label and value lines framed by a rectangle; the
// heading (company name, title, date and time, page number) on the first
// page only; the e-mail in lower case. A4 portrait.
#pragma once

#include "forms/Relacoes.h"

class TF_Relter1 : public relacao::ImpressoRelacao {
public:
    // The rows of the list window that opens it, in their order.
    TF_Relter1(QWidget* owner, kit::db::Query& lista);
};

extern TF_Relter1* F_Relter1;
