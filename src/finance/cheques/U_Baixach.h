// Clearing of received cheques ("Baixa de Cheques (Compensados)"): the
// cheques of a period of entry dates; "&Confirma" marks the current cheque
// as cleared ("1") or, after the question, back in hand, leaving its
// write-off date alone. Each change is committed at once.
#pragma once

#include "finance/cheques/JanelaCheques.h"
#include "kit/ui/Declaracoes.h"

class TF_Baixach : public JanelaCheques {
    Q_OBJECT
public:
    explicit TF_Baixach(QWidget* owner = nullptr);
    ~TF_Baixach() override;

    void MaskEdit2Exit();    // the period
    void BitBtn1Click();     // "&Confirma"
    void BitBtn2Click();     // "&Sair"

    kit::ui::MaskDateEdit* MaskEdit1;      // "Vencimento:"
    kit::ui::MaskDateEdit* MaskEdit2;      // "Até"
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void FormShow() override;
};

extern TF_Baixach* F_Baixach;
