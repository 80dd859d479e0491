// What the product lists printed from the price table window (the price
// table and the resale control sheet) build alike: the page heading with
// the list's title and its column titles, and the line's data fields.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"

#include <QObject>
#include <QWidget>
#include <QString>

#include <span>

namespace estoque {

// A product list of the price table window: the products the window lists,
// handed down with the columns its boxes chose when it opens the list.
class TabelaDeProdutos : public QObject {
public:
    kit::report::Report QuickRep1;

    virtual void QRBand1BeforePrint(kit::report::Band& band, bool& printBand) = 0;
    virtual void QRBand2BeforePrint(kit::report::Band& band, bool& printBand) = 0;

protected:
    TabelaDeProdutos(QWidget* owner, kit::db::Query& produtos);

    kit::report::QueryDataset produtos_;
};

// The stock heading (the time only with `comHora`), `titulo` and the
// titles of `colunas` (a column with an empty title has none) over a rule;
// the heading's band, so the caller sets its handler.
kit::report::Band& cabecalhoDaTabela(kit::report::Report& relatorio, double largura, const QString& titulo,
                                     std::span<const kit::report::Column> colunas, const char* const* titulos,
                                     bool comHora = false);

// A label "qr" + name for each of `colunas` at `y` in `linha`, filled by the
// line's handler.
void rotulosDaLinha(kit::report::Band& linha, std::span<const kit::report::Column> colunas, double y);

// The fields `campos` of the products under `colunas` at `y` in `linha`,
// from the column `primeiroNumero` on as numbers through `mascara`.
void camposDaLinha(kit::report::Band& linha, kit::report::QueryDataset& produtos,
                   std::span<const kit::report::Column> colunas, const char* const* campos, double y,
                   size_t primeiroNumero, const QString& mascara);

}  // namespace estoque
