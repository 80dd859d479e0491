// "Impressão da Ordem de Medição - Relação Continua": the orders of a
// selection one after the other under one heading.
#pragma once

#include "operations/U_Impmed1.h"

namespace impmed {
void imprimeRelacao(QWidget* owner, const std::vector<Ficha>& fichas, const QDate& de, const QDate& ate);
}  // namespace impmed

class TF_Impmed2 : public QObject {
public:
    TF_Impmed2(QWidget* owner, std::vector<impmed::Ficha> fichas, const QDate& de, const QDate& ate);

    kit::report::Report QuickRep1;

private:
    std::vector<impmed::Ficha> fichas_;
    kit::report::MemoryDataset linhas_;
};

extern TF_Impmed2* F_Impmed2;
