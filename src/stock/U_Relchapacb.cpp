/*
 * Prints each slab as a barcode with two text lines to its right, taking the list, the title and
 * the usual totals from the shared slab-report base. On top of that it keeps two values that run
 * from slab to slab: the total at cost and the currency mark. QuickRep1BeforePrint resets both
 * before the list opens, the slab handler updates them row by row, and the summary handler prints
 * what they hold after the last row. The row order therefore matters for the mark.
 */
#include "stock/U_Relchapacb.h"

#include "kit/text/Codigo.h"
#include "kit/text/Text.h"
#include "stock/Colunas.h"
#include "stock/TabelaDeProdutos.h"
#include "stock/ListaDeChapas.h"
#include "stock/U_Relestoqued.h"

#include <QWidget>

#include <utility>

using kit::report::Band;
using kit::text::roundTo;

TF_Relchapacb* F_Relchapacb = nullptr;

namespace {

// Right of the barcode: the first line holds the number and description,
// the second the batch, measures, values and currency mark.
using kit::report::Column;
// The text starts at 44 because the barcode box takes up 0 to 40.
const Column kLinha1[] = {{"Numero", 44, 22, kColunaEsq}, {"Descricao", 67, 110, kColunaEsq}};
// The header loop pairs these by index with its titles, so the order counts. The currency mark
// comes last because it has no title. The row ends at 175 + 15 = 190.
const Column kLinha2[] = {
    {"Lote", 44, 22, kColunaEsq},     {"Comp", 67, 20, kColunaDir},      {"Altura", 88, 18, kColunaDir}, {"M2", 107, 18, kColunaDir},
    {"Unitario", 126, 22, kColunaDir}, {"Valor", 149, 24, kColunaDir}, {"Moeda", 175, 15, kColunaEsq},
};

}  // namespace

TF_Relchapacb::TF_Relchapacb(QWidget* owner, estoque::ChapasDoProduto origem)
    : estoque::ImpressoDeChapas(owner, std::move(origem))
{
    QuickRep1.title = "Estoque de Chapas";
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };

    Band& header = QuickRep1.addPageHeader(29);
    cabecalhoEstoque(header, kLarguraA4);
    header.addLabel("lbTitulo", {0, 13, 150, 5}).font = kit::report::reportFont(9, true);
    const QString titulos1[] = {"Código", "Descrição"};
    for (int i = 0; i < 2; ++i) header.addLabel(QString("lbTit1_%1").arg(i), kLinha1[i], 19, titulos1[i]);
    const QString titulos2[] = {"Cód./Lote", "Descr/Comp.", "Altura", "M2", "Vlr. Unit.", "Vlr. Venda"};
    // Stops at six titles for seven columns, leaving the currency column without a heading.
    for (int i = 0; i < 6; ++i) header.addLabel(QString("lbTit2_%1").arg(i), kLinha2[i], 23, titulos2[i]);
    header.addLine("lnCabecalho", {0, 28, kLarguraA4, 28});
    header.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    Band& line = QuickRep1.setDetail(&chapas_, 15).band();
    kit::report::Barcode& barras = line.addBarcode("qrCodigoBarras", {0, 1, 40, 12}, 2.0);
    // With the 2:1 ratio given above, narrow bars of 0.25 make wide ones of 0.5. A larger value
    // lengthens the whole code, which has to fit the 40-wide box.
    barras.narrowWidth = 0.25;
    barras.showText = true;
    estoque::rotulosDaLinha(line, kLinha1, 1.5);
    estoque::rotulosDaLinha(line, kLinha2, 6.5);
    line.addDottedRule("lnPontilhado", 14.5, 0, kLarguraA4);
    line.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };

    Band& summary = QuickRep1.addSummary(8);
    summary.addLine("lnTotais", {0, 0.5, kLarguraA4, 0.5});
    summary.addLabel("lbTotais", {0, 2, 40, 4}, "Totais............:");
    summary.addLabel("lbQtdeChapas", {44, 2, 40, 4});
    // Leaves totM2, totUnitario, totValor and totMoeda. The names are wrapped in QByteArray so
    // that == compares their text and not the addresses of C strings.
    for (const Column& c : kLinha2)
        if (QByteArray(c.name) != "Lote" && QByteArray(c.name) != "Comp" && QByteArray(c.name) != "Altura")
            summary.addLabel(QString("tot") + c.name, c, 2);
    summary.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

void TF_Relchapacb::QuickRep1BeforePrint()
{
    // Without this reset a second generation would start from the total and the mark of the one
    // before.
    totalCusto = 0;
    moeda = QStringLiteral("US$");
    // Both prices are listed whatever custo() says, because totalCusto needs the cost even when
    // the lines show sale values.
    abreLista("NUMERO, DESCRICAO, NLOTE, COMP, ALTURA, VL_CUSTO, VL_VENDA, MOEDA");
}

void TF_Relchapacb::QRBand1BeforePrint(Band& band, bool&) { preencheTitulo(band); }

void TF_Relchapacb::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const double custoDaChapa = chapas_.value("VL_CUSTO").toDouble();
    const double unitario = custo() ? custoDaChapa : chapas_.value("VL_VENDA").toDouble();
    // Cost is always marked in reais, so MOEDA is consulted for sale values alone.
    if (custo()) {
        moeda = QStringLiteral("R$");
    } else {
        // A slab with no known currency keeps the mark of the slab before it.
        const QString m = kit::text::codigoGuardado(chapas_.text("MOEDA"));
        if (m == "Euro") moeda = marcaMoedaImpressa(m);
        else if (m == "Dolar") moeda = QStringLiteral("US$");
        else if (m == "Real") moeda = QStringLiteral("R$");
    }

    band.get<kit::report::Barcode>("qrCodigoBarras").data = chapas_.text("NUMERO");
    // The returned area is reused for the cost total, which keeps it on the same measure as the
    // line just filled.
    const estoque::ValoresDaChapa v = contaChapa(band, unitario);
    band.label("qrMoeda").text = moeda;
    // The sum is rounded after each slab. Two slabs of area 1.11 at cost 1.31 give 1.4541, kept as
    // 1.45, then 2.9041, kept as 2.90; rounding once at the end would give 2.91.
    totalCusto = roundTo(totalCusto + v.area * custoDaChapa, 2);
}

void TF_Relchapacb::QRBand2BeforePrint(Band& band, bool&)
{
    preencheTotais(band);
    // Under the unit value column stands the total at cost, not a sum of unit values.
    band.label("totUnitario").text = kit::text::formatFloat(estoque::kMascaraChapa, totalCusto);
    band.label("totMoeda").text = moeda;
}
