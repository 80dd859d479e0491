// Deletion of delivery orders ("Exclusão de Ordem de Produção "): finds
// delivery orders by status, client, key or period, shows the items of the
// one under the cursor, and deletes an order with all its items in one unit.
// Nothing else changes: the sale keeps its items and its delivery mark.
#pragma once

#include "orders/JanelaExclusao.h"

class TF_Excluped_rm : public orders::JanelaExclusao {
    Q_OBJECT
public:
    explicit TF_Excluped_rm(QWidget* owner = nullptr);
    ~TF_Excluped_rm() override;

    void StatusClick();   // "A Entregar", "Entregue", "Todos"

    kit::db::Query Qy_Entrega;
    kit::db::Query Qy_Itens;

private:
    QString condicao() const override;
};

extern TF_Excluped_rm* F_Excluped_rm;
