// The installer statement printout: the balance brought forward, one line
// per movement with its running balance, the final balance and the note.
// Reads the statement gathered by the window and its fields through
// F_Relcolo.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Relcolo1 : public QObject {
public:
    explicit TF_Relcolo1(QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);   // page header
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);   // one movement
    void QRBand3BeforePrint(kit::report::Band& band, bool& printBand);   // summary

private:
    kit::report::MemoryDataset linhas_;
};

extern TF_Relcolo1* F_Relcolo1;
