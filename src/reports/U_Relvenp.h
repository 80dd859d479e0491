// "Detalhamento Geral de Vendas": what the orders of a period sold per
// product, its cost, the gross margin, the operating expenses and the
// result; the net sales and a bar chart of the best-selling products on
// screen, the detail per product in the printout.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "reports/VendasPorProduto.h"

class QCheckBox;
class QChartView;
class QLabel;
class QPushButton;

namespace kit::ui {
class GaugeBar;
class MaskDateEdit;
}  // namespace kit::ui

class TF_Relvenp : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Relvenp(QWidget* owner = nullptr);
    ~TF_Relvenp() override;

    void BitBtn1Click();      // "&Processar"
    void BitBtn2Click();      // "Imprimir"
    void BitBtn3Click();      // "&Sair"
    void MaskEdit2Exit();     // gives "&Processar" back

    kit::db::Transaction IBTransaction1;

    kit::ui::MaskDateEdit* MaskEdit1;   // "Período:" from
    kit::ui::MaskDateEdit* MaskEdit2;   // to
    QCheckBox* CheckBox1;               // "Ordenar por Vl.Total"
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    kit::ui::GaugeBar* Gauge1;
    QLabel* Label3;                     // "Total...:" the net sales
    QChartView* DBChart1;

    reports::TotaisRelvenp TotaisRelvenp;   // zeroed at each "&Processar"
    kit::report::ChartData grafico;         // the chart as last drawn

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void limpa();
    void desenhaGrafico();
};

extern TF_Relvenp* F_Relvenp;
