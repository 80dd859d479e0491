// The follow-up printout: one line per chosen instalment in printing order,
// with the client's name, the dates (those before 1900 left
// blank), the amounts due, received and open (red when received in part),
// the payment form ("Manual" when none matches), and the totals.
#pragma once

#include "finance/receber/SituacaoVendedor.h"
#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

#include <vector>

// What the follow-up window hands down: the instalments it chose, the
// heading as the options read and the seller (shown when one was chosen).
struct Acompanhamento {
    std::vector<situacaoVendedor::Linha> linhas;
    QString titulo;
    bool mostraVendedor = false;
    QString vendedor;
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
