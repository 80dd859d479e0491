// The cash desk's work on a receivable instalment (CONTASR): what the entry
// panel proposes for it, and the four things the cashier does to it —
// receive it, reverse a receipt, assign it an account, change its payment
// form.
//
// Each operation runs inside the caller's transaction and never commits:
// the instalment, its commission rows (COMISSOES, COMIARQ), the cash book,
// the credit journal and the balance are written together by one commit or
// not at all. A receipt or a reversal writes the instalment only as the
// cashier's panel showed it: every column it writes, and VALOR_PA, must
// still hold what the panel was filled from (kColunasBaixa), checked when
// the operation reads the instalment and again by the statement that
// writes it. An instalment another workstation received, reversed, split,
// gave other charges or deleted since (a sale whose terms were redone)
// refuses the whole operation as kit::db::RowChangedElsewhere, nothing
// written. The other rows are checked, in their own statements, as the
// operation read them.
//
// Money is compared in whole cents: an instalment is settled when what is
// due is at most what was received before + this receipt + the discount +
// R$ 0,01.
#pragma once

#include "finance/contas/Lancamentos.h"
#include "kit/db/Db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

#include <utility>
#include <vector>

namespace baixas {

inline const QString kPainelDeOutraParcela = QStringLiteral(
    "Os valores do painel eram de outra parcela. Confira os valores desta parcela e confirme novamente.");
inline const QString kJaEmitidoRecebimento =
    QStringLiteral("Já foi emitido o documento, não pode ser recebido pelo caixa");
inline const QString kJaEmitidoForma =
    QStringLiteral("Já foi emitido o documento, não pode ser alterada a forma de pagamento");
inline const QString kDataNaoInformada = QStringLiteral("Data do Recebimento Não Informada");
inline const QString kCampoEmBranco = QStringLiteral("Tem campo obrigatório em branco...");
inline const QString kValorBaixaZero = QStringLiteral("Valor da Baixa deve ser maior que zero");
inline const QString kEstornoSemConta = QStringLiteral("Não Possível Fazer o Estorno, Conta Não Informada...");
inline const QString kEstornoZero = QStringLiteral("Valor do Estorno não pode ser = 0");
inline const QString kEstornoAcima = QStringLiteral("Valor do Estorno maior que o valor recebido");
inline const QString kParcelaBaixada = QStringLiteral("Parcela Baixada, Deseja Fazer o Estorno...?");
inline const QString kParcelaJaBaixada =
    QStringLiteral("Esta parcela já foi baixada (talvez em outra estação). Nada foi gravado.");
inline const QString kParcelaInexistente =
    QStringLiteral("Esta parcela não existe mais (o pedido pode ter sido refeito em outra estação). Nada foi gravado.");
inline const QString kFormaInexistente = QStringLiteral("Forma de pagamento não cadastrada.");

// An instalment as the desk reads it.
struct Parcela {
    qint64 codigo = 0;
    int venda = 0;          // C_VENDA (0: a manual receivable)
    int cliente = 0;        // C_CLIENTE
    QString nomeCliente;    // CLIENTE
    QDate lancamento;       // DTLAN
    QDate vencimento;       // DTVEN
    QString sequencia;      // SEQU, as printed after the order number
    double valorPa = 0, valorPg = 0;
    QVariant histPgto;      // HIST_PGTO as stored (null counts as open)
    QString tipo;
    double juros = 0, multa = 0, tarifa = 0, cartorio = 0;
    bool impresso = false;  // IE_B or IE_D is "1"
    QString fpgto;
    // kColunasBaixa as read (null stays null): the state the writes expect.
    using Estado = std::vector<std::pair<QString, QVariant>>;
    Estado estado;
    bool quitada() const { return histPgto.toString() == QLatin1String("1"); }
    double restante() const { return valorPa - valorPg; }
};

// The instalment's columns a receipt or a reversal writes (VALOR_PG as a
// sum), and the amount due they are worked out from: Parcela::estado.
inline const QStringList kColunasBaixa = {
    QStringLiteral("VALOR_PA"), QStringLiteral("VALOR_PG"), QStringLiteral("HIST_PGTO"), QStringLiteral("DTPGTO"),
    QStringLiteral("TIPO"),     QStringLiteral("JUROS"),    QStringLiteral("MULTA"),     QStringLiteral("TARIFA"),
    QStringLiteral("CARTORIO"), QStringLiteral("DATAD")};

// The one reader of a receivable row: the instalment on the current row of
// `q`, a select of CONTASR that names its columns.
Parcela daLinha(kit::db::Query& q);
// The instalment `codigo` as it stands for `tr`; none when it is gone.
std::optional<Parcela> procura(kit::db::Transaction& tr, qint64 codigo);
// The same; refuses kParcelaInexistente.
Parcela carrega(kit::db::Transaction& tr, qint64 codigo);

// The instalment `listada` is gone for `tr`, or one of its kColunasBaixa is
// no longer as the list showed it (data::mesmoValor): a receipt or reversal
// from that list is refused, and the list is to be read again.
bool mudou(kit::db::Transaction& tr, const Parcela& listada);

// One write of instalment `codigo`'s row (an update or delete naming it),
// waiting a moment while another workstation holds the row
// (data::reintenta); deleted under it, refused with kParcelaInexistente.
// Returns the rows touched.
int escreveParcela(kit::db::Transaction& tr, qint64 codigo, const QString& sql, const QVariantMap& params);

// Where printed documents lock an instalment, one whose slip or duplicate
// was printed is refused with `texto`: checked by the window before it asks
// anything and again by the operation on the row it reads.
void recusaSeImpresso(const Parcela& p, bool bloqueiaImpressos, const QString& texto);

// The payment form (MOVIMENTO.TIPO_PGTO) of sale `venda` as stored (null
// stays null); none when there is no such sale (a manual receivable).
std::optional<QVariant> formaDaVenda(kit::db::Transaction& tr, int venda);

// --- The entry panel -----------------------------------------------------------

// How the cashier reached the instalment shown.
enum class Via {
    Clique,             // a click on a grid row
    TeclaSolta,         // a key released in the grid
    TeclaPressionada,   // a key pressed in the grid (before the row moves)
    Estado,             // a state button with a client text
    Cliente,            // leaving the client field
    Pedido,             // the order-number search
    SaidaData,          // leaving the date field
    SaidaValor,         // leaving the amount field
};

// The settings the panel reads (PARAM).
struct Ajustes {
    bool cobraJuros = false;   // C_JUROS "1"
    double taxa = 0;           // JUROS: daily interest in percent
};

// The panel's figures; each held to the cent, as its field shows it.
struct Painel {
    QDate data;                // the date field; null: empty
    double valor = 0;          // "Vl. Baixa:"
    double taxa = 0;           // the hidden daily rate
    double juros = 0, multa = 0, tarifa = 0, desconto = 0;
    double total = 0;          // "Valor Total"
    double valorParcela = 0;   // the hidden instalment value
};

// The panel after the instalment `p` is reached by `via`, from the panel as
// it stood (`atual`: what the fields held, the typed date and amount for the
// two ways of leaving a field). `hoje` is the day the window puts into the
// date field.
Painel atualiza(const Parcela& p, Via via, const Ajustes& a, const Painel& atual, const QDate& hoje);

// --- The operations --------------------------------------------------------------

struct Baixa {
    qint64 parcela = 0;
    // The instalment's state as the panel showed it: Parcela::estado of the
    // row the panel was filled from; required, with every column written.
    Parcela::Estado estado;
    QString conta;            // CONTAS.CONTA chosen; empty: none
    QDate data;               // the receipt date typed; null or invalid: refused
    double valor = 0;         // what the cashier received
    double desconto = 0, juros = 0, multa = 0, tarifa = 0;
    QDate hoje;               // DATAD: the workstation's day
    // The user's rights forbid receiving an instalment whose slip or
    // duplicate was printed (position 123 "S").
    bool bloqueiaImpressos = false;
};

struct Resultado {
    bool quitada = false;      // the instalment is settled after it
    lancamentos::Gravado gravado;
};

// The desk's captions of the figures a receipt stores besides the amount,
// as its refusals name them.
inline const QString kCampoDesconto = QStringLiteral("Desconto");
inline const QString kCampoMulta = QStringLiteral("Multa");
inline const QString kCampoTarifa = QStringLiteral("Tarifa");

// The discount only widens the settlement test, so it may be at most what
// remains open on the instalment (VALOR_PA - VALOR_PG, in cents): a larger
// one would settle the instalment, and release its commission, for
// whatever amount was typed. Refuses (data::Recusa, naming kCampoDesconto)
// a discount above it ("O campo "Desconto" aceita no máximo o que falta
// receber desta parcela: R$ 100,00. Nada foi gravado.") and a negative one.
void validaDesconto(const Parcela& p, double desconto);
// The fine or fee stored with a receipt: 0 is none; a negative one is
// refused, and one beyond what the columns keep is refused naming `campo`
// as lancamentos::validaValor refuses an amount.
void validaEncargo(double valor, const QString& campo);

// A receipt: the instalment, its commission rows when it settles, the cash
// book, the journal and the balance. An instalment gone or no longer as
// `estado` shows it is kit::db::RowChangedElsewhere, before anything else
// is looked at. Refuses a settled instalment (kParcelaJaBaixada: the window
// offers the reversal), a missing date, a missing account, an amount of 0
// or less, and a discount, fine or fee that validaDesconto or validaEncargo
// refuses.
Resultado recebe(kit::db::Transaction& tr, const Baixa& b);

struct Estorno {
    qint64 parcela = 0;
    QString conta;
    QDate data;
    double valor = 0;
    Parcela::Estado estado;   // as the panel showed it, as for a receipt; required
};

// A reversal of `valor` of what was received: the debit, the journal, the
// balance, the instalment reopened, and the commission rows' release undone
// when the instalment was settled. An instalment gone or no longer as
// shown is kit::db::RowChangedElsewhere, as for a receipt.
Resultado estorna(kit::db::Transaction& tr, const Estorno& e);

// The two writes below go through data::altera: each column only where it
// differs from what the window showed and still holds that. One another
// workstation changed meanwhile, or an instalment or sale gone, writes
// nothing (kit::db::RowChangedElsewhere); a change to any other column stays.

// The instalment's columns the account's "OK" writes, as the window shows
// them (data::linhaDe of its list).
inline const QStringList kColunasConta = {QStringLiteral("CONTA"), QStringLiteral("BANCO"), QStringLiteral("DESCRI")};

// The instalment's account: CONTA, BANCO and DESCRI of CONTAS row `conta`,
// over `lida` (kColunasConta as shown).
void atribuiConta(kit::db::Transaction& tr, qint64 parcela, const QString& conta, const QVariantMap& lida);

// The payment forms a change of form writes over, as the window read them.
struct FormaLida {
    QVariant parcela;   // the instalment's FPGTO, as its list showed it
    QVariant venda;     // its sale's TIPO_PGTO (formaDaVenda), read when the instalment was reached
};

// The payment form `forma` (TABDESH.CODIGO) for the instalment (FPGTO) and
// its sale (MOVIMENTO.TIPO_PGTO), both as text, over `lida`.
void mudaFormaDePagamento(kit::db::Transaction& tr, qint64 parcela, int forma, bool bloqueiaImpressos,
                          const FormaLida& lida);

}  // namespace baixas
