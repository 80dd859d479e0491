// The duplicate ("Impressão de Duplicatas."): the selected instalment of the
// cash desk and its client's billing data placed on a pre-printed duplicate
// form, with the amount in words.
#pragma once

#include "finance/receber/Baixas.h"
#include "finance/receber/Programacao.h"
#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

// What the cash desk hands down: the instalment and its client's billing
// data.
struct Duplicata {
    baixas::Parcela parcela;
    programacao::Cobranca cobranca;
};

class TF_Idupli : public QObject {
public:
    explicit TF_Idupli(const Duplicata& duplicata, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

private:
    void QRBand1BeforePrint(kit::report::Band& band);

    Duplicata duplicata_;
    kit::report::MemoryDataset umaVez_;
};
