// Saving a quote window's document (sales::Documento, of either kind): the
// work rows of the user become the document's items, the header is written
// (sales/Colunas.h), an order gets its contract number and the slabs move to
// the state the document gives them.
//
// One call is one unit inside the caller's transaction, which commits once:
// the totals recomputed into the work rows, the contract counter, the header,
// the items, the slab states and the removal of the marked work rows are all
// written together or, when anything refuses or fails, none of them. A slab
// that another workstation reserved or sold meanwhile stops the save with
// its number (see sales/Reservas.h). Nothing here commits or touches a widget.
#pragma once

#include "kit/db/Db.h"
#include "sales/Colunas.h"
#include "sales/Documento.h"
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

// Saves document `d` of a quote window: user `c.usuario`'s work rows are its
// items; the header, the parties, the totals and the mode are the model's
// (Documento). Refuses (data::Recusa) a requester that is no client number,
// an empty list, an order on credit, a loaded document that is no longer the
// quote it was, and slabs taken by another workstation; the caller's
// rollback then leaves everything as it was.
//
// An alteration (Modo::Alteracao) takes the stored header first, in one
// conditional statement that also checks its change stamp against
// `d.cabecalho.versao`: a quote saved, converted, released or deleted at
// another workstation since it was loaded is refused with
// kDocumentoAlterado (nothing of the stale load is written over it), and
// only then are the stored items read, so an item can never be deleted
// without its slab being freed. A header held right now by another
// workstation's release or save is tried again for a moment, then refused
// naming the document.
//
// After the header is written, in the same transaction, the rest of the
// document follows: a save that makes the document an order ("Baixado"
// chosen) writes its receivables and commission rows (sales/Recebiveis.h)
// from the header just written, the user's instalment rows and the down
// payment; then the items, slabs and work rows. Modo::Pagamento redoes only
// the payment terms of the loaded order: its kind and form, and its
// receivables replaced by the user's instalment rows (see
// refazFormaDePagamento in sales/Parcelas.h), refused when none is chosen
// or any receivable has a payment. Any other mode has nothing to save.
ResultadoGravacao gravaDocumento(kit::db::Transaction& tr, const Documento& d, const Contexto& c);

// A new contract number for a document becoming an order, drawn from the
// shared counter; it waits longer than other held rows (see its definition).
int contratoNovo(kit::db::Transaction& tr);

// The settings of the recomputation, from the settings row PARAM.
ParametrosRecalculo parametrosDoParam(kit::db::Transaction& tr);

}  // namespace sales
