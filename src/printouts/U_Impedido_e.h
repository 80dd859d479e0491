// Print model 6: model 5 without measures, with a party block of the
// client's telephone, e-mail and contact over the work site, and the
// quantity column showing the length of a line sold by the metre.
#pragma once

#include "printouts/U_Impedido_d.h"

class TF_Impedido_e : public TF_impedido_d {
public:
    TF_Impedido_e(QWidget* owner, const sales::FonteDocumento& fonte);

    double quantidade(const Linha& l, int variante) const override;
};
