// The product groups: the list the product registry offers in a drop-down
// and stores by description in each product; price tables and sales
// reports group products by it.
#pragma once

#include "registries/Cadastro.h"

class TF_Grupos : public cadastro::CadastroDeDescricao {
    Q_OBJECT
public:
    explicit TF_Grupos(QWidget* owner = nullptr);
    ~TF_Grupos() override;

    void bt_gravaClick() override;
    void bt_cancelaClick() override;

protected:
    void abrePesquisa() override;
};

extern TF_Grupos* F_Grupos;
