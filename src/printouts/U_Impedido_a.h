// Print model 2: model 4 with the measures after the picture and one place
// for the quantity or, on a line in square metres, the area; the complement
// follows the work-site address.
#pragma once

#include "printouts/U_Impedido_c.h"

class TF_Impedido_a : public TF_impedido_c {
public:
    TF_Impedido_a(QWidget* owner, const sales::FonteDocumento& fonte);

private:
    void linha(kit::report::Band& band);
};
