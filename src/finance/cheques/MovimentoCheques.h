// What happens to a received cheque after it is entered: its destination,
// its write-off (state "1" with a write-off date) and the reversal, its
// clearing at the bank, and the lists the cheque windows read.
//
// A cheque is passed on when PRED is "1" and in hand when PRED is null;
// "X" (picked at the payables write-off) counts as neither in the lists
// by state. Each change takes the cheque as the window read it and writes
// only where it still holds that, in the statement that writes: a cheque
// written off, reversed, redated or redirected meanwhile at another
// workstation is refused, never changed twice. Nothing here commits.
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace cheques {

inline const QString kConfirmaExtorno = QStringLiteral("Cheque Baixado, Confirma Extorno?");
inline const QString kDataBaixaInvalida = QStringLiteral("Informe uma data da baixa válida.");
inline const QString kJaBaixado = QStringLiteral("Este cheque já está baixado. Nada foi gravado.");
inline const QString kNaoBaixado = QStringLiteral("Este cheque não está baixado. Nada foi gravado.");
// "O cheque N está sendo alterado em outra estação.": a cheque row held by
// another workstation's open transaction.
QString chequeOcupado(qint64 codigo);

// Moves the state of cheque `codigo` of `tabela` (CHEQUES, or PRED for the
// issued ones) to `novos`, over `lida`, its settled state as the window
// read it: through data::altera, and only where the row still holds every
// column of `lida`, those the move writes back as they were included (a
// write-off date a reversal leaves empty, a destination). Another
// workstation's write-off, reversal, new date or destination since, or
// the row gone, writes nothing (kit::db::RowChangedElsewhere); a row held
// there is waited for, then refused naming the cheque.
void mudaEstado(kit::db::Transaction& tr, const QString& tabela, qint64 codigo, const QVariantMap& lida,
                const QVariantMap& novos);

// The destination window takes at most 35 characters.
inline constexpr int kTamanhoDestino = 60;

// Whether a stored PRED means passed on.
bool baixado(const QVariant& pred);

// DESTINO := `destino` (null when empty), over `mostrado`, the destination
// as the window read it (null stays null): through data::altera, written
// only where it still holds that; a destination another workstation
// changed, or a cheque gone, writes nothing (kit::db::RowChangedElsewhere).
void destina(kit::db::Transaction& tr, qint64 codigo, const QString& destino, const QVariant& mostrado);
// A received cheque's settled state as a window shows it (data::linhaDe of
// its list): whether, when and to whom it was passed on. The write-off,
// the clearing and their reversals take it as the window read it; each
// goes through mudaEstado.
inline const QStringList kColunasBaixa = {QStringLiteral("PRED"), QStringLiteral("DTBX"), QStringLiteral("DESTINO")};

// In hand or picked -> "1" with the write-off date. A cheque shown as
// passed on is refused (kJaBaixado), as is an invalid date.
void baixa(kit::db::Transaction& tr, qint64 codigo, const QDate& dtbx, const QVariantMap& lida);
// "1" -> in hand, the write-off date emptied; a cheque not shown as passed
// on is refused (kNaoBaixado).
void estornaBaixa(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lida);
// Clearing at the bank: in hand or picked -> "1", DTBX untouched. It is no
// mark of its own: the "1" it sets and takes back is the one a dated
// write-off sets, so its reversal too holds the cheque as it was read.
void compensa(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lida);
// "1" -> in hand, DTBX untouched.
void estornaCompensacao(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lida);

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
