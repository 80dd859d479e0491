// Receiving a purchase order: a batch confirmed on one of its lines, the
// batch's prices and costs, the supplier, the invoice data and the
// liquidation.
//
// Every routine writes inside the caller's transaction and never commits.
// The states a write depends on (the order still open, what is still to
// arrive, the slab still free) are checked in the statement that writes, so
// another workstation acting meanwhile can neither be overwritten nor make
// a write go past the order.
#pragma once

#include "data/Operacao.h"
#include "kit/db/Db.h"
#include "stock/Chapas.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <vector>

namespace recebimento {

inline const QString kEntradaMaior = QStringLiteral("Entrada maior que quantidade do pedido, VERIFIQUE!!!");
inline const QString kEntradaMudou =
    QStringLiteral("Esta compra foi liquidada, alterada ou excluída em outra estação. Nada foi gravado; feche a "
                   "janela e pesquise a compra novamente.");

// More slabs than the line still has to arrive (received meanwhile at
// another workstation, or a second press).
// The purchase the window shows is liquidated already (the user's own
// liquidation too): nothing more is received on it, nor liquidated again.
inline const QString kCompraLiquidada = QStringLiteral("Esta compra já está liquidada. Nada foi gravado.");

// Whether a header the window showed (colunasDoCabecalho as read) is
// liquidated.
bool liquidada(const QVariantMap& cabecalhoMostrado);

class EntradaMaior : public data::Recusa {
public:
    EntradaMaior() : data::Recusa(kEntradaMaior) {}
};

// The invoice columns of the purchase header (ENTRADA), in the order the
// window shows them.
const QStringList& colunasDaNota();

// Invoice data typed in the window and not yet written, by column of
// colunasDaNota(); a key outside that list is ignored. Empty: none.
using Nota = QVariantMap;

// The header's columns the window keeps, as read, when it shows the
// purchase: the invoice number and date, the supplier, the invoice data and
// the liquidation (its mark and date). Every write of the header writes
// only the columns that differ from them, each only where it still holds
// what was shown (data::altera): a column another workstation changed
// meanwhile and the user changes too writes nothing and throws
// kit::db::RowChangedElsewhere; the others merge.
const QStringList& colunasDoCabecalho();
using Cabecalho = QVariantMap;

// The line's columns a receipt writes besides its sums: the last batch
// received on it (its slabs and number) and the received mark. The window
// keeps them as the line grid showed them; a receipt writes them only where
// they still hold that.
inline const QStringList kRecebimentoDaLinha{"VLR_LANC", "ENTRADA", "N_PEDIDO"};

struct Confirmacao {
    int entrada = 0;        // the purchase, ENTRADA.CODIGO
    int linha = 0;          // the line, ENTRADA1.CODIGO
    int nchapas = 0;        // slabs received now, above 0
    QString lote;           // the supplier's batch number as typed ("0" when none)
    int nlote = 0;
    QDate data;             // receipt date; the header's DATA_MOVIMENTO
    QString numeroNota;     // the header's N_NOTA
    double valorNota = 0;   // added to the line's VLR_ENTRADA
    double comp = 0, altura = 0;
    double custo = 0, venda = 0;
    QString moeda;
    bool retalho = false;
    QString cavalete;
    Nota nota;
    Cabecalho cabecalho;    // the header as the window showed it
    QVariantMap linhaMostrada;   // kRecebimentoDaLinha of the line, as the window showed them
};

// Adds the slabs to the line's received quantity and value (sums on the
// server), within what is still to arrive and only while the order is open,
// and writes the line's last batch and mark only where they still hold what
// the window showed (a batch received on the line at another workstation
// since: nothing is written, kit::db::RowChangedElsewhere); writes the batch
// and its slabs (chapas::gravaLote); and writes the header's invoice number,
// date and pending invoice data only when they differ from what it holds,
// so that receipts of different lines never wait on one another, and then
// only where the header still holds what the window showed.
// Throws EntradaMaior, data::Recusa(kCompraLiquidada) when the window
// showed the order liquidated, data::Recusa(kEntradaMudou) when it was
// liquidated, deleted or altered elsewhere since, or the server's error.
chapas::LoteGravado confirma(kit::db::Transaction& tr, const Confirmacao& c);

// The batch's values the window showed, as read: each write of a batch
// compares with them.
inline const QStringList kColunasDoLote{"CODIGO", "VL_VENDA", "MOEDA", "VL_CUSTO"};
using LoteMostrado = QVariantMap;

// New sale price and currency (and cost, when above 0) of one batch and of
// its free slabs, or, with `todasDoProduto`, of every free slab of the
// product (the line's cost follows the new cost). The batch's values (and
// the line's cost) are written only where they still hold what the window
// showed, or nothing is written and kit::db::RowChangedElsewhere is thrown.
// A slab of the batch takes the new price only while it is free and still
// holds the batch's price as shown (the new cost, the batch's cost as
// shown); the others keep theirs, their numbers returned (batch only).
struct Precos {
    LoteMostrado lote;      // kColunasDoLote of the batch, as shown
    double venda = 0;
    QString moeda;          // "Real", "Dolar" or "Euro"
    double custo = 0;       // 0: the cost stays
    bool todasDoProduto = false;
    int produto = 0;        // with todasDoProduto
    int linha = 0;          // with todasDoProduto: the line whose cost follows
    QVariant custoDaLinha;  // with todasDoProduto: the line's VALOR as shown
};
QStringList alteraPrecos(kit::db::Transaction& tr, const Precos& p);

// New cost of the batches shown (one, or every batch of the purchase the
// window lists), each written only where it still holds the cost shown
// (otherwise nothing is written: RowChangedElsewhere), and of their free
// slabs that still hold their batch's cost as shown; returns the numbers
// of the slabs that kept theirs.
QStringList alteraCusto(kit::db::Transaction& tr, const std::vector<LoteMostrado>& lotes, double custo);

// The supplier of the purchase, of its lines, batches and every slab of
// them. Refuses (kEntradaMudou) when the purchase is gone.
// The lines, batches and slabs take the supplier the header then holds.
void trocaFornecedor(kit::db::Transaction& tr, int entrada, int fornecedor, const QString& razao, const Nota& nota,
                     const Cabecalho& mostrado);

// Writes the pending invoice data (nothing when empty).
void gravaNota(kit::db::Transaction& tr, int entrada, const Nota& nota, const Cabecalho& mostrado);

// A line's quantities as the window showed them: what the liquidation's
// adjustment compares with.
inline const QStringList kQuantidadesDaLinha{"CODIGO", "QTDE", "QTDE_ENTRADA"};
using LinhaMostrada = QVariantMap;

struct Quantidades {
    double pedido = 0;
    double recebido = 0;
};
// The ordered and received quantities of the lines shown.
Quantidades quantidades(const std::vector<LinhaMostrada>& linhas);

// Closes the order on `data`, with the pending invoice data, only as the
// window showed it open (`mostrado`); with `ajusta`, every line's ordered
// quantity becomes what was received, each line only while its quantities
// are those shown (`linhas`, every line of the purchase). Closed, or its
// liquidation, invoice data or a line's quantities changed elsewhere since
// shown, a line added or removed there (with `ajusta`), or gone: nothing is
// written, kit::db::RowChangedElsewhere. Refuses (kCompraLiquidada) an
// order the window showed closed already, and (kEntradaMudou) one it did
// not show.
void liquida(kit::db::Transaction& tr, int entrada, const QDate& data, bool ajusta, const Nota& nota,
             const Cabecalho& mostrado, const std::vector<LinhaMostrada>& linhas);

}  // namespace recebimento
