// The product-group search: finds a group by a part of its name and puts
// the group registry on it.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesqgru : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqgru(QWidget* owner = nullptr);
    ~TF_Pesqgru() override;

protected:
    void devolve(const QVariant& chave) override;
};

extern TF_Pesqgru* F_Pesqgru;
