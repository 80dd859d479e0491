// "Relatório de Produção por Medidor": the production orders one measurer
// took part in over a period, with the measurer's commission. The measurer
// is typed by code or chosen in the employee search.
#pragma once

#include "reports/JanelaPeriodoPessoa.h"

inline const QString kDataInvalidaRelmed = QStringLiteral("Data Inválida !");

class TF_Relmed : public JanelaPeriodoPessoa {
    Q_OBJECT
public:
    explicit TF_Relmed(QWidget* owner = nullptr);
    ~TF_Relmed() override;

    void SpeedButton1Click() override;   // the employee search
    void BitBtn1Click() override;        // "&Imprimir"

protected:
    // The period opens as today alone.
    void FormShow() override;
};

extern TF_Relmed* F_Relmed;
