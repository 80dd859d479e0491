// "Contas a Receber": the receivables chosen in the receivables report,
// one line each in its colours, the totals, and the open amounts by
// payment form. The lines are read in the transaction given as the pages
// are laid out (also again while the preview is open): it lasts as long.
#pragma once

#include "finance/receber/Receber.h"
#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Ctarec1 : public QObject {
public:
    TF_Ctarec1(kit::db::Transaction& tr, const receber::Dados& dados, const receber::Opcoes& opcoes,
               QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

private:
    void QRLinhaBeforePrint(kit::report::Band& band);
    void QRFormaBeforePrint(kit::report::Band& band);

    receber::Dados dados_;
    receber::Opcoes opcoes_;
    std::vector<receber::Forma> formas_;
    receber::Parcelas linhas_;
    kit::report::MemoryDataset formasDs_;
};
