// Print model 5: model 4 with the number of pieces in the first column and
// the quantity (area, linear metres or units) in the area's place, and unit
// prices with two decimals on the base path whatever the decimals switch says.
#pragma once

#include "printouts/U_Impedido_c.h"

class TF_impedido_d : public TF_impedido_c {
public:
    TF_impedido_d(QWidget* owner, const sales::FonteDocumento& fonte);

    // What the quantity column shows for a line in variant `variante`.
    virtual double quantidade(const Linha& l, int variante) const;

private:
    void linha(kit::report::Band& band);
};
