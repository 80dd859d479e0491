// What the printouts of a quote window read of its document, taken when a
// print command starts (sales::DadosImpressao): the document as the model
// holds it, completed from the database with what the window does not
// hold: the saved header's work-site columns, the requester's client
// record, the seller's row, the settings, the document texts and the plan.
#pragma once

#include "kit/db/Db.h"
#include "sales/Colunas.h"
#include "sales/Documento.h"

namespace sales {

// The snapshot of document `d` of user `c.usuario` (whose instalment rows
// are the plan), read in `tr`. Nothing is written.
DadosImpressao dadosImpressao(kit::db::Transaction& tr, const Documento& d, const Contexto& c);

}  // namespace sales
