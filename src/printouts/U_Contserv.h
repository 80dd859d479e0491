// The installation service contract: a one-page contract between the depot
// and an outsourced installer for the installation work of one document.
// The depot is the contracting party, described from the company record;
// the installer's details are left as blank lines to be filled by hand.
#pragma once

#include "kit/report/Report.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

#include <QDate>
#include <QObject>

// "5 de Março de 2024": the day without leading zero, the month's name and
// the four-digit year.
QString DataPorExtenso(const QDate& data);

class TF_Contserv : public QObject {
public:
    TF_Contserv(QWidget* owner, const sales::FonteDocumento& fonte);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);

    // The clauses of the contract body, as the page prints them.
    static const QStringList& corpoDoContrato();

private:
    const sales::FonteDocumento& fonte_;
};
