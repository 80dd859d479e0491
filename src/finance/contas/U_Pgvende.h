// The seller's commission payment ("Lançar Pagamento de Vendedor").
#pragma once

#include "finance/contas/JanelaComissao.h"

class TF_Pgvende : public JanelaComissao {
    Q_OBJECT
public:
    explicit TF_Pgvende(QWidget* owner = nullptr);
    ~TF_Pgvende() override;

protected:
    void abrePesquisa() override;
};

extern TF_Pgvende* F_Pgvende;
