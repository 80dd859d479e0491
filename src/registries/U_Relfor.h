// "Relação de Fornecedores": the printed list of the suppliers, by code or by
// company name. "Imprimir" reads the table afresh in the chosen order and
// previews the list (TF_Relarq2), to which it hands its query.
#pragma once

#include "forms/Relacoes.h"

class TF_Relfor : public relacao::JanelaRelacao {
    Q_OBJECT
public:
    explicit TF_Relfor(QWidget* owner = nullptr);
    ~TF_Relfor() override;

protected:
    void imprime() override;
};

extern TF_Relfor* F_Relfor;
