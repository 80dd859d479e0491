#include "printouts/Moldura.h"
#include "printouts/U_Impedido_dd.h"

namespace printouts {

void registraImpressos()
{
    sales::impressos()[QStringLiteral("TF_Impedido_dd")] = &TF_Impedido_dd::abre;
}

}  // namespace printouts
