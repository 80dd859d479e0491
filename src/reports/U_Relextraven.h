// "Extrato de Comissão de Vendedor": one seller's commission account for a
// period, printed as a statement ("Extrato de Vendedor"). The seller is
// typed by code or chosen in the employee search.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "reports/ExtratoComissao.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kit::ui {
class MaskDateEdit;
}

inline const QString kDataInvalidaRelextraven = QStringLiteral("Data Inválida !");

class TF_Relextraven : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Relextraven(QWidget* owner = nullptr);
    ~TF_Relextraven() override;

    void Edit1Exit();          // the seller's code
    void SpeedButton1Click();  // the employee search
    void BitBtn1Click();       // "&Imprimir"
    void BitBtn2Click();       // "&Sair"
    // What the employee search hands back.
    void recebeDaPesquisa(const QString& codigo, const QString& nome);

    kit::db::Transaction IBTransaction1;

    kit::ui::MaskDateEdit* MaskEdit1;   // "Período:"
    kit::ui::MaskDateEdit* MaskEdit2;   // "Até"
    QLineEdit* Edit1;                   // "Vendedor:"
    QToolButton* SpeedButton1;
    QLabel* Label4;                     // the seller's name
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void FormShow() override;
};

extern TF_Relextraven* F_Relextraven;
