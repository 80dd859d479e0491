// "Comissão Sobre Vendas": the amount each seller sold in a period, charted
// one bar per seller; "Imprimir" prints either the commission rows per
// seller (gross by commission date, net by payment date) or, with "Por
// Valor Vendido", the orders each seller sold.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "reports/Comissoes.h"

class QCheckBox;
class QChartView;
class QPushButton;

namespace kit::ui {
class DataSource;
class DBGrid;
class GaugeBar;
class MaskDateEdit;
}  // namespace kit::ui

inline const QString kDataInvalidaRelcomi = QStringLiteral("Data Inválida !");

class TF_Relcomi : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Relcomi(QWidget* owner = nullptr);
    ~TF_Relcomi() override;

    void BitBtn1Click();   // "&Processar"
    void BitBtn2Click();   // "&Sair"
    void BitBtn3Click();   // "Imprimir"

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Vendedor;          // the sellers' grid
    kit::ui::DataSource* Ds_Vendedor;

    kit::ui::MaskDateEdit* MaskEdit1;    // "Período:" from
    kit::ui::MaskDateEdit* MaskEdit2;    // to
    QCheckBox* CheckBox1;                // "Imprimir Somente o Funcionário Informado"
    QCheckBox* CheckBox2;                // "Comissão Bruta"
    QCheckBox* CheckBox3;                // "Comissão Liquida"
    QCheckBox* CheckBox4;                // "Por Valor Vendido"
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    kit::ui::GaugeBar* Gauge1;
    kit::ui::DBGrid* DBGrid1;
    QChartView* DBChart1;

    // The chart as last drawn.
    kit::report::ChartData grafico;

protected:
    // The architects' counterpart builds on the same window.
    TF_Relcomi(QWidget* owner, reports::Quem quem);
    void FormShow() override;
    void FormClose() override;
    reports::Quem quem_ = reports::Quem::Vendedor;

private:
    void desenhaGrafico();
    reports::OpcoesComissao opcoes();   // refuses an unreadable date
};

extern TF_Relcomi* F_Relcomi;

// "Movimento de R.T.": the same analysis per architect (the order's
// ARQUITETO, the ARQUITETO registry, the reserve commissions COMIARQ);
// "Relação de R.T." ticked lists by commission date, unticked by payment
// date.
class TF_Relarqui : public TF_Relcomi {
    Q_OBJECT
public:
    explicit TF_Relarqui(QWidget* owner = nullptr);
    ~TF_Relarqui() override;
};

extern TF_Relarqui* F_Relarqui;
