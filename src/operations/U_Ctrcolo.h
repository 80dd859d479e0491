// "Controle de Colocaçao": the labour items the installation entry window
// lists, with sold, installed and remaining quantities and the installer of
// the last entry. The entry window hands down its items and the order's
// site name.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Ctrcolo : public QObject {
public:
    // `itens` stands on the item the title names; `obra` is the order's site.
    TF_Ctrcolo(QWidget* owner, kit::db::Query& itens, const QString& obra);

    kit::report::Report QuickRep1;

    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);   // page header
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);   // one item

private:
    kit::report::QueryDataset itens_;
    QString titulo_;
};

extern TF_Ctrcolo* F_Ctrcolo;
