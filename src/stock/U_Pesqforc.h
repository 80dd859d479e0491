// The slab purchase window's supplier search ("Pesquisa de Fornecedor"): by
// corporate or trade name; closing it puts the supplier's code and name into
// the purchase window.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesqforc : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqforc(QWidget* owner = nullptr);
    ~TF_Pesqforc() override;

protected:
    void devolve(const QVariant& chave) override;
};

extern TF_Pesqforc* F_Pesqforc;
