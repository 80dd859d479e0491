// The architect search of the architect's commission payment ("Pesquisa de
// Arquiteto"): hands back as the seller search does.
#pragma once

#include "forms/Pesquisa.h"

class QPushButton;

class TF_Pesqarqui : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqarqui(QWidget* owner = nullptr);
    ~TF_Pesqarqui() override;

    void BitBtn1Click();   // "&Pesquisa"
    QPushButton* BitBtn1;

protected:
    void FormClose() override;
};

extern TF_Pesqarqui* F_Pesqarqui;
