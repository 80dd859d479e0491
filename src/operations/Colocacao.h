// The installer account (COMICOLO) and the installed quantity of an order's
// labour items.
//
// Installers are paid by what they install: each part installed is a credit
// on the installer's account and raises the item's installed quantity
// (METRAGEM) and entered value (MAODEOBRA); a reversal does the opposite;
// the labour payment adds the debits. An installer's balance is the sum of
// CREDI less the sum of DEBIT of the installer's rows.
//
// An entry or reversal writes the installer's row and the item together in
// the caller's transaction and never commits. The quantity is checked by the
// statement that updates the item, so two workstations entering on one item
// cannot pass what was sold.
#pragma once

#include "data/Operacao.h"
#include "kit/db/Db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <utility>
#include <vector>

namespace colocacao {

// What an item may be installed beyond its sold quantity.
inline constexpr double kTolerancia = 0.005;

inline const QString kSemSaldo = QStringLiteral("Não tem saldo para este lançamento...");
inline const QString kValorZero = QStringLiteral("O valor não pode ser 0.00");
inline const QString kItemEmUso =
    QStringLiteral("Este item está sendo lançado em outra estação. Tente novamente.");
inline const QString kColocadorObrigatorio = QStringLiteral("É Obrigatório Informar o Colocador");
// The text of CLIENTE on a payment row.
inline const QString kClientePagamento = QStringLiteral("Pagamento");
// NOMCOL of a sale item holds this many characters of the installer's name:
// the whole of the registry's name, as wide as the column.
inline constexpr int kTamanhoNomcol = 50;

// A labour item as the entry window reads it.
struct Item {
    double qtde = 0;        // sold quantity
    double metragem = 0;    // already installed
    double prCusto = 0;     // installation price per unit
    double maodeobra = 0;   // value already entered
};

// What is left to install of an item, and its value.
double quantidadeRestante(const Item& item);
double valorRestante(const Item& item);

// The value of a quantity at the item's price, to the cent.
double valorDe(const Item& item, double quantidade);

// A part of an entry: quantity (two decimals) and value (cents).
struct Parte {
    double quantidade = 0;
    double valor = 0;
    bool operator==(const Parte&) const = default;
};
// The percentage buttons (25, 50, 75, 100): that share of the remaining
// quantity, and its value.
Parte porcentagem(const Item& item, int porcento);

// Whether an entry of `quantidade` fits the item: installed plus the entry
// at most QTDE + kTolerancia.
bool entradaCabe(const Item& item, double quantidade);
// Whether a reversal fits: a quantity above 0 and at most the installed
// quantity, a value at most the entered value.
bool estornoCabe(const Item& item, double quantidade, double valor);

// How the window came by the quantity and value of an entry or reversal,
// and so which columns of the item, as it showed them, they are derived
// from: what is left of the item (QTDE, METRAGEM, PR_CUSTO, MAODEOBRA), a
// percentage of what is left (QTDE, METRAGEM, PR_CUSTO), or a quantity
// typed at the item's price (PR_CUSTO).
enum class Origem { Restante, Porcentagem, Quantidade };
const QStringList& colunasDaOrigem(Origem origem);

// One entry or reversal on one labour item.
struct Movimento {
    qint64 item = 0;      // MOVIMENTO1.I_VENDAS
    QDate data;
    double quantidade = 0;   // above 0; a reversal is given as the entry it undoes
    double valor = 0;
    int codcol = 0;
    QString colocador;       // the installer's name
    // The item as the window read it (colunasDoLancamento()): its installer
    // and date, what is installed and entered of it, its price and sold
    // quantity.
    QVariantMap mostrado;
    // How the window came by `quantidade` and `valor`; by default a
    // quantity at the item's price.
    Origem origem = Origem::Quantidade;
};
const QStringList& colunasDoLancamento();

// An entry or reversal whose figures were derived from the item as the
// window showed it, on an item that no longer holds that: nothing written.
class ItemAlterado : public data::Recusa {
public:
    explicit ItemAlterado(const QString& item, int venda);
};

// Appends the installer's credit row (VENDA the item's order, CLIENTE its
// room, HISTORICO its description) and raises the item's MAODEOBRA and
// METRAGEM on the server, by the amounts alone. The figures go only while
// the item still holds, as `mostrado`, the columns of `origem` (checked in
// the update): a price, a sold quantity or, for what is left, an amount
// changed elsewhere since is ItemAlterado, nothing written. NOMCOL (cut to
// its 50 characters) and DTCOL are written where they differ from
// `mostrado`, and only where the item still holds that: an installer or
// date written elsewhere meanwhile (a scheduling, another entry), or the
// item deleted there, is kit::db::RowChangedElsewhere, nothing written.
// Refuses kValorZero for a value of 0, kSemSaldo when the quantity does not
// fit (checked in the update), kItemEmUso while another workstation's entry
// on the item has not ended, a missing installer with
// kColocadorObrigatorio. Returns the row's key.
qint64 lanca(kit::db::Transaction& tr, const Movimento& m);
// The reversal: a row with CREDI and METRAGEM negated, the item lowered by
// the same; kSemSaldo when it does not fit (estornoCabe, checked in the
// update). Unlike an entry, which adds up with another workstation's, a
// reversal undoes what the window showed installed: an item whose METRAGEM
// or MAODEOBRA moved elsewhere since (an entry or a reversal there), or
// whose columns of `origem` changed there, is ItemAlterado, and one whose
// installer or date changed there is kit::db::RowChangedElsewhere; nothing
// written either way, so that one entry is never reversed twice unseen.
qint64 estorna(kit::db::Transaction& tr, const Movimento& m);

// Scheduling of labour items: OC "X" with the installer's code and name
// (cut to NOMCOL's 50 characters); unscheduling empties OC and clears code
// and name together. A missing installer is refused
// (kColocadorObrigatorio). Each item goes from its scheduling columns as
// the window showed them (`mostrado`: colunasDoAgendamento() as read) and
// is written only where they still hold that: an item scheduled,
// unscheduled or given another installer elsewhere meanwhile, or deleted
// there, is kit::db::RowChangedElsewhere, nothing written.
const QStringList& colunasDoAgendamento();
void agenda(kit::db::Transaction& tr, qint64 item, int codcol, const QString& nome, const QVariantMap& mostrado);
void desagenda(kit::db::Transaction& tr, qint64 item, const QVariantMap& mostrado);
// Schedules every labour item the window shows of a sale (each key with its
// columns as shown) for one installer, under the same rule: one item
// changed elsewhere leaves them all as they were. Returns how many.
struct ItemMostrado {
    qint64 item = 0;
    QVariantMap mostrado;
};
int agendaTodos(kit::db::Transaction& tr, const std::vector<ItemMostrado>& itens, int codcol, const QString& nome);

// Corrects a labour item's installation price and sold quantity (stored
// with two decimals), from PR_CUSTO and QTDE as the window showed them
// (`mostrado`): only what differs, each where it still holds that value;
// changed or deleted elsewhere: kit::db::RowChangedElsewhere.
void corrigeItem(kit::db::Transaction& tr, qint64 item, double prCusto, double qtde, const QVariantMap& mostrado);

// The installer's balance: credits less debits of all the installer's rows.
double saldo(kit::db::Transaction& tr, int codcol);

// The installer's account as a window showed it: of each of his rows, what
// his balance is derived from. A payment of a balance filled from it goes
// only while his account still stands so.
struct LinhaDaConta {
    qint64 codigo = 0;
    double credi = 0, debit = 0;   // an empty value as 0
};
struct ContaMostrada {
    std::vector<LinhaDaConta> linhas;   // in key order

