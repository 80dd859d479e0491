// "Pesquisa de Perfil de Acabamento": the service products (LINHA "3") by
// code or description, with the picture of the current one. On closing,
// whatever closed it, the product's code, description and picture go into
// the agenda's profile; an empty list empties them.
#pragma once

#include "forms/Pesquisa.h"
#include "kit/ui/Declaracoes.h"

#include <QImage>

class TF_Perfil : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Perfil(QWidget* owner = nullptr);
    ~TF_Perfil() override;

    void mostraFigura();   // the picture of the current product
    void BitBtn1Click();   // "&Sair"

    QLabel* Image1;
    QPushButton* BitBtn1;
    QImage figura;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TF_Perfil* F_Perfil;
