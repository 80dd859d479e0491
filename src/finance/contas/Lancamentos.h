// Postings: money into or out of a bank or cash account.
//
// Every real that moves on an account is one cash-book row (CAIXA), one
// journal row (LANCRE for money in, LANDEB for money out, none for a
// transfer) and a new balance (CONTAS.SALDO); a payment also changes the
// document it settles (a title, an instalment, a cheque, an installer's
// row). The routines here write all of it inside the caller's transaction
// and never commit: the caller's one commit makes the posting stand, its
// rollback leaves nothing, so the balance always equals the credits minus
// the debits of the account's cash-book rows.
//
// The balance changes on the server, relative to the value stored at that
// moment (an empty balance counts as 0), never from a value read earlier.
// A balance or document held by another workstation's posting that has not
// ended yet is tried again a few times; still held, the posting is refused
// with a data::Recusa in Portuguese and the caller rolls back.
//
// The documents a posting settles are written before its balances, and two
// balances are always taken in the order of their account codes: every
// posting takes the rows it shares with others in one order, so two of them
// never hold one row each while waiting for the other's.
//
// The amount moved is refused below one cent (negative, zero, 0,004) and
// beyond what the money columns keep to the cent, whatever the window
// checked.
#pragma once

#include "kit/db/Db.h"
#include "kit/text/Text.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

