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
    // The entries of `o` are read from the database (`tr`) as the pages are
    // laid out, also again while the preview is open: the transaction
    // lasts as long.
    TF_Relan1(kit::db::Transaction& tr, const relan::Opcoes& o, const QString& titulo, const QString& subtitulo,
              QWidget* owner = nullptr);

    kit::report::Report QuickRep1;
    double totalCredito = 0, totalDebito = 0;

private:
    relan::Lancamentos linhas_;
    QString titulo_, subtitulo_;
};
