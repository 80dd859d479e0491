// "Ficha Cadastral do Cliente": the client the client registry shows, on one
// A4 sheet. The report has no dataset of its own: its detail band prints
// once and reads every value from the registry's current row.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Printcli : public QObject {
public:
    // Reads the client registry's `cliente`, open on a client.
    TF_Printcli(QWidget* owner, kit::db::Query& cliente);

    QString caption() const { return QStringLiteral("Impressão da Ficha Cadastral do Cliente"); }

    kit::report::Report QuickRep1;

    void DetailBand1BeforePrint(kit::report::Band& band, bool& printBand);

private:
    kit::db::Query& cliente_;
};

extern TF_Printcli* F_Printcli;
