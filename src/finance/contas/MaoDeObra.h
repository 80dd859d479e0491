// The labour payments of the installers' account (COMICOLO) as money: a
// payment from a bank or cash account, and the deletion of a payment row.
//
// A payment from an account is its cash-book row, its debit-journal row, the
// account's balance and the installer's debit row, whose CODCAIXA keeps the
// cash-book row's key; a payment made outside the accounts ("Extra Caixa",
// colocacao::pagaForaDoCaixa) is the installer's row alone, with no
// CODCAIXA. Deleting a payment row undoes exactly what its payment wrote:
// the row alone for a payment outside the accounts; for one from an account
// the row goes and its cash movement is reversed through the posting
// service (a credit back into the account, its debit journal negated), so
// the cash book, the journal and the balance keep agreeing with each other
// and with the installer's account. The rows of installed items belong to
// the installation entries, whose reversal keeps the items in step; they
// are not deleted here.
//
// Like every posting, these write in the caller's transaction and never
// commit; a refusal is a data::Recusa in Portuguese.
#pragma once

#include "kit/db/Db.h"
#include "operations/Colocacao.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace maodeobra {

// A payment from an account.
struct Pagamento {
    int codcol = 0;
    QString colocador;     // the installer's name
    QString historico;     // the typed history: the installer's row and HIST1 of the cash book
    double valor = 0;
    QDate data;
    QString conta;         // CONTAS.CONTA
    QString plcon;         // the expense's chart code
    QString documento;     // "Doc.:": NUMD and the cheque number
    // The installer's account as the window showed it when it filled the
    // amount with his balance.
    colocacao::ContaMostrada mostrada;
};

// Writes the payment, only while the installer's account still stands as
// `mostrada` (colocacao::confereConta: colocacao::ContaAlterada otherwise);
// returns the installer's row key. The posting service refuses what it
// refuses (the amount, the date, an account that does not exist); no
// installer: colocacao::kColocadorObrigatorio.
qint64 paga(kit::db::Transaction& tr, const Pagamento& p);

// A row of the installer's account as the window shows it: the deletion
// goes ahead only while the row is still so.
struct Linha {
    qint64 codigo = 0;
    QVariant venda, cliente, debit, credi, codcaixa;
    // Every column of the row as the grid read it: the row goes only while
    // it still holds them (a date or history corrected elsewhere makes it
    // another payment). Empty: only the figures above are compared.
    QVariantMap lida = {};
};

// What deleting the row means.
enum class Exclusao {
    NaoPermitida,   // not a payment: an installed item or its reversal
    Sozinha,        // a payment outside the accounts: the row alone
    ComEstorno,     // a payment from an account: the row and the reversal of its cash movement
};
Exclusao exclusao(const Linha& l);

inline const QString kNaoEPagamento = QStringLiteral(
    "Este lançamento não é um pagamento e não pode ser excluído aqui: os lançamentos de colocação se desfazem "
    "pelo estorno do Lançamento de Colocação.");
inline const QString kAlteradoEmOutraEstacao = QStringLiteral(
    "Este pagamento foi alterado ou excluído em outra estação. Nada foi excluído.");
inline const QString kEmUso = QStringLiteral("Este pagamento está sendo alterado em outra estação neste momento.");
inline const QString kSemCaixa = QStringLiteral(
    "O lançamento de caixa deste pagamento não foi encontrado, e o pagamento não pode ser excluído sem estornar o "
    "valor na conta. Nada foi excluído.");
// The histories of the reversal in the cash book and the journal: this one,
// then the payment's own typed history.
inline const QString kHistEstorno = QStringLiteral("ESTORNO DE PGTO MÃO DE OBRA");

// Deletes the payment row `l`, as exclusao() says, the reversal dated
// `data`. Refuses kNaoEPagamento, kAlteradoEmOutraEstacao when the row is
// gone or no longer as shown, kEmUso while another workstation holds it,
// kSemCaixa when its cash-book row is missing, and what the posting service
// refuses.
Exclusao exclui(kit::db::Transaction& tr, const Linha& l, const QDate& data);

}  // namespace maodeobra
