// Delivery check-off ("Controle de Entrega"): orders (of both kinds of
// document) with their items; a double click on an item ticks it delivered
// or clears the tick, committed at once. Beside the lists, the contact data
// of the order's client and architect.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"

#include <QVariantMap>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kit::ui {
class DataSource;
class DBGrid;
class DBNavigator;
class MaskDateEdit;
}  // namespace kit::ui

class TF_Check : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Check(QWidget* owner = nullptr);
    ~TF_Check() override;

    void BuscaClick();          // "Cliente", "Número", "Data"
    void Edit1Change();         // client name
    void Edit2Change();         // order number
    void MaskEdit2Exit();       // leaving "Até"
    void DBGrid1CellClick();    // an order chosen: its items and contacts
    void DBGrid2DblClick();     // toggles the item's delivery mark

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Movimento;
    kit::db::Query Qy_Itens;
    kit::db::Query Qy_Arquiteto;
    kit::db::Query Qy_Clientes;

    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    kit::ui::MaskDateEdit* MaskEdit1;
    kit::ui::MaskDateEdit* MaskEdit2;
    kit::ui::DBGrid* DBGrid1;
    kit::ui::DBGrid* DBGrid2;
    kit::ui::DBNavigator* DBNavigator1;
    QLabel* LabelArquiteto;
    QLabel* LabelFoneArquiteto;
    QLabel* LabelCelularArquiteto;
    QLabel* LabelCliente;
    QLabel* LabelFoneCliente;
    QLabel* LabelCelularCliente;
    QPushButton* BitBtn1;   // "&Retornar"
    kit::ui::DataSource* DataSource1;
    kit::ui::DataSource* DataSource2;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void lista(const QStringList& condicoes, const QVariantMap& params, bool ultima);
    void reabreItens();
};

extern TF_Check* F_Check;
