// What the two chart windows (revenue TF_PlconR, expense TF_PlconD) share:
// a registry over their chart listed in a grid, whose record is the grid's
// current row (no search dialog); the user types only the description; a
// new account takes its codes when it is saved (finance/Planos.h); a
// change keeps them.
#pragma once

#include "finance/contas/Planos.h"
#include "forms/Registro.h"
#include "kit/ui/Declaracoes.h"

namespace planos {

class JanelaPlano : public registro::ManutencaoCadastro {
    Q_OBJECT
public:
    JanelaPlano(QWidget* owner, Plano plano, QString& modoEdicao);

    // A save that met another workstation's account of the same code is
    // refused in Portuguese; the row stays as typed, and the next save
    // takes the next free code.
    void bt_gravaClick() override;
    void bt_excluirClick() override;

    // --- Controls -------------------------------------------------------------
    kit::ui::DBEdit* DBEdit1;   // CODIGO, never enabled
    kit::ui::DBEdit* DBEdit2;   // DESCRI, the one column typed
    kit::ui::DBEdit* DBEdit3;   // PLCON, never enabled

protected:
    void aoConfirmarGravacao() override;
    // Deletes the account of `codigo`, shown as `lida`, in the delete's
    // transaction.
    virtual void exclui(kit::db::Transaction& tr, int codigo, const QVariantMap& lida) = 0;

    Plano plano_;
};

}  // namespace planos
