// "Impressão da Ordem de Medição": the single order under the agenda's
// cursor, with the company logo. Printing it does not mark it printed.
#pragma once

#include "operations/U_Impmed1.h"

namespace impmed {
void imprimeUma(QWidget* owner, const Ficha& ficha);
}  // namespace impmed

class TF_Medicao1 : public QObject {
public:
    TF_Medicao1(QWidget* owner, impmed::Ficha ficha);

    kit::report::Report QuickRep1;

private:
    impmed::Ficha ficha_;
};

extern TF_Medicao1* F_Medicao1;
