// The euro quotes: the dollar quotes' design (U_Dolar.h) over EURO, pricing
// the slab products costed in euros.
#pragma once

#include "registries/U_Dolar.h"

class TF_Euro : public cotacao::JanelaCotacao {
    Q_OBJECT
public:
    explicit TF_Euro(QWidget* owner = nullptr);
    ~TF_Euro() override;
};

extern TF_Euro* F_Euro;
