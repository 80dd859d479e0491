// "Pesquisa de Perfil de Acabamento": the service products (LINHA "3") by
// code or description, with the picture of the current one. On closing,
// whatever closed it, the product's code, description and picture go back to
// the window that opened it; an empty list hands back empty ones.
#pragma once

#include "forms/Pesquisa.h"
#include "kit/ui/Declaracoes.h"

#include <QImage>
#include <QString>

#include <functional>

// Receives the chosen profile: its code, description and picture.
using DevolvePerfil = std::function<void(const QString& codigo, const QString& descricao, const QImage& figura)>;

class TF_Perfil : public pesquisa::PesquisaIncremental {
    Q_OBJECT
public:
    explicit TF_Perfil(QWidget* owner = nullptr, DevolvePerfil devolve = {});
    ~TF_Perfil() override;

    void mostraFigura();   // the picture of the current product
    void BitBtn1Click();   // "&Sair"

    QLabel* Image1;
    QPushButton* BitBtn1;
    QImage figura;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    DevolvePerfil devolve_;
};

extern TF_Perfil* F_Perfil;
