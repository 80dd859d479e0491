// "Relação do Plano de Contas da Despesa": the expense chart as the expense
// window lists it, in its filter and order, one line per account (code,
// description, cost mark). A page prints even when the list is empty.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

// What the expense window hands down: its statement as it stands (filter
// and order) and its transaction, on which the printout reads its own copy
// of the rows, so that the window's list keeps its current row.
struct ListaDoPlano {
    kit::db::Transaction* transacao = nullptr;
    QString sql;
};

class TF_Relplano : public QObject {
public:
    explicit TF_Relplano(const ListaDoPlano& lista, QWidget* owner = nullptr);
    ~TF_Relplano() override;

    kit::db::Query Query1;
    kit::report::Report QuickRep1;

private:
    kit::report::QueryDataset contas_;
};

extern TF_Relplano* F_Relplano;
