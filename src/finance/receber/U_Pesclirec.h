// The client search of the cash desk ("Pesquisa de Clientes"): opened from
// the settlement window, on closing, whatever closed it, the client under
// the cursor goes into the desk's client field (its number) and name, and
// the cursor into the client field.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesclirec : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesclirec(QWidget* owner = nullptr);
    ~TF_Pesclirec() override;

protected:
    void devolve(const QVariant& chave) override;
};

extern TF_Pesclirec* F_Pesclirec;
