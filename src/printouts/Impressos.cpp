#include "printouts/Moldura.h"
#include "printouts/U_Impedido_c.h"
#include "printouts/U_Impedido_dd.h"

namespace printouts {

void registraImpressos()
{
    sales::impressos()[QStringLiteral("TF_Impedido_dd")] = &TF_Impedido_dd::abre;
    sales::impressos()[QStringLiteral("TF_impedido_c")] = &TF_impedido_c::abre;
}

}  // namespace printouts
