// "Relação de Exames Períodicos dos Funcionários": every employee with the
// dates of the last and the next periodic medical exam, on Letter paper.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Rexame : public QObject {
public:
    // Lists the rows of the employee registry's statement `sql`, read on the
    // registry's transaction `tr`. The registry's own query is not walked:
    // its current row, and a row being edited, stay as they are.
    TF_Rexame(QWidget* owner, kit::db::Transaction& tr, const QString& sql);
    ~TF_Rexame() override;

    QString caption() const { return QStringLiteral("Relação de Exames Períodicos"); }

    kit::db::Query Query1;
    kit::report::Report QuickRep1;

    // The company name, just before the header prints.
    void PageHeaderBand1BeforePrint(kit::report::Band& band, bool& printBand);

private:
    kit::report::QueryDataset funcionarios_;
};

extern TF_Rexame* F_Rexame;
