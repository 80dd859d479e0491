// The architect's commission ("R.T.") payment ("Pagamento de Comissão de
// Arquiteto").
#pragma once

#include "finance/contas/JanelaComissao.h"

class TF_Pgarqui : public JanelaComissao {
    Q_OBJECT
public:
    explicit TF_Pgarqui(QWidget* owner = nullptr);
    ~TF_Pgarqui() override;

protected:
    void abrePesquisa() override;
};

extern TF_Pgarqui* F_Pgarqui;
