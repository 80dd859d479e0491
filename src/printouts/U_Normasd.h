// The execution rules as the slab window prints them: the same sheet as
// TF_Normas without the rules heading line, and with the client's
// telephone, mobile and billing address left blank.
#pragma once

#include "printouts/U_Normas.h"

class TF_Normasd : public TF_Normas {
public:
    TF_Normasd(QWidget* owner, const sales::FonteDocumento& fonte);
};
