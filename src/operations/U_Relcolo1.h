// The installer statement printout: the balance brought forward, one line
// per movement with its running balance, the final balance and the note.
// The window that opens it hands down the statement it gathered and what
// its fields say.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"
#include "operations/Colocacao.h"

#include <QObject>
#include <QString>

class TF_Relcolo1 : public QObject {
public:
    // What the statement's heading and foot show, as the window's fields say it.
    struct Textos {
        QString inicio, fim;   // the period
        QString colocador;     // the installer's name
        QString obs;           // the note printed at the foot
    };
    TF_Relcolo1(QWidget* owner, const colocacao::Extrato& extrato, Textos textos);

    kit::report::Report QuickRep1;

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& printBand);   // page header
    void QRBand2BeforePrint(kit::report::Band& band, bool& printBand);   // one movement
    void QRBand3BeforePrint(kit::report::Band& band, bool& printBand);   // summary

private:
    const colocacao::Extrato& extrato_;
    Textos textos_;
    kit::report::MemoryDataset linhas_;
};

extern TF_Relcolo1* F_Relcolo1;
