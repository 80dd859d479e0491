// The commission payment window, one design for both payees: the seller's
// (TF_Pgvende) and the architect's (TF_Pgarqui) differ only in the
// comissoes::Favorecido they are built with.
//
// The payee is named by code (typed or chosen in the search dialog) and
// found in its registry; its balance is read from the server. "&Confirma"
// pays the found payee only: the ledger row and, unless "Extra Caixa" is
// ticked, the debit of the chosen account, in one transaction
// (comissoes::paga). "Extra Caixa" is ticked only by a master's password:
// any other outcome of the release leaves it unticked, and unticking it
// gives the account list back.
//
// While "&Confirma" works a running mark is set, so that the boxes it
// unticks do not ask for the password as a user's click does.
#pragma once

#include "finance/contas/Debitos.h"
#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

class JanelaComissao : public kit::ui::Form {
    Q_OBJECT
public:
    JanelaComissao(QWidget* owner, const comissoes::Favorecido& favorecido);
    ~JanelaComissao() override;

    const comissoes::Favorecido& favorecido() const { return favorecido_; }

    // --- Handlers -----------------------------------------------------------
    void BitBtn1Click();            // "&Confirma"
    void BitBtn2Click();            // "&Sair"
    void SpeedButton1Click();       // the payee search
    void Edit1Exit();               // leaving the code: the payee lookup
    void DBLookupComboBox2Exit();   // leaving the expense list
    void CheckBox1Click();          // "Extra Caixa"
    void CheckBox2Click();          // the credit box
    void Edit5Exit();               // leaving the release password

    // --- Datasets (on DM->IBDatabase1) ----------------------------------------
    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Qy_Contas;              // "Select * from Contas"
    kit::db::Query Qy_Despesa;             // "Select * from Tabdes Order By Descri"

    // --- Controls, in tab order -----------------------------------------------
    QLabel* Label1;                    // "Vendedor:" / "Arquiteto:"
    QLineEdit* Edit1;                  // the payee's code
    QPushButton* SpeedButton1;         // opens the search dialog
    QLabel* Label9;                    // the payee's name
    QLabel* Label10;                   // "Saldo:" and the payee's balance
    QLabel* Label2;
    QComboBox* DBLookupComboBox1;      // "Conta:"
    QLabel* Label3;
    QComboBox* DBLookupComboBox2;      // "Despesa:"
    QLabel* Label4;
    kit::ui::MaskDateEdit* MaskEdit1;  // "Data:"
    QLabel* Label5;
    kit::ui::NumericEdit* RealEdit1;   // "Valor:"
    QLabel* Label6;
    QLineEdit* Edit2;                  // "Doc.:"
    QLabel* Label7;
    QLineEdit* Edit3;                  // "Histórico"
    QCheckBox* CheckBox1;              // "Extra Caixa"
    QCheckBox* CheckBox2;              // the credit box
    QFrame* Panel1;                    // the release, hidden until needed
    QLabel* Label8;                    // "Senha para Liberação:"
    QLineEdit* Edit5;                  // "Senha......:" (shows "*")
    QPushButton* BitBtn1;              // "&Confirma"
    QPushButton* BitBtn2;              // "&Sair"

    // The payee found by the last lookup; empty: none.
    QString codigoEncontrado() const { return codigo_; }
    // What the search dialog hands back: the code and the name, and the
    // focus into the code (whose exit looks the payee up).
    void recebeDaPesquisa(const QString& codigo, const QString& nome);

protected:
    void FormShow() override;
    void FormClose() override;
    // Opens the payee's search dialog (modal).
    virtual void abrePesquisa() = 0;

private:
    void criaControles();
    void dispoe();
    void ligaControles();
    void carregaListas();
    void limpa();
    void mostraSaldo();
    QString plconDaDespesa(const QString& descricao);
    // Sets a box's state as the program does, under the running mark.
    void marca(QCheckBox* box, bool ligado);
    void liberaExtraCaixa(bool liberado);

    const comissoes::Favorecido& favorecido_;
    QString codigo_;        // the payee found
    bool emCurso_ = false;  // the running mark
};
