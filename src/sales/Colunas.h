// The columns a sales document is written with: the header and the items,
// for either kind of document (slabs, products and services). The values
// are by column name, for data::executa; texts held empty are written as
// null. One map per table and kind, so that every save writes a column the
// same way.
#pragma once

#include "sales/Documento.h"
#include "sales/Recalculo.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace sales {

// An amount held to the cents the money columns keep.
double duasCasas(double v);

// The header (MOVIMENTO_C) of a new or altered document: the totals
// recomputed `r`, the contract number drawn (0: none), the kind's ID.
QVariantMap colunasDoCabecalho(const Documento& d, const Contexto& c, const ResultadoRecalculo& r, int contrato);

// The columns an item row keeps wherever it is written: in the user's work
// list (X_MOVITEMP) and in the saved document (MOVIMENTO_C1), held to the
// narrower of the two tables' sizes.
QVariantMap colunasDoItem(const ItemTrabalho& it);

// A saved item (MOVIMENTO_C1) of document `codigo`: the item's columns, and
// the document's type, date, seller, requester, linked order, commission
// `comissao` and kind.
QVariantMap colunasDoItemSalvo(const ItemTrabalho& it, const Documento& d, const Contexto& c, int codigo,
                               double comissao);

}  // namespace sales
