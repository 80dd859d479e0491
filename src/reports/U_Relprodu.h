// "Ánalise da Produção": the square metres of stone worked and the services
// produced in a period, from the finished production orders or from the
// delivery orders as the settings say, with the list of services per
// product; "&Imprimir" prints them.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "reports/AnaliseProducao.h"

#include <vector>

class QLabel;
class QPushButton;

namespace kit::ui {
class DataSource;
class DBGrid;
class GaugeBar;
class MaskDateEdit;
}  // namespace kit::ui

class TF_Relprodu : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Relprodu(QWidget* owner = nullptr);
    ~TF_Relprodu() override;

    void BitBtn1Click();     // "&Processar"
    void BitBtn2Click();     // "&Imprimir"
    void BitBtn3Click();     // "&Sair"
    void MaskEdit2Exit();    // gives "&Processar" back

    kit::db::Transaction IBTransaction1;
    kit::db::Query tMovitemp2;   // the user's service rows, by description
    kit::ui::DataSource* Ds_Movitemp2;

    kit::ui::MaskDateEdit* MaskEdit1;   // "Período:"
    kit::ui::MaskDateEdit* MaskEdit2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    kit::ui::GaugeBar* Gauge1;          // beside "Processando"
    QLabel* lbMetragem;                 // "Metragem Quadrada (M2):"
    QLabel* lbServicoML;                // "Serviço (ML):"
    QLabel* lbServicoM2;                // "Serviço (M2):"
    QLabel* lbOutras;                   // "Outras (UN, PC, CX,..):"
    kit::ui::DBGrid* DBGrid1;

    // The service rows as last processed (none before the first run).
    std::vector<reports::ServicoProduzido> servicos;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void reabreServicos();
};

extern TF_Relprodu* F_Relprodu;
