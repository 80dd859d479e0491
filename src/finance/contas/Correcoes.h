// Repairs of what the postings keep incrementally: the balance of each
// account recomputed from its cash-book rows, and the expense code (and,
// for payables, the history) of cash-book and payables rows.
//
// Each repair runs on the server in the caller's transaction and never
// commits. A balance is one statement per account: a posting another
// workstation committed before it is counted, one still under way holds
// the account row and the repair is refused (after the usual short
// retry) rather than overwriting it.
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace correcoes {

// SALDO := the account's credits minus its debits over every cash-book row
// of the account (empty amounts count 0); returns the new balance.
double corrigeSaldo(kit::db::Transaction& tr, const QString& conta);

// The two lists of the cost-centre correction.
enum class Tabela { Caixa, Contasp };

// The columns atribui() writes of a row of the table: what the window
// keeps of the row its list shows (data::linhaDe).
QStringList colunasAtribuidas(Tabela tabela);

// Gives the row `codigo` of the table the expense `plcon`; a payables row
// also gets the expense's name `descri` as its history. `lida` is the row
// as the list showed it (the columns of colunasAtribuidas): only what
// differs is written, each column where it still holds what was read; a
// row changed elsewhere in one of them, or gone, throws
// kit::db::RowChangedElsewhere with nothing written.
void atribui(kit::db::Transaction& tr, Tabela tabela, qint64 codigo, const QString& plcon, const QString& descri,
             const QVariantMap& lida);

// A payables row as the list showed it: its key and the columns of
// colunasAtribuidas(Tabela::Contasp).
struct TituloLido {
    qint64 codigo = 0;
    QVariantMap lida;
};

// Sets the history of each payables row to the name of the expense its
// code, as the list showed it, stands for (the chart's first row of that
// code); rows whose code is not in the chart, or whose history already is
// that name, stay as they are. Each row is written only where its code and
// its history still hold what was read: one changed or deleted elsewhere
// throws kit::db::RowChangedElsewhere, and the caller's operation writes
// none of the rows. Returns how many rows were rewritten.
int corrigeTitulos(kit::db::Transaction& tr, const QList<TituloLido>& titulos);

// The statements of the lists, every value bound.
struct Consulta {
    QString sql;
    QVariantMap params;
    // For a search of every row for a text (bound as :N), its condition;
    // empty otherwise. The list's order has an index, and walking it visits
    // every row before the list shows one that few rows hold: the window
    // counts the text first and may read them as stored and sort them.
    QString busca = {};
};
// The table's name.
QString nome(Tabela tabela);
enum class Ordem { Codigo, Historico, Historico1 };
// The whole table ordered by PLCON, HIST or HIST1.
Consulta lista(Tabela tabela, Ordem ordem);
// The rows whose history holds `texto`, in any case, by code.
Consulta porHistorico(Tabela tabela, const QString& texto);
// The rows entered from `de` to `ate` (both included) that carry an
// expense code (PLCON above "5000"), by date.
Consulta porPeriodo(Tabela tabela, const QDate& de, const QDate& ate);

}  // namespace correcoes
