/*
 * Registers the report windows with the data layer, tying each window class to a text name and to
 * its F_ variable. A new report window needs both its include and its own line in the function
 * below.
 */
#include "reports/Janelas.h"

#include "data/Janelas.h"
#include "reports/U_Pesqarqui1.h"
#include "reports/U_Pesqven.h"
#include "reports/U_Relcomi.h"
#include "reports/U_Relexarq.h"
#include "reports/U_Relmed.h"
#include "reports/U_Relprodu.h"
#include "reports/U_Relsai.h"
#include "reports/U_Relextraven.h"
#include "reports/U_Relven.h"
#include "reports/U_Relvenda.h"
#include "reports/U_Relvenp.h"
#include "reports/U_Relobra.h"
#include "reports/U_Relvendam.h"

namespace reports {

void registraJanelas()
{
    // The text is a plain string that nothing checks against the class beside it: a wrong letter
    // still builds. When a class is renamed, its text has to be changed by hand along with the
    // type and the variable.
    data::registraModal<TF_Relven>("TF_Relven", F_Relven);
    data::registraModal<TF_Relcomi>("TF_Relcomi", F_Relcomi);
    data::registraModal<TF_Relarqui>("TF_Relarqui", F_Relarqui);
    data::registraModal<TF_Relextraven>("TF_Relextraven", F_Relextraven);
    data::registraModal<TF_Pesqven>("TF_Pesqven", F_Pesqven);
    data::registraModal<TF_Relexarqu>("TF_Relexarqu", F_Relexarqu);
    data::registraModal<TF_Pesqarqui1>("TF_Pesqarqui1", F_Pesqarqui1);
    data::registraModal<TF_Relvenda>("TF_Relvenda", F_Relvenda);
    data::registraModal<TF_Relmed>("TF_Relmed", F_Relmed);
    data::registraModal<TF_Relvenp>("TF_Relvenp", F_Relvenp);
    data::registraModal<TF_Relvendam>("TF_Relvendam", F_Relvendam);
    data::registraModal<TF_Relobra>("TF_Relobra", F_Relobra);
    data::registraModal<TF_Relprodu>("TF_Relprodu", F_Relprodu);
    data::registraModal<TF_Relsai>("TF_Relsai", F_Relsai);
}

}  // namespace reports
