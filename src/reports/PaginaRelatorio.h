// What the sales reports' printouts lay out alike: the top of each page
// (the company's name in bold, filled in as the page prints; at the right
// the page number, the date and the time; under the name the report's
// title in bold), the column captions with the rule under them, and the
// cells of their lines.
#pragma once

#include "kit/report/Report.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <vector>

namespace reports {

// The top of the page in `cab`. The page number, date and time stand at
// `xData`, `larguraData` wide; the title runs up to 5 mm before them.
void topoDaPagina(kit::report::Band& cab, const QString& titulo, double xData = 150, double larguraData = 45,
                  bool comHora = true);

struct Legenda {
    QString texto;
    double x = 0, largura = 0;
    bool direita = false;   // a number's caption, on the right of its column
};

// The captions at height `y` and the rule 5 mm under them, `largura` long.
void legendas(kit::report::Band& cab, double y, double largura, const std::vector<Legenda>& colunas);

// The top of a page of the sales per group and its captions: date, order,
// description, unit value and total.
void cabecalhoDeVendas(kit::report::Band& cab, const QString& titulo, double largura);

// A number's cell: right-aligned.
void direita(kit::report::Label& l);

// A date cell's value: the day, or nothing.
inline QVariant dataOuNulo(const QDateTime& d) { return d.isValid() ? QVariant(d.date()) : QVariant(); }

}  // namespace reports
