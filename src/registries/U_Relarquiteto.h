// "Relação de Arquitetos": the printed list of the architects, by code or by
// name. "Imprimir" reads the table afresh in the chosen order and previews the
// list (TF_Relarq1), to which it hands its query.
#pragma once

#include "forms/Relacoes.h"

class TF_Relarquiteto : public relacao::JanelaRelacao {
    Q_OBJECT
public:
    explicit TF_Relarquiteto(QWidget* owner = nullptr);
    ~TF_Relarquiteto() override;

protected:
    void imprime() override;
};

extern TF_Relarquiteto* F_Relarquiteto;
