#include "finance/pagar/Parcelas.h"

#include <algorithm>
#include <cmath>

namespace parcelas {

std::vector<QDate> vencimentos(const QDate& primeiro, double quantidade)
{
    std::vector<QDate> datas;
    if (!primeiro.isValid() || !(quantidade > 0)) return datas;
    const int dia = primeiro.day();
    int mes = primeiro.month();
    int ano = primeiro.year();
    // The count is a whole number on screen; anything above it still counts
    // one more instalment, as the loop "while k is below the count" does.
    const auto total = static_cast<long long>(std::ceil(quantidade));
    datas.reserve(static_cast<size_t>(std::min<long long>(total, 1200)));
    for (long long k = 0; k < total; ++k) {
        int d = dia;
        if (mes == 2 && d > 28) d = 28;
        if ((mes == 4 || mes == 6 || mes == 9 || mes == 11) && d > 30) d = 30;
        datas.emplace_back(ano, mes, d);
        if (++mes > 12) {
            mes = 1;
            ++ano;
        }
    }
    return datas;
}

}  // namespace parcelas
