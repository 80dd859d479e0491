// The follow-up printout: one line per work row of the user (X_RECTEMP) in
// printing order, with the client's name, the dates (those before 1900 left
// blank), the amounts due, received and open (red when received in part),
// the payment form ("Manual" when none matches), and the totals.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

#include <functional>

namespace kit::db {
class Transaction;
}

// What the follow-up window hands down: the transaction its work rows were
// written in, the heading as the options read, the seller (shown when one
// was chosen) and a step of its gauge per row read.
struct Acompanhamento {
    kit::db::Transaction* transacao = nullptr;
    QString titulo;
    bool mostraVendedor = false;
    QString vendedor;
    std::function<void()> passo;
};

class TF_Ctarec2 : public QObject {
public:
    explicit TF_Ctarec2(const Acompanhamento& a, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

    double totalParcela = 0, totalPago = 0, totalAberto = 0;

private:
    void QRBand1BeforePrint(kit::report::Band& band);   // page header
    void QRBand2BeforePrint(kit::report::Band& band);   // one instalment
    void QRBand3BeforePrint(kit::report::Band& band);   // summary

    Acompanhamento acompanhamento_;
    kit::report::MemoryDataset linhas_;
};
