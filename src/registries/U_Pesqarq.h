// The architect search: finds an architect by a part of the name and hands
// it back to the architect registry.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesqarq : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqarq(QWidget* owner = nullptr);
    ~TF_Pesqarq() override;

protected:
    void devolve(const QVariant& chave) override;
};

extern TF_Pesqarq* F_Pesqarq;
