// The expense-chart search of the payables entry: finds an expense account
// by a part of its description and hands its code to the entry window.
#pragma once

#include "forms/Pesquisa.h"

class TF_Pesplan : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Pesplan(QWidget* owner = nullptr);
    ~TF_Pesplan() override;

protected:
    void devolve(const QVariant& chave) override;
};

extern TF_Pesplan* F_Pesplan;
