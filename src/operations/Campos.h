// What the measurement, production and installation operations check of a
// typed value before they write it, the field named by the label the window
// shows beside it (never by the column or the statement's parameter).
#pragma once

#include "kit/db/Db.h"

#include <QString>

namespace campos {

// Refuses (data::Recusa) a text the database cannot keep: a character
// outside its character set, or, with `largura` above 0, more than that
// many characters.
void confereTexto(kit::db::Transaction& tr, const QString& rotulo, const QString& texto, int largura = 0);

// A number for a column that keeps `casas` decimals and at most `maximo`:
// the refusal naming the field when the value is above `maximo`, or is not
// 0 and below the column's smallest step (it would be kept as 0); empty
// when it fits. Negative values are the caller's to refuse.
QString foraDaFaixa(const QString& rotulo, double valor, double maximo, int casas);

}  // namespace campos
