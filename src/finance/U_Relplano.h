// "Relação do Plano de Contas da Despesa": the expense chart as the expense
// window lists it, in its filter and order, one line per account (code,
// description, cost mark). A page prints even when the list is empty.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"

#include <QObject>

class QWidget;

class TF_Relplano : public QObject {
public:
    // Reads the rows of the expense window's statement on its transaction
    // (through F_PlconD, which must be open); the window's own list keeps
    // its current row.
    explicit TF_Relplano(QWidget* owner = nullptr);
    ~TF_Relplano() override;

    kit::db::Query Query1;
    kit::report::Report QuickRep1;

private:
    kit::report::QueryDataset contas_;
};

extern TF_Relplano* F_Relplano;
