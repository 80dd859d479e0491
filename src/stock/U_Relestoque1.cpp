/*
 * Prints one line per product and gathers stock and forecast totals as the lines go by.
 * QuickRep1BeforePrint clears the totals, QRBand2BeforePrint writes a line and adds to them, and
 * QRBand3BeforePrint prints them, so they are right only after every row has passed once and in
 * that order. The options given at construction fix the price used and whether figures appear at
 * all. In counting mode the line handler returns early and the totals stay at zero.
 */
#include "stock/U_Relestoque1.h"

#include "kit/text/Text.h"
#include "stock/Colunas.h"
#include "stock/TabelaDeProdutos.h"
#include "stock/U_Relestoqued.h"

#include <utility>

using kit::report::Band;
using kit::report::Column;
using kit::text::formatFloat;
using kit::text::roundTo;

namespace {

const QString kMascaraSaldo = QStringLiteral("######,0.00");
const QString kMascaraValor = QStringLiteral("##########,0.00");

// The line labels are named "qr" plus these names, and the summary borrows the Atual and Valor
// columns so its figures fall under those of the lines.
const Column kColunas[] = {
    {"Codigo", 0, 16, kColunaDir},   {"Descricao", 18, 92, kColunaEsq}, {"Un", 111, 10, kColunaEsq},
    {"Minimo", 122, 20, kColunaDir}, {"Atual", 143, 20, kColunaDir},    {"Valor", 164, 26, kColunaDir},
};
// Paired with kColunas by position, so both lists must change together.
const char* const kTitulos[] = {"Código", "Descrição", "UN", "Sal.Min.", "Sal.At.", "Vlr.Est."};

// The first four captions follow kCamposPrevisao; the last two belong to totals computed apart.
// The same order is repeated in the arrays of QRBand3BeforePrint.
const char* const kPrevisoes[] = {"ESTOQUE 15 DIAS", "ESTOQUE 30 DIAS", "ESTOQUE 60 DIAS", "ESTOQUE 90 DIAS",
                                  "TOTAL PREVISTO", "TOTAL GERAL:"};
const char* const kCamposPrevisao[] = {"PREV15", "PREV30", "PREV60", "PREV90"};

// A total kept at two decimals: the amount as it prints, added and rounded.
void soma(double& total, double v) { total = roundTo(total + roundTo(v, 2), 2); }

}  // namespace

TF_Relestoque1::TF_Relestoque1(QWidget* owner, kit::db::Query& produtos, Opcoes opcoes)
    : QObject(owner), produtos_(produtos), opcoes_(std::move(opcoes))
{
    QuickRep1.title = "Relação do Estoque";
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };

    Band& header = estoque::cabecalhoDaTabela(QuickRep1, kLarguraA4, {}, kColunas, kTitulos, true);
    header.addLabel("lbTipoValor", {kLarguraA4 - 90, 0, 48, 4}).alignment = kColunaDir;
    header.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    Band& line = QuickRep1.setDetail(&produtos_, 5).band();
    estoque::rotulosDaLinha(line, kColunas, 0.5);
    line.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };

    const Column& atual = kit::report::columnNamed(kColunas, "Atual");
    const Column& valor = kit::report::columnNamed(kColunas, "Valor");
    // The height is tied to the six rows below: the last one starts at 14 + 5 x 5 = 39 and its
    // caption is 4 high, ending at 43.
    Band& summary = QuickRep1.addSummary(44);
    summary.addLine("lnTotais", {0, 0.5, kLarguraA4, 0.5});
    summary.addLabel("lbFisico", {70, 2, 50, 4}, "ESTOQUE FÍSICO:");
    summary.addLabel("totQuantidade", atual, 2);
    summary.addLabel("totValor", valor, 2);
    summary.addLabel("lbQuantidade", atual, 9, "QUANTIDADE");
    summary.addLabel("lbValor", valor, 9, "VALOR");
    for (int i = 0; i < 6; ++i) {
        const double y = 14 + i * 5;
        summary.addLabel(QString("lbPrev%1").arg(i), {70, y, 50, 4}, kPrevisoes[i]);
        summary.addLabel(QString("totPrev%1").arg(i), atual, y);
        summary.addLabel(QString("totPrevValor%1").arg(i), valor, y);
    }
    summary.beforePrint = [this](Band& b, bool& p) { QRBand3BeforePrint(b, p); };
}

