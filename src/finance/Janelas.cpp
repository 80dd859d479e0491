#include "finance/Janelas.h"

#include "data/Janelas.h"
#include "finance/U_Altlanc.h"
#include "finance/U_Bpagar.h"
#include "finance/U_ContasP.h"
#include "finance/U_Lancre.h"
#include "finance/U_Relctap.h"

namespace finance {

void registraJanelas()
{
    data::registraModal<TF_Altlanc>("TF_Altlanc", F_Altlanc);
    data::registraModal<TF_Lancre>("TF_Lancre", F_Lancre);
    data::registraModal<TF_ContasP>("TF_ContasP", F_ContasP);
    data::registraModal<TF_Bpagar>("TF_Bpagar", F_Bpagar);
    data::registraModal<TF_Relctap>("TF_Relctap", F_Relctap);
}

}  // namespace finance
