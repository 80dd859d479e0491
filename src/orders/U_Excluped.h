// Deletion of quotes and orders ("Exclusão de Orçamento/Pedidos"): finds
// product and service documents by kind, client, number or period, shows
// the items of the one under the cursor, and deletes a document with
// everything hanging on it in one unit (orders/Exclusao.h). Slab documents
// are never listed.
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

class TF_Excluped : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Excluped(QWidget* owner = nullptr);
    ~TF_Excluped() override;

    void BuscaClick();       // "Cliente", "Número", "Data"
    void TipoClick();        // "Orçamento", "Pedido", "Todos"
    void Edit1Change();      // client name
    void Edit2Change();      // number
    void MaskEdit2Exit();    // leaving "Até"
    void bt_excluiClick();   // "Excluir"

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Movimento;
    kit::db::Query Qy_Itens;

    QRadioButton* RadioButton1;   // "Cliente"
    QRadioButton* RadioButton2;   // "Número"
    QRadioButton* RadioButton3;   // "Data"
    QRadioButton* RadioButton4;   // "Orçamento"
    QRadioButton* RadioButton5;   // "Pedido"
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
    QString tipoCondicao() const;
    void lista(const QStringList& condicoes, const QVariantMap& params, bool ordena, bool ultima);
};

extern TF_Excluped* F_Excluped;
