// Deletion of quotes and orders ("Exclusão de Orçamento/Pedidos"): finds
// product and service documents by kind, client, number or period, shows
// the items of the one under the cursor, and deletes a document with
// everything hanging on it in one unit (orders/Exclusao.h). Slab documents
// are never listed.
#pragma once

#include "orders/JanelaExclusao.h"

class TF_Excluped : public orders::JanelaExclusao {
    Q_OBJECT
public:
    explicit TF_Excluped(QWidget* owner = nullptr);
    ~TF_Excluped() override;

    void TipoClick();                // "Orçamento", "Pedido", "Todos"
    void Edit2Change() override;     // number: digits only

    kit::db::Query Qy_Movimento;
    kit::db::Query Qy_Itens;

protected:
    void FormShow() override;

private:
    QString condicao() const override;
};

extern TF_Excluped* F_Excluped;
