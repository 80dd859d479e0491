// The contact search: finds a contact by a part of the name or of the note
// on its line of business, and hands it back to the contact registry.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesqconta : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesqconta(QWidget* owner = nullptr);
    ~TF_Pesqconta() override;

protected:
    void devolve(const QVariant& chave) override;
};

extern TF_Pesqconta* F_Pesqconta;
