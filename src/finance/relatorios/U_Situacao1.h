// "Situação Financeira - relatório": the financial situation's figures on
// paper, in the boxes "A RECEBER", "A PAGAR" and "RESULTADO".
#pragma once

#include "finance/relatorios/Situacao.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Situacao1 : public QObject {
public:
    // `titulo`: the window's title line.
    TF_Situacao1(const situacao::Figuras& figuras, const QString& titulo, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

private:
    situacao::Figuras figuras_;
    QString titulo_;
};
