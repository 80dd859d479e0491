// The mason search: finds a mason or master builder by a part of the name
// and hands it back to their registry.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesqped : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqped(QWidget* owner = nullptr);
    ~TF_Pesqped() override;

protected:
    void devolve(const QVariant& chave) override;
};

extern TF_Pesqped* F_Pesqped;
