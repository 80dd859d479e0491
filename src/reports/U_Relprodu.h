// "Ánalise da Produção": the square metres of stone worked and the services
// produced in a period, from the finished production orders or from the
// delivery orders as the settings say, with the list of services per
// product; "&Imprimir" prints them.
#pragma once

#include "reports/AnaliseProducao.h"
#include "reports/JanelaRelatorio.h"
#include "kit/ui/Declaracoes.h"

#include <vector>

class TF_Relprodu : public JanelaPeriodo {
    Q_OBJECT
public:
    explicit TF_Relprodu(QWidget* owner = nullptr);
    ~TF_Relprodu() override;

    void BitBtn1Click();     // "&Processar"
    void BitBtn2Click();     // "&Imprimir"
    void BitBtn3Click();     // "&Sair"
    void MaskEdit2Exit();    // gives "&Processar" back

    kit::db::Query& tMovitemp2 = consultaLista;   // the user's service rows, by description

    QLabel* lbMetragem;                 // "Metragem Quadrada (M2):"
    QLabel* lbServicoML;                // "Serviço (ML):"
    QLabel* lbServicoM2;                // "Serviço (M2):"
    QLabel* lbOutras;                   // "Outras (UN, PC, CX,..):"

    // The service rows as last processed (none before the first run).
    std::vector<reports::ServicoProduzido> servicos;

private:
    void reabreServicos();
};

extern TF_Relprodu* F_Relprodu;
