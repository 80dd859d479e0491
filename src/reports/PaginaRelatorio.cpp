/*
 * Gives the printouts their shared page parts by handing layout values on to the impresso helpers;
 * the sales header is put together from the page top and the caption row.
 */
#include "reports/PaginaRelatorio.h"

#include "forms/Impresso.h"

namespace reports {

void topoDaPagina(kit::report::Band& cab, const QString& titulo, double xData, double larguraData, bool comHora)
{
    impresso::topoDaPagina(cab, titulo, {.xData = xData, .larguraData = larguraData, .hora = comHora});
}

void legendas(kit::report::Band& cab, double y, double largura, const std::vector<Legenda>& colunas)
{
    std::vector<impresso::Legenda> nomeadas;
    // Labels are named by position, so five captions become lbCol0 to lbCol4; a second call on the
    // same band would repeat those names.
    for (size_t i = 0; i < colunas.size(); ++i) {
        const Legenda& c = colunas[i];
        nomeadas.push_back({QStringLiteral("lbCol%1").arg(i), c.texto, c.x, c.largura, c.direita});
    }
    impresso::legendas(cab, y, largura, nomeadas);
}

void cabecalhoDeVendas(kit::report::Band& cab, const QString& titulo, double largura)
{
    topoDaPagina(cab, titulo);
    legendas(cab, 18, largura,
             {{"Data", 0, 30}, {"Pedido", 25, 30}, {"Descrição", 45, 85}, {"Vl. Unit.", 135, 30, true},
              {"Total", 165, 30, true}});
}

void direita(kit::report::Label& l) { impresso::direita(l); }

}  // namespace reports
