// The installer registry ("Colocadores"): the outside installers who fit the
// depot's sold work, with their address and telephones. Installation
// scheduling, entries, labour payment, statements and bulletins pick them
// by code and keep a copy of the name, so a deleted installer stays named
// on those rows.
//
// A single-record registry window; its rights are tested by the menu entry
// only. Codes come from the generator alone.
#pragma once

#include "forms/Registro.h"
#include "kit/ui/Declaracoes.h"

class TF_Terceiros : public registro::ManutencaoCadastro {
    Q_OBJECT
public:
    explicit TF_Terceiros(QWidget* owner = nullptr);
    ~TF_Terceiros() override;

    // --- Controls -------------------------------------------------------------
    kit::ui::DBEdit* DBEdit1;    // CODIGO, never enabled
    kit::ui::DBEdit* DBEdit2;    // NOME
    kit::ui::DBEdit* DBEdit3;    // ENDERECO
    kit::ui::DBEdit* DBEdit4;    // CIDADE
    kit::ui::DBEdit* DBEdit5;    // UF
    kit::ui::DBEdit* DBEdit6;    // BAIRRO
    kit::ui::DBEdit* DBEdit7;    // CEP
    kit::ui::DBEdit* DBEdit8;    // TELEFONE
    kit::ui::DBEdit* DBEdit9;    // CELULAR
    kit::ui::DBEdit* DBEdit10;   // EMAIL, typed in lower case

protected:
    void abrePesquisa() override;
};

extern TF_Terceiros* F_Terceiros;
