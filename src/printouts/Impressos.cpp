#include "printouts/Moldura.h"
#include "printouts/U_Check_L.h"
#include "printouts/U_Impedido.h"
#include "printouts/U_Impedido_a.h"
#include "printouts/U_Impedido_b.h"
#include "printouts/U_Impedido_c.h"
#include "printouts/U_Impedido_d.h"
#include "printouts/U_Impedido_dd.h"
#include "printouts/U_Impedido_e.h"
#include "printouts/U_Comparativo.h"
#include "printouts/U_Contpro.h"
#include "printouts/U_Contserv.h"
#include "printouts/U_Conven.h"
#include "printouts/U_Dicas.h"
#include "printouts/U_Referencia.h"
#include "printouts/U_Impedido_im.h"
#include "printouts/U_Impedido_f.h"
#include "printouts/U_Impevenda_a.h"
#include "printouts/U_Normas.h"
#include "printouts/U_Normasd.h"
#include "printouts/U_Resumo.h"
#include "printouts/U_Resumod.h"
#include "printouts/U_Romaneio.h"
#include "printouts/U_Romaneiod.h"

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
    sales::impressos()[QStringLiteral("TF_Impedido_im")] = &TF_Impedido_im::abre;
    sales::impressos()[QStringLiteral("TF_Check_L")] = &TF_Check_L::abre;
    sales::impressos()[QStringLiteral("TF_Normas")] = &TF_Normas::abre;
    sales::impressos()[QStringLiteral("TF_Normasd")] = &TF_Normasd::abre;
    sales::impressos()[QStringLiteral("TF_Resumo")] = &TF_Resumo::abre;
    sales::impressos()[QStringLiteral("TF_Resumod")] = &TF_Resumod::abre;
    // The packing lists.
    sales::impressos()[QStringLiteral("TF_Romaneiod")] = &TF_Romaneiod::abre;
    sales::impressos()[QStringLiteral("TF_Romaneio")] = &TF_Romaneio::abre;
    // The sale confirmation, standard and by room.
    sales::impressos()[QStringLiteral("TF_Impevenda_a")] = &TF_Impevenda_a::abre;
    sales::impressos()[QStringLiteral("TF_Impevenda_im")] = &TF_Impevenda_im::abre;
    // The room layout.
    sales::impressos()[QStringLiteral("TF_Impedido_f")] = &TF_Impedido_f::abre;
    // The quote layouts by model built on model 4.
    sales::impressos()[QStringLiteral("TF_Impedido_a")] = &TF_Impedido_a::abre;
    sales::impressos()[QStringLiteral("TF_impedido_d")] = &TF_impedido_d::abre;
    sales::impressos()[QStringLiteral("TF_Impedido_e")] = &TF_Impedido_e::abre;
    // Print model 1.
    sales::impressos()[QStringLiteral("TF_Impedido")] = &TF_Impedido::abre;
    // Print model 3.
    sales::impressos()[QStringLiteral("TF_Impedido_b")] = &TF_Impedido_b::abre;
}

}  // namespace printouts
