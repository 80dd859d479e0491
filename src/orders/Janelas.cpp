#include "orders/Janelas.h"

#include "data/Janelas.h"
#include "orders/U_Consvenda.h"
#include "orders/U_Conspedd.h"

namespace orders {

void registraJanelas()
{
    data::registraModal<TF_Conspedd>("TF_Conspedd", F_Conspedd);
    data::registraModal<TF_Consvenda>("TF_Consvenda", F_Consvenda);
}

}  // namespace orders
