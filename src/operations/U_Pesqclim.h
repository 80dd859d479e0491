// "Pesquisa de Clientes" of the measurement agenda: on closing, whatever
// closed it, the client under the cursor fills the agenda's name, address
// (with the house number when there is one), district, complement, city and
// phone, and, when the settings switch at position 33 of PARAM.CONTROLE is
// "V", the mobile and the reference point. An empty list empties them.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesqclim : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqclim(QWidget* owner = nullptr);
    ~TF_Pesqclim() override;

protected:
    void FormClose() override;
};

extern TF_Pesqclim* F_Pesqclim;
