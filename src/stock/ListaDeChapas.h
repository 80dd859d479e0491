// What the two slab lists of the stock query window ("Estoque de Chapas",
// plain and with barcodes) print alike: the heading of the product the
// window stands on, the measures and value of each slab, and the totals;
// and what the window hands them.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"

#include <QString>

namespace estoque {

inline const QString kMascaraChapa = QStringLiteral("########,0.00");

// What the query window hands to a slab list: the slabs it lists (its
// statement and values), the product it stands on and whether the list
// shows cost.
struct ChapasDoProduto {
    kit::db::Query& chapas;
    QString produto;   // "<code> - <description>"
    bool custo = false;
};

// "<code> - <description> (Vl. Custo)" or "(Vl. Venda)".
QString tituloDoProduto(const ChapasDoProduto& origem);

// Opens `lista` on the slabs `origem` lists (its statement and values, in
// its order), reading only `colunas` and every row at once. A slab list of
// the whole stock reads a hundred thousand rows: a printout keeps only what
// it prints and closes `lista` once laid out.
void abreListaDeChapas(kit::db::Query& lista, const ChapasDoProduto& origem, const QString& colunas);

struct ValoresDaChapa {
    double area = 0;
    double valor = 0;
};

// The slab under `chapas` at `unitario` a square metre: its number,
// description, batch, length, height, area, unit value and value written
// into the labels qr<Name> of `band`.
ValoresDaChapa preencheChapa(kit::report::Band& band, const kit::report::QueryDataset& chapas, double unitario);

// The summary's slab count and its area and value totals.
void preencheTotais(kit::report::Band& band, int chapas, double area, double valor);

}  // namespace estoque
