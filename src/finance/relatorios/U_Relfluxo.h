// "Fluxo de Caixa": from the accounts' balance, the open receivables and
// payables of a period day by day with each day's balance, and the final
// balance counting what fell due before the period.
#pragma once

#include "finance/relatorios/Extrato.h"
#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Relfluxo : public QObject {
public:
    TF_Relfluxo(const extrato::Fluxo& dados, const relatorio::Periodo& periodo, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

private:
    void QRBand1BeforePrint(kit::report::Band& band);   // page header
    void QRDiaBeforePrint(kit::report::Band& band);     // a date
    void QRLinhaBeforePrint(kit::report::Band& band);   // one kind on that date
    void QRSaldoBeforePrint(kit::report::Band& band);   // "Saldo do Dia"

    extrato::Fluxo dados_;
    relatorio::Periodo periodo_;
    kit::report::MemoryDataset dias_, linhas_;
};
