// A saved slab document read back for the slab window: its header, and its
// instalment plan read from the sale's receivables (and written to the
// user's instalment rows, X_PARCETEMP). The items come into the work list through the order
// search (sales/CarregadorDocumento.h). Nothing here commits.
#pragma once

#include "kit/db/Db.h"
#include "sales/Documento.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace sales {

struct DocumentoSalvo {
    int codigo = 0;
    QString tipo, tipoVenda, tipoPagamento;
    QDate data;
    QString codcli, nomcli, vendedor, arquiteto, obs, modalidade, prazoEntrega;
    QString repCom;                 // REP_COM: the seller box's text (the product window's seller)
    double comissaoArquiteto = 0;   // COMISSAO_ARQ
    double comissaoVendedor = 0;    // COMISSAO_VEN
    double indComissaoArquiteto = 0;   // IND_COMARQ
    double desconto = 0;
    double valor = 0;
    int contrato = 0;
    int codColo = 0;                // COD_COLO: billing client, 0: none
    // The header's change stamp as read, for the save to check that nothing
    // changed the document since (sales/Gravacao.h); 0 when the work rows
    // of the user are not the stored items (a save at another workstation
    // came between the two reads), which makes that save refuse.
    qint64 versao = 0;
    // Every column of every stored item as read, taken before the header
    // (carimboDosItens): the save checks that no item changed since.
    QByteArray itens;
    MarcasDosItens marcas;          // the items' marks and copied columns, read with the stamp
    // The header values of a product and service document.
    Obra obra;                      // OBRA, ENDERECO, ... ENGENHEIRO
    Familia familia;                // N_ORIGEM, S_ORIGEM, ORC_ORIGEM
    double maoDeObra = 0;           // MAODEOBRA
    double maoDeObras = 0;          // MAODEOBRAS
    double ipi = 0;                 // IPI
};

// The document `codigo` of kind `tipo` (slabs: ID "1"; products and
// services: ID null); nothing when there is none. When
// `usuario` is given, its work rows are checked to be the document's stored
// items, as the search has just copied them.
std::optional<DocumentoSalvo> leDocumento(kit::db::Transaction& tr, int codigo, int usuario = 0,
                                          TipoDocumento tipo = TipoDocumento::Chapas);

// The change stamp of document `codigo`'s header: it moves with every write
// of the header, by any workstation (the number of the transaction that
// wrote it last). 0 when there is no such document.
qint64 versaoDoDocumento(kit::db::Transaction& tr, int codigo);

// "O documento N está sendo alterado em outra estação.": a header held by
// another workstation's open transaction.
QString documentoOcupado(int codigo);

inline const QString kDocumentoExcluido = QStringLiteral("Documento não encontrado: foi excluído em outra estação");

struct ParcelasCarregadas {
    int quantidade = 0;          // instalment rows written
    double entrada = 0;          // the down payment (SEQU 0), 0 when none
    QDate primeiroVencimento;    // due date of the first instalment (invalid: none)
    std::vector<Parcela> plano;  // the plan the document takes, as its rows were written
    QByteArray carimbo;          // the receivables as read (carimboDosRecebiveis)
};

// The plan of the receivables of sale `codigo` (a row left out of the list,
// SEQU 99, stays out), in SEQU order; user `usuario`'s instalment rows are
// written from it.
ParcelasCarregadas carregaParcelas(kit::db::Transaction& tr, int codigo, int usuario);

// Every column of every receivable of sale `codigo` as read now, in one
// stamp: it moves when another workstation changes, pays, adds or removes
// any of them. A window that shows the plan keeps the stamp of what it
// shows (carregaParcelas gives it from the very rows it read), so that a
// redo of the terms never replaces receivables it did not show.
QByteArray carimboDosRecebiveis(kit::db::Transaction& tr, int codigo);

// Every column of every item of document `codigo` (MOVIMENTO1) as read
// now, in one stamp: it moves when another workstation changes, adds or
// removes any of them, also when the header is left as it was (a material
// substituted in one item). A window keeps the stamp of the items it
// loaded, so that an alteration never replaces items it did not load.
QByteArray carimboDosItens(kit::db::Transaction& tr, int codigo);

// The stamp of the items and, from the very rows it is made of, each
// item's marks and what a delivery order copies of it
// (colunasComparadasNaEntrega).
struct ItensGuardados {
    QByteArray carimbo;
    MarcasDosItens marcas;
};
ItensGuardados leItensGuardados(kit::db::Transaction& tr, int codigo);

}  // namespace sales
