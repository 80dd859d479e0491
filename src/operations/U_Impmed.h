// "Relação da Ordem de Medição": the measurement orders booked in a period,
// narrowed by measurer, seller and printed state; a double click switches an
// order's printed mark, "Imprimir" previews one sheet per order or a
// continuous list and then marks them printed.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <vector>

class TF_Impmed : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Impmed(QWidget* owner = nullptr);
    ~TF_Impmed() override;

    void BitBtn1Click();      // "Processar"
    void DBGrid3DblClick();   // switches the printed mark
    void BitBtn2Click();      // "Imprimir"
    void BitBtn3Click();      // "Sair"

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Ordmed;
    kit::db::Query Qy_Medidor;
    kit::db::Query Qy_Vendedor;

    kit::ui::MaskDateEdit* MaskEdit1;   // "Previsão:"
    kit::ui::MaskDateEdit* MaskEdit2;   // "Até"
    QRadioButton* RadioButton1;         // "Não Impresso"
    QRadioButton* RadioButton2;         // "Impresso"
    QRadioButton* RadioButton3;         // "Todos"
    QCheckBox* CheckBox1;               // "Medidor"
    QCheckBox* CheckBox2;               // "Vendedor"
    kit::ui::DBGrid* DBGrid1;           // measurers
    kit::ui::DBGrid* DBGrid2;           // sellers
    kit::ui::DBGrid* DBGrid3;           // the result
    QRadioButton* RadioButton4;         // "Impresso em folhas separadas"
    QRadioButton* RadioButton5;         // "Impresso em relatório contínuo"
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    std::vector<qint64> resultado();
    void reabre(qint64 posicionaEm);
    kit::ui::DataSource* Ds_Ordmed;
    kit::ui::DataSource* Ds_Medidor;
    kit::ui::DataSource* Ds_Vendedor;
    QDate de_, ate_;
};

extern TF_Impmed* F_Impmed;
