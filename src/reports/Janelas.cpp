#include "reports/Janelas.h"

#include "data/Janelas.h"
#include "reports/U_Relven.h"

namespace reports {

void registraJanelas()
{
    data::registraModal<TF_Relven>("TF_Relven", F_Relven);
}

}  // namespace reports
