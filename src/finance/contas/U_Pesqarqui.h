// The architect search of the architect's commission payment ("Pesquisa de
// Arquiteto"): hands back as the seller search does.
#pragma once

#include "forms/PesquisaCodigoNome.h"

class TF_Pesqarqui : public pesquisa::PesquisaCodigoNome {
    Q_OBJECT
public:
    explicit TF_Pesqarqui(QWidget* owner = nullptr);
    ~TF_Pesqarqui() override;

protected:
    void FormClose() override;
};

extern TF_Pesqarqui* F_Pesqarqui;
