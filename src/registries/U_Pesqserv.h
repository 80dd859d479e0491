// The service-group search: finds a service group by a part of its name
// and puts the service-group registry on it.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesqserv : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqserv(QWidget* owner = nullptr);
    ~TF_Pesqserv() override;

protected:
    void devolve(const QVariant& chave) override;
};

extern TF_Pesqserv* F_Pesqserv;
