// "Pesquisa de Arquiteto" of the architect statement: on closing, whatever
// closed it, the architect under the cursor goes into the statement's code
// and name, and the focus into the code; an empty list hands back "0".
#pragma once

#include "forms/PesquisaCodigoNome.h"

class TF_Pesqarqui1 : public pesquisa::PesquisaCodigoNome {
    Q_OBJECT
public:
    explicit TF_Pesqarqui1(QWidget* owner = nullptr);
    ~TF_Pesqarqui1() override;

protected:
    void FormClose() override;
};

extern TF_Pesqarqui1* F_Pesqarqui1;
