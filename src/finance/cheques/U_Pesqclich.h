// The client search of the cheque registry ("Pesquisa de Clientes"): on
// closing, whatever closed it, the client under the cursor becomes the
// registry's chosen client (a code not found leaves the one chosen before)
// and goes into its client code and drawer.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesqclich : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqclich(QWidget* owner = nullptr);
    ~TF_Pesqclich() override;

protected:
    void FormClose() override;
};

extern TF_Pesqclich* F_Pesqclich;
