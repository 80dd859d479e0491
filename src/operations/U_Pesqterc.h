// The installer search: finds an installer by a part of the name and hands
// it back to the installer registry.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesqterc : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqterc(QWidget* owner = nullptr);
    ~TF_Pesqterc() override;

protected:
    void devolve(const QVariant& chave) override;
};

extern TF_Pesqterc* F_Pesqterc;
