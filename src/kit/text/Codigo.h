// A code stored in a fixed-width column, compared as the database compares
// it: the blanks at its end do not count ("Dolar   " is "Dolar"); those in
// front do, and so does case.
#pragma once

#include <QString>

namespace kit::text {

inline QString codigoGuardado(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
    return s.left(n);
}

}  // namespace kit::text
