#include "reports/PaginaRelatorio.h"

#include "data/Sessao.h"

namespace reports {

using kit::report::SystemData;

void topoDaPagina(kit::report::Band& cab, const QString& titulo, double xData, double larguraData, bool comHora)
{
    cab.addLabel("lbEmpresa", {0, 0, 140, 5}).font = kit::report::reportFont(10, true);
    cab.addSystemData("sdPagina", {xData, 0, larguraData, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addSystemData("sdData", {xData, 4, larguraData, 4}, SystemData::Kind::Date);
    if (comHora) cab.addSystemData("sdHora", {xData, 8, larguraData, 4}, SystemData::Kind::Time);
    cab.addLabel("lbTitulo", {0, 8, xData - 5, 5}, titulo).font = kit::report::reportFont(9, true);
    cab.beforePrint = [](kit::report::Band& b, bool&) {
        b.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME");
    };
}

void legendas(kit::report::Band& cab, double y, double largura, const std::vector<Legenda>& colunas)
{
    for (size_t i = 0; i < colunas.size(); ++i) {
        const Legenda& c = colunas[i];
        auto& l = cab.addLabel(QStringLiteral("lbCol%1").arg(i), {c.x, y, c.largura, 4}, c.texto);
        if (c.direita) direita(l);
    }
    cab.addLine("lnCabecalho", {0, y + 5, largura, y + 5});
}

void cabecalhoDeVendas(kit::report::Band& cab, const QString& titulo, double largura)
{
    topoDaPagina(cab, titulo);
    legendas(cab, 18, largura,
             {{"Data", 0, 30}, {"Pedido", 25, 30}, {"Descrição", 45, 85}, {"Vl. Unit.", 135, 30, true},
              {"Total", 165, 30, true}});
}

void direita(kit::report::Label& l) { l.alignment = Qt::AlignRight | Qt::AlignTop; }

}  // namespace reports
