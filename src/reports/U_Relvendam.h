// "Estatísticas de Marketing": the sales documents of a period counted per
// marketing modality, charted one bar per modality with the number of
// documents counted; "Impressão" prints the chart as last processed.
#pragma once

#include "reports/EstatisticaMarketing.h"
#include "reports/JanelaRelatorio.h"
#include "kit/ui/Declaracoes.h"

class TF_Relvendam : public JanelaPeriodo {
    Q_OBJECT
public:
    explicit TF_Relvendam(QWidget* owner = nullptr);
    ~TF_Relvendam() override;

    void BitBtn1Click();   // "&Processar"
    void BitBtn2Click();   // "&Sair"
    void BitBtn3Click();   // "Impressão"

    kit::db::Query& Qy_Funcionario = consultaLista;   // the modality registry, shown only

    QLabel* Label5;                      // "Total de Informações:"

protected:
    void FormShow() override;
};

extern TF_Relvendam* F_Relvendam;
