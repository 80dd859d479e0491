// "Relação do Estoque": the product stock report's selection window. Picks
// products by line and by the sign of their balance and previews the stock
// report (TF_Relestoque1) over the products it lists, handing it the title
// and the options its boxes chose.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

class TF_Relestoque : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Relestoque(QWidget* owner = nullptr);

    void BitBtn1Click();   // "&Imprimir"
    void BitBtn2Click();   // "&Sair"

    // The report's title for the chosen line and balance options.
    QString titulo() const;

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Produtos;

    QRadioButton* RadioButton1;   // "Matéria Prima"
    QRadioButton* RadioButton2;   // "Produtos de Revenda"
    QRadioButton* RadioButton4;   // "Todos"
    QRadioButton* RadioButton6;   // "Somente Positivo"
    QRadioButton* RadioButton7;   // "Somente zerados"
    QRadioButton* RadioButton8;   // "Somente Negativos"
    QRadioButton* RadioButton9;   // "Todos"
    QCheckBox* CheckBox1;         // "Relação Para Conferência"
    QCheckBox* CheckBox3;         // "Valores de Custo"
    QCheckBox* CheckBox2;         // "Balanço Geral do Estoque" (hidden)
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TF_Relestoque* F_Relestoque;
