// Deletion of delivery orders ("Exclusão de Ordem de Produção "): finds
// delivery orders by status, client, key or period, shows the items of the
// one under the cursor, and deletes an order with all its items in one unit.
// Nothing else changes: the sale keeps its items and its delivery mark.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"

#include <QVariantMap>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kit::ui {
class DataSource;
class DBGrid;
class MaskDateEdit;
}  // namespace kit::ui

class TF_Excluped_rm : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Excluped_rm(QWidget* owner = nullptr);
    ~TF_Excluped_rm() override;

    void BuscaClick();       // "Cliente", "Número", "Data"
    void StatusClick();      // "A Entregar", "Entregue", "Todos"
    void Edit1Change();      // client name
    void Edit2Change();      // number (the key)
    void MaskEdit2Exit();    // leaving "Até"
    void bt_excluiClick();   // "Excluir"

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Entrega;
    kit::db::Query Qy_Itens;

    QRadioButton* RadioButton1;   // "Cliente"
    QRadioButton* RadioButton2;   // "Número"
    QRadioButton* RadioButton3;   // "Data"
    QRadioButton* RadioButton4;   // "A Entregar"
    QRadioButton* RadioButton5;   // "Entregue"
    QRadioButton* RadioButton6;   // "Todos"
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    kit::ui::MaskDateEdit* MaskEdit1;
    kit::ui::MaskDateEdit* MaskEdit2;
    kit::ui::DBGrid* DBGrid1;
    kit::ui::DBGrid* DBGrid2;
    QPushButton* bt_exclui;   // "Excluir"
    QPushButton* bt_sair;     // "Sair"
    kit::ui::DataSource* DataSource1;
    kit::ui::DataSource* DataSource2;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QString statusCondicao() const;
    void lista(const QStringList& condicoes, const QVariantMap& params, bool ordena, bool ultima);
};

extern TF_Excluped_rm* F_Excluped_rm;
