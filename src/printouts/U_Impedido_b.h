// Print model 3: model 4 without room names, the measures after the picture
// and the quantity or area in one column; the engineer and contact close the
// party block and the summary prints the weight of the raw material.
#pragma once

#include "printouts/U_Impedido_c.h"

#include <map>

class TF_Impedido_b : public TF_impedido_c {
public:
    TF_Impedido_b(QWidget* owner, const sales::FonteDocumento& fonte);

    double pesoTotal = 0;   // kilograms of raw material, figured at report start

private:
    int varianteB() const;
    void carrega();
    void titulo(kit::report::Band& band);
    void linha(kit::report::Band& band);
};
