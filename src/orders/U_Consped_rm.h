// The delivery-order search ("Pesquisa de Ordens de Entrega"): delivery
// orders by status, client, number or period, with the items of the one
// under the cursor; confirms a delivery or reverses it; however it closes,
// loads the order under the cursor into the delivery-order window (see
// orders/CarregadorEntrega.h).
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"

#include <QVariantMap>

class QAction;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kit::ui {
class DataSource;
class DBGrid;
class MaskDateEdit;
}  // namespace kit::ui

namespace orders {
class CarregadorEntrega;
}

class TF_Consped_rm : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Consped_rm(QWidget* owner = nullptr);
    ~TF_Consped_rm() override;

    void setCarregador(orders::CarregadorEntrega* c) { carregador_ = c; }

    // --- Handlers -----------------------------------------------------------
    void BuscaClick();                  // "Cliente", "Número", "Data"
    void StatusClick();                 // "A Entregar", "Entregues", "Todos"
    void Edit1Change();                 // client name
    void Edit2Change();                 // number
    void MaskEdit2Exit();               // leaving "Até"
    void BitBtn1Click();                // "&Retornar"
    void DBGrid1DblClick();
    void DBGrid2DblClick();
    void InformaraDatadaEntrega1Click();
    void bt_confirmaClick();            // "&Confirma" on the date panel
    void bt_sairPainelClick();          // "&Sair" on the date panel

    // --- Datasets -------------------------------------------------------------
    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Entrega;   // the delivery-order list
    kit::db::Query Qy_Itens;     // items of the order under the cursor

    // --- Controls -------------------------------------------------------------
    QRadioButton* RadioButton1;   // "Cliente"
    QRadioButton* RadioButton2;   // "Número"
    QRadioButton* RadioButton3;   // "Data"
    QRadioButton* RadioButton4;   // "A Entregar"
    QRadioButton* RadioButton5;   // "Entregues"
    QRadioButton* RadioButton6;   // "Todos"
    QLineEdit* Edit1;             // "Cliente:"
    QLineEdit* Edit2;             // "Número:"
    kit::ui::MaskDateEdit* MaskEdit1;   // "Período:"
    kit::ui::MaskDateEdit* MaskEdit2;   // "Até"
    kit::ui::DBGrid* DBGrid1;
    kit::ui::DBGrid* DBGrid2;
    QPushButton* BitBtn1;               // "&Retornar"
    QAction* InformaraDatadaEntrega1;   // "Informar a Data da Entrega"
    QWidget* PanelData;                 // the confirmation panel
    kit::ui::MaskDateEdit* MaskEdit3;   // its date
    QPushButton* bt_confirma;
    QPushButton* bt_sairPainel;
    kit::ui::DataSource* DataSource1;
    kit::ui::DataSource* DataSource2;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void buildControls();
    bool todos() const;   // rights position 76: every seller's orders
    QString statusCondicao() const;
    void lista(const QStringList& condicoes, const QVariantMap& params, bool ordena, bool ultima);
    void porTexto(const QString& coluna, const QString& texto);
    void aEntregar();     // the list of orders to deliver, the seller restriction kept
    void carrega();

    orders::CarregadorEntrega* carregador_ = nullptr;
};

extern TF_Consped_rm* F_Consped_rm;
