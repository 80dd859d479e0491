#include "printouts/Moldura.h"
#include "printouts/U_Impedido_c.h"
#include "printouts/U_Impedido_dd.h"
#include "printouts/U_Comparativo.h"
#include "printouts/U_Contpro.h"
#include "printouts/U_Contserv.h"
#include "printouts/U_Conven.h"
#include "printouts/U_Dicas.h"
#include "printouts/U_Referencia.h"

namespace printouts {

void registraImpressos()
{
    sales::impressos()[QStringLiteral("TF_Impedido_dd")] = &TF_Impedido_dd::abre;
    sales::impressos()[QStringLiteral("TF_impedido_c")] = &TF_impedido_c::abre;
    // The companion sheets the product and service window prints.
    sales::impressos()[QStringLiteral("TF_Contserv")] = &TF_Contserv::abre;
    sales::impressos()[QStringLiteral("TF_Dicas")] = &TF_Dicas::abre;
    sales::impressos()[QStringLiteral("TF_Conven")] = &TF_Conven::abre;
    sales::impressos()[QStringLiteral("TF_Contpro")] = &TF_Contpro::abre;
    sales::impressos()[QStringLiteral("TF_Conferencia")] = &TF_Conferencia::abre;
    sales::impressos()[QStringLiteral("TF_Comparativo")] = &TF_Comparativo::abre;
}

}  // namespace printouts
