/*
 * Shared building blocks for listings: each function adds named labels, fields or rules to a band
 * the caller supplies, or creates the summary band. Layout is fixed when they are called, while
 * the company name and the totals are filled in by handlers that run as their bands print.
 */
#include "forms/Impresso.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"

#include <memory>

namespace impresso {

using kit::report::Band;
using kit::report::SystemData;

void topoDaPagina(Band& cab, const QString& titulo, const Topo& t)
{
    cab.addLabel("lbEmpresa", {0, 0, 140, 5}).font = kit::report::reportFont(10, true);
    double y = 0;
    if (t.pagina) {
        cab.addSystemData("sdPagina", {t.xData, y, t.larguraData, 4}, SystemData::Kind::PageNumber, "Pag.: ");
        // Moves the date and time down one 4 mm row: they sit at 4 and 8 with a page number, at 0
        // and 4 without.
        y += 4;
    }
    cab.addSystemData("sdData", {t.xData, y, t.larguraData, 4}, SystemData::Kind::Date);
    if (t.hora) cab.addSystemData("sdHora", {t.xData, y + 4, t.larguraData, 4}, SystemData::Kind::Time);
    // With the default xData of 150, an unset width gives the title 145 mm.
    const double largura = t.larguraTitulo > 0 ? t.larguraTitulo : t.xData - 5;
    cab.addLabel("lbTitulo", {0, t.yTitulo, largura, 5}, titulo).font = kit::report::reportFont(9, true);
    cab.beforePrint = [](Band& b, bool&) { b.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME"); };
}

void legendas(Band& cab, double y, double largura, const std::vector<Legenda>& colunas, double regra)
{
    for (const Legenda& c : colunas) {
        auto& l = cab.addLabel(c.nome, {c.x, y, c.largura, 4}, c.texto);
        if (c.direita) direita(l);
    }
    cab.addLine("lnCabecalho", {0, y + regra, largura, y + regra});
}

void campos(Band& linha, const kit::report::ReportDataset* dados, const std::vector<Campo>& campos)
{
    for (const Campo& c : campos) {
        auto& f = linha.addDataField(c.nome, {c.x, c.y, c.largura, 4}, dados, c.coluna, c.mascara);
        // The mask doubles as the mark of a number; a field without one keeps its default
        // alignment.
        if (!c.mascara.isEmpty()) direita(f);
    }
}

// Each total's `valor` must be non-null and outlive the printing, because the band keeps the
// pointer and not the amount.
Band& resumo(kit::report::Report& r, double altura, double largura, const QString& mascara,
             const std::vector<LinhaDeTotais>& linhas)
{
    Band& b = r.addSummary(altura);
    b.addLine("lnResumo", {0, 1, largura, 1});
    std::vector<Soma> somas;
    for (const LinhaDeTotais& l : linhas) {
        b.addLabel(l.rotulo.nome, {l.rotulo.x, l.y, l.rotulo.largura, 4}, l.rotulo.texto);
        for (const Soma& s : l.somas) direita(b.addLabel(s.nome, {s.x, l.y, s.largura, 4}));
        somas.insert(somas.end(), l.somas.begin(), l.somas.end());
    }
    // Captures its own copies of the list and the mask, as the caller's may be gone by print time.
    // Reading through the pointers here picks up amounts accumulated after the layout was built.
    b.beforePrint = [somas, mascara](Band& band, bool&) {
        for (const Soma& s : somas) band.label(s.nome).text = kit::text::formatFloat(mascara, *s.valor);
    };
    return b;
}

void preenche(Band& b, std::initializer_list<std::pair<const char*, QString>> textos)
{
    for (const auto& [nome, texto] : textos) b.label(QString::fromLatin1(nome)).text = texto;
}

void direita(kit::report::Label& l) { l.alignment = Qt::AlignRight | Qt::AlignTop; }

}  // namespace impresso
