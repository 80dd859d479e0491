#include "printouts/Janelas.h"

#include "data/Janelas.h"
#include "printouts/Moldura.h"
#include "printouts/U_Textoorc.h"

namespace printouts {

void registraJanelas()
{
    data::registraModal<TF_Textoorc>("TF_Textoorc", F_Textoorc);
    // The printouts the quote windows ask for by name.
    registraImpressos();
}

}  // namespace printouts
