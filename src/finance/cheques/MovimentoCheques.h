// What happens to a received cheque after it is entered: its destination,
// its write-off (state "1" with a write-off date) and the reversal, its
// clearing at the bank, and the lists the cheque windows read.
//
// A cheque is passed on when PRED is "1" and in hand when PRED is null;
// "X" (picked at the payables write-off) counts as neither in the lists
// by state. Each change checks, in the statement that writes, the state
// the window showed: a cheque written off or reversed meanwhile at another
// workstation is refused, never changed twice. Nothing here commits.
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace cheques {

inline const QString kConfirmaExtorno = QStringLiteral("Cheque Baixado, Confirma Extorno?");
inline const QString kChequeAlterado =
    QStringLiteral("Este cheque foi baixado, estornado ou excluído em outra estação. Nada foi gravado.");
inline const QString kDataBaixaInvalida = QStringLiteral("Informe uma data da baixa válida.");
// "O cheque N está sendo alterado em outra estação.": a cheque row held by
// another workstation's open transaction.
QString chequeOcupado(qint64 codigo);

// Runs one update of a cheque row that checks its state in the statement:
// a row held at another workstation is retried, then refused naming cheque
// `codigo`; a statement that changed no row refuses kChequeAlterado.
void alteraCheque(kit::db::Transaction& tr, const QString& sql, const QVariantMap& p, qint64 codigo);

// The destination window takes at most 35 characters.
inline constexpr int kTamanhoDestino = 60;

// Whether a stored PRED means passed on.
bool baixado(const QVariant& pred);

// DESTINO := `destino` (null when empty), over `mostrado`, the destination
// as the window read it (null stays null): through data::altera, written
// only where it still holds that; a destination another workstation
// changed, or a cheque gone, writes nothing (kit::db::RowChangedElsewhere).
void destina(kit::db::Transaction& tr, qint64 codigo, const QString& destino, const QVariant& mostrado);
// In hand or picked -> "1" with the write-off date; refused when the
// cheque is already "1" or gone.
void baixa(kit::db::Transaction& tr, qint64 codigo, const QDate& dtbx);
// "1" -> in hand, the write-off date emptied; refused unless "1".
void estornaBaixa(kit::db::Transaction& tr, qint64 codigo);
// Clearing at the bank: in hand or picked -> "1", DTBX untouched.
void compensa(kit::db::Transaction& tr, qint64 codigo);
// "1" -> in hand, DTBX untouched.
void estornaCompensacao(kit::db::Transaction& tr, qint64 codigo);

// --- Lists ---------------------------------------------------------------------
struct Consulta {
    QString sql;
    QVariantMap params;
    // For a search of every cheque for a text (bound as :N), its condition;
    // empty otherwise. The list's order has an index, and walking it visits
    // every cheque before the list shows one that few cheques hold: the
    // window counts the text first and may read them as stored and sort them.
    QString busca = {};
};

enum class Estado { Baixados, NaoBaixados, Todos };
enum class DataDe { Lancamento, Vencimento };   // DATA, DTVEN

// The cheques of a period on DATA or DTVEN: the typed end day included,
// the next one not. With `estado` and ordered by `ordem` ("DATA", "DTVEN").
Consulta periodo(DataDe coluna, const QDate& de, const QDate& ate, Estado estado, const QString& ordem);
// All cheques of a state, by due date.
Consulta porEstado(Estado estado);
// Number search: DOCUMENTO holding `texto`, by entry date.
Consulta porNumero(const QString& texto);
// Drawer search within a period of entry dates, by entry date.
Consulta porEmitente(const QDate& de, const QDate& ate, const QString& texto);

// The text criteria of the query.
enum class Campo { Emitente, Documento, Banco, Pedido, Destino };
// The cheques whose field holds `texto` (in any case), in the state, by due date.
Consulta porTexto(Campo campo, const QString& texto, Estado estado);
// The cheques whose amount, written with two decimals ("150.00"), holds
// the two-decimal text of `valor`, in the state, by due date.
Consulta porValor(double valor, Estado estado);

// Opens `q` with the statement and its values.
void abre(kit::db::Query& q, const Consulta& c);

}  // namespace cheques
