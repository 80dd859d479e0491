// The contact registry: outside contacts of the depot with their address and
// a note on their line of business or the person to ask for. The contact
// listing prints them and the mailing window offers them as addressees.
//
// A single-record registry window without rights tests; its edits are not
// guarded.
#pragma once

#include "registries/Cadastro.h"
#include "kit/ui/Declaracoes.h"

class TF_Contatos : public cadastro::Cadastro {
    Q_OBJECT
public:
    explicit TF_Contatos(QWidget* owner = nullptr);
    ~TF_Contatos() override;

    // --- Controls -------------------------------------------------------------
    kit::ui::DBEdit* DBEdit1;    // CODIGO, never enabled
    kit::ui::DBEdit* DBEdit2;    // NOME
    kit::ui::DBEdit* DBEdit3;    // ENDERECO
    kit::ui::DBEdit* DBEdit4;    // BAIRRO
    kit::ui::DBEdit* DBEdit5;    // CIDADE
    kit::ui::DBEdit* DBEdit6;    // UF
    kit::ui::DBEdit* DBEdit7;    // CEP
    kit::ui::DBEdit* DBEdit8;    // TELEFONE
    kit::ui::DBEdit* DBEdit9;    // CELULAR
    kit::ui::DBEdit* DBEdit10;   // EMAIL, typed in lower case
    kit::ui::DBEdit* DBEdit11;   // CONTATO

protected:
    void abrePesquisa() override;
};

extern TF_Contatos* F_Contatos;
