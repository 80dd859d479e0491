// The marketing modalities: how a client came to the depot. The quote and
// order windows offer them in a drop-down and the sales reports group by
// them.
#pragma once

#include "registries/Cadastro.h"

class QLabel;

namespace kit::ui {
class DBEdit;
}

class TF_Ambientes : public cadastro::Cadastro {
    Q_OBJECT
public:
    explicit TF_Ambientes(QWidget* owner = nullptr);
    ~TF_Ambientes() override;

    // --- Controls -------------------------------------------------------------
    kit::ui::DBEdit* DBEdit1;   // CODIGO, never typed into
    kit::ui::DBEdit* DBEdit2;   // DESCRICAO
    QLabel* Label1;
    QLabel* Label2;

protected:
    void abrePesquisa() override;
};

extern TF_Ambientes* F_Ambientes;
