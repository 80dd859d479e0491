// Transfers between accounts ("Lançamento de Transferências"): the origin
// and destination codes, looked up in the account register as they are
// left or picked from a grid, then "&Incluir", the date, history, document
// and amount, and "&Gravar", which writes the transfer and commits it at
// once (transferencias::transfere). A refused or failed transfer writes
// nothing and the entry stays as typed.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

class TF_Transfere : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Transfere(QWidget* owner = nullptr);
    ~TF_Transfere() override;

    // --- Handlers -----------------------------------------------------------
    void Edit1Exit();            // "Da Conta:" left
    void Edit2Exit();            // "Para Conta:" left
    void SpeedButton1Click();    // the origin's grid
    void SpeedButton2Click();    // the destination's grid
    void DBGrid1DblClick();
    void DBGrid2DblClick();
    void BitBtn1Click();         // "&Incluir"
    void BitBtn2Click();         // "&Cancelar"
    void BitBtn3Click();         // "&Gravar"
    void BitBtn4Click();         // "&Sair"

    // --- Datasets -------------------------------------------------------------
    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Qy_Contas;              // "Select * from Contas" (the grids and the lookups)

    // --- Controls -------------------------------------------------------------
    QLineEdit* Edit1;                  // "Da Conta:"
    QPushButton* SpeedButton1;
    QLabel* Label_Descri1;
    QLabel* Label_Saldo1;              // under "Saldo:"
    QLineEdit* Edit2;                  // "Para Conta:"
    QPushButton* SpeedButton2;
    QLabel* Label_Descri2;
    QLabel* Label_Saldo2;
    kit::ui::MaskDateEdit* MaskEdit1;  // "Data"
    QLineEdit* Edit3;                  // "Histórico:"
    QLineEdit* Edit4;                  // "Doc.:"
    kit::ui::NumericEdit* RealEdit1;   // "Valor:"
    QPushButton* BitBtn1;              // "&Incluir"
    QPushButton* BitBtn2;              // "&Cancelar"
    QPushButton* BitBtn3;              // "&Gravar"
    QPushButton* BitBtn4;              // "&Sair"
    kit::ui::DataSource* DataSource1;
    kit::ui::DBGrid* DBGrid1;          // the origin's pop-over grid
    kit::ui::DBGrid* DBGrid2;          // the destination's pop-over grid

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // Finds `campo`'s code in the register and shows its description and
    // balance; "Esta Conta Não Existe" when it is not there.
    void procura(QLineEdit* campo, QLabel* descri, QLabel* saldo);
    void mostraConta(QLineEdit* campo, QLabel* descri, QLabel* saldo);
    void escolhe(kit::ui::DBGrid* grade, QLineEdit* campo, QLabel* descri, QLabel* saldo);
    void releContas();
    void emEntrada(bool on);
    void limpa();
    // While the proposed history is untouched, it follows the accounts
    // chosen after "&Incluir".
    void atualizaHistorico();

    QString historicoProposto_;   // what "&Incluir" (or a later account) proposed
};

extern TF_Transfere* F_Transfere;
