// "Situação Financeira": for the statement window's period and over all
// records, what the depot has to receive and to pay, with interest, notary
// costs, fees and fines, and the result with the accounts' balance;
// "Imprimir" prints the figures (TF_Situacao1).
#pragma once

#include "finance/relatorios/PainelSituacao.h"
#include "finance/relatorios/Situacao.h"
#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

class TF_Situacao : public kit::ui::Form {
    Q_OBJECT
public:
    TF_Situacao(QWidget* owner = nullptr, const relatorio::Periodo& periodo = {});
    ~TF_Situacao() override;

    void bt_ProcessarClick();
    void bt_ImprimirClick();
    void bt_SairClick();

    // The title line: "Situação Financeira  de: " + start + " Até " + end.
    QString titulo() const;

    // The figures as last computed (zeros before "Processar").
    situacao::Figuras figuras;

    kit::db::Transaction IBTransaction1;

    situacao::Painel* pn_Receber;    // "A Recerber"
    situacao::Painel* pn_Pagar;      // "A Pagar"
    // "Resultado Por Período:" and "Resultado Geral": by key "ReceberAVencerP" ...
    // "SaldoContasG", "ResultadoP", "ResultadoG".
    std::map<QString, QLabel*> resultados;
    QPushButton* bt_Processar;       // "Processar"
    QPushButton* bt_Imprimir;        // "Imprimir"
    QPushButton* bt_Sair;            // "Sair"

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void mostraResultados();
    relatorio::Periodo periodo_;
};

extern TF_Situacao* F_Situacao;
