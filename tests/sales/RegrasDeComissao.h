// The settings the product window tests price and commission under: every
// CONTROLE switch off, no R.T., surcharge, IPI or service index, and the
// five commission reducers from 10 % (discounts above 5 %) to 50 % (above 25 %).
#pragma once

#include <QString>

namespace kit::test {

template <class Banco>
void regrasDeComissao(Banco& t)
{
    t.exec("update PARAM set CONTROLE = :C, CL = '0', RT = '', ACRESCIMO = '0', IND_SER = '0', VERRT = '1', "
           "VERCOMISSAO = '1', IPI = 0, OSI = '0', LIMIRT = 0, "
           "LIMITE_C1 = 5, LIMITE_C2 = 10, LIMITE_C3 = 15, LIMITE_C4 = 20, LIMITE_C5 = 25, "
           "REDUTOR_1 = 10, REDUTOR_2 = 20, REDUTOR_3 = 30, REDUTOR_4 = 40, REDUTOR_5 = 50",
           {{"C", QString(40, 'N')}});
}

}  // namespace kit::test
