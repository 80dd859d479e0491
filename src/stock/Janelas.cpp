/*
 * Hands eight windows to data::registraModal, each as its type, its class name as a string and its
 * F_ variable. A window is opened by that string, as the slab quote window does with
 * "TF_Relestoqued", so it must match what callers use.
 */
#include "stock/Janelas.h"

#include "data/Janelas.h"
#include "stock/U_Corcava.h"
#include "stock/U_Entradad.h"
#include "stock/U_Estoque.h"
#include "stock/U_Impetio.h"
#include "stock/U_Precos.h"
#include "stock/U_Relestoque.h"
#include "stock/U_Relestoqued.h"
#include "stock/U_Retalho.h"

namespace stock {

void registraJanelas()
{
    data::registraModal<TF_Corcava>("TF_Corcava", F_Corcava);
    data::registraModal<TF_Entradad>("TF_Entradad", F_Entradad);
    data::registraModal<TF_Estoque>("TF_Estoque", F_Estoque);
    data::registraModal<TF_Impetio>("TF_Impetio", F_Impetio);
    data::registraModal<TF_Precos>("TF_Precos", F_Precos);
    data::registraModal<TF_Relestoque>("TF_Relestoque", F_Relestoque);
    data::registraModal<TF_Relestoqued>("TF_Relestoqued", F_Relestoqued);
    data::registraModal<TF_Retalho>("TF_Retalho", F_Retalho);
}

}  // namespace stock
