#include "finance/Janelas.h"

#include "data/Janelas.h"

namespace finance {

void registraJanelas()
{
}

}  // namespace finance
