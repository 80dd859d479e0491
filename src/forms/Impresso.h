// What the band listings of every subsystem lay out alike: the top of the
// page (the company's name in bold, filled in as the page prints; at the
// right the page number, the date and the time, stacked from the top; under
// the name the listing's title in bold), the column captions over a rule,
// the line of data fields, the summary of totals under a rule, and the
// filling of named labels as a band prints.
#pragma once

#include "kit/report/Report.h"

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

namespace impresso {

inline constexpr double kLarguraA4 = 190;   // A4 portrait less the 10 mm margins

// Where the top of the page puts its texts (millimetres).
struct Topo {
    double yTitulo = 8;
    double larguraTitulo = 0;   // 0: up to 5 mm before the page number
    double xData = 150;
    double larguraData = 45;
    bool pagina = true;         // "Pag.:" with the page number
    bool hora = true;
};

// The top of the page in `cab`: "lbEmpresa", "lbTitulo" with `titulo`, and
// the system data "sdPagina", "sdData" and "sdHora" that `t` asks for.
void topoDaPagina(kit::report::Band& cab, const QString& titulo, const Topo& t = {});

// A column's caption.
struct Legenda {
    QString nome;
    QString texto;
    double x = 0, largura = 0;
    bool direita = false;   // a number's caption, on the right of its column
};

// The captions at height `y` and the rule "lnCabecalho" `regra` mm under
// them, `largura` long.
void legendas(kit::report::Band& cab, double y, double largura, const std::vector<Legenda>& colunas,
              double regra = 5);

// A field of a line: a column of the dataset; with a mask, a number on the
// right of its place.
struct Campo {
    QString nome;
    QString coluna;
    double x = 0, largura = 0;
    QString mascara = {};
    double y = 0.5;
};

// The fields `campos` of `dados`, 4 mm high, in `linha`.
void campos(kit::report::Band& linha, const kit::report::ReportDataset* dados, const std::vector<Campo>& campos);

// A total of the summary: the running amount it shows through the mask.
struct Soma {
    QString nome;
    double x = 0, largura = 0;
    const double* valor = nullptr;
};

// The summary band, `altura` high: the rule "lnResumo" 1 mm down, `largura`
// long, and for each caption its total on its right (on the same line,
// `rotulo.x` and `y` placing the caption); the totals read their amounts
// as the band prints.
struct LinhaDeTotais {
    Legenda rotulo;
    double y = 2.5;
    std::vector<Soma> somas;
};
kit::report::Band& resumo(kit::report::Report& r, double altura, double largura, const QString& mascara,
                          const std::vector<LinhaDeTotais>& linhas);

// Each named label of `b` gets its text.
void preenche(kit::report::Band& b, std::initializer_list<std::pair<const char*, QString>> textos);

// A number's cell: right-aligned.
void direita(kit::report::Label& l);

}  // namespace impresso
