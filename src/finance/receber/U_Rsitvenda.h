// "Relatório Para Acompanhamento da Situação do Recebimento Por
// Funcionario": the sale instalments of a period, open, received or both,
// for every seller or one, read and previewed. The period and the seller are
// checked before anything is read.
#pragma once

#include "finance/receber/SituacaoVendedor.h"
#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

class TF_Rsitvenda : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Rsitvenda(QWidget* owner = nullptr);
    ~TF_Rsitvenda() override;

    void CheckBox1Click();     // "Por Funcionário"
    void RadioButton3Click();  // "Pagamento" chooses "Recebidas"
    void BitBtn1Click();       // "&Imprimir"
    void BitBtn2Click();       // "&Sair"

    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"

    kit::ui::MaskDateEdit* MaskEdit1;   // "De:"
    kit::ui::MaskDateEdit* MaskEdit2;   // "Até"
    QCheckBox* CheckBox1;               // "Por Funcionário"
    QComboBox* DBLookupComboBox1;       // the seller
    QRadioButton* RadioButton1;         // "Vencimento"
    QRadioButton* RadioButton2;         // "Lançamento"
    QRadioButton* RadioButton3;         // "Pagamento"
    QRadioButton* RadioButton4;         // "A Receber"
    QRadioButton* RadioButton5;         // "Recebidas"
    QRadioButton* RadioButton6;         // "Todas"
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    // Full once the instalments are counted (its maximum: how many).
    kit::ui::GaugeBar* Gauge1;

    // The choices as the printout reads them.
    situacaoVendedor::Data data() const;
    situacaoVendedor::Condicao condicao() const;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TF_Rsitvenda* F_Rsitvenda;
