// What the two slab lists of the stock query window ("Estoque de Chapas",
// plain and with barcodes) print alike: the heading of the product the
// window stands on, the measures and value of each slab, and the totals.
#pragma once

#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"

#include <QString>

namespace estoque {

inline const QString kMascaraChapa = QStringLiteral("########,0.00");

// "<code> - <description> (Vl. Custo)" or "(Vl. Venda)" of the product the
// query window (F_Relestoqued, open) stands on.
QString tituloDoProduto(bool custo);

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
