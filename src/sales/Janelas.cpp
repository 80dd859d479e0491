/*
 * Registers two sales window types with the data layer, pairing each text name with its F_
 * variable.
 */
#include "sales/Janelas.h"

#include "data/Janelas.h"
#include "sales/U_Vendas.h"
#include "sales/U_Vendasd.h"

namespace sales {

void registraJanelas()
{
    data::registraModal<TF_Vendasd>("TF_Vendasd", F_Vendasd);
    data::registraModal<TF_Vendas>("TF_Vendas", F_Vendas);
}

}  // namespace sales
