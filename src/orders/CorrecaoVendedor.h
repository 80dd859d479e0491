// The seller correction: the seller name copied into sale items and seller
// commission rows is written again from the employee registry.
//
// A commission row names its seller by code (CODVEN, the employee's CODIGO
// as text); a sale's items take the seller of the sale's first commission
// row (the lowest key). Rows whose code is empty or names no employee, and
// items of sales without commission rows, keep their names. One operation
// in the caller's transaction; running it again changes nothing more.
#pragma once

#include "kit/db/Db.h"

namespace orders {

struct CorrecaoDeVendedores {
    int itens = 0;        // items whose name changed
    int comissoes = 0;    // commission rows whose name changed
};

CorrecaoDeVendedores corrigeVendedores(kit::db::Transaction& tr);

}  // namespace orders
