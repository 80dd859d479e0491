// "Extrato de Vendedor" (and the architect's "Extrato de Arquiteto"): the
// balance brought forward, the period's credits and debits with the
// running balance, the available balance and, when the account runs on
// payment dates, the future sections and the total balance. Lays out the
// statement it is given.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "reports/ExtratoComissao.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

struct TextosExtrato {
    QString titulo;        // "Extrato de Vendedor"
    QString periodo;       // "Extrato de Movimento do Período de:  ..."
    QString nome;          // "Vendedor:  " + the name
    QString disponivel = QStringLiteral("Saldo Disponível");
    QString nota;          // printed beside "Saldo Total"
};

class TF_Relextraven1 : public QObject {
public:
    TF_Relextraven1(const reports::ExtratoComissao& extrato, const TextosExtrato& textos, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

private:
    reports::ExtratoComissao e_;
    TextosExtrato textos_;
    kit::report::MemoryDataset movimentos_;
    kit::report::MemoryDataset aguardando_;
    kit::report::MemoryDataset posteriores_;
};
