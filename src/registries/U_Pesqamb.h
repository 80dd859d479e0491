// The marketing-modality search: finds a modality by a part of its name and
// puts the modality registry on it. The payment-forms window opens it too;
// it then only lists the modalities, as it hands back to the modality
// registry alone.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesqamb : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqamb(QWidget* owner = nullptr);
    ~TF_Pesqamb() override;

protected:
    void devolve(const QVariant& chave) override;
};

extern TF_Pesqamb* F_Pesqamb;
