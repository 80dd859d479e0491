// The printed lists of the registries whose rows keep their address in the
// plain columns: the shared design lives with the list pattern in forms/.
#pragma once

#include "forms/RelacaoDeEnderecos.h"

namespace cadastro {

using relacao::Cabecalho;
using relacao::impressoDeEnderecos;

}  // namespace cadastro
