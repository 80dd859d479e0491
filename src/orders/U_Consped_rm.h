// The delivery-order search ("Pesquisa de Ordens de Entrega"): delivery
// orders by status, client, number or period, with the items of the one
// under the cursor; confirms a delivery or reverses it; however it closes,
// loads the order under the cursor into the delivery-order window (see
// orders/CarregadorEntrega.h).
#pragma once

#include "orders/JanelaPesquisa.h"
#include "kit/ui/Declaracoes.h"

namespace orders {
class CarregadorEntrega;
}

class TF_Consped_rm : public orders::JanelaPesquisa {
    Q_OBJECT
public:
    explicit TF_Consped_rm(QWidget* owner = nullptr);
    ~TF_Consped_rm() override;

    void setCarregador(orders::CarregadorEntrega* c) { carregador_ = c; }

    // --- Handlers -----------------------------------------------------------
    void StatusClick();                 // "A Entregar", "Entregues", "Todos"
    void Edit1Change() override;        // client name
    void Edit2Change() override;        // number
    void MaskEdit2Exit() override;      // leaving "Até"
    void InformaraDatadaEntrega1Click();
    void bt_confirmaClick();            // "&Confirma" on the date panel
    void bt_sairPainelClick();          // "&Sair" on the date panel

    // --- Datasets -------------------------------------------------------------
    kit::db::Query Qy_Entrega;   // the delivery-order list
    kit::db::Query Qy_Itens;     // items of the order under the cursor

    // --- Controls -------------------------------------------------------------
    QRadioButton* RadioButton4;   // "A Entregar"
    QRadioButton* RadioButton5;   // "Entregues"
    QRadioButton* RadioButton6;   // "Todos"
    QAction* InformaraDatadaEntrega1;   // "Informar a Data da Entrega"
    QWidget* PanelData;                 // the confirmation panel
    kit::ui::MaskDateEdit* MaskEdit3;   // its date
    QPushButton* bt_confirma;
    QPushButton* bt_sairPainel;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    bool todos() const;   // rights position 76: every seller's orders
    QString statusCondicao() const;
    QString textoCondicao() const;   // the status of a search by client or number
    void aEntregar();     // the list of orders to deliver, the seller restriction kept
    void releLista(int codigo);   // after a refused act: the same list read again, on order `codigo`
    void carrega();

    orders::CarregadorEntrega* carregador_ = nullptr;
};

extern TF_Consped_rm* F_Consped_rm;
