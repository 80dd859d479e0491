// The charts of accounts: revenue accounts (TABREC) classify the money that
// comes in, expense accounts (TABDES) the money that goes out; the chart
// code (PLCON) is what the cash book, the journals and the payables store.
//
// Codes are digits kept as text: revenue codes from "1010", expense codes
// from "5010", each new account the greatest code of its chart plus 10.
// The new code is read and written in the saving transaction, and a unique
// key on PLCON keeps two workstations saving at once from storing one code
// twice: the later one is refused and saves again with the next code.
#pragma once

#include "kit/db/Db.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace planos {

enum class Plano { Receita, Despesa };

inline const QString kCodigoEmUso =
    QStringLiteral("Este Código Foi Utilizado Em Outras Tabelas, Não Pode Ser Excluido");
inline const QString kCodigoDisputado = QStringLiteral(
    "Outra estação gravou uma conta com este código ao mesmo tempo. A conta não foi gravada; grave novamente.");
inline const QString kSemCodigoLivre =
    QStringLiteral("O plano de contas já tem o maior código possível (99990); a conta não foi gravada.");

// The first code of each chart.
QString primeiroCodigo(Plano p);

// The next code after `codigos`, the codes the chart holds: the greatest
// plus 10, or the chart's first code when it holds none. Codes compare as
// numbers ("10000" comes after "9990", though it sorts before it as text);
// codes that are not digits are passed over. Empty when the next code would
// not fit the column's five digits.
std::optional<QString> proximoCodigo(Plano p, const QStringList& codigos);

struct Codigos {
    int codigo = 0;   // TABREC's key; 0 for the expense chart (its generator fills it)
    QString plcon;
};

// The codes of a new account, read in `tr`, the transaction that saves it.
// Refuses (data::Recusa) when the chart has no code left.
Codigos novosCodigos(kit::db::Transaction& tr, Plano p);

// Whether a failed save met another workstation's account of the same code
// (the unique key, or the row still held by that workstation's save).
bool codigoDisputado(const kit::db::Error& e);

// Deletes an expense account; refuses with kCodigoEmUso while a cash-book
// row carries its code. Only as the window showed it (`lida`, its columns
// as read): one changed or deleted at another workstation since is left as
// it is, and kit::db::RowChangedElsewhere is thrown.
void excluiDespesa(kit::db::Transaction& tr, int codigo, const QVariantMap& lida);
// Deletes a revenue account, whatever the cash book holds under its code;
// as the window showed it, as above.
void excluiReceita(kit::db::Transaction& tr, int codigo, const QVariantMap& lida);

// Sets or clears the cost mark of an expense account: `marcar` writes "X",
// otherwise the mark is emptied (null). Refuses when the account is gone.
void marcaCusto(kit::db::Transaction& tr, int codigo, bool marcar);

}  // namespace planos
