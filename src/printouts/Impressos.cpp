#include "printouts/Moldura.h"
#include "printouts/U_Impedido_c.h"
#include "printouts/U_Impedido_dd.h"
#include "printouts/U_Impedido_im.h"
#include "printouts/U_Resumo.h"
#include "printouts/U_Resumod.h"

namespace printouts {

void registraImpressos()
{
    sales::impressos()[QStringLiteral("TF_Impedido_dd")] = &TF_Impedido_dd::abre;
    sales::impressos()[QStringLiteral("TF_impedido_c")] = &TF_impedido_c::abre;
    sales::impressos()[QStringLiteral("TF_Impedido_im")] = &TF_Impedido_im::abre;
    sales::impressos()[QStringLiteral("TF_Resumo")] = &TF_Resumo::abre;
    sales::impressos()[QStringLiteral("TF_Resumod")] = &TF_Resumod::abre;
}

}  // namespace printouts
