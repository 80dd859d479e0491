// "Manutenção do Cadastro de Formas de Pagamentos": the ways a client pays
// a sale (TABDESH), each offered for cash sales (PLCON "X") or for credit
// sales (PLCON null), kept one row at a time beside the list of all.
//
// The two "Sim"/"Não" choices are the window's: every save writes both
// marks from them. "&Alterar" sets them from the row being changed, so
// saving a changed cash form keeps it a cash form unless the user says
// otherwise.
#pragma once

#include "forms/Registro.h"
#include "kit/ui/Declaracoes.h"

class TF_Fpgto : public registro::ManutencaoCadastro {
    Q_OBJECT
public:
    explicit TF_Fpgto(QWidget* owner = nullptr);
    ~TF_Fpgto() override;

    void bt_alterarClick() override;
    // A save makes "&Alterar" and "&Excluir" available again; a delete or
    // a cancel leaves them off until then.
    void bt_gravaClick() override;

    // --- Controls -------------------------------------------------------------
    kit::ui::DBEdit* DBEdit1;       // "CÓDIGO", always disabled
    kit::ui::DBEdit* DBEdit2;       // "DESCRIÇÃO"
    QRadioButton* RadioButton1;     // "A Vista:" "Sim"
    QRadioButton* RadioButton2;     // "Não"
    QRadioButton* RadioButton3;     // "Cad.Ch." "Sim"
    QRadioButton* RadioButton4;     // "Não"

protected:
    void FormShow() override;
    void aoConfirmarGravacao() override;

private:
    QButtonGroup* aVista_;
    QButtonGroup* cadCh_;
};

extern TF_Fpgto* F_Fpgto;
