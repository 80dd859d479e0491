#include "printouts/Moldura.h"
#include "printouts/U_Check_L.h"
#include "printouts/U_Impedido_c.h"
#include "printouts/U_Impedido_dd.h"
#include "printouts/U_Impedido_im.h"
#include "printouts/U_Normas.h"
#include "printouts/U_Normasd.h"
#include "printouts/U_Resumo.h"
#include "printouts/U_Resumod.h"

namespace printouts {

void registraImpressos()
{
    sales::impressos()[QStringLiteral("TF_Impedido_dd")] = &TF_Impedido_dd::abre;
    sales::impressos()[QStringLiteral("TF_impedido_c")] = &TF_impedido_c::abre;
    sales::impressos()[QStringLiteral("TF_Impedido_im")] = &TF_Impedido_im::abre;
    sales::impressos()[QStringLiteral("TF_Check_L")] = &TF_Check_L::abre;
    sales::impressos()[QStringLiteral("TF_Normas")] = &TF_Normas::abre;
    sales::impressos()[QStringLiteral("TF_Normasd")] = &TF_Normasd::abre;
    sales::impressos()[QStringLiteral("TF_Resumo")] = &TF_Resumo::abre;
    sales::impressos()[QStringLiteral("TF_Resumod")] = &TF_Resumod::abre;
}

}  // namespace printouts
