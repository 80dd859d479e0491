// Delivery orders (romaneios) of a product and service order: choosing the
// order's items that go out in the next delivery order, and writing that
// delivery order (MOVENTREGA, items MOVENTREGA1) from the user's work rows.
//
// The work row's TIPO_ITEM is its delivery mark: "X" chosen for this
// delivery, "G" already in a delivery order (loaded from MOVIMENTO1.OS),
// empty not chosen; its LINHA is the product line ("4" labour).
//
// The write runs in the caller's transaction and never commits: header,
// items, the order items' marks, the order's FINAL and the emptied work rows
// go together or not at all. A refusal is a data::Recusa.
#pragma once

#include "data/Operacao.h"
#include "kit/db/Db.h"
#include "sales/Documento.h"
#include "sales/Parcelas.h"   // kNaoEPedido

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

namespace sales {

inline const QString kMarcaEntrega = QStringLiteral("X");
inline const QString kMarcaEntregue = QStringLiteral("G");

inline const QString kNadaAGravarEntrega = QStringLiteral("Não existe nada a ser gravado");
inline const QString kSemItensAEntregar = QStringLiteral("Não possui itens a serem entregues");
inline const QString kOutraEntrega =
    QStringLiteral("Outra ordem de entrega deste pedido já contém os itens abaixo; nada foi gravado:");
inline const QString kItemJaEntregue = QStringLiteral("Este item já foi entregue");
inline const QString kItensEmProducao =
    QStringLiteral("Os itens abaixo entraram numa ordem de produção em outra estação depois que o pedido foi "
                   "carregado; nada foi gravado:");
inline const QString kItensAlteradosEntrega =
    QStringLiteral("Os itens abaixo foram alterados ou excluídos em outra estação depois que o pedido foi carregado; "
                   "nada foi gravado:");
// Told after those, once the window shows the order read again.
inline const QString kPedidoRelidoEntrega =
    QStringLiteral("O pedido foi lido novamente e mostra cada item como está agora. Para entregar, escolha "
                   "\"Gerar Romaneio de Entrega\" outra vez.");
inline const QString kPerguntaOutraEntrega =
    QStringLiteral("Já foi feito ordem de produção para este pedido, Deseja fazer outro?");

// The order changed elsewhere since the window loaded it: an item chosen is
// in another delivery order or a production order, or changed or deleted,
// or the order is gone or no longer an order. Nothing was written; the
// window reads the order again before it tells the user.
struct PedidoMudouNaEntrega : data::Recusa {
    using data::Recusa::Recusa;
};

// ---------------------------------------------------------------------------
// Choosing the items

// Whether some item of the work rows is not yet delivered (its mark is
// anything but "G").
bool temItensAEntregar(const std::vector<ItemTrabalho>& itens);

// The mark a double click leaves on a row: empty -> "X", anything else but
// "G" -> empty; "G" only for a user who may deliver again (`reentrega`),
// who then empties it. `recusa` is set (kItemJaEntregue) when a "G" stays.
struct Alternancia {
    QString marca;
    QString recusa;
};
Alternancia alternaMarcaEntrega(const QString& marca, bool reentrega);

// Writes the delivery mark of the user's row `cod1` (false: no such row).
bool gravaMarcaEntrega(kit::db::Transaction& tr, int usuario, int cod1, const QString& marca);

// "Marcar Todos": every row of the user with an empty mark becomes "X";
// "G" and other marks stay. Returns the rows marked.
int marcaTodosParaEntrega(kit::db::Transaction& tr, int usuario);

// The order's delivery orders: how many, and the last SEQUENCIA.
struct EntregasDoPedido {
    int quantidade = 0;
    int ultimaSequencia = 0;
};
EntregasDoPedido entregasDoPedido(kit::db::Transaction& tr, int pedido);

// ---------------------------------------------------------------------------
// Writing the delivery order

struct DadosEntrega {
    int pedido = 0;              // the order (MOVIMENTO.CODIGO) as shown
    int usuario = 0;             // whose work rows hold the order's items
    QString nomeUsuario;         // MOVENTREGA.USUARIO
    QDate hoje;                  // MOVENTREGA.DATA
    QDate dataDocumento;         // the items' DATA ("Data:")
    QString parametroEntrega;    // PARAM.ENTREGA: "1" all but labour, "0" the marked, "9"/other no items
    bool semItens = false;       // CONTROLE position 15 "S": header only, the order not marked
    bool entregaFinal = false;   // every item was already delivered: the delivery order is final
    // Each stored item as the window loaded it (the document's marks and
    // what a delivery order copies of an item, read with its items): an
    // item goes out and is marked delivered only while it still holds
    // them, so that a production mark or batch made elsewhere since is
    // never written over, and the delivery order never lists a material,
    // text, quantity or price the order no longer has. Only an item loaded
    // as delivered ("G") goes out again (a user with the right to deliver
    // again chose it).
    MarcasDosItens itensComoCarregados;
    // Header values as the window shows them.
    QString codcli;              // the client code (Edit5)
    QString vendedor;            // the seller ("Representante Comercial")
    QString arquiteto;
    QString modalidade;          // "Modalidade de Marketing" (COLOCADOR)
    QString obs;
    QDate previsao;              // forecast delivery date, invalid: none
    double desconto = 0;         // "Valor do Desc.:"
    double totalVendas = 0;      // "Total de Vendas:"
    double indComissaoArquiteto = 0;
    double comissao = 0;         // the seller commission shown (items' COMISSAO_VISTA/PRAZO)
    // Told as the work goes: the order items marked and the delivery items
    // written so far, each of how many.
    std::function<void(int marcados, int deMarcar, int gravados, int deGravar)> progresso;
};

struct ResultadoEntrega {
    int codigo = 0;              // MOVENTREGA.CODIGO
    int sequencia = 0;
    QString orcOrigem;           // "pedido/sequencia"
    int itens = 0;               // MOVENTREGA1 rows written
    int marcados = 0;            // order items marked "G"
    bool pedidoFinal = false;    // every item of the order is now delivered
};

// What the save would write, before it writes: the rows that go into the
// delivery order and the rows whose order item gets "G".
struct EscolhaEntrega {
    std::vector<ItemTrabalho> gravados;
    std::vector<ItemTrabalho> marcados;
};
EscolhaEntrega escolheItens(const std::vector<ItemTrabalho>& itens, const QString& parametroEntrega, bool semItens);

// The discount as a percentage of the gross (0 for a zero gross) and an
// item's unit price (its total per m² for stone, line "1", per unit
// otherwise; 0 for a zero divisor).
double percentualDesconto(double desconto, double totalVendas);
double precoUnitarioEntrega(const ItemTrabalho& item);

// Writes the delivery order. Refuses, writing nothing: no row marked "X"
// (unless PARAM.ENTREGA is "9", which writes a header alone) with
// kNadaAGravarEntrega; with PedidoMudouNaEntrega, an order that is gone or
// no order with kNaoEPedido, and items no longer as the window loaded them
// (itensComoCarregados: their marks, batch and every column the delivery
// copies), each named under its cause: taken meanwhile by another delivery
// order of the order (kOutraEntrega), by a production order
// (kItensEmProducao), or otherwise changed or deleted
// (kItensAlteradosEntrega).
// Locks the order's header row first, so two workstations delivering one
// order take turns.
ResultadoEntrega gravaEntrega(kit::db::Transaction& tr, const DadosEntrega& d);

}  // namespace sales
