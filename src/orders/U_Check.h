// Delivery check-off ("Controle de Entrega"): orders (of both kinds of
// document) with their items; a double click on an item ticks it delivered
// or clears the tick, committed at once. Beside the lists, the contact data
// of the order's client and architect.
#pragma once

#include "orders/JanelaPesquisa.h"
#include "kit/ui/Declaracoes.h"

class TF_Check : public orders::JanelaPesquisa {
    Q_OBJECT
public:
    explicit TF_Check(QWidget* owner = nullptr);
    ~TF_Check() override;

    void Edit1Change() override;       // client name
    void Edit2Change() override;       // order number
    void MaskEdit2Exit() override;     // leaving "Até"
    void DBGrid1CellClick();           // an order chosen: its items and contacts
    void DBGrid2DblClick() override;   // toggles the item's delivery mark

    kit::db::Query Qy_Movimento;
    kit::db::Query Qy_Itens;
    kit::db::Query Qy_Arquiteto;
    kit::db::Query Qy_Clientes;

    kit::ui::DBNavigator* DBNavigator1;
    QLabel* LabelArquiteto;
    QLabel* LabelFoneArquiteto;
    QLabel* LabelCelularArquiteto;
    QLabel* LabelCliente;
    QLabel* LabelFoneCliente;
    QLabel* LabelCelularCliente;

protected:
    void FormShow() override;
    // Each list brings the items of its current order.
    void abre(const QStringList& condicoes, const QVariantMap& params, bool ordena, bool ultima) override;

private:
    void reabreItens();
};

extern TF_Check* F_Check;
