// "Relação de Lançamentos de Créditos e Débitos": one line per entry
// gathered (its date, its own history and cheque number, the account and
// the amount as credit or debit) and the totals of both columns.
#pragma once

#include "finance/contas/RelacaoLancamentos.h"
#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QString>

class TF_Relan1 : public QObject {
public:
    // `titulo` and `subtitulo` as the page header prints them.
    TF_Relan1(const std::vector<relan::Linha>& linhas, const QString& titulo, const QString& subtitulo,
              QWidget* owner = nullptr);

    kit::report::Report QuickRep1;
    double totalCredito = 0, totalDebito = 0;

private:
    kit::report::MemoryDataset linhas_;
    QString titulo_, subtitulo_;
};
