// What the two slab lists of the stock query window ("Estoque de Chapas",
// plain and with barcodes) do alike: what the window hands them, the slabs
// read for each layout, the heading of the product the window stands on,
// the measures and value of each slab, and the totals.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/QueryDataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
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

struct ValoresDaChapa {
    double area = 0;
    double valor = 0;
};

// Opens `lista` on the statement of `chapas` (one of the stock window's slab
// queries, which read every column of CHAPA) with the same values, reading
// only `colunas`, in its order, one row at a time: once it moves on only the
// current row and the one before it are held, the whole stock running to a
// million slabs.
void abreUmSentido(kit::db::Query& chapas, kit::db::Query& lista, const QString& colunas);
// The slabs the statement of `chapas` lists, counted on the server.
int contaChapas(kit::db::Query& chapas);
// Whether the statement of `chapas` lists any slab, asked of the server
// without sorting them.
bool haChapas(kit::db::Query& chapas);

// The base of both slab lists. The slabs the window lists are read anew for
// each layout, only the columns the list prints, one row at a time as the
// pages are laid out (only the current row and the one before it are held),
// and let go once the list is laid out: the whole stock runs to a million
// slabs.
class ImpressoDeChapas : public QObject {
public:
    kit::report::Report QuickRep1;

    // Running totals, each partial sum kept at two decimals.
    int nChapas = 0;
    double totalM2 = 0;
    double totalValor = 0;

    void QuickRep1AfterPrint();

protected:
    ImpressoDeChapas(QWidget* owner, ChapasDoProduto origem);

    bool custo() const { return origem_.custo; }

    // Zeroes the totals and opens the list on `colunas` of the slabs the
    // window lists (its statement and values, in its order).
    void abreLista(const QString& colunas);
    // The stock page header and "<code> - <description> (Vl. Custo)" or
    // "(Vl. Venda)" in its lbTitulo.
    void preencheTitulo(kit::report::Band& band);
    // The slab under the list at `unitario` a square metre: its number,
    // description, batch, length, height, area, unit value and value written
    // into the labels qr<Name> of `band`, and counted in the totals.
    ValoresDaChapa contaChapa(kit::report::Band& band, double unitario);
    // The summary's slab count and its area and value totals.
    void preencheTotais(kit::report::Band& band);

private:
    ChapasDoProduto origem_;
    kit::db::Query lista_;

protected:
    // The list as the bands read it.
    kit::report::QueryDataset chapas_;
};

}  // namespace estoque
