// "Ficha Cadastral do Funcionário": the record sheet of the employee the
// registry shows, on one A4 page.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Printfun : public QObject {
public:
    // Reads the current row of the employee registry's `funcionario`.
    TF_Printfun(QWidget* owner, kit::db::Query& funcionario);

    QString caption() const { return QStringLiteral("Ficha Cadastral do Funcionario"); }

    kit::report::Report QuickRep1;

    // Marital state and children go into plain labels just before the band
    // prints.
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);

private:
    kit::report::QueryDataset funcionario_;
};

extern TF_Printfun* F_Printfun;
