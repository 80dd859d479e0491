/*
 * Prints the items of a query handed in by the sales window, one line per slab, with the area
 * worked out from its two measures. The constructor only places bands and labels; handlers supply
 * the rest while printing. The report's start zeroes the counters, the page header takes the
 * company name and heading, each item line adds to nChapas and totalM2, and the summary prints
 * both.
 */
#include "reports/U_Relven1.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "kit/db/Db.h"

#include <QWidget>

#include <utility>

#include <cmath>

using kit::report::Band;
using kit::report::SystemData;
using kit::text::formatFloat;

TF_Relven1* F_Relven1 = nullptr;

namespace {

constexpr double kLargura = 195.9;   // Letter less the margins
const QString kMascara = QStringLiteral("###########,0.00");
// Metres as the items store them: four decimals.
double quatroCasas(double v) { return std::round(v * 10000) / 10000; }

}  // namespace

// The query comes by reference and is read while the pages are laid out, so the caller has to keep
// it alive until printing is over.
TF_Relven1::TF_Relven1(QWidget* owner, kit::db::Query& itens, QString titulo)
    : QObject(owner), titulo_(std::move(titulo)), itens_(itens)
{
    QuickRep1.title = QStringLiteral("Relatório de Vendas.");
    QuickRep1.page().paper = kit::report::PageSetup::letter();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };

    Band& cab = QuickRep1.addPageHeader(24);
    cab.addLabel("lbEmpresa", {0, 0, 140, 5}).font = kit::report::reportFont(10, true);
    cab.addSystemData("sdPagina", {150, 0, 45, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addSystemData("sdData", {150, 4, 45, 4}, SystemData::Kind::Date);
    cab.addSystemData("sdHora", {150, 8, 45, 4}, SystemData::Kind::Time);
    cab.addLabel("lbTitulo", {0, 8, 145, 5}).font = kit::report::reportFont(9, true);
    // Left edge and width of each heading. The item fields below repeat these numbers, so a column
    // has to be moved in both places. The last one ends at 177 + 17 = 194, inside the 195.9 of the
    // page.
    const struct {
        const char* nome;
        const char* texto;
        double x, w;
    } titulos[] = {{"lbData", "Data", 0, 20},      {"lbSaida", "N. Saida", 21, 15}, {"lbChapa", "Cod.Chapa", 37, 22},
                   {"lbDescricao", "Descrição", 60, 65}, {"lbPedido", "Pedido", 126, 14}, {"lbComp", "Comp", 141, 17},
                   {"lbAltura", "Altura", 159, 17},  {"lbM2", "M2", 177, 17}};
    for (const auto& t : titulos) cab.addLabel(t.nome, {t.x, 18, t.w, 4}, t.texto);
    // The measure headings stand over their numbers, which are right-aligned.
    for (const char* nome : {"lbComp", "lbAltura", "lbM2"}) cab.label(nome).alignment = Qt::AlignRight | Qt::AlignTop;
    cab.addLine("lnCabecalho", {0, 23, kLargura, 23});
    cab.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    // Printed before any processing, the list is empty.
    Band& linha =
        QuickRep1.setDetail(itens.active() ? static_cast<kit::report::ReportDataset*>(&itens_) : &nenhum_, 5)
            .band();
    linha.addDataField("qrData", {0, 0.5, 20, 4}, &itens_, "DATA");
    linha.addDataField("qrSaida", {21, 0.5, 15, 4}, &itens_, "N_VENDAS");
    linha.addDataField("qrChapa", {37, 0.5, 22, 4}, &itens_, "N_FABRICANTE");
    linha.addDataField("qrDescricao", {60, 0.5, 65, 4}, &itens_, "DESCRICAO");
    linha.addDataField("qrPedido", {126, 0.5, 14, 4}, &itens_, "ITEM_SERV");
    // Labels instead of data fields, because these texts are rounded or computed for each item in
    // QRSubDetail1BeforePrint.
    for (const auto& [nome, x] : {std::pair{"qrComp", 141.0}, std::pair{"qrAltura", 159.0}, std::pair{"qrM2", 177.0}})
        linha.addLabel(nome, {x, 0.5, 17, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };

    // The count and the area total; the chart is the window's, not the list's.
    Band& resumo = QuickRep1.addSummary(8);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    resumo.addLabel("lbNChapas", {0, 3, 30, 4}, "N. de Chapas");
    resumo.addLabel("qrNChapas", {30, 3, 25, 4});
    resumo.addLabel("lbTotalM2", {120, 3, 25, 4}, "Total M2");
    resumo.addLabel("qrTotalM2", {145, 3, 50, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    resumo.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

void TF_Relven1::QuickRep1BeforePrint()
{
    // Without this, a second layout of the same report would go on counting from the first.
    nChapas = 0;
    totalM2 = 0;
}

void TF_Relven1::QRBand1BeforePrint(Band& band, bool&)
{
    band.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME");
    band.label("lbTitulo").text = titulo_;
}

void TF_Relven1::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const double comp = quatroCasas(itens_.value("COMPRIMENTO").toDouble());
    const double larg = quatroCasas(itens_.value("LARGURA").toDouble());
    // The measures are rounded first, then their product: 2.8333 by 1.6667 is 4.72226, kept as
    // 4.7223 and printed with two decimals as 4.72.
    const double area = quatroCasas(comp * larg);
    band.label("qrComp").text = formatFloat(kMascara, comp);
    band.label("qrAltura").text = formatFloat(kMascara, larg);
    band.label("qrM2").text = formatFloat(kMascara, area);
    // Adds the four-decimal area, not the printed one: two slabs of 4.7223 make 9.4446, shown as
    // 9.44. The sum can therefore differ slightly from adding up the printed column.
    totalM2 += area;
    // One row counts as one slab; no quantity is read from the item.
    nChapas += 1;
}

void TF_Relven1::QRBand2BeforePrint(Band& band, bool&)
{
    // Both figures are final only here, after the last item has printed.
    band.label("qrNChapas").text = QString::number(nChapas);
    band.label("qrTotalM2").text = formatFloat("##########,0.00", totalM2);
}
