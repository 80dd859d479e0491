// Payment terms of a sale: the instalment plan generated from the grand
// total, the per-user plan rows of X_PARCETEMP written from the document's
// plan, and the redoing of a saved order's receivables.
//
// The plan rules are plain functions over plain values; the rows are
// written with bound statements in the caller's transaction, which commits.
#pragma once

#include "kit/db/Db.h"
#include "sales/Documento.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace sales {

inline const QString kVencimentoInvalido = QStringLiteral("Data de vencimento invalida");
inline const QString kSemValorAParcelar =
    QStringLiteral("A entrada cobre o Total Geral: não há valor a parcelar");
inline const QString kObrigatorioGerarParcelas = QStringLiteral("É Obrigatório Gerar as Parcelas");
inline const QString kObrigatorioFormaPagamento = QStringLiteral("É Obrigatório Informar a Forma de Pagamento");
inline const QString kObrigatorioFormaEntrada = QStringLiteral("É obrigatório informar a forma de pagamento...");
inline const QString kMesesInvalidos = QStringLiteral("Valor invalido");
inline const QString kNaoEPedido = QStringLiteral("Não se trada de pedido...");
inline const QString kOrcamentoEmEdicao = QStringLiteral("Este orçamento esta em edição...");
inline const QString kRefazerNaoAutorizado = QStringLiteral("Usuario não autorizado...");
inline const QString kConfirmaRefazer = QStringLiteral("Alterar forma de pagamento, confirma a alteração?");

inline constexpr int kMaximoParcelas = 24;
inline constexpr int kMaximoParcelasComJuros = 12;
inline constexpr int kMaximoMesesFinanciamento = 6;

// What "Gerar" is given.
struct PedidoPlano {
    double totalGeral = 0;     // "Total Geral:"
    double entrada = 0;        // "Entrada:" (down payment)
    int quantidade = 0;        // "Nº de Parcelas:"
    QDate primeiroVencimento;  // "Vcto 1º Parc."
    QDate hoje;
    double jurosDia = 0;       // PARAM.PAR1, percent a day
    double diasSemJuros = 0;   // PARAM.PAR2
};

struct Plano {
    std::vector<Parcela> parcelas;   // numbered "1".."n"
    double financiado = 0;           // the amount the plan adds up to (interest included)
    double total = 0;                // the sum of the instalments (TotalParcelas)
};

// A count the generator takes: 1 to 24.
bool quantidadeDeParcelasValida(int n);

// A first due date before today is refused unless the window accepts any
// date (a redo of a saved order's terms).
bool vencimentoAceito(const QDate& primeiro, const QDate& hoje, bool vencimentoLivre);

// Due date of instalment k (from 1): the month of the first one plus k − 1,
// on the same day, but a day above 28 falls on the 28th in February (leap
// years too) and a day above 30 on the 30th in April, June, September and
// November.
QDate vencimentoDaParcela(const QDate& primeiro, int k);

// The amount financed: total less down payment, plus PAR1 percent a day for
// the days of the term beyond PAR2. Only plans of 1 to 12 instalments have
// a term (days to the first due date plus 30 a further instalment); longer
// plans carry no interest. Rounded to cents.
double valorFinanciado(const PedidoPlano& p);

// The plan: every instalment the financed amount divided by their count,
// rounded to whole reais with halves to the even neighbour; instalment 1
// takes the difference, so the plan adds up to the financed amount. Refuses
// (data::Recusa) a first due date that is no date (kVencimentoInvalido) and
// a plan with nothing left to finance; an invalid count gives an empty plan.
Plano geraPlano(const PedidoPlano& p);

// Leaving the down payment's form: a down payment needs one. Empty when
// accepted.
QString saidaFormaDaEntrada(double entrada, const QString& forma);

// "Confirmar" while a document is entered or changed: the plan must be
// generated and the credit payment form chosen. Empty when accepted.
QString confirmaParcelas(bool temParcelas, const QString& formaDePagamento);

// Financing months printed by the summary: 0 to 6.
bool mesesDeFinanciamentoValidos(int meses);