namespace lancamentos {

// The cash-book side of a posting.
enum class Lado {
    Credito,   // money into the account: CREDI, the balance goes up
    Debito,    // money out: DEBIT, the balance goes down
};

// The journal that records the movement beside the cash book.
enum class Diario {
    Nenhum,   // transfers
    Lancre,   // credits and receipts (and their reversals)
    Landeb,   // debits and payments (and their reversals)
};

// A change to a row of another table made by the same posting: the title,
// instalment, cheque or commission row it settles, or a row it adds (an
// already-paid payable, an installer's payment, a commission payment).
// Table and column names are the program's own identifiers; every value is
// bound.
struct Alteracao {
    QString tabela;      // e.g. "CONTASP"
    // The row's key CODIGO. Null: a new row, its key drawn from
    // GEN_<tabela>_ID, with the columns of `valores`.
    QVariant codigo;
    std::vector<std::pair<QString, QVariant>> valores;   // COLUNA = valor (a null QVariant writes null)
    std::vector<std::pair<QString, double>> somas;       // COLUNA = COALESCE(COLUNA, 0) + valor
    // The state the posting expects the row in, each column still holding
    // the value given (kit::db::stillHolds: a null QVariant asks for null, a
    // date or date-time matches what is stored within the millisecond it
    // was read to), checked by the statement that writes. A row gone or
    // changed meanwhile refuses the whole posting.
    std::vector<std::pair<QString, QVariant>> exige;
    // How the refusals name the row, with its article ("o título 12", "a
    // parcela 3"): the sentence agrees with it. Empty: "o documento".
    QString descricao;
    // The refusal when the row is gone or not as expected; empty: "O título
    // 12 foi alterado ou excluído por outra estação. Nada foi gravado."
    QString recusa;
    // The row is one a window showed, and `exige` holds what it showed of
    // it: gone or not as expected (deleted under the write too), the
    // posting is refused as kit::db::RowChangedElsewhere, as every save of
    // a row shown is, for the window to read it again; `recusa` is not used.
    bool linhaMostrada = false;
};

// One posting on one account.
struct Lancamento {
    QString conta;       // CONTAS.CONTA
    Lado lado = Lado::Credito;
    // Reais; rounded to the cent when written. The journal of a reversal
    // holds it negated (see estorno()).
    double valor = 0;
    QDate data;
    QString hist, hist1;
    QString plcon;       // the chart code: revenue on credits, expense on debits
    QString numd;        // document number
    QString nCheque;     // cheque number (payables); empty: none
    // Copy the account's holder and fund (TITUL, RECUR) into both rows, as
    // receipts and the labour and commission payments do.
    bool titular = false;
    Diario diario = Diario::Nenhum;
    // The party of the journal row: 0 and empty on manual postings.
    int codfor = 0;
    QString nomfor;
    std::vector<Alteracao> documentos;
};

struct Gravado {
    qint64 caixa = 0;     // the cash-book row's key
    qint64 diario = 0;    // the journal row's key, 0 when none
    double saldo = 0;     // the account's balance after the posting
};

// Writes the posting: the documents, the cash-book row (key from
// GEN_CAIXA_ID; BANCO the account's), the journal row (LANCRE keyed from
// GEN_LANCRE_ID, LANDEB always from GEN_LANDEB_ID) with the amount in the
// journal's own column (CREDI for LANCRE, DEBIT for LANDEB) and negated when
// the cash-book side is the journal's opposite (a reversal), then the
// balance. Refuses an amount validaValor() refuses, an invalid date and an
// account that does not exist ("Conta Inexistente...").
Gravado lanca(kit::db::Transaction& tr, const Lancamento& l);

// The posting that undoes `original`: same account, amount, chart code and
// journal, the opposite cash-book side, the journal amount negated in the
// same column, the histories given (they begin with "ESTORNO"), no
// documents (the caller adds the reopening of what it settled).
Lancamento estorno(const Lancamento& original, const QString& hist, const QString& hist1);

// A transfer between two accounts: a debit on `origem` then a credit on
// `destino`, both under PLCON "0000", no journal row, both balances moved,
// the lower account code first whichever way the money goes.
struct Transferencia {
    QString origem, destino;
    double valor = 0;
    QDate data;
    QString hist;        // both history lines
    QString numd;
};
inline const QString kPlconTransferencia = QStringLiteral("0000");
struct TransferenciaGravada {
    Gravado origem, destino;
};
TransferenciaGravada transfere(kit::db::Transaction& tr, const Transferencia& t);

// One title of a payment of several titles.
struct Titulo {
    double valor = 0;
    int codfor = 0;
    QString nomfor;
    QString hist, hist1, plcon;
    std::vector<Alteracao> documentos;
};

// The payment of several titles at once: one journal row per title (its
// amount, party, histories and chart code; the account, date, document and
// cheque number of `pagamento`), written title by title with its
// documents, then one cash-book row for the sum of the titles and one
// change of the balance. `pagamento.valor` is not read; its documents are
// applied before the balance. Each title's amount and the sum are checked
// as validaValor() checks an amount.
Gravado lancaVarios(kit::db::Transaction& tr, const Lancamento& pagamento, const std::vector<Titulo>& titulos);

// The postings of the windows that move money, with the texts, chart code,
// journal and party each one writes; the caller adds the documents the
// posting settles. `valor` is the amount moved, above 0 as a rule.

// A credit typed in the credit postings: the history in both lines, the
// chosen revenue code, LANCRE with no party.
Lancamento credito(const QString& conta, double valor, const QDate& data, const QString& historico,
                   const QString& plcon, const QString& numd);
// A debit typed in the debit entries: the history in both lines, the chosen
// expense code, LANDEB with no party and the document as cheque number.
Lancamento debito(const QString& conta, double valor, const QDate& data, const QString& historico,
                  const QString& plcon, const QString& numd);
// The receipt of a receivable instalment of order `pedido`: "PEDIDO Nº " +
// order + "- " + client in both lines, PLCON "1010", LANCRE with the
// client, the account's holder and fund copied.
Lancamento recebimento(const QString& conta, double valor, const QDate& data, int pedido, int codcli,
                       const QString& cliente);
// Its reversal: a debit "ESTORNO DO RECEBIMENTO DO PEDIDO Nº " + order in
// both lines, LANCRE with CREDI negated.
Lancamento estornoDoRecebimento(const QString& conta, double valor, const QDate& data, int pedido, int codcli,
                                const QString& cliente);
// The payment of one payable title: the supplier's name in both lines, or
// the title's own histories when it has none; the title's chart code;
// LANDEB with the supplier; the cheque number in NUMD and N_CHEQUE.
Lancamento pagamentoDeTitulo(const QString& conta, double valor, const QDate& data, int codfor,
                             const QString& nomfor, const QString& histTitulo, const QString& hist1Titulo,
                             const QString& plcon, const QString& cheque);
// Its reversal: a credit "ESTORNO DE LANÇAMENTO" in both lines, LANDEB
// with DEBIT negated.
Lancamento estornoDePagamento(const QString& conta, double valor, const QDate& data, int codfor,
                              const QString& nomfor, const QString& plcon, const QString& cheque);
// The labour payment of an order's installation: "Pgto mão de obra, conf.
// pedido n. " + the order text, then the typed history.
Lancamento pagamentoDeMaoDeObra(const QString& conta, double valor, const QDate& data, const QString& pedido,
                                const QString& historico, const QString& plcon, const QString& numd);
// The commission payments: "PAGAMENTO DO VENDEDOR  " (two blanks) or
// "PGTO DO ARQUITETO " + the payee's name, then the typed history; the
// account's holder and fund copied; LANDEB with no party.
Lancamento pagamentoDeVendedor(const QString& conta, double valor, const QDate& data, const QString& nome,
                               const QString& historico, const QString& plcon, const QString& numd);
Lancamento pagamentoDeArquiteto(const QString& conta, double valor, const QDate& data, const QString& nome,
                                const QString& historico, const QString& plcon, const QString& numd);

inline const QString kPlconRecebimento = QStringLiteral("1010");
inline const QString kHistVariosTitulos = QStringLiteral("Referente liquidação de vários titulos");

// The amount in whole cents, as money is compared.
using kit::text::centavos;

// The most a posting moves: thirteen digits of reais and the cents, what a
// double-precision money column keeps to the cent and shows back as typed.
inline constexpr qint64 kMaximoCentavos = 999'999'999'999'999;
inline const QString kValorNegativo = QStringLiteral("O valor não pode ser negativo. Nada foi gravado.");
inline const QString kValorMinimo = QStringLiteral("O valor deve ser de pelo menos 0,01. Nada foi gravado.");
// The refusal of an amount beyond kMaximoCentavos, naming the field (the
// window's label, "Valor" at the service).
QString valorAlemDoCampo(const QString& campo);
// Refuses (data::Recusa) an amount that may not move: negative
// (kValorNegativo), below one cent once held to the cent, as 0,004
// (kValorMinimo), or beyond kMaximoCentavos, never rounded or cut to fit.
void validaValor(double valor, const QString& campo = QStringLiteral("Valor"));

// The amount above which a posting typed by hand (a credit, a debit, a
// labour payment, a transfer) is asked again before it is written: R$
// 100.000,00. No single posting of the depot's day comes near it, so past
// it a slipped key (the comma left out, a zero too many) is the likely
// cause, and the person confirms before the money moves. Only a question:
// the posting itself takes up to kMaximoCentavos.
inline constexpr qint64 kTetoCentavos = 10'000'000;
bool acimaDoTeto(double valor);
// The question: "O valor de R$ 250.000,00 passa de R$ 100.000,00. Confirma
// este valor?"
QString perguntaAcimaDoTeto(double valor);

inline const QString kContaInexistente = QStringLiteral("Conta Inexistente...");

}  // namespace lancamentos
