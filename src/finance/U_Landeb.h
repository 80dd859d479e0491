// Debit entries: an expense paid at once from a bank or cash account. One
// confirmation writes the cash-book row, the debit-journal row, lowers the
// account's balance and enters the expense as an already paid payable, all
// in one transaction (debitos::lancaDebito).
//
// It posts only what the screen shows: the account and expense chosen in
// their lists and an amount above 0; after a debit both lists show no
// choice again. A user holding rights position 134 who is not a master user
// posts only on today's date.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kit::ui {
class MaskDateEdit;
class NumericEdit;
}  // namespace kit::ui

class TF_Landeb : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Landeb(QWidget* owner = nullptr);
    ~TF_Landeb() override;

    // --- Handlers -----------------------------------------------------------
    void BitBtn1Click();              // "&Confirma"
    void BitBtn2Click();              // "&Sair"
    void DBLookupComboBox1Exit();     // leaving the account list

    // --- Datasets (on DM->IBDatabase1) ----------------------------------------
    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Qy_Contas;              // "Select * from Contas"
    kit::db::Query Qy_Despesa;             // "Select * from TABDES Order By Descri"

    // --- Controls, in tab order -----------------------------------------------
    QLabel* Label1;
    QComboBox* DBLookupComboBox1;      // "Conta:" CONTA and DESCRI, keyed by CONTA
    QLabel* Label2;
    QComboBox* DBLookupComboBox2;      // "Despesa:" keyed by DESCRI
    QLabel* Label3;
    kit::ui::MaskDateEdit* MaskEdit1;  // "Data:"
    QLabel* Label4;
    kit::ui::NumericEdit* RealEdit1;   // "Valor:"
    QLabel* Label5;
    QLineEdit* Edit1;                  // "Doc.:"
    QLabel* Label6;
    QLineEdit* Edit2;                  // "Histórico"
    QPushButton* BitBtn1;              // "&Confirma"
    QPushButton* BitBtn2;              // "&Sair"

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void carregaListas();
    void limpa();
    // PLCON of the first expense of the list with this description.
    QString plconDaDespesa(const QString& descricao);
};

extern TF_Landeb* F_Landeb;
