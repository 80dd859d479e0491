/*
 * Lays out the landscape slab listing once, in the constructor, and refills it on every generation
 * through band handlers. QuickRep1BeforePrint gives abreLista the columns to read, each row of
 * chapas_ then goes through contaChapa for its detail line, and preencheTotais fills the summary.
 * Layout and handlers meet through label names built from a prefix and a column name. The query,
 * the page heading and the slab line each ask custo() for cost or sale, so they have to agree on
 * the answer.
 */
#include "stock/U_Relchapa.h"

#include "stock/Colunas.h"
#include "stock/ListaDeChapas.h"
#include "stock/U_Relestoqued.h"

#include <QWidget>

#include <utility>

using kit::report::Band;
using kit::report::Label;

TF_Relchapa* F_Relchapa = nullptr;

namespace {

// 297 - 2 x 10 = 277. The last column below ends exactly there: 242 + 35 = 277.
constexpr double kLargura = 277;   // A4 landscape less the 10 mm margins

// Left to right: number, description, kind, batch, length, height, area,
// unit value, value, trestle.
const kit::report::Column kColunas[] = {
    {"Numero", 0, 20, kColunaEsq},   {"Descricao", 21, 78, kColunaEsq}, {"Tipo", 100, 5, kColunaEsq},
    {"Lote", 106, 16, kColunaEsq},   {"Comp", 123, 20, kColunaDir},     {"Altura", 144, 20, kColunaDir},
    {"M2", 165, 20, kColunaDir},     {"Unitario", 186, 24, kColunaDir}, {"Valor", 211, 28, kColunaDir},
    {"Cavalete", 242, 35, kColunaEsq},
};

// The label name is the prefix plus the column name, so "qr" and "Tipo" give "qrTipo", which the
// handlers look up as a string. Renaming a column in kColunas therefore means changing those
// lookups too.
Label& rotulo(Band& band, const QString& prefixo, const char* nomeColuna, double y, const QString& texto = {})
{
    return band.addLabel(prefixo + nomeColuna, kit::report::columnNamed(kColunas, nomeColuna), y, texto);
}

}  // namespace

TF_Relchapa::TF_Relchapa(QWidget* owner, estoque::ChapasDoProduto origem)
    : estoque::ImpressoDeChapas(owner, std::move(origem))
{
    QuickRep1.title = "Estoque de Chapas";
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.page().orientation = kit::report::PageSetup::Orientation::Landscape;
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };

    Band& header = QuickRep1.addPageHeader(25);
    cabecalhoEstoque(header, kLargura);
    header.addLabel("lbTitulo", {0, 13, 200, 5}).font = kit::report::reportFont(9, true);
    const double yTit = 19.5;
    rotulo(header, "lb", "Numero", yTit, "Código");
    rotulo(header, "lb", "Descricao", yTit, "Descrição");
    rotulo(header, "lb", "Lote", yTit, "Lote");
    rotulo(header, "lb", "Comp", yTit, "Comp.");
    rotulo(header, "lb", "Altura", yTit, "Altura");
    rotulo(header, "lb", "M2", yTit, "M2");
    rotulo(header, "lb", "Unitario", yTit, "Vlr. Unit.");
    rotulo(header, "lb", "Valor", yTit, "Vlr.Venda");
    rotulo(header, "lb", "Cavalete", yTit, "Cavalete");
    header.addLine("lnCabecalho", {0, 24.5, kLargura, 24.5});
    header.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    Band& line = QuickRep1.setDetail(&chapas_, 5).band();
    // One label per column, left empty here; the slab handler gives them their text row by row.
    for (const auto& c : kColunas) rotulo(line, "qr", c.name, 0.5);
    line.addDottedRule("lnPontilhado", 4.8, 0, kLargura);
    line.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };

    Band& summary = QuickRep1.addSummary(8);
    summary.addLine("lnTotais", {0, 0.5, kLargura, 0.5});
    summary.addLabel("lbTotais", {21, 2, 40, 4}, "Totais............:");
    summary.addLabel("lbQtdeChapas", {62, 2, 40, 4});
    // Totals take the position and width of their own columns, so they stand right under the
    // figures they add up.
    rotulo(summary, "tot", "M2", 2);
    rotulo(summary, "tot", "Valor", 2);
    summary.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };
}

void TF_Relchapa::QuickRep1BeforePrint()
{
    // %1 becomes the one price field the slab line reads, VL_CUSTO or VL_VENDA.
    // QRSubDetail1BeforePrint picks its field by the same test, and a change on one side alone
    // would make it ask for a column that was not listed.
    abreLista(QString("NUMERO, DESCRICAO, RETALHO, NLOTE, COMP, ALTURA, %1, CAVALETE").arg(custo() ? "VL_CUSTO" : "VL_VENDA"));
}

void TF_Relchapa::QRBand1BeforePrint(Band& band, bool&)
{
    preencheTitulo(band);
    // Replaces the caption set in the constructor on each page, since the same object may print at
    // cost or at sale price.
    band.label("lbValor").text = custo() ? "Vlr. Custo" : "Vlr.Venda";
}

void TF_Relchapa::QRSubDetail1BeforePrint(Band& band, bool&)
{
    contaChapa(band, chapas_.value(custo() ? "VL_CUSTO" : "VL_VENDA").toDouble());
    // A RETALHO of exactly "1" prints "R"; any other content prints "C".
    band.label("qrTipo").text = chapas_.text("RETALHO") == "1" ? "R" : "C";
    band.label("qrCavalete").text = chapas_.text("CAVALETE");
}

void TF_Relchapa::QRBand2BeforePrint(Band& band, bool&) { preencheTotais(band); }
