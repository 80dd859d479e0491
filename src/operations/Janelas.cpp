/*
 * Hands data::registraModal the name, type and F_ variable of each window class of this module.
 * The three must agree on each line: the compiler does not check the quoted name, so a misspelled
 * one still builds.
 */
#include "operations/Janelas.h"

#include "data/Janelas.h"
#include "operations/U_Agencol.h"
#include "operations/U_Boletim.h"
#include "operations/U_Impmed.h"
#include "operations/U_Lancol.h"
#include "operations/U_Medicao.h"
#include "operations/U_Ordprod.h"
#include "operations/U_OsBS.h"
#include "operations/U_Relcolo.h"
#include "operations/U_Relter.h"
#include "operations/U_Terceiros.h"

namespace operations {

// Nothing is registered until this is called. A new window needs its header included above and its
// line here.
void registraJanelas()
{
    data::registraModal<TF_Agencol>("TF_Agencol", F_Agencol);
    data::registraModal<TF_Boletim>("TF_Boletim", F_Boletim);
    data::registraModal<TF_Impmed>("TF_Impmed", F_Impmed);
    data::registraModal<TF_Lancol>("TF_Lancol", F_Lancol);
    data::registraModal<TF_Medicao>("TF_Medicao", F_Medicao);
    data::registraModal<TF_Ordprod>("TF_Ordprod", F_Ordprod);
    data::registraModal<TF_OsBS>("TF_OsBS", F_OsBS);
    data::registraModal<TF_Relcolo>("TF_Relcolo", F_Relcolo);
    data::registraModal<TF_Relter>("TF_Relter", F_Relter);
    data::registraModal<TF_Terceiros>("TF_Terceiros", F_Terceiros);
}

}  // namespace operations
