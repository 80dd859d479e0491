// The seller search of the seller's commission payment ("Pesquisa de
// Vendedor", sellers only): on closing, whatever closed it, the seller under
// the cursor goes into the payment's code and name, and the focus into the
// code, whose exit then looks the seller up. An empty list hands back "0".
#pragma once

#include "forms/PesquisaCodigoNome.h"

class TF_Pesqfun1 : public pesquisa::PesquisaCodigoNome {
    Q_OBJECT
public:
    explicit TF_Pesqfun1(QWidget* owner = nullptr);
    ~TF_Pesqfun1() override;

protected:
    void FormClose() override;
};

extern TF_Pesqfun1* F_Pesqfun1;
