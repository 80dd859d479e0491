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
#include "sales/Parcelas.h"
#include "sales/Recalculo.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariantMap>

#include <array>
#include <cstddef>
#include <optional>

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
    QByteArray recebiveis;      // the receivables' stamp as this save leaves them
    QByteArray itens;           // the items' stamp as this save leaves them
    MarcasDosItens marcas;      // and their marks
    ResultadoRecalculo totais;  // what the window shows afterwards
};

// The parties checks that come before anything is written.
// Throws data::Recusa with kInformarCliente when `cliente` is empty.
void confereCliente(const QString& cliente);

// Saves document `d` of a quote window: user `c.usuario`'s work rows are its
// items; the header, the parties, the totals and the mode are the model's
// (Documento). Refuses (data::Recusa) a requester that is no client number,
// an empty list, an order on credit to a client registered without his real
// tax number (kCompletarCadastro), a loaded document that is no longer the
// quote it was, and slabs taken by another workstation; the caller's
// rollback then leaves everything as it was.
//
// An alteration (Modo::Alteracao) takes the stored header first, in one
// conditional statement that also checks its change stamp against
// `d.cabecalho.versao`: a quote saved, converted, released or deleted at
// another workstation since it was loaded is refused with
// kDocumentoAlterado (nothing of the stale load is written over it), and
// only then are the stored items read, so an item can never be deleted
// without its slab being freed. The items are held next and must still be
// those loaded (`d.cabecalho.itens`, carimboDosItens): an item changed,
// added or removed elsewhere without the header is refused the same way. A header held right now by another
// workstation's release or save is tried again for a moment, then refused
// naming the document.
//
// After the header is written, in the same transaction, the rest of the
// document follows: a save that makes the document an order ("Baixado"
// chosen) with its payment terms given (termosDados: "A Vista", or "A
// Prazo" with its plan) writes its receivables and commission rows
// (sales/Recebiveis.h) from the header just written, the document's plan
// (d.parcelas) and the down payment; an order without terms writes none.
// Then the items, slabs and work rows. Modo::Pagamento redoes
// only the payment terms of the loaded order: its kind and form, and its
// receivables replaced by those of the document's plan (see
// refazFormaDePagamento in sales/Parcelas.h), refused when none is chosen
// or any receivable has a payment, and refused as
// kit::db::RowChangedElsewhere when the order's header or receivables are
// no longer those the window read (d.cabecalho.versao and .recebiveis). Any other mode has nothing to save.
ResultadoGravacao gravaDocumento(kit::db::Transaction& tr, const Documento& d, const Contexto& c);

// The figures a save of slab document `d` would give user `usuario`'s work
// rows now, before any discount: the item totals with the architect's
// reserve built in, the reserve, and the seller's commission at the
// products' rates less the architect's percentage, which a discount is then
// taken from while the document is typed. Writes nothing; none while the
// architect's percentage leaves no price (100 or more), which the save
// itself refuses.
std::optional<ResultadoRecalculo> previaSemDesconto(kit::db::Transaction& tr, const Documento& d, int usuario);

// What a save of either kind of document gives back.
struct Gravado {
    int codigo = 0;          // the saved document's CODIGO
    int contrato = 0;        // the contract number drawn, 0 when none
    bool excluido = false;   // every row was marked: the document is gone
    qint64 versao = 0;       // the header's change stamp as this save leaves it
    QByteArray recebiveis;   // the receivables' stamp as this save leaves them
    QByteArray itens;        // the items' stamp as this save leaves them
    MarcasDosItens marcas;   // and their marks
};

// The steps of a save that are the kind's own (slabs; products and
// services): grava() calls them on its one road, in the order below. An
// object serves one save of one document.
class PassosDoTipo {
public:
    virtual ~PassosDoTipo() = default;
    // The kind whose headers the save alters.
    virtual TipoDocumento tipo() const = 0;
    // Recomputes the document's figures from the user's work rows; returns
    // how many rows there are.
    virtual std::size_t recalcula(kit::db::Transaction& tr) = 0;
    // Whether a redo of the payment terms recomputes and checks the client
    // first.
    virtual bool recalculaAoRefazer() const = 0;
    // Refuses the document for client's registration, `cpf` its CLI_CPF.
    virtual void confereCadastro(const QString& cpf) const = 0;
    // Before a loaded order's payment terms are redone; what the kind's redo
    // credits, when not the slab order's (see refazFormaDePagamento).
    virtual std::optional<TermosDeProdutos> antesDeRefazer(kit::db::Transaction& tr) = 0;
    // The header's columns, as the recomputation left the figures.
    virtual QVariantMap colunasDoCabecalho() const = 0;
    // The change stamp an alteration is checked against; none: the stored
    // header need only still be a quote of the kind.
    virtual std::optional<qint64> versaoConferida() const = 0;
    // An alteration, after its header is written: what the stored items
    // hold that the save keeps, read before they go.
    virtual void guardaItens(kit::db::Transaction& tr, int codigo) = 0;
    // Whether any row stays in the document (none: every row was marked).
    virtual bool temItens() const = 0;
    // A new document: its code, the kind's own columns added to `cabecalho`.
    virtual int codigoNovo(kit::db::Transaction& tr, QVariantMap& cabecalho) = 0;
    virtual void gravaItens(kit::db::Transaction& tr, int codigo) = 0;
    // After the items and the receivables (the slabs, the marked work rows).
    virtual void depoisDosItens(kit::db::Transaction& tr, int codigo) = 0;
    // An order made here takes no contract number.
    virtual bool semContrato() const = 0;
    // Whether an order made here owes its schedule and earns its
    // commissions: a product document's terms are always on screen; a slab
    // document's only when they were given (termosDados).
    virtual bool temTermos() const { return true; }
};

// The one road of a save, for either kind, inside the caller's transaction
// (which commits once): the mode checked, the figures recomputed, the
// client checked (kClienteNaoLocalizado), the list checked (kNadaAGravar);
// in Modo::Pagamento the one redo of the payment terms; otherwise the
// header, conditional on being the quote it was when altered
// (kDocumentoAlterado), the items, the receivables and commission rows of
// an order, and the contract number last. See gravaDocumento and
// gravaDocumentoDeProdutos for each kind.
Gravado grava(kit::db::Transaction& tr, const Documento& d, const Contexto& c, PassosDoTipo& passos);

// A new contract number for a document becoming an order, drawn from the
// shared counter; it waits longer than other held rows (see its definition).
int contratoNovo(kit::db::Transaction& tr);

// The settings row's columns the recomputations of both kinds read (PARAM).
struct ParamDasVendas {
    QString rt, cl, indSer, controle, osi;
    double ipi = 0;
    std::array<double, 5> limites{}, redutores{};   // LIMITE_C1..5, REDUTOR_1..5
};
// Nothing when there is no settings row.
std::optional<ParamDasVendas> leParamDasVendas(kit::db::Transaction& tr);

// The settings of the recomputation, from the settings row PARAM.
ParametrosRecalculo parametrosDoParam(kit::db::Transaction& tr);

}  // namespace sales
