// The cheques a client hands over at the cash desk, entered from the
// settlement window for the client of the instalment being received: the
// drawer, dates, value and order number are proposed from that instalment.
// Nothing links the cheque to the instalment but the client and the order
// number; the cheque starts in hand (PRED, DESTINO and DTBX are not written).
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace chequesDoCliente {

inline const QString kErroGravacao = QStringLiteral("Houve erro na gravação!");
inline const QString kErroExclusao = QStringLiteral("Houve erro na exclusão!");

// What the selected instalment proposes.
struct Parcela {
    int cliente = 0;        // C_CLIENTE
    QString nome;           // CLIENTE
    QDate dtlan, dtven;
    double valorPa = 0;
    int venda = 0;          // C_VENDA
};

struct Cheque {
    int cliente = 0;
    QString banco, nBanco, agencia, conta, emitente, documento;
    QDate data, dtven;       // null: empty
    double valor = 0;
    std::optional<int> pedido;
};

// The columns a change writes, as the window keeps them (data::linhaDe of
// its list) when the change begins.
inline const QStringList kColunas = {QStringLiteral("CLIENTE"), QStringLiteral("BANCO"),    QStringLiteral("N_BANCO"),
                                     QStringLiteral("AGENCIA"), QStringLiteral("CONTA"),    QStringLiteral("EMITENTE"),
                                     QStringLiteral("DATA"),    QStringLiteral("DOCUMENTO"), QStringLiteral("DTVEN"),
                                     QStringLiteral("VALOR"),   QStringLiteral("PEDIDO")};

// A new cheque (key from GEN_CHEQUES_ID); returns the key. Texts longer
// than their columns are cut, an empty text is stored as null.
qint64 grava(kit::db::Transaction& tr, const Cheque& c);
// A change of cheque `codigo`, stored as grava() stores, over `lido`
// (kColunas as the window showed them): through data::altera, only what
// differs, each column only where it still holds what was shown; a cheque
// changed there or gone writes nothing (kit::db::RowChangedElsewhere).
void altera(kit::db::Transaction& tr, qint64 codigo, const Cheque& c, const QVariantMap& lido);

}  // namespace chequesDoCliente
