// Payable titles (CONTASP): the bills the depot enters, one row per
// instalment, and the rules that keep them sound.
//
// A title is written only with an expense account of the chart and a
// supplier that exist, under their own description and name as the
// database holds them now; a whole instalment schedule is one transaction.
// A title with any payment (CREDI of a cent or more, either way: money is
// compared to the cent) is neither altered nor deleted, also when the
// payment was made by another workstation after the title was shown: the
// statements that write check it themselves. A title another
// workstation is writing at that moment is waited for a moment
// (data::reintenta); a deletion refuses one it deleted as such. An
// alteration writes only what differs from the title as the window read it,
// each column only where it still holds that value: another workstation's
// change is never written back over, and one to another column stays.
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <vector>

namespace titulos {

inline const QString kContaNaoLocalizada = QStringLiteral("Conta não localizada no Plano de Contas");
inline const QString kFornecedorNaoLocalizado = QStringLiteral("Fornecedor não localizado");
inline const QString kNaoAltera = QStringLiteral("Consta baixa nesta conta, não pode ser alterada...");
inline const QString kNaoExclui = QStringLiteral("Consta baixa nesta conta, não pode ser excluida...");
inline const QString kTituloExcluido =
    QStringLiteral("Este título foi excluído em outra estação. Nada foi gravado.");

// What the entry window holds for a title.
struct Entrada {
    QString plcon;        // the expense account's code (TABDES.PLCON)
    QString codfor;       // the supplier's code as typed (FORNECEDORES.CODIGO)
    QDate dtlan;          // "DATA"
    QDate vencimento;     // "VENCIMENTO": the first due date
    QString numd;         // "DOCUMENTO"
    double valor = 0;     // each instalment's amount
    QString hist1;        // "HISTÓRICOS"
    QVariant pedido;      // a whole number, or null when "PEDIDO" is empty
    QString forma;        // "NORMAL" or "ESPECIAL"
};

// The description of an expense account, null when no account has that code.
QVariant descricaoDaDespesa(kit::db::Transaction& tr, const QString& plcon);
// The corporate name of a supplier, null when the code is not a supplier's.
QVariant nomeDoFornecedor(kit::db::Transaction& tr, const QString& codfor);

// Appends one title per due date of the schedule (parcelas::vencimentos);
// returns their keys in due-date order. Refuses (data::Recusa) an account
// or supplier that does not exist.
std::vector<qint64> inclui(kit::db::Transaction& tr, const Entrada& e, double parcelas);

// The columns of a title an alteration may write: what the window keeps of
// the title it shows (data::linhaDe of its list) when the alteration begins.
inline const QStringList kColunasLidas = {"CODFOR", "NOMFOR", "RECUR", "PLCON", "HIST",   "DTLAN",
                                          "PRED",   "NUMD",   "DEBIT", "HIST1", "PEDIDO", "PLCONH"};

// Alters title `codigo` from the entry, against the title as the window
// read it (`lida`, the columns of kColunasLidas): TITUL kept, PEDIDO kept
// when the entry has none. Only what differs from `lida` is written, each
// column where it still holds what was read; the title's payment state is
// then set open (CREDI 0, PC "0", CONTA " ", the account a reversed payment
// left), as the title has no payment. Refuses a title with a payment
// (kNaoAltera); a title changed elsewhere in a column written here, or
// gone, throws kit::db::RowChangedElsewhere with nothing written.
void altera(kit::db::Transaction& tr, qint64 codigo, const Entrada& e, const QVariantMap& lida);

// Deletes title `codigo` as the window showed it (`lida`, the columns of
// kColunasLidas as read); refuses one with a payment (kNaoExclui) or gone
// already (kTituloExcluido). A title changed at another workstation since
// it was read is left as it is: kit::db::RowChangedElsewhere.
void exclui(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lida);

}  // namespace titulos
