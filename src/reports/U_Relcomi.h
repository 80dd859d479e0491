// "Comissão Sobre Vendas": the amount each seller sold in a period, charted
// one bar per seller; "Imprimir" prints either the commission rows per
// seller (gross by commission date, net by payment date) or, with "Por
// Valor Vendido", the orders each seller sold.
#pragma once

#include "reports/Comissoes.h"
#include "reports/JanelaRelatorio.h"
#include "kit/ui/Declaracoes.h"

inline const QString kDataInvalidaRelcomi = QStringLiteral("Data Inválida !");

class TF_Relcomi : public JanelaPeriodo {
    Q_OBJECT
public:
    explicit TF_Relcomi(QWidget* owner = nullptr);
    ~TF_Relcomi() override;

    void BitBtn1Click();   // "&Processar"
    void BitBtn2Click();   // "&Sair"
    void BitBtn3Click();   // "Imprimir"

    kit::db::Query& Qy_Vendedor = consultaLista;   // the sellers' grid

    QCheckBox* CheckBox1;                // "Imprimir Somente o Funcionário Informado"
    QCheckBox* CheckBox2;                // "Comissão Bruta"
    QCheckBox* CheckBox3;                // "Comissão Liquida"
    QCheckBox* CheckBox4;                // "Por Valor Vendido"

protected:
    // The architects' counterpart builds on the same window.
    TF_Relcomi(QWidget* owner, reports::Quem quem);
    void FormShow() override;
    reports::Quem quem_ = reports::Quem::Vendedor;

private:
    reports::OpcoesComissao opcoes();   // refuses an unreadable date
};

extern TF_Relcomi* F_Relcomi;

// "Movimento de R.T.": the same analysis per architect (the order's
// ARQUITETO, the ARQUITETO registry, the reserve commissions COMIARQ);
// "Relação de R.T." ticked lists by commission date, unticked by payment
// date.
class TF_Relarqui : public TF_Relcomi {
    Q_OBJECT
public:
    explicit TF_Relarqui(QWidget* owner = nullptr);
    ~TF_Relarqui() override;
};

extern TF_Relarqui* F_Relarqui;
