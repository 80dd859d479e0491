// The registry of masons and master builders: the people who lay the stone
// at building sites, with their function and birth date. Their code comes
// from the counter CODIFICADOR.PEDREIRO, not from a generator.
//
// A single-record registry window; include, alter and delete each test a
// rights position, and the edits take typing only while a row is edited.
#pragma once

#include "registries/Cadastro.h"
#include "kit/ui/Declaracoes.h"

class TF_Pedreiro : public cadastro::Cadastro {
    Q_OBJECT
public:
    explicit TF_Pedreiro(QWidget* owner = nullptr);
    ~TF_Pedreiro() override;

    // --- Handlers -----------------------------------------------------------
    void bt_incluiClick() override;

    // --- Controls -------------------------------------------------------------
    kit::ui::DBEdit* DBEdit1;   // CODIGO, never enabled
    kit::ui::DBEdit* DBEdit2;   // NOME
    kit::ui::DBEdit* DBEdit3;   // ENDERECO
    kit::ui::DBEdit* DBEdit4;   // CIDADE
    kit::ui::DBEdit* DBEdit5;   // UF
    kit::ui::DBEdit* DBEdit6;   // TELEFONE
    kit::ui::DBEdit* DBEdit7;   // DTNAS
    kit::ui::DBEdit* DBEdit8;   // DTLAN, never enabled
    kit::ui::DBEdit* DBEdit9;   // FUNCAO

protected:
    void abrePesquisa() override;
};

extern TF_Pedreiro* F_Pedreiro;
