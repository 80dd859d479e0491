// The trestle search: finds a trestle by a part of its name and puts the
// trestle registry on it.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesqmarc : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqmarc(QWidget* owner = nullptr);
    ~TF_Pesqmarc() override;

protected:
    void devolve(const QVariant& chave) override;
};

extern TF_Pesqmarc* F_Pesqmarc;
