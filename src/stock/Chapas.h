// Slabs and receipt batches: the slab number, the creation of a batch with
// its slabs, and the removal of a purchase down to its slabs.
//
// A slab (CHAPA) belongs to a batch (CONCHAPA.CODIGO in CHAPA.ENTRADA), and a
// batch to a purchase (ENTRADA.CODIGO in CONCHAPA.ENTRADA). The routines here
// write inside the caller's transaction and never commit: the caller's one
// commit makes the whole operation stand, its rollback leaves nothing.
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <vector>

namespace chapas {

// Keys from 1 to this have a number.
inline constexpr qint64 kMaiorNumeravel = 999999999;

// The slab's number: its key in decimal, preceded by "0" to nine digits
// (41 gives "000000041"). Empty for a key of 0 or less, or above
// kMaiorNumeravel.
QString numeroDaChapa(qint64 codigo);

// What a batch is received with (one confirmation of one purchase line).
struct Lote {
    int entrada = 0;        // the purchase, ENTRADA.CODIGO
    int codpro = 0;
    QString descricao;      // the line's product description
    int codfor = 0;
    QString fornecedor;
    QDate data;             // receipt date
    int nchapas = 0;        // slabs received, above 0
    QString lote;           // the supplier's batch number as typed
    int nlote = 0;          // the same as an integer, written on every slab
    double comp = 0, altura = 0;
    double custo = 0;       // per m², reais
    double venda = 0;       // per m², in `moeda`
    QString moeda;          // "Real", "Dolar" or "Euro"; empty: "Real"
    bool retalho = false;   // remnants: RETALHO "1" on every slab
    QString cavalete;       // the trestle's name; empty: none
};

struct LoteGravado {
    int codigo = 0;              // the batch's key
    std::vector<qint64> chapas;  // its slabs' keys, in order
};

// Writes the batch and its `nchapas` free slabs, each numbered from its
// key. Throws (and writes nothing that the caller's rollback would keep)
// when a key has no number left.
LoteGravado gravaLote(kit::db::Transaction& tr, const Lote& lote);

// The condition "the slab belongs to one of these batches", each batch code
// bound into `params` (`L0`, `L1`...); with no batch, a condition no slab
// meets. A purchase's slabs are named so, by their batches read first: the
// engine answers "ENTRADA in (select ... from CONCHAPA ...)" by reading every
// slab in stock, and a list of codes through the batch index.
QString doLote(const QList<int>& lotes, QVariantMap& params);

// The batches of a purchase (`CONCHAPA.CODIGO`), in their order.
QList<int> lotesDaCompra(kit::db::Transaction& tr, int entrada);

// How many slabs of the purchase's batches are reserved or sold (STATUS
// other than "0", or none).
int chapasOcupadasDaCompra(kit::db::Transaction& tr, int entrada);

enum class Exclusao {
    Excluida,
    ChapasOcupadas,   // a slab of the purchase is reserved or sold: nothing deleted
    NaoEncontrada,    // no such purchase (deleted meanwhile): nothing deleted
};

// Deletes the purchase's free slabs, its batches, its lines and its header,
// in the caller's transaction. A slab found reserved or sold at that moment
// (taken meanwhile by another workstation) stops it: the caller rolls back.
// It goes only as the window showed it: the header's columns of
// `cabecalhoLido` and each line of `linhasLidas` (every column, as read)
// must still hold what was read. A header or a line changed there, a line
// removed or added there: kit::db::RowChangedElsewhere, the caller rolls
// back.
Exclusao excluiCompra(kit::db::Transaction& tr, int entrada, const QVariantMap& cabecalhoLido,
                      const std::vector<QVariantMap>& linhasLidas);

// A free slab without a sale price, as the pricing pass listed it.
struct SemPreco {
    qint64 codigo = 0;
    QString numero;
    int codpro = 0;
};

// Gives each listed slab the price of its product: the product's cost when
// above 0, else its sale price. Only VL_VENDA is written, and only while
// the slab is still free and unpriced, checked by the statement that
// writes: a slab reserved, sold or priced meanwhile at another workstation
// (or held by one right now) keeps what that workstation wrote and its
// number is returned. A slab whose product is gone is left as it is.
QStringList precificaSemPreco(kit::db::Transaction& tr, const std::vector<SemPreco>& lista);

// A listed slab as the trestle transfer showed it when the move was
// confirmed.
struct NoCavalete {
    qint64 codigo = 0;
    QString numero;
    QVariant cavalete;   // as read (null: none)
    QVariant status;
};

// Puts the slabs on the trestle `destino`, writing only CAVALETE and only
// while each still stands where the list showed it and in the state it
// showed. Returns the numbers of the slabs moved, reserved or sold meanwhile
// at another workstation or held by one right now; the caller then gives up
// the whole move.
QStringList transfereCavalete(kit::db::Transaction& tr, const QString& destino, const std::vector<NoCavalete>& chapas);

}  // namespace chapas
