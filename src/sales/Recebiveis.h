// What an order is owed and what its seller and architect earn on it: the
// receivable instalments (CONTASR), one per amount owed, and for each of
// them the seller's (COMISSOES) and the architect's (COMIARQ) commission
// row, which the cash desk releases when the instalment is fully received.
//
// The rows are computed by a plain function from plain values; the writer
// puts them into the caller's transaction with bound statements and never
// commits. Commission shares are whole cents: each instalment takes its
// part of the header's figure in proportion to its amount, and the cents
// left over go to the lowest instalment number, so the rows add up exactly
// to the figure the header carries.
#pragma once

#include "kit/db/Db.h"
#include "sales/Documento.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace sales {

// "%1" is the instalment's number.
inline const QString kParcelaInvalida = QStringLiteral("Parcela %1 com valor ou vencimento inválido");
// Chart-of-accounts code of a sale's receivables.
inline const QString kPlconRecebivel = QStringLiteral("1010");

// Who a commission row credits.
struct Beneficiario {
    QString codigo;   // FUNCIONARIOS.CODIGO (seller) or ARQUITETO.CODIGO, as text; empty when no registry row has the name
    QString nome;     // FUNCIONARIOS.NOME or ARQUITETO.DESCRICAO; empty: none chosen
};

// The sale as its receivables need it.
struct DadosRecebiveis {
    int venda = 0;               // MOVIMENTO.CODIGO
    QString codcli, nomcli;      // the client's number (as text) and name
    QDate data;                  // document date
    QDate hoje;                  // DTLAN of the rows
    QString tipoVenda;           // TIPO_V: "1" cash, "2" credit, empty: neither
    QString tipoPagamento;       // TIPO_PGTO, written as every row's FPGTO
    double valor = 0;            // the header's VALOR
    double entrada = 0;          // the down payment
    std::vector<Parcela> plano;  // the document's instalment plan
    double comissaoVendedor = 0;    // the header's COMISSAO_VEN
    double comissaoArquiteto = 0;   // the header's COMISSAO_ARQ (the R.T. total)
    Beneficiario vendedor, arquiteto;
    // Header columns the commission rows carry.
    QString repCom, arquitetoCabecalho, tipoAtend, obs;
    QDate entrega;
    double desconto = 0, maodeobra = 0;
};

// One receivable instalment and the commission shares riding on it.
struct Recebivel {
    int sequ = 0;                // 0 the down payment, 1..n the instalments
    QDate vencimento;
    double valor = 0;            // VALOR_PA
    std::optional<double> comissaoVendedor;    // a COMISSOES row with this share
    std::optional<double> comissaoArquiteto;   // a COMIARQ row with this share
};

// The rows of a sale, in SEQU order. A credit sale (TIPO_V "2"), or one of
// neither kind with a plan, owes the down payment (SEQU 0, on the document
// date, when above 0) and each plan row above 0 (SEQU = its number, on its
// due date); a cash sale, or one without a plan, owes its VALOR in one row
// SEQU 1 on the document date. Nothing is owed on an amount of 0.
// Refuses (data::Recusa) a credit sale without a plan
// (kObrigatorioGerarParcelas) and a plan row below 0 or without a due date
// (kParcelaInvalida).
std::vector<Recebivel> calculaRecebiveis(const DadosRecebiveis& d);

// Computes the rows and writes them (keys from GEN_CONTASR_ID,
// GEN_COMISSOES_ID and GEN_COMIARQ_ID). Refuses as calculaRecebiveis.
void gravaRecebiveis(kit::db::Transaction& tr, const DadosRecebiveis& d);

// The sale `codigo` as its header stands in `tr` (MOVIMENTO), with the given
// plan, down payment and entry date. The seller is the first FUNCIONARIOS
// row of the header's VENDEDOR; the architect the first ARQUITETO row of
// `arquiteto` (the name chosen in the window; empty: none).
DadosRecebiveis dadosDoPedido(kit::db::Transaction& tr, int codigo, const std::vector<Parcela>& plano,
                              double entrada, const QDate& hoje, const QString& arquiteto);

// The architect a sale's header names: its ARQUITETO, unless the header is
// linked to another order (N_ORIGEM), whose client name it then holds; the
// architect of the sale's own commission rows is taken then.
QString arquitetoDoPedido(kit::db::Transaction& tr, int codigo);

// The condition, over an order's header MOVIMENTO aliased `m`, that the
// order is a sale the readers of sales count: a product order always; a
// slab order only when its payment terms were given (TIPO_V "1" or "2"),
// as it then owes its schedule. A slab withdrawal saved without terms is
// stock leaving the depot: no sale of the day, of a seller or of a group.
QString vendaComTermos(const QString& m);

// Deletes the sale's unpaid receivables and its commission credits (TIPO
// other than "0"); refuses with kPossuiPagamento when an instalment has a
// payment, also one received meanwhile at another workstation.
void apagaRecebiveisEmAberto(kit::db::Transaction& tr, int codigo);

}  // namespace sales
