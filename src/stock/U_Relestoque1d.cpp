/*
 * Prints stock lines that arrive already grouped from the caller's query, each with a slab count,
 * an area and a total value. The unit value is derived by division, while the other figures are
 * printed as read. Three running totals are cleared before each generation, fed by the line
 * handler and shown by the summary handler. The custo flag, fixed at construction, governs the
 * title, the value field and the currency mark together.
 */
#include "stock/U_Relestoque1d.h"

#include "kit/text/Text.h"
#include "stock/Colunas.h"
#include "stock/TabelaDeProdutos.h"
#include "stock/U_Relestoqued.h"

#include <QWidget>

using kit::report::Band;
using kit::report::Label;
using kit::text::formatFloat;
using kit::text::roundTo;

TF_Relestoque1d* F_Relestoque1d = nullptr;

namespace {

using kit::report::Column;
// These names become "qr" labels on the line and, for three of them, "tot" labels in the summary.
// The handlers use the resulting names as plain strings.
const Column kColunas[] = {
    {"Codigo", 0, 14, kColunaDir},    {"Descricao", 17, 74, kColunaEsq}, {"Chapas", 92, 18, kColunaDir}, {"M2", 111, 22, kColunaDir},
    {"Unitario", 134, 22, kColunaDir}, {"Valor", 157, 25, kColunaDir},    {"Moeda", 183, 7, kColunaEsq},
};
// The column titles, in the order of the columns (the currency has none).
const char* const kTitulos[] = {"Código", "Descrição", "N.CHAPAS", "Est. (M2)", "Vl.Unit.", "Vlr.Est.", ""};

// Takes the column itself, so a total gets exactly the position and width of the figures above it.
Label& rotulo(Band& band, const QString& prefixo, const Column& c, double y, const QString& texto = {})
{
    return band.addLabel(prefixo + c.name, c, y, texto);
}

}  // namespace

TF_Relestoque1d::TF_Relestoque1d(QWidget* owner, kit::db::Query& linhas, bool custo)
    : QObject(owner), linhas_(linhas), custo_(custo)
{
    QuickRep1.title = "Relação do Estoque";
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };

    Band& header = estoque::cabecalhoDaTabela(QuickRep1, kLarguraA4, {}, kColunas, kTitulos, true);
    header.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    Band& line = QuickRep1.setDetail(&linhas_, 5).band();
    estoque::rotulosDaLinha(line, kColunas, 0.5);
    line.addDottedRule("lnPontilhado", 4.8, 0, kLarguraA4);
    line.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };

    Band& summary = QuickRep1.addSummary(8);
    summary.addLine("lnTotais", {0, 0.5, kLarguraA4, 0.5});
    summary.addLabel("lbTotais", {17, 2, 40, 4}, "Totais............:");
    // Count, area and value are totalled. Unit values are prices per square metre and adding them
    // would mean nothing, so that column stays empty.
    rotulo(summary, "tot", kit::report::columnNamed(kColunas, "Chapas"), 2);
    rotulo(summary, "tot", kit::report::columnNamed(kColunas, "M2"), 2);
    rotulo(summary, "tot", kit::report::columnNamed(kColunas, "Valor"), 2);
    summary.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

void TF_Relestoque1d::QuickRep1BeforePrint()
{
    // The members outlive a generation; left alone, they would carry one run's sums into the next.
    totalChapas = 0;
    totalM2 = 0;
    totalValor = 0;
}

void TF_Relestoque1d::QRBand1BeforePrint(Band& band, bool&)
{
    preencheCabecalhoEstoque(band);
    band.label("lbTitulo").text = custo_ ? "Relação de Materiais em Estoque com preço de CUSTO"
                                         : "Relação de Materiais em Estoque com preço de Venda";
}

void TF_Relestoque1d::QRSubDetail1BeforePrint(Band& band, bool&)
{
    // The names mislead: QTDE_M2 is used as the number of slabs and QTDE as the area in square
    // metres. Swapping them to suit their names would spoil both columns and the division below.
    const double chapas = linhas_.value("QTDE_M2").toDouble();
    const double area = linhas_.value("QTDE").toDouble();
    // This is the value of the whole line, not a price. With 1500.00 for 12.50 square metres the
    // unit value prints as 120.00.
    const double valor = linhas_.value(custo_ ? "PR_CUSTO" : "TOTAL_VISTA").toDouble();

    band.label("qrCodigo").text = linhas_.text("N_VENDAS");
    band.label("qrDescricao").text = linhas_.text("DESCRICAO");
    band.label("qrChapas").text = formatFloat("######,0", chapas);
    band.label("qrM2").text = formatFloat("######,0.00", area);
    // Slabs without measures have no unit value.
    band.label("qrUnitario").text = area != 0 ? formatFloat("##########,0.00", valor / area) : QString();
    band.label("qrValor").text = formatFloat("##########,0.00", valor);
    // Cost is marked in reais; for sale values the mark is derived from the line's UN field.
    band.label("qrMoeda").text = custo_ ? QStringLiteral("R$") : marcaMoedaImpressa(linhas_.text("UN"));

    // Rounding follows each addition, so a fraction too small to show is dropped and not carried:
    // areas of 0.004 on three lines leave the total at 0.00, where an exact sum would reach 0.012
    // and show 0.01.
    totalChapas = roundTo(totalChapas + chapas, 2);
    totalM2 = roundTo(totalM2 + area, 2);
    totalValor = roundTo(totalValor + valor, 2);
}

void TF_Relestoque1d::QRBand2BeforePrint(Band& band, bool&)
{
    // The count prints without decimals, as on the lines, although the sum is kept at two.
    band.label("totChapas").text = formatFloat("##########,0", totalChapas);
    band.label("totM2").text = formatFloat("##########,0.00", totalM2);
    band.label("totValor").text = formatFloat("##########,0.00", totalValor);
}
