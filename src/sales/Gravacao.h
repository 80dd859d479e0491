// Saving a slab document: the work rows of the user become the document's
// items, the header is written, an order gets its contract number and the
// slabs move to the state the document gives them.
//
// One call is one unit inside the caller's transaction, which commits once:
// the totals recomputed into the work rows, the contract counter, the header,
// the items, the slab states and the removal of the marked work rows are all
// written together or, when anything refuses or fails, none of them. A slab
// that another workstation reserved or sold meanwhile stops the save with
// its number (see sales/Reservas.h). Nothing here commits or touches a widget.
#pragma once

#include "kit/db/Db.h"
#include "sales/Recalculo.h"

#include <QDate>
#include <QString>

namespace sales {

inline const QString kInformarCliente = QStringLiteral("É Obrigatório Informar o Cliente");
inline const QString kClienteNaoLocalizado = QStringLiteral("Cliente Não Localizado...");
inline const QString kNadaAGravar = QStringLiteral("Não existe nada a ser gravado");
inline const QString kCompletarCadastro = QStringLiteral("É necessário completar o cadastro do Cliente");
// A loaded quote changed, deleted or turned into an order at another
// workstation since it was loaded: the seller loads it again.
inline const QString kDocumentoAlterado =
    QStringLiteral("O documento não é mais um orçamento desta estação: foi excluído ou alterado em outra estação. "
                   "Nada foi gravado.");

// What the save needs of the window, as plain values.
struct Gravacao {
    QString modo;               // "1" new, "2" altering a loaded quote, "3" payment terms only
    int codigo = 0;             // the loaded document (modes "2" and "3")
    qint64 versao = 0;          // mode "2": the stored header's change stamp when it was loaded
                                // (DocumentoSalvo::versao, or ResultadoGravacao::versao of the last save)
    bool pedido = false;        // "Baixado" selected
    QString tipoVenda;          // "1" "A Vista", "2" "A Prazo", empty: neither
    QString tipoPagamento;      // TABDESH.CODIGO of the chosen payment form, as text
    bool pagamentoRefeito = false;
    int usuario = 0;            // work rows' owner (X_MOVITEMP.USUARIO)
    QString nomeUsuario;        // written to the header's USUARIO
    QString codcli, nomcli;     // requester
    QDate data;                 // "Data:"
    QDate hoje;
    QString vendedor;           // seller's name
    QString arquiteto;          // architect's name (empty: none)
    QString modalidade;         // marketing modality (COLOCADOR)
    QString obs;
    QString prazoEntrega;       // PRENTREGA
    QString pedidoOrigem;       // "N. Pedido:" (empty: none)
    QString cliente;            // "Cliente:"
    double percentualArquiteto = 0;   // "Comissão - Arquiteto (%)"
    double desconto = 0;        // "Valor do Desc.:"
    double frete = 0;           // "Frete"
    double terceirizado = 0;    // the hidden amount that decides SITUACAO
    double totalParcelas = 0;   // total of the instalment plan generated
    double entrada = 0;         // the down payment the window holds ("Entrada:")
    int codColo = 0;            // billing client confirmed (COD_COLO), 0: none
    ParametrosRecalculo parametros;
};

struct ResultadoGravacao {
    int codigo = 0;             // the saved document's CODIGO
    int contrato = 0;           // the contract number drawn, 0 when none
    bool excluido = false;      // every row was marked: the document is gone
    qint64 versao = 0;          // the header's change stamp as this save leaves it
    ResultadoRecalculo totais;  // what the window shows afterwards
};

// The parties checks that come before anything is written.
// Throws data::Recusa with kInformarCliente when `cliente` is empty.
void confereCliente(const QString& cliente);

// Saves the document of user `g.usuario`'s work rows. Refuses (data::Recusa)
// a requester that is no client number, an empty list, an order on credit,
// a loaded document that is no longer the quote it was, and slabs taken by
// another workstation; the caller's rollback then leaves everything as it
// was.
//
// An alteration takes the stored header first, in one conditional statement
// that also checks its change stamp against `g.versao`: a quote saved,
// converted, released or deleted at another workstation since it was loaded
// is refused with kDocumentoAlterado (nothing of the stale load is written
// over it), and only then are the stored items read, so an item can never
// be deleted without its slab being freed. A header held right now by
// another workstation's release or save is tried again for a moment, then
// refused naming the document.
//
// After the header is written, in the same transaction, the rest of the
// document follows: a save that makes the document an order writes its
// receivables and commission rows (sales/Recebiveis.h) from the header just
// written, user `g.usuario`'s instalment rows and `g.entrada`; then the
// items, slabs and work rows. Mode "3" redoes only the payment terms of the
// loaded order: its kind and form, and its receivables replaced by user
// `g.usuario`'s instalment rows (see refazFormaDePagamento in
// sales/Parcelas.h), refused when none is chosen or any receivable has a
// payment.
ResultadoGravacao gravaDocumento(kit::db::Transaction& tr, const Gravacao& g);

// The settings of the recomputation, from the settings row PARAM.
ParametrosRecalculo parametrosDoParam(kit::db::Transaction& tr);

}  // namespace sales
