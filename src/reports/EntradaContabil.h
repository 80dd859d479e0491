// The purchase entry lines booked in a period, for the accountant: each line
// with the fiscal data of its entry header (ICMS, invoice, CFOP, supplier).
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace reports {

struct LinhaDeEntrada {
    QDateTime data;   // DATA_MOVIMENTO
    int codPro = 0;
    QString produto;
    double valor = 0;   // unit value
    double qtde = 0;    // square metres
    // The header's columns; empty when the line's header is missing.
    bool temCabecalho = false;
    std::optional<double> icms;   // the header's whole VLICMS
    QString nota, cfop, fornecedor;

    double total() const { return valor * qtde; }
};

struct OpcoesEntrada {
    QDate de, ate;                  // both days whole
    std::optional<int> soProduto;   // only that product's lines
};

// The lines by movement date.
std::vector<LinhaDeEntrada> reuneEntradas(kit::db::Transaction& tr, const OpcoesEntrada& o);

}  // namespace reports
