// The asset search ("Pesquisa de Patrimônio"): finds an asset by a part of
// its code or of its description and puts the asset registry on it.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pespatri : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pespatri(QWidget* owner = nullptr);
    ~TF_Pespatri() override;

protected:
    void devolve(const QVariant& chave) override;
};

extern TF_Pespatri* F_Pespatri;
