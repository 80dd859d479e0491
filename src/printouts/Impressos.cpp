#include "printouts/Abre.h"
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
    registra<TF_Impedido_dd>("TF_Impedido_dd");
    registra<TF_impedido_c>("TF_impedido_c");
    // The companion sheets the product and service window prints. They, the
    // check list and the conference sheet leave the preview's title bar as
    // it is; print models 1 and 3 keep its minimise and maximise buttons.
    registra<TF_Contserv, Previa::Simples>("TF_Contserv");
    registra<TF_Dicas, Previa::Simples>("TF_Dicas");
    registra<TF_Conven, Previa::Simples>("TF_Conven");
    registra<TF_Contpro, Previa::Simples>("TF_Contpro");
    registra<TF_Conferencia, Previa::Simples>("TF_Conferencia");
    registra<TF_Comparativo>("TF_Comparativo");
    registra<TF_Impedido_im>("TF_Impedido_im");
    registra<TF_Check_L, Previa::Simples>("TF_Check_L");
    registra<TF_Normas>("TF_Normas");
    registra<TF_Normasd>("TF_Normasd");
    registra<TF_Resumo, Previa::SoTitulo>("TF_Resumo");
    registra<TF_Resumod, Previa::SoTitulo>("TF_Resumod");
    // The packing lists.
    registra<TF_Romaneiod>("TF_Romaneiod");
    registra<TF_Romaneio>("TF_Romaneio");
    // The sale confirmation, standard and by room.
    registra<TF_Impevenda_a>("TF_Impevenda_a");
    registra<TF_Impevenda_im>("TF_Impevenda_im");
    // The room layout.
    registra<TF_Impedido_f>("TF_Impedido_f");
    // The quote layouts by model built on model 4.
    registra<TF_Impedido_a>("TF_Impedido_a");
    registra<TF_impedido_d>("TF_impedido_d");
    registra<TF_Impedido_e>("TF_Impedido_e");
    // Print model 1.
    registra<TF_Impedido, Previa::DocumentoComBotoes>("TF_Impedido");
    // Print model 3.
    registra<TF_Impedido_b, Previa::DocumentoComBotoes>("TF_Impedido_b");
}

}  // namespace printouts
