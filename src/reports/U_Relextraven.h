// "Extrato de Comissão de Vendedor": one seller's commission account for a
// period, printed as a statement ("Extrato de Vendedor"). The seller is
// typed by code or chosen in the employee search.
#pragma once

#include "reports/JanelaPeriodoPessoa.h"

inline const QString kDataInvalidaRelextraven = QStringLiteral("Data Inválida !");

class TF_Relextraven : public JanelaPeriodoPessoa {
    Q_OBJECT
public:
    explicit TF_Relextraven(QWidget* owner = nullptr);
    ~TF_Relextraven() override;

    void SpeedButton1Click() override;   // the employee search
    void BitBtn1Click() override;        // "&Imprimir"
};

extern TF_Relextraven* F_Relextraven;
