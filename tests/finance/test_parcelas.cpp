// The instalment schedule: the typed day kept, cut in short months, the
// turn of the year, and the counts that are not plain whole numbers.
#include "finance/pagar/Parcelas.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

// Takes day, month, year, the reverse of QDate's own constructor, so the table reads in the order
// dates are typed. Swapping two small numbers still compiles and gives another valid date: d(5, 6,
// 2024) is 5 June, not 6 May.
QDate d(int dia, int mes, int ano) { return QDate(ano, mes, dia); }

}  // namespace

TEST(Parcelas, DueDatesKeepTheTypedDayCutOnlyInShortMonths)
{
    struct Caso {
        const char* nome;
        QDate primeiro;
        double quantidade;
        // Empty means that no schedule is expected at all, as for a zero or negative count or an
        // invalid first date.
        std::vector<QDate> esperado;
    };
    // Each due date is worked out from the typed day, not from the date before it, so 31 January
    // goes to 28 February and back to 31 March. February ends on the 28th even in leap years, and
    // this cuts the first date too: a typed 29/02/2024 comes out as 28/02/2024, then 29/03.
    // Fractional counts round up: 2.5 gives three instalments and 0.2 gives one.
    const Caso casos[] = {
        {"31 de janeiro: fevereiro 28, depois 31 de novo", d(31, 1, 2024), 4,
         {d(31, 1, 2024), d(28, 2, 2024), d(31, 3, 2024), d(30, 4, 2024)}},
        {"30 de janeiro em ano bissexto", d(30, 1, 2024), 2, {d(30, 1, 2024), d(28, 2, 2024)}},
        {"29 de janeiro", d(29, 1, 2023), 3, {d(29, 1, 2023), d(28, 2, 2023), d(29, 3, 2023)}},
        {"28 de janeiro fica no 28", d(28, 1, 2023), 2, {d(28, 1, 2023), d(28, 2, 2023)}},
        {"29 de fevereiro digitado", d(29, 2, 2024), 3, {d(28, 2, 2024), d(29, 3, 2024), d(29, 4, 2024)}},
        {"31 pelos meses de 30 dias", d(31, 5, 2023), 7,
         {d(31, 5, 2023), d(30, 6, 2023), d(31, 7, 2023), d(31, 8, 2023), d(30, 9, 2023), d(31, 10, 2023),
          d(30, 11, 2023)}},
        {"virada do ano", d(15, 11, 2023), 3, {d(15, 11, 2023), d(15, 12, 2023), d(15, 1, 2024)}},
        {"31 de dezembro para janeiro e fevereiro", d(31, 12, 2023), 3, {d(31, 12, 2023), d(31, 1, 2024), d(28, 2, 2024)}},
        {"doze meses voltam ao mesmo mes", d(10, 3, 2023), 13,
         {d(10, 3, 2023), d(10, 4, 2023), d(10, 5, 2023), d(10, 6, 2023), d(10, 7, 2023), d(10, 8, 2023),
          d(10, 9, 2023), d(10, 10, 2023), d(10, 11, 2023), d(10, 12, 2023), d(10, 1, 2024), d(10, 2, 2024),
          d(10, 3, 2024)}},
        {"uma parcela", d(5, 6, 2024), 1, {d(5, 6, 2024)}},
        {"fracionaria conta a seguinte", d(5, 6, 2024), 2.5, {d(5, 6, 2024), d(5, 7, 2024), d(5, 8, 2024)}},
        {"fracao abaixo de um", d(5, 6, 2024), 0.2, {d(5, 6, 2024)}},
        {"zero", d(5, 6, 2024), 0, {}},
        {"negativa", d(5, 6, 2024), -3, {}},
        {"data invalida", QDate(), 3, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Comparing whole vectors checks the number of instalments as well as each date.
        EXPECT_EQ(parcelas::vencimentos(c.primeiro, c.quantidade), c.esperado);
    }
}