    // Credits less debits, to the cent.
    double saldo() const;
    // What the window's own write left of a row: written anew, or gone.
    void poe(const LinhaDaConta& linha);
    void tira(qint64 codigo);
    // The same rows with the same amounts, compared to the cent.
    bool operator==(const ContaMostrada& outra) const;
};
// The rows of `q`, an open query of the installer's account rows with
// CODIGO, CREDI and DEBIT, its cursor left where it stands.
ContaMostrada contaDe(kit::db::Query& q);
// The installer's account as it stands now.
ContaMostrada leConta(kit::db::Transaction& tr, int codcol);

// The installer's account changed since the window showed it: nothing
// written.
class ContaAlterada : public data::Recusa {
public:
    explicit ContaAlterada(const QString& colocador);
};
QString colocadorEmUso(const QString& colocador);
QString colocadorExcluido(const QString& colocador);
// Holds the installer (his registry row, until the caller's transaction
// ends), so that another workstation's payment to him waits for this one
// and then finds his account changed; then refuses ContaAlterada unless
// his account still stands as `mostrada`. Refuses kColocadorObrigatorio
// without an installer, colocadorExcluido when he is no longer registered,
// colocadorEmUso while another workstation keeps holding him.
void confereConta(kit::db::Transaction& tr, int codcol, const QString& colocador, const ContaMostrada& mostrada);

// The columns of an installer's payment row: VENDA 0, CLIENTE "Pagamento",
// the amount in DEBIT (the installer's balance goes down).
std::vector<std::pair<QString, QVariant>> linhaDePagamento(int codcol, const QString& colocador,
                                                           const QString& historico, double valor,
                                                           const QDate& data);
// A row of the installer's account changed where it is listed (the labour
// payment's grid), `alteradas` the columns changed and `codcaixa` the row's
// CODCAIXA. A payment made from an account is also its cash-book row, its
// journal row and the account's balance, which a change of its amount, date
// or payment marks would leave behind: only its history may change there,
// anything else is refused with kPagamentoNoCaixa. Any other row changes as
// typed.
inline const QString kPagamentoNoCaixa = QStringLiteral(
    "Este pagamento saiu de uma conta e está no caixa: aqui só o histórico pode ser alterado. Para corrigir o "
    "valor ou a data, exclua o pagamento (Ctrl+Delete), o que estorna o caixa, e lance-o de novo.");
void confereAlteracao(const QVariant& codcaixa, const QStringList& alteradas);

// A payment made outside the accounts ("Extra Caixa"): only the installer's
// debit row, and only while his account stands as `mostrada`
// (confereConta). Returns its key.
qint64 pagaForaDoCaixa(kit::db::Transaction& tr, int codcol, const QString& colocador, const QString& historico,
                       double valor, const QDate& data, const ContaMostrada& mostrada);

// --- The installer's statement ------------------------------------------------

struct LinhaDoExtrato {
    QDate data;
    int venda = 0;
    QString historico;      // HISTORICO + " - " + CLIENTE
    double metragem = 0;
    std::optional<double> unitario;   // CREDI / METRAGEM when METRAGEM > 0
    double credito = 0, debito = 0;
    double saldo = 0;                 // running balance after the row
};

struct Extrato {
    double anterior = 0;   // balance before the period
    std::vector<LinhaDoExtrato> linhas;
    double total = 0;      // balance after the last row
};

// The installer's rows from `inicio` to `fim` (both included) in date
// order, `venda` > 0 keeping only that sale's; the balance brought forward
// covers every row of the installer after 01/01/1900 and before `inicio`,
// whatever the sale.
Extrato extrato(kit::db::Transaction& tr, int codcol, const QDate& inicio, const QDate& fim, int venda = 0);

}  // namespace colocacao
