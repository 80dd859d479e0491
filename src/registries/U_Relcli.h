// "Relação de Clientes": the printed list of the clients, by number or by
// name. "Imprimir" reads the table afresh in the chosen order and previews the
// list (TF_Relcli1), to which it hands its query.
#pragma once

#include "forms/Relacoes.h"

class TF_Relcli : public relacao::JanelaRelacao {
    Q_OBJECT
public:
    explicit TF_Relcli(QWidget* owner = nullptr);
    ~TF_Relcli() override;

protected:
    void imprime() override;
};

extern TF_Relcli* F_Relcli;
