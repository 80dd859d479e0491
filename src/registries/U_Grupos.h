// The product groups: the list the product registry offers in a drop-down
// and stores by description in each product; price tables and sales
// reports group products by it.
#pragma once

#include "registries/Cadastro.h"

class QLabel;

namespace kit::ui {
class DBEdit;
}

class TF_Grupos : public cadastro::Cadastro {
    Q_OBJECT
public:
    explicit TF_Grupos(QWidget* owner = nullptr);
    ~TF_Grupos() override;

    void bt_gravaClick() override;
    void bt_cancelaClick() override;

    // --- Controls -------------------------------------------------------------
    kit::ui::DBEdit* DBEdit1;   // CODIGO, never typed into
    kit::ui::DBEdit* DBEdit2;   // DESCRICAO
    QLabel* Label1;
    QLabel* Label2;

protected:
    void abrePesquisa() override;
};

extern TF_Grupos* F_Grupos;
