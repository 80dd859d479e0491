// "Extrato de Conta Corrente": the statement of the cash book or of one
// account over a period, with the balance brought forward, each row's
// running balance, the totals, the uncleared post-dated cheques, the
// accounts' balances and the depot's summary. It lays out what the
// statement's gathering computed, and reads the period's cash-book rows in
// the transaction given as it lays its pages out (also again while its
// preview is open): the transaction lasts as long.
#pragma once

#include "finance/relatorios/Extrato.h"
#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Extcon1 : public QObject {
public:
    // `textoConta`: the account as the window's list shows it.
    TF_Extcon1(kit::db::Transaction& tr, const extrato::Extrato& dados, const extrato::Opcoes& opcoes,
               const QString& textoConta, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

    // The page header's title line.
    static QString titulo(const extrato::Opcoes& o, const QString& textoConta);

private:
    void QRBand1BeforePrint(kit::report::Band& band);    // page header
    void QRLinhaBeforePrint(kit::report::Band& band);    // a cash-book row
    void QRChequeBeforePrint(kit::report::Band& band);   // an uncleared cheque
    void QRContaBeforePrint(kit::report::Band& band);    // an account
    void QRResumoBeforePrint(kit::report::Band& band);   // summary

    extrato::Extrato dados_;
    extrato::Opcoes opcoes_;
    QString textoConta_;
    extrato::Lancamentos linhas_;
    kit::report::MemoryDataset cheques_, contas_;
};
