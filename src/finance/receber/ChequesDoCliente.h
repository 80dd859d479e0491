// The cheques a client hands over at the cash desk, entered from the
// settlement window for the client of the instalment being received: the
// drawer, dates, value and order number are proposed from that instalment.
// Nothing links the cheque to the instalment but the client and the order
// number; the cheque starts in hand (PRED, DESTINO and DTBX are not written).
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QString>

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

// A new cheque (codigo 0; key from GEN_CHEQUES_ID) or a change of cheque
// `codigo`; returns the key. Texts longer than their columns are cut, an
// empty text is stored as null. A cheque to change that is gone is refused.
qint64 grava(kit::db::Transaction& tr, const Cheque& c, qint64 codigo = 0);

}  // namespace chequesDoCliente
