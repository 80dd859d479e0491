// The record sheets of the registries (a client's, an employee's): an A4
// portrait page whose heading holds the title, the date at the right and a
// rule under them, and whose one band places each caption with its value
// beside it, line under line.
#pragma once

#include "kit/report/Report.h"

#include <QString>

namespace ficha {

constexpr double kLarguraDaFicha = 190;   // A4 portrait less the 10 mm margins
constexpr double kLinhaDaFicha = 6;

// A caption and the value beside it, on one line of the sheet.
struct Campo {
    const char* rotulo;
    const char* coluna;    // the value's column; empty or null: no value
    double x;              // where the caption starts (mm)
    double larguraRotulo;
    double larguraValor;   // the value starts right after the caption
};

// Sets `r` to an A4 sheet captioned `legenda` and adds its heading:
// `titulo` across `larguraTitulo`, the date at height `yData`.
void monta(kit::report::Report& r, const QString& legenda, const QString& titulo, double larguraTitulo, double yData);

}  // namespace ficha
