// "Manutenção do Plano de Contas da Receita": the revenue chart (TABREC).
// A new account takes the next key (the greatest plus 1) and the next code
// from "1010"; an account is deleted even while cash-book rows carry its
// code.
#pragma once

#include "finance/contas/JanelaPlano.h"

class TF_PlconR : public planos::JanelaPlano {
    Q_OBJECT
public:
    explicit TF_PlconR(QWidget* owner = nullptr);
    ~TF_PlconR() override;

protected:
    void exclui(kit::db::Transaction& tr, int codigo, const QVariantMap& lida) override;
};

extern TF_PlconR* F_PlconR;
