// The account and chart-of-accounts lists of the money windows: every
// window shows an account as its code and description, keyed by the code,
// and a chart account by its description, whose code (PLCON) the posting
// takes; none is chosen until the user chooses.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

namespace listas {

// Opens `contas` (a select of CONTAS) and fills `lista` with "CONTA  DESCRI"
// keyed by CONTA, nothing chosen.
void preencheContas(kit::db::Query& contas, QComboBox* lista);

// Opens `plano` (a select of TABREC or TABDES) and fills `lista` with its
// descriptions, nothing chosen.
void preenchePlano(kit::db::Query& plano, QComboBox* lista);

// PLCON of the first chart account of `plano` with this description; empty
// when none.
QString plconPorDescricao(kit::db::Query& plano, const QString& descricao);

}  // namespace listas
