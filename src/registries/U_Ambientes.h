// The marketing modalities: how a client came to the depot. The quote and
// order windows offer them in a drop-down and the sales reports group by
// them.
#pragma once

#include "registries/Cadastro.h"

class TF_Ambientes : public cadastro::CadastroDeDescricao {
    Q_OBJECT
public:
    explicit TF_Ambientes(QWidget* owner = nullptr);
    ~TF_Ambientes() override;

protected:
    void abrePesquisa() override;
};

extern TF_Ambientes* F_Ambientes;
