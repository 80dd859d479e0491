// "Extrato do Movimento de Arquiteto": one architect's reserve-commission
// account for a period as a statement ("Extrato de Arquiteto"), or, with
// "Relação de RT a pagar", what is owed to every architect up to a date.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "reports/ExtratoComissao.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace kit::ui {
class MaskDateEdit;
}

inline const QString kDataInvalidaRelexarq = QStringLiteral("Data Inválida !");

class TF_Relexarqu : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Relexarqu(QWidget* owner = nullptr);
    ~TF_Relexarqu() override;

    void Edit1Exit();           // the architect's code
    void SpeedButton1Click();   // the architect search
    void CheckBox1Click();      // "Relação de RT a pagar"
    void BitBtn1Click();        // "&Imprimir"
    void BitBtn2Click();        // "&Sair"
    void recebeDaPesquisa(const QString& codigo, const QString& nome);

    kit::db::Transaction IBTransaction1;

    QLabel* Label1;                     // "Período:"
    kit::ui::MaskDateEdit* MaskEdit1;
    kit::ui::MaskDateEdit* MaskEdit2;   // "Até"
    QLineEdit* Edit1;                   // "Arquiteto:"
    QToolButton* SpeedButton1;
    QLabel* Label4;                     // the architect's name
    QPlainTextEdit* Memo1;              // the note, up to 150 characters
    QCheckBox* CheckBox1;               // "Relação de RT a pagar"
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    double saldoAnterior = 0;           // the last statement's balance brought forward

protected:
    void FormShow() override;
};

extern TF_Relexarqu* F_Relexarqu;
