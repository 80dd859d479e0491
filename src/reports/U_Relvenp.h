// "Detalhamento Geral de Vendas": what the orders of a period sold per
// product, its cost, the gross margin, the operating expenses and the
// result; the net sales and a bar chart of the best-selling products on
// screen, the detail per product in the printout.
#pragma once

#include "reports/JanelaRelatorio.h"
#include "reports/VendasPorProduto.h"
#include "kit/ui/Declaracoes.h"

class TF_Relvenp : public JanelaPeriodo {
    Q_OBJECT
public:
    explicit TF_Relvenp(QWidget* owner = nullptr);
    ~TF_Relvenp() override;

    void BitBtn1Click();      // "&Processar"
    void BitBtn2Click();      // "Imprimir"
    void BitBtn3Click();      // "&Sair"
    void MaskEdit2Exit();     // gives "&Processar" back

    QCheckBox* CheckBox1;               // "Ordenar por Vl.Total"
    QLabel* Label3;                     // "Total...:" the net sales

    reports::TotaisRelvenp TotaisRelvenp;   // zeroed at each "&Processar"

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void limpa();
};

extern TF_Relvenp* F_Relvenp;
