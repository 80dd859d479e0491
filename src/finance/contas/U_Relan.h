// "Relação de Lançamentos de Créditos e Débitos": a period, the condition
// (credits, debits or both) and, for credits, one client or, for debits,
// one supplier; "&Imprimir" gathers the entries into the user's work rows
// in one transaction and previews the listing.
#pragma once

#include "finance/contas/RelacaoLancamentos.h"
#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

class TF_Relan : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Relan(QWidget* owner = nullptr);
    ~TF_Relan() override;

    void CondicaoClick();     // "Crédito", "Débito", "Crédito/Débito"
    void CheckBox1Click();    // "Por Cliente"
    void CheckBox2Click();    // "Por Fornecedor"
    void Edit1Change();       // client search
    void Edit2Change();       // supplier search
    void BitBtn1Click();      // "&Imprimir"
    void BitBtn2Click();      // "&Sair"

    relan::Opcoes opcoes();

    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Qy_Clientes;
    kit::db::Query Qy_Fornecedores;

    kit::ui::MaskDateEdit* MaskEdit1;      // "De:"
    kit::ui::MaskDateEdit* MaskEdit2;      // "Até"
    QRadioButton* RadioButton1;            // "Crédito"
    QRadioButton* RadioButton2;            // "Débito"
    QRadioButton* RadioButton3;            // "Crédito/Débito"
    QGroupBox* GroupBox1;                  // the client group
    QCheckBox* CheckBox1;
    QLineEdit* Edit1;
    kit::ui::DataSource* Ds_Clientes;
    kit::ui::DBGrid* DBGrid1;
    QGroupBox* GroupBox2;                  // the supplier group
    QCheckBox* CheckBox2;
    QLineEdit* Edit2;
    kit::ui::DataSource* Ds_Fornecedores;
    kit::ui::DBGrid* DBGrid2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TF_Relan* F_Relan;
