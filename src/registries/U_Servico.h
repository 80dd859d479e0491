// The service groups: the groups under which services and labour are
// quoted, each with a unit, a percentage index and a mark ("X": a group of
// the special price table). The window edits only the name; the other three
// are kept by whoever fills them in the database.
#pragma once

#include "registries/Cadastro.h"
#include "kit/ui/Declaracoes.h"

class TF_Servico : public cadastro::CadastroDeDescricao {
    Q_OBJECT
public:
    explicit TF_Servico(QWidget* owner = nullptr);
    ~TF_Servico() override;

    void bt_cancelaClick() override;

    // --- Controls -------------------------------------------------------------
    kit::ui::DBEdit* DBEdit3;   // UM, hidden
    kit::ui::DBEdit* DBEdit4;   // INDICE, hidden
    kit::ui::DBEdit* DBEdit5;   // OP, hidden
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;

protected:
    void abrePesquisa() override;
};

extern TF_Servico* F_Servico;
