// "Relação de Contatos": the printed list of the contacts, by code or by name.
// "Imprimir" reads the table afresh in the chosen order and previews the list
// (TF_Relcont1), to which it hands its query.
#pragma once

#include "forms/Relacoes.h"

class TF_Relcont : public relacao::JanelaRelacao {
    Q_OBJECT
public:
    explicit TF_Relcont(QWidget* owner = nullptr);
    ~TF_Relcont() override;

protected:
    void imprime() override;
};

extern TF_Relcont* F_Relcont;
