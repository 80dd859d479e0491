// The sale summary of the slab window: the same design as TF_Resumo with
// the slab window's texts (product code column, no group titles, no party
// details, the freight line in place of the financing line) and the raw
// material and resale taxes taken on the full line values.
#pragma once

#include "printouts/U_Resumo.h"

class TF_Resumod : public TF_Resumo {
public:
    TF_Resumod(QWidget* owner, const sales::FonteDocumento& fonte);
};
