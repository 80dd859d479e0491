// "Vendas Por Grupo": the order items of a period summed per product
// group, charted one bar per group; "Impressão" prints every group (or the
// selected one) with its items and a running total under the chart.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "reports/VendasPorGrupo.h"

class QCheckBox;
class QChartView;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kit::ui {
class DataSource;
class DBGrid;
class GaugeBar;
class MaskDateEdit;
}  // namespace kit::ui

inline const QString kDataInvalidaRelvenda = QStringLiteral("Data Inválida !");

class TF_Relvenda : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Relvenda(QWidget* owner = nullptr);
    ~TF_Relvenda() override;

    void BitBtn1Click();   // "&Processar"
    void BitBtn2Click();   // "&Sair"
    void BitBtn3Click();   // "Impressão"

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Funcionario;       // the groups' grid
    kit::ui::DataSource* Ds_Funcionario;

    kit::ui::MaskDateEdit* MaskEdit1;    // "Período:" from
    kit::ui::MaskDateEdit* MaskEdit2;    // to
    QCheckBox* CheckBox1;                // "Somento o Grupo Selecionado"
    // The item types; hidden, so the condition stays "Todos".
    QRadioButton* RadioButton1;          // "Todos"
    QRadioButton* RadioButton2;          // "Materia Prima"
    QRadioButton* RadioButton3;          // "Insumos"
    QRadioButton* RadioButton4;          // "Serviços"
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    kit::ui::GaugeBar* Gauge1;
    kit::ui::DBGrid* DBGrid1;
    QChartView* DBChart1;
    QLabel* Label3;                      // the grand total (hidden panel "Total...:")

    double totalGeral = 0;
    kit::report::ChartData grafico;      // the chart as last drawn

protected:
    void FormShow() override;
    void FormClose() override;

private:
    reports::OpcoesVendasGrupo opcoes();   // refuses an unreadable date
    void desenhaGrafico();
};

extern TF_Relvenda* F_Relvenda;
