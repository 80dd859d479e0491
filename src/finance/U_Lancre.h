// Credit postings: money that comes into an account from outside the
// receivables (a deposit, a refund, any other revenue), posted under a
// revenue account of the chart with its cash-book row, its credit-journal
// row and the raise of the account's balance, all in one transaction.
//
// It posts only what the screen shows: the account and revenue account
// chosen in their lists and an amount above 0; after a posting both lists
// show no choice again, so the next posting is chosen anew. A user holding
// rights position 134 who is not a master user posts only on today's date.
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

namespace lancre {
inline const QString kConfirma = QStringLiteral("Confirma o Crédito?");
inline const QString kInformeConta = QStringLiteral("É necessario informar a conta...");
inline const QString kInformeReceita = QStringLiteral("É necessario informar a receita...");
inline const QString kValorZero = QStringLiteral("O Valor não pode ser 0.00");
// The position of the rights string that locks the date for non-masters.
inline constexpr int kPosicaoData = 134;
}  // namespace lancre

class TF_Lancre : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Lancre(QWidget* owner = nullptr);
    ~TF_Lancre() override;

    // --- Handlers -----------------------------------------------------------
    void BitBtn1Click();              // "&Confirma"
    void BitBtn2Click();              // "&Sair"
    void DBLookupComboBox1Exit();     // leaving the account list

    // --- Datasets (on DM->IBDatabase1) ----------------------------------------
    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Qy_Contas;              // "Select * from Contas"
    kit::db::Query Qy_Receita;             // "Select * from Tabrec"

    // --- Controls, in tab order -----------------------------------------------
    QLabel* Label1;
    QComboBox* DBLookupComboBox1;      // "Conta:" CONTA and DESCRI, keyed by CONTA
    QLabel* Label2;
    QComboBox* DBLookupComboBox2;      // "Receita:" keyed by DESCRI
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
    // PLCON of the first revenue account of the list with this description.
    QString plconDaReceita(const QString& descricao);
};

extern TF_Lancre* F_Lancre;
