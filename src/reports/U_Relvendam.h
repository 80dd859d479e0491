// "Estatísticas de Marketing": the sales documents of a period counted per
// marketing modality, charted one bar per modality with the number of
// documents counted; "Impressão" prints the chart as last processed.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "reports/EstatisticaMarketing.h"

class QChartView;
class QLabel;
class QPushButton;

namespace kit::ui {
class DataSource;
class DBGrid;
class GaugeBar;
class MaskDateEdit;
}  // namespace kit::ui

class TF_Relvendam : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Relvendam(QWidget* owner = nullptr);
    ~TF_Relvendam() override;

    void BitBtn1Click();   // "&Processar"
    void BitBtn2Click();   // "&Sair"
    void BitBtn3Click();   // "Impressão"

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Funcionario;       // the modality registry, shown only
    kit::ui::DataSource* Ds_Funcionario;

    kit::ui::MaskDateEdit* MaskEdit1;    // "Período:" from
    kit::ui::MaskDateEdit* MaskEdit2;    // to
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    kit::ui::GaugeBar* Gauge1;
    QLabel* Label5;                      // "Total de Informações:"
    kit::ui::DBGrid* DBGrid1;
    QChartView* DBChart1;

    kit::report::ChartData grafico;      // the chart as last processed

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void desenhaGrafico();
};

extern TF_Relvendam* F_Relvendam;
