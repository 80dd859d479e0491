// "Relação de Tercerizados": the printed list of the installers, by code or
// by name. "Imprimir" reads the table afresh in the chosen order and
// previews the list (TF_Relter1), which reads this window's query through
// F_Relter.
#pragma once

#include "forms/Relacoes.h"

class TF_Relter : public relacao::JanelaRelacao {
    Q_OBJECT
public:
    explicit TF_Relter(QWidget* owner = nullptr);
    ~TF_Relter() override;

protected:
    void imprime() override;
};

extern TF_Relter* F_Relter;
