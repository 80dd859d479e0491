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
    // With the document's receivables as read when it was shown.
    orders::DocumentoMostrado mostrado() override;

private:
    QString condicao() const override;
    // Reads the receivables of the document under the cursor, as its items
    // are read for it.
    void leRecebiveis();

    int recebiveisDe_ = 0;     // the document they are of (0: none read)
    QByteArray recebiveis_;    // sales::carimboDosRecebiveis of it
};

extern TF_Excluped* F_Excluped;
