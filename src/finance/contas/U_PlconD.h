// "Manutenção do Plano de Contas": the expense chart (TABDES). A new
// account takes its key from the generator and the next code from "5010";
// an account whose code the cash book carries is not deleted. The list is
// narrowed to the cost accounts or the others and ordered by description or
// code; a panel marks and unmarks the cost accounts; "&Imprimir" prints the
// list as it stands (TF_Relplano).
#pragma once

#include "finance/contas/JanelaPlano.h"
#include "kit/ui/Declaracoes.h"

class TF_PlconD : public planos::JanelaPlano {
    Q_OBJECT
public:
    explicit TF_PlconD(QWidget* owner = nullptr);
    ~TF_PlconD() override;

    // Each rebuilds the list at once.
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void CheckBox1Click();
    // Shows or hides the cost panel.
    void BitBtn1Click();
    // Marks the panel's account as a cost account, or clears its mark.
    void DBGrid2DblClick();
    void bt_imprimeClick();
    void DataSource1StateChange() override;

    // The list's statement for the chosen filter and order.
    QString sqlDaLista() const;

    // --- Datasets ---------------------------------------------------------------
    kit::db::Query Qy_Custo;   // the cost panel's list, on IBTransaction1
    kit::ui::DataSource* Ds_Custo;

    // --- Controls -------------------------------------------------------------
    QGroupBox* GroupBox1;
    QRadioButton* RadioButton1;   // "Totas as Contas"
    QRadioButton* RadioButton2;   // "Somente Marcadas  p/ Custo"
    QRadioButton* RadioButton3;   // "Somente Não Marcadas p/ Custos"
    QCheckBox* CheckBox1;         // "Ordenar Por Código"
    QPushButton* BitBtn1;         // "Marcar p/ Custos" / "Fechar Custos"
    QWidget* Panel1;              // the cost panel
    kit::ui::DBGrid* DBGrid2;
    QToolButton* bt_imprime;

protected:
    void exclui(kit::db::Transaction& tr, int codigo, const QVariantMap& lida) override;

private:
    void remontaLista();
};

extern TF_PlconD* F_PlconD;
