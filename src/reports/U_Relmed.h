// "Relatório de Produção por Medidor": the production orders one measurer
// took part in over a period, with the measurer's commission. The measurer
// is typed by code or chosen in the employee search.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kit::ui {
class MaskDateEdit;
}

inline const QString kDataInvalidaRelmed = QStringLiteral("Data Inválida !");

class TF_Relmed : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Relmed(QWidget* owner = nullptr);
    ~TF_Relmed() override;

    void Edit1Exit();          // the measurer's code
    void SpeedButton1Click();  // the employee search
    void BitBtn1Click();       // "&Imprimir"
    void BitBtn2Click();       // "&Sair"
    // What the employee search hands back.
    void recebeDaPesquisa(const QString& codigo, const QString& nome);

    kit::db::Transaction IBTransaction1;

    kit::ui::MaskDateEdit* MaskEdit1;   // "Período:"
    kit::ui::MaskDateEdit* MaskEdit2;   // "Até"
    QLineEdit* Edit1;                   // "Medidor"
    QToolButton* SpeedButton1;
    QLabel* Label4;                     // the measurer's name
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void FormShow() override;
};

extern TF_Relmed* F_Relmed;
