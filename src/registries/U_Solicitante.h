// The requester registry: the parties the slab quote window offers for a
// slab document, with their registration date. The whole table is shown one
// row at a time through the navigation bar; there is no search.
#pragma once

#include "registries/Cadastro.h"
#include "kit/ui/Declaracoes.h"

class TF_Solicitante : public cadastro::Cadastro {
    Q_OBJECT
public:
    explicit TF_Solicitante(QWidget* owner = nullptr);
    ~TF_Solicitante() override;

    // --- Controls -------------------------------------------------------------
    kit::ui::DBEdit* DBEdit1;   // CODIGO: a code typed on include is kept
    kit::ui::DBEdit* DBEdit3;   // DATA_CADASTRO, typed as dd/mm/yyyy
    kit::ui::DBEdit* DBEdit4;   // NOME
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label4;

protected:
    void FormShow() override;
};

extern TF_Solicitante* F_Solicitante;
