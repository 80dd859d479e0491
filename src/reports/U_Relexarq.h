// "Extrato do Movimento de Arquiteto": one architect's reserve-commission
// account for a period as a statement ("Extrato de Arquiteto"), or, with
// "Relação de RT a pagar", what is owed to every architect up to a date.
#pragma once

#include "reports/JanelaPeriodoPessoa.h"
#include "kit/ui/Declaracoes.h"

inline const QString kDataInvalidaRelexarq = QStringLiteral("Data Inválida !");

class TF_Relexarqu : public JanelaPeriodoPessoa {
    Q_OBJECT
public:
    explicit TF_Relexarqu(QWidget* owner = nullptr);
    ~TF_Relexarqu() override;

    void SpeedButton1Click() override;   // the architect search
    void CheckBox1Click();               // "Relação de RT a pagar"
    void BitBtn1Click() override;        // "&Imprimir"

    QLabel* Label1;                     // "Período:"
    QPlainTextEdit* Memo1;              // the note, up to 150 characters
    QCheckBox* CheckBox1;               // "Relação de RT a pagar"

    double saldoAnterior = 0;           // the last statement's balance brought forward
};

extern TF_Relexarqu* F_Relexarqu;
