// Purchases (ENTRADA and its lines ENTRADA1): saving a quote or order with
// its lines, approving a quote, converting it into an order.
//
// The routines write inside the caller's transaction and never commit. A
// state a write depends on is checked by the statement that writes, so a
// receipt or an approval made meanwhile at another workstation is never
// overwritten.
#pragma once

#include "data/Operacao.h"
#include "kit/db/Db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <vector>

namespace compras {

inline const QString kPedidoComEntrada =
    QStringLiteral("Este pedido já possui entrada de chapas e não pode ser alterado.");
inline const QString kCompraMudou =
    QStringLiteral("Esta compra foi alterada ou excluída em outra estação. Faça a pesquisa novamente.");

struct Item {
    int codpro = 0;
    QVariant fabricante;    // the product's manufacturer code, or null
    QString produto;
    QDate lancamento;
    QVariant plconH;        // the chart-of-accounts code, or null
    QString plconD;
    double qtde = 0, valor = 0, comp = 0, altura = 0, vlTotal = 0;
};

struct Compra {
    int codigo = 0;         // 0: a new purchase
    QVariant numero;        // N_ENTRADA of a new purchase, or null
    int codFor = 0;
    QString fornecedor;
    QDate data;             // the quote's date
    double frete = 0, impostos = 0, outros = 0;
    QString tipoFrete, prazo, condicao;
    QString usuario;        // who saves it (APROVADOR; USUARIO of a new one)
    std::vector<Item> itens;
    // The user whose work rows (see below) the lines came from: their areas
    // are brought in line with what is saved. 0: none.
    int trabalhoDoUsuario = 0;
    // An alteration: the header as the window showed it (kCabecalhoMostrado,
    // as read) and the lines as it loaded them into the work rows (linhas()).
    QVariantMap cabecalhoLido;
    std::vector<QVariantMap> linhasLidas;
};

// The header's columns an alteration compares with what the window showed.
inline const QStringList kCabecalhoMostrado{
    "CODIGO", "N_ENTRADA", "COD_FOR", "FORNECEDOR", "DATA_ENTRADA", "DATA_MOVIMENTO", "VALOR", "VLR_FRETE",
    "VLR_IMPOSTOS", "VLR_OUTROS", "TIPO_FRETE", "PRAZO_PGTO", "CONDI_PGTO", "APROVADO", "APROVADOR", "TIPO"};

// The purchase's lines as they stand, every column, in their order: what
// the window keeps of the lines it loads into the work rows.
std::vector<QVariantMap> linhas(kit::db::Transaction& tr, int codigo);

// Slabs received for the purchase, or a received quantity on a line.
bool recebida(kit::db::Transaction& tr, int codigo);

// Writes the purchase as an approved order with its lines and returns its
// key. Altering one writes only the header's columns that differ from
// those shown, each only where it still holds what was shown (data::altera),
// and replaces the lines only while they are the ones the window loaded,
// every column of each (the lines held first): a purchase changed that way
// at another workstation meanwhile, a line changed, added or removed there
// alone, a purchase liquidated or deleted, writes nothing and throws
// kit::db::RowChangedElsewhere. The lines are replaced only while nothing
// of the purchase has been received (kPedidoComEntrada otherwise); a line a
// receipt is writing right now is waited for a moment, then refused.
int grava(kit::db::Transaction& tr, const Compra& c);

// The purchase as the window showed it: its header (kCabecalhoMostrado, as
// read) and its lines (linhas(), as read).
struct Mostrada {
    int codigo = 0;
    QVariantMap cabecalho;
    std::vector<QVariantMap> linhas;
};

// Approves the quote shown, with its freight values: the header's columns
// that differ from those shown are written, each only where it still holds
// what was shown (data::altera). Only the quote as the window showed it is
// approved, header and every line (both held first): one changed, approved,
// converted or deleted at another workstation meanwhile, a line changed,
// added or removed there, writes nothing and throws
// kit::db::RowChangedElsewhere.
void aprova(kit::db::Transaction& tr, const Mostrada& m, double frete, double impostos, double outros,
            const QString& tipoFrete, const QString& aprovador);

// Makes the approved quote shown an order, header and lines, only as the
// window showed it (as aprova()): otherwise nothing is written and
// kit::db::RowChangedElsewhere is thrown.
void converte(kit::db::Transaction& tr, const Mostrada& m);

// The purchase window keeps the lines being entered in a work table
// (X_AMX_ENTRADA1), one set per running copy of the program (its number,
// data::Sessao::copia, in USUARIO): another copy's rows are never touched,
// not even those of the same user.

// Empties the user's work rows.
void limpaTrabalho(kit::db::Transaction& tr, int usuario);
// Replaces the user's work rows with the purchase's lines, in their order.
void carregaTrabalho(kit::db::Transaction& tr, int codigo, int usuario);
// The value of the user's work rows: the sum of area times cost.
double totalDoTrabalho(kit::db::Transaction& tr, int usuario);

}  // namespace compras
