/*
 * Registers the program's modal windows by name, each with the global pointer that goes with its
 * class. The windows of this module are registered directly, and a second function runs the
 * registration of the other modules first and then this one.
 */
#include "app/Janelas.h"

#include "app/U_Agenda_IN.h"
#include "app/U_Codificacao.h"
#include "app/U_Empresa.h"
#include "app/U_Parametro.h"
#include "app/U_Remoto.h"
#include "app/U_Sql.h"
#include "app/U_Usuario.h"
#include "app/UIndexa.h"
#include "data/Janelas.h"
#include "finance/Janelas.h"
#include "operations/Janelas.h"
#include "orders/Janelas.h"
#include "printouts/Janelas.h"
#include "reports/Janelas.h"
#include "sales/Janelas.h"
#include "registries/Janelas.h"
#include "stock/Janelas.h"

namespace app {

void registraJanelas()
{
    data::registraModal<TF_Agenda_IN>("TF_Agenda_IN", F_Agenda_IN);
    data::registraModal<TF_Codificacao>("TF_Codificacao", F_Codificacao);
    data::registraModal<TF_Empresa>("TF_Empresa", F_Empresa);
    data::registraModal<TF_Parametro>("TF_Parametro", F_Parametro);
    data::registraModal<TF_Remoto>("TF_Remoto", F_Remoto);
    data::registraModal<TF_Sql>("TF_Sql", F_Sql);
    data::registraModal<TF_Usuario>("TF_Usuario", F_Usuario);
    data::registraModal<TFrmIndexa>("TFrmIndexa", FrmIndexa);
}

void registraTodasAsJanelas()
{
    // The static's initialiser does the work, so repeated calls register once. If a registration
    // throws, the static stays unset and the next call starts again from the first module.
    static const bool feito = [] {
        registries::registraJanelas();
        stock::registraJanelas();
        sales::registraJanelas();
        printouts::registraJanelas();
        orders::registraJanelas();
        reports::registraJanelas();
        operations::registraJanelas();
        finance::registraJanelas();
        // Unqualified, this is the function above, in this namespace.
        registraJanelas();
        return true;
    }();
    (void)feito;
}

}  // namespace app
