// "Relatório de Despesas": the payables report, by expense account with
// sub-totals, or in one list by due date ("Simples").
#pragma once

#include "finance/pagar/Despesas.h"
#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Relctap1 : public QObject {
public:
    // `simples`: one list with no account lines; `porDescricao`: the
    // account groups by description instead of by code.
    TF_Relctap1(const despesas::Dados& dados, const despesas::Opcoes& opcoes, bool simples, bool porDescricao,
                QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

    double totalDevido = 0, totalPago = 0, totalDiferenca = 0, subTotal = 0;

private:
    void QRBand1BeforePrint(kit::report::Band& band);   // page header
    void QRGrupoBeforePrint(kit::report::Band& band);   // an account group
    void QRItemBeforePrint(kit::report::Band& band);    // one title or movement
    void QRResumoBeforePrint(kit::report::Band& band);  // summary

    despesas::Opcoes opcoes_;
    kit::report::MemoryDataset grupos_;
    kit::report::MemoryDataset itens_;
    kit::report::ReportDataset* item_ = nullptr;
};
