// The follow-up printout: one line per chosen instalment in printing order,
// with the client's name, the dates (those before 1900 left
// blank), the amounts due, received and open (red when received in part),
// the payment form ("Manual" when none matches), and the totals. The
// instalments are read from the database as the pages are laid out (again
// whenever the preview lays them out anew), in the transaction given, which
// must last as long as the printout.
#pragma once

#include "finance/receber/SituacaoVendedor.h"
#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

// What the follow-up window hands down: the instalments it chose, the
// heading as the options read and the seller (shown when one was chosen).
struct Acompanhamento {
    situacaoVendedor::Selecao selecao;
    QString titulo;
    bool mostraVendedor = false;
    QString vendedor;
};

// The chosen instalments as the report walks them, never held together:
// C_VENDA, CLIENTE, DTLAN, DTVEN, DTPGTO (an invalid date when empty), VALOR_PA,
// VALOR_PG and LOCAL.
class LinhasDoAcompanhamento : public situacaoVendedor::Parcelas {
public:
    using Parcelas::Parcelas;

private:
    QVariant read(const QString& field, bool previous) const override;
};

class TF_Ctarec2 : public QObject {
public:
    TF_Ctarec2(kit::db::Transaction& tr, const Acompanhamento& a, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

    double totalParcela = 0, totalPago = 0, totalAberto = 0;

private:
    void QRBand1BeforePrint(kit::report::Band& band);   // page header
    void QRBand2BeforePrint(kit::report::Band& band);   // one instalment
    void QRBand3BeforePrint(kit::report::Band& band);   // summary

    Acompanhamento acompanhamento_;
    LinhasDoAcompanhamento linhas_;
};
