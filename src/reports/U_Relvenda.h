// "Vendas Por Grupo": the order items of a period summed per product
// group, charted one bar per group; "Impressão" prints every group (or the
// selected one) with its items and a running total under the chart.
#pragma once

#include "reports/JanelaRelatorio.h"
#include "reports/VendasPorGrupo.h"
#include "kit/ui/Declaracoes.h"

inline const QString kDataInvalidaRelvenda = QStringLiteral("Data Inválida !");

class TF_Relvenda : public JanelaPeriodo {
    Q_OBJECT
public:
    explicit TF_Relvenda(QWidget* owner = nullptr);
    ~TF_Relvenda() override;

    void BitBtn1Click();   // "&Processar"
    void BitBtn2Click();   // "&Sair"
    void BitBtn3Click();   // "Impressão"

    kit::db::Query& Qy_Funcionario = consultaLista;   // the groups' grid

    QCheckBox* CheckBox1;                // "Somento o Grupo Selecionado"
    // The item types; hidden, so the condition stays "Todos".
    QRadioButton* RadioButton1;          // "Todos"
    QRadioButton* RadioButton2;          // "Materia Prima"
    QRadioButton* RadioButton3;          // "Insumos"
    QRadioButton* RadioButton4;          // "Serviços"
    QLabel* Label3;                      // the grand total (hidden panel "Total...:")

    double totalGeral = 0;

protected:
    void FormShow() override;

private:
    reports::OpcoesVendasGrupo opcoes();   // refuses an unreadable date
};

extern TF_Relvenda* F_Relvenda;