void TF_Relestoque1::QuickRep1BeforePrint()
{
    // A fresh Totais zeroes every sum. Generating the report again without it would add the same
    // products on top of the previous result.
    totais = Totais{};
}

void TF_Relestoque1::QRBand1BeforePrint(Band& band, bool&)
{
    preencheCabecalhoEstoque(band);
    band.label("lbTipoValor").text = opcoes_.custo ? "VALOR DE CUSTO" : "VALOR DE VENDA";
    band.label("lbTitulo").text = opcoes_.titulo;
}

void TF_Relestoque1::QRBand2BeforePrint(Band& band, bool&)
{
    band.label("qrCodigo").text = produtos_.text("CODIGO");
    band.label("qrDescricao").text = produtos_.text("DESCRICAO");
    band.label("qrUn").text = produtos_.text("UN");
    if (opcoes_.conferencia) {
        // Counted by hand: nothing enters the totals.
        band.label("qrMinimo").text.clear();
        band.label("qrAtual").text = "|________|";
        band.label("qrValor").text.clear();
        return;
    }
    // One price serves the whole line: the stock value and all forecast values use cost or sale
    // alike.
    const double preco = produtos_.value(opcoes_.custo ? "CUSTO" : "VL_VENDA").toDouble();
    const double saldo = produtos_.value("SALDO_M2").toDouble();
    band.label("qrMinimo").text = formatFloat(kMascaraSaldo, produtos_.value("SALDO_MINIMO").toDouble());
    band.label("qrAtual").text = formatFloat(kMascaraSaldo, saldo);
    band.label("qrValor").text = formatFloat(kMascaraValor, preco * saldo);

    soma(totais.quantidade, saldo);
    // Each amount is rounded before it is added, so the total equals the sum of the printed
    // figures. Two products at price 1.31 with balance 1.11 are worth 1.4541 each, print as 1.45
    // and total 2.90, not the 2.91 of the exact sum.
    soma(totais.valor, preco * saldo);
    // The four forecasts are added unrounded and rounded once per product. Four forecasts of 0.004
    // leave their own rows at 0.00 but add 0.02 to the overall forecast, so that row can differ
    // slightly from the sum of the four above it.
    double previsto = 0;
    for (int i = 0; i < 4; ++i) {
        const double prev = produtos_.value(kCamposPrevisao[i]).toDouble();
        previsto += prev;
        soma(totais.prev[i], prev);
        soma(totais.prevValor[i], preco * prev);
    }
    soma(totais.previsto, previsto);
    soma(totais.previstoValor, preco * previsto);
    // The grand total comes from the product's own SALPREV field; it is not worked out from the
    // balance and the forecasts added here.
    const double salprev = produtos_.value("SALPREV").toDouble();
    soma(totais.geral, salprev);
    soma(totais.geralValor, preco * salprev);
}

void TF_Relestoque1::QRBand3BeforePrint(Band& band, bool&)
{
    band.label("totQuantidade").text = formatFloat(kMascaraValor, totais.quantidade);
    band.label("totValor").text = formatFloat(kMascaraValor, totais.valor);
    // The position here decides the caption: index 4 prints beside "TOTAL PREVISTO" and index 5
    // beside "TOTAL GERAL:".
    const double quantidades[] = {totais.prev[0], totais.prev[1], totais.prev[2], totais.prev[3], totais.previsto,
                                  totais.geral};
    const double valores[] = {totais.prevValor[0], totais.prevValor[1], totais.prevValor[2], totais.prevValor[3],
                              totais.previstoValor, totais.geralValor};
    for (int i = 0; i < 6; ++i) {
        // Quantities use the wider value mask, since a total can outgrow the one used for a single
        // balance.
        band.label(QString("totPrev%1").arg(i)).text = formatFloat(kMascaraValor, quantidades[i]);
        band.label(QString("totPrevValor%1").arg(i)).text = formatFloat(kMascaraValor, valores[i]);
    }
}
