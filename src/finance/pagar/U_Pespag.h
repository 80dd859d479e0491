// The supplier search of the payables entry: the registry's supplier search,
// handing the chosen supplier's code and name to the entry window.
#pragma once

#include "registries/U_Pesqfor.h"

class TF_Pespag : public TF_Pesqfor {
    Q_OBJECT
public:
    explicit TF_Pespag(QWidget* owner = nullptr);
    ~TF_Pespag() override;

protected:
    void devolve(const QVariant& chave) override;
};

extern TF_Pespag* F_Pespag;
