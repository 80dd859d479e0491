// Clearing of received cheques ("Baixa de Cheques (Compensados)"): the
// cheques of a period of entry dates; "&Confirma" marks the current cheque
// as cleared ("1") or, after the question, back in hand, leaving its
// write-off date alone. Each change is committed at once.
#pragma once

#include "finance/MovimentoCheques.h"
#include "kit/db/Db.h"
#include "kit/ui/Form.h"

class QPushButton;

namespace kit::ui {
class DataSource;
class DBGrid;
class MaskDateEdit;
}  // namespace kit::ui

class TF_Baixach : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Baixach(QWidget* owner = nullptr);
    ~TF_Baixach() override;

    void MaskEdit2Exit();    // the period
    void BitBtn1Click();     // "&Confirma"
    void BitBtn2Click();     // "&Sair"

    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Qy_Cheques;

    kit::ui::MaskDateEdit* MaskEdit1;      // "Vencimento:"
    kit::ui::MaskDateEdit* MaskEdit2;      // "Até"
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    kit::ui::DataSource* DataSource1;
    kit::ui::DBGrid* DBGrid1;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    cheques::Consulta consulta_;
};

extern TF_Baixach* F_Baixach;
