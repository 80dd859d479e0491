// Received cheques (CHEQUES): one row per cheque a client hands over.
//
// PRED is the cheque's state: null while it is in hand, "X" while it is
// picked in the payables write-off, "1" once it is passed on (with DESTINO
// and DTBX). The registry writes the cheque's own data only: a new cheque
// starts in hand, a change leaves the state, destination, order and
// write-off date as they are. A bank, branch, account, number or drawer left
// empty is stored as empty text.
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace cheques {

inline const QString kConfirmaExclusao = QStringLiteral("Tem certeza que desja excluir este lançamento");
inline const QString kErroExclusao = QStringLiteral("Houve erro na exclusão!");
inline const QString kChequeExcluido =
    QStringLiteral("Este cheque foi excluído por outra estação. Nada foi gravado.");
// The client code of a cheque of a third person: set by "Cheque de
// Terceiro", or typed.
inline constexpr int kTerceiro = 999999;
inline const QString kTerceiroDigitado = QStringLiteral("9999999");

// The bank list, "NNN - Name".
const QStringList& bancos();

struct Banco {
    QString numero;   // characters 1 to 3
    QString nome;     // at most 40 characters from the 7th
};
// An entry of the list (or what was typed in its place) by position.
Banco bancoDaLista(const QString& texto);

struct Cheque {
    int cliente = 0;
    QString emitente, banco, nBanco, agencia, conta, documento;
    double valor = 0;
    QDate data;     // entry date
    QDate dtven;    // "Para:"
};

// The columns a change writes, as the window keeps them (data::linhaDe of
// its list) when the change begins.
inline const QStringList kColunas = {QStringLiteral("CLIENTE"),  QStringLiteral("EMITENTE"),  QStringLiteral("BANCO"),
                                     QStringLiteral("N_BANCO"),  QStringLiteral("AGENCIA"),   QStringLiteral("CONTA"),
                                     QStringLiteral("DOCUMENTO"), QStringLiteral("VALOR"),    QStringLiteral("DATA"),
                                     QStringLiteral("DTVEN")};

// Writes a new cheque (its key from GEN_CHEQUES_ID) and returns its key.
qint64 grava(kit::db::Transaction& tr, const Cheque& c);
// Changes cheque `codigo`, `lido` being kColunas as the window showed
// them: through data::altera, only what differs, each column only where it
// still holds what was shown; a cheque changed there or gone writes
// nothing (kit::db::RowChangedElsewhere).
void altera(kit::db::Transaction& tr, qint64 codigo, const Cheque& c, const QVariantMap& lido);
// Deletes cheque `codigo` as the window showed it (`lida`, columns of it
// as read): one changed or deleted at another workstation since is left as
// it is (kit::db::RowChangedElsewhere).
void exclui(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lida);

}  // namespace cheques
