// "Pesquisa de Vendedor": the employee search of the seller statement
// (OrigemPesqVen "1", sellers listed at opening) and of the measurer report
// ("2", measurers). Typing searches every employee by name. On closing,
// whatever closed it, the employee under the cursor goes back to the
// opener; an empty list hands back "0".
#pragma once

#include "forms/PesquisaCodigoNome.h"

class TF_Pesqven : public pesquisa::PesquisaCodigoNome {
    Q_OBJECT
public:
    explicit TF_Pesqven(QWidget* owner = nullptr);
    ~TF_Pesqven() override;

protected:
    void FormClose() override;
};

extern TF_Pesqven* F_Pesqven;
