// The alternative quote layout: print model 4 on Letter paper, with the
// company name kept on pre-printed stationery, the "(+)IPI" line shown for
// freight or the hidden amount, the company address always in the footer,
// a shorter default note and no weight caption.
#pragma once

#include "printouts/U_Impedido_c.h"

class TF_Impedido_im : public TF_impedido_c {
public:
    TF_Impedido_im(QWidget* owner, const sales::FonteDocumento& fonte);

    // The default notes of this layout: the first paragraph only.
    static const QStringList kNotas;

private:
    const sales::FonteDocumento& fonteIm_;
};
