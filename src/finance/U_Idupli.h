// The duplicate ("Impressão de Duplicatas."): the selected instalment of the
// cash desk and its client's billing data placed on a pre-printed duplicate
// form, with the amount in words.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"

#include <QObject>

class QWidget;

class TF_Idupli : public QObject {
public:
    explicit TF_Idupli(QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

private:
    void QRBand1BeforePrint(kit::report::Band& band);

    kit::report::MemoryDataset umaVez_;
};

extern TF_Idupli* F_Idupli;
