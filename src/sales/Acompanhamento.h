// Follow-up notes of a quote or an order: one BOLETIM row per document
// (PEDIDO = the document's code, CPD 9) whose TEXTO accumulates every note,
// each prefixed with who wrote it and when.
#pragma once

#include "kit/db/Db.h"

#include <QDateTime>
#include <QString>

namespace sales {

inline constexpr int kCpdAcompanhamento = 9;

// " - " + user + " - " + date + " hr: " + time + " - " + text + ".".
QString notaAcompanhamento(const QString& usuario, const QDateTime& momento, const QString& texto);

// The document's follow-up text; empty when it has none.
QString textoAcompanhamento(kit::db::Transaction& tr, int pedido);

// Appends `nota` to the document's follow-up text, creating its row (key
// from GEN_BOLETIM_ID) when it has none. The text grows on the server, so
// notes written meanwhile by another workstation stay. Returns the text as
// it is now. Does not commit.
QString acrescentaAcompanhamento(kit::db::Transaction& tr, int pedido, const QString& nota);

}  // namespace sales
