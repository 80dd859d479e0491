// "Relação de Contas a Pagar": the titles the payment window lists, as they
// stand, with the amounts paid and the totals. It reads the list, the status
// chosen and the period through the window's ListaDePagamentos.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class ListaDePagamentos;

class TF_Rbpagar : public QObject {
public:
    TF_Rbpagar(ListaDePagamentos& lista, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

    // The title line for a status ("Em Aberto", "Baixados", "Todos").
    static QString titulo(const QString& situacao, const QString& de, const QString& ate);

    double totalDevido = 0;
    double totalPago = 0;

private:
    void QRBand1BeforePrint(kit::report::Band& band);    // page header
    void QRBand2BeforePrint(kit::report::Band& band);    // one title
    void QRBand3BeforePrint(kit::report::Band& band);    // summary

    ListaDePagamentos& lista_;
    // The window's list read again for a long list (kit::report::linhasDaLista).
    kit::db::Query releitura_;
    kit::report::QueryDataset titulos_;
};
