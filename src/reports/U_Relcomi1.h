// "Relatório de Comissão" and "Serviços por funcionarios.": the commission
// rows of each seller with running totals, and the orders each seller sold,
// both under the chart of the amount sold per seller. The commission
// printout reads its rows in the transaction it is given as it lays its
// pages out; the orders printout reads the report data it is given.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "reports/Comissoes.h"
#include "reports/ImpressoPorPessoa.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

class TF_Relcomi1 : public reports::ImpressoPorPessoa {
public:
    TF_Relcomi1(kit::db::Transaction& tr, const reports::DadosComissao& dados, QWidget* owner = nullptr);

    double totalVendedor = 0;
};

class TF_Relcomi2 : public QObject {
public:
    // The orders are read from the database (`tr`) as the pages are laid
    // out, also again while the preview is open: the transaction lasts as long.
    TF_Relcomi2(kit::db::Transaction& tr, const reports::DadosPedidos& dados, QWidget* owner = nullptr);

    kit::report::Report QuickRep1;
    double totalVendedor = 0;

private:
    reports::DadosPedidos dados_;
    kit::report::MemoryDataset vendedores_;
    reports::PedidosDaPessoa pedidos_;
};
