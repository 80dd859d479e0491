// "Movimentação de Vendas": the order items of a period (or of one order),
// their number, and a line chart of the items per day; "Imprimir" prints
// the list with each slab's size and area (TF_Relven1).
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "reports/Movimento.h"
#include "kit/ui/Declaracoes.h"

inline const QString kDataInvalidaRelven = QStringLiteral("Data Inválida !");
inline const QString kPedidoInvalidoRelven = QStringLiteral("Número do pedido inválido");

class TF_Relven : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Relven(QWidget* owner = nullptr);
    ~TF_Relven() override;

    void BitBtn1Click();   // "&Processar"
    void BitBtn2Click();   // "Imprimir"
    void BitBtn3Click();   // "&Sair"

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Item;             // the order items listed
    kit::ui::DataSource* Ds_Item;

    kit::ui::MaskDateEdit* MaskEdit1;   // "Período:" from
    kit::ui::MaskDateEdit* MaskEdit2;   // to
    QCheckBox* CheckBox1;               // "Por Pedido"
    QLineEdit* Edit1;                   // the order number
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    kit::ui::GaugeBar* Gauge1;
    QLabel* Label4;                     // the item count after "Qtde....:"
    kit::ui::DBGrid* DBGrid1;
    QChartView* DBChart1;

    int totalItens = 0;                 // the items processed
    // The chart as last drawn (also what the printout draws).
    kit::report::ChartData grafico;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void desenhaGrafico();
};

extern TF_Relven* F_Relven;
