// "Tabela de Preços": picks products by line and by group, supplier or
// brand, orders them and prints one of four listings (price table,
// complete sheet, cost list, resale control sheet). Writes nothing.
//
// The printouts (TF_Precos1, TF_Relcomp, TF_Rbalanco, TF_Insumos) are handed
// the product list, the columns the boxes chose and the exchange rates.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

class TF_Precos : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Precos(QWidget* owner = nullptr);

    // --- Handlers -------------------------------------------------------------
    void DBLookupComboBox1Click();   // a group was chosen
    void DBLookupComboBox2Click();   // a supplier was chosen
    void DBLookupComboBox3Click();   // a brand was chosen
    void LookupKeyDown(QComboBox* box, int key);
    void RadioLinhaClick();          // any line option
    void RadioImpressoClick();       // any printout option
    void SpeedButton5Click();        // "&Imprimir"
    void SpeedButton4Click();        // "Sair"

    // Rebuilds the product list with the chosen look-up value (if any), the
    // line filter and the order option. The value goes in as a parameter.
    void MontaConsulta();

    // The latest quotes (reais per unit), 0 when none is recorded.
    double cotacaoDolar();
    double cotacaoEuro();

    // --- Datasets ---------------------------------------------------------------
    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Produtos;
    kit::db::Query Qy_Grupos;
    kit::db::Query Qy_Fornecedor;
    kit::db::Query Qy_Marcas;
    kit::db::Query Qy_Dolar;
    kit::db::Query Qy_Euro;

    // --- Controls -------------------------------------------------------------
    QComboBox* DBLookupComboBox1;   // "Grupos"
    QComboBox* DBLookupComboBox2;   // "Fornecedor"
    QComboBox* DBLookupComboBox3;   // "Marca"
    QRadioButton* RadioButton14;    // "Todos"
    QRadioButton* RadioButton3;     // "Matéria Prima"
    QRadioButton* RadioButton4;     // "Produto de Revenda"
    QRadioButton* RadioButton5;     // "Serviços" (shown only with every control)
    QRadioButton* RadioButton15;    // "Mão de Obra" (shown only with every control)
    QRadioButton* RadioButton6;     // "Nº Fabricante"
    QRadioButton* RadioButton7;     // "Descrição"
    QRadioButton* RadioButton8;     // "Marca"
    QRadioButton* RadioButton9;     // "Grupo"
    QRadioButton* RadioButton10;    // "(01) - Tabela de Preços"
    QRadioButton* RadioButton11;    // "(02) - Tabela Completa"
    QRadioButton* RadioButton12;    // "(03) - Tabela de Custos"
    QRadioButton* RadioButton13;    // "(04) - Controle de Produtos de Revenda"
    QTabWidget* PageControl1;
    // Page 01
    QCheckBox* CheckBox1;    // "Nº Fabricante"
    QCheckBox* CheckBox2;    // "Descrição dos Produtos"
    QCheckBox* CheckBox3;    // "Preço a Vista"
    QCheckBox* CheckBox4;    // "Saldo de Estoque"
    // Page 03
    QCheckBox* CheckBox9;    // "Nº Fabricante"
    QCheckBox* CheckBox10;   // "Descrição"
    QCheckBox* CheckBox11;   // "Saldo Estoque"
    QCheckBox* CheckBox12;   // "Custo Un."
    QCheckBox* CheckBox6;    // "Frete"
    QCheckBox* CheckBox13;   // "Custo Total"
    QCheckBox* CheckBox7;    // "ICMS" (shown only with every control)
    QCheckBox* CheckBox8;    // "IPI" (shown only with every control)
    // Page 04
    QCheckBox* CheckBox5;    // "Nº Fabricante"
    QCheckBox* CheckBox14;   // "Descrição"
    QCheckBox* CheckBox15;   // "Un"
    QCheckBox* CheckBox16;   // "Preço Venda"
    QCheckBox* CheckBox17;   // "Saldo"
    QCheckBox* CheckBox19;   // "Quantidade"
    QPushButton* SpeedButton5;   // "&Imprimir"
    QPushButton* SpeedButton4;   // "Sair"

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildControls();
    void limpaLookups(QComboBox* exceto = nullptr);
    QString codigoLinha() const;
    QString linhaOrdem() const;
    void preencheLista(QComboBox* box, kit::db::Query& q, const QString& campo);
};

extern TF_Precos* F_Precos;
