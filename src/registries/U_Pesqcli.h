// The client search of the client registry: finds a client by a part of its
// name and puts the registry on it, with its registration date and seller.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesqcli : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqcli(QWidget* owner = nullptr);
    ~TF_Pesqcli() override;

protected:
    void devolve(const QVariant& chave) override;
};

extern TF_Pesqcli* F_Pesqcli;