// The plan in the order of the instalments' numbers as numbers (1, 2, ...,
// 10), instalments of one number in the order given: the order the plan is
// kept, shown and listed in.
std::vector<Parcela> emOrdemDeNumero(std::vector<Parcela> plano);

// The sum of the instalments, rounded to cents (TotalParcelas).
double totalDoPlano(const std::vector<Parcela>& plano);

// --- The user's plan rows (X_PARCETEMP) -------------------------------------
// The plan is the document's (Documento::parcelas): the save reads it there.
// The user's rows are written from it each time it changes, so that the
// work table the printouts list holds the plan the window shows.

// Replaces the user's rows by `parcelas` (keys from GEN_X_PARCETEMP_ID); an
// instalment with no due date is written without one.
void gravaPlano(kit::db::Transaction& tr, int usuario, const std::vector<Parcela>& parcelas);
void apagaPlano(kit::db::Transaction& tr, int usuario);
// The user's rows in the order of their numbers as numbers (1, 2, ..., 10).
std::vector<Parcela> lePlano(kit::db::Transaction& tr, int usuario);

// --- Redoing the terms of a saved order ---------------------------------------

// Why "Refazer forma de pagamento" cannot start, or empty: the document
// must be an order, nothing in edit, the user with position 128 or master,
// and no receivable of the order paid.
QString recusaDoRefazer(const Documento& d, bool autorizado, bool possuiPagamento);
// The redo starts: only the payment terms of the order change, and a past
// first due date is accepted.
void iniciaRefazer(Documento& d);

struct FormaDePagamento {
    QString tipoVenda;      // TIPO_V: "1" cash, "2" credit
    QString tipoPagamento;  // TIPO_PGTO: TABDESH.CODIGO as text
    double entrada = 0;     // the down payment (0: none)
    std::vector<Parcela> parcelas;
    QDate lancamento;       // DTLAN of the new receivables
};

// Where the redo of a product and service order's terms differs from a
// slab order's: that save recomputes the document first, and its rows
// credit the figures and the architect of that recomputation.
struct TermosDeProdutos {
    QString arquiteto;             // the architect chosen in the window (empty: none)
    double comissaoVendedor = 0;   // the seller's commission just recomputed
    double comissaoArquiteto = 0;  // the R.T. just recomputed
};

// The order as a window read it and shows it.
struct PedidoLido {
    qint64 versao = 0;       // the header's change stamp (DocumentoSalvo::versao; 0: stale, never matches)
    QByteArray recebiveis;   // its receivables' stamp (carimboDosRecebiveis)
};

// The redo of the terms of the order a window shows. Sets the order's
// payment kind and form and replaces its receivables and commission
// credits by those of the new terms (sales/Recebiveis.h): the down payment
// as SEQU 0, the instalments as SEQU 1..n, or one row for the order's value
// when it is paid in cash. A slab order's CF becomes the plan's total less
// the order's value and its rows credit the architect its own rows credit;
// a product and service order (`produtos` given) keeps its CF and credits
// what `produtos` holds.
// Only while the order is as the window read it (`lido`): its header not
// written since (its change stamp) and its receivables neither changed,
// paid, added nor removed (their stamp), both checked once the header and
// the receivables are held by this transaction (a header or receivable held
// right now by another workstation is tried again for a moment). Otherwise
// nothing is written and kit::db::RowChangedElsewhere is thrown, also for
// an order deleted meanwhile: another workstation's new terms are never
// replaced by a plan typed over the old ones. There is no redo by the
// order's code alone.
// Refuses a credit sale without instalments (kObrigatorioGerarParcelas),
// kNaoEPedido when the document is not an order (of its kind), and
// kPossuiPagamento when any receivable of the sale has a payment. Nothing
// is committed here.
void refazFormaDePagamento(kit::db::Transaction& tr, int codigo, const PedidoLido& lido, const FormaDePagamento& f,
                           const std::optional<TermosDeProdutos>& produtos = std::nullopt);

}  // namespace sales
