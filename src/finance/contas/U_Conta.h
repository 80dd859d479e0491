// "Manutenção do Cadastro de Contas Correntes": the depot's bank accounts
// and cash box, listed in a grid and kept one row at a time. The record is
// the grid's current row (no search dialog). The balance is neither shown
// nor written here: only postings move it, so an edit leaves a balance that
// another workstation changed meanwhile as it is. A changed code would not
// be stored, so the code is read-only while an account is altered. Each
// box holds its column's text whole, and the window opens as wide as the
// grid's columns need.
#pragma once

#include "forms/Registro.h"
#include "kit/ui/Declaracoes.h"

class TF_Conta : public registro::ManutencaoCadastro {
    Q_OBJECT
public:
    explicit TF_Conta(QWidget* owner = nullptr);
    ~TF_Conta() override;

    void bt_incluiClick() override;
    void bt_alterarClick() override;
    // Refused while the cash book holds a row of the account, as the
    // database holds it when the delete is asked for.
    void bt_excluirClick() override;

    // --- Controls -------------------------------------------------------------
    kit::ui::DBEdit* DBEdit1;   // CONTA, read-only while altering
    kit::ui::DBEdit* DBEdit2;   // BANCO
    kit::ui::DBEdit* DBEdit3;   // DESCRI
    kit::ui::DBEdit* DBEdit4;   // AGENCIA
    kit::ui::DBEdit* DBEdit5;   // TITUL
    kit::ui::DBEdit* DBEdit6;   // RECUR

protected:
    void FormShow() override;
    void aoConfirmarGravacao() override;
};

extern TF_Conta* F_Conta;
