/*
 * Prints the cost list and works out each product's unit cost, taxes and total as its line is
 * printed. The report start clears the two running sums, the header applies the column choices,
 * each detail line adds to the sums and the summary prints them.
 */
#include "stock/U_Rbalanco.h"

#include "kit/text/Text.h"
#include "stock/Colunas.h"
#include "stock/TabelaDeProdutos.h"
#include "stock/U_Relestoqued.h"

using kit::report::Band;
using kit::report::Column;
using kit::text::formatFloat;
using kit::text::roundTo;

namespace {

const QString kMascara = QStringLiteral("########,0.00");
const QString kMascaraTotal = QStringLiteral("#########,0.00");

// The names are also lookup keys: the header finds "lb" plus the name for a title and "qr" plus
// the name for a value, so renaming a column means changing the handlers too.
const Column kColunas[] = {
    {"Fab", 0, 22, kColunaEsq},     {"Descricao", 23, 56, kColunaEsq}, {"IPI", 80, 14, kColunaDir},   {"ICMS", 95, 14, kColunaDir},
    {"Saldo", 110, 16, kColunaDir}, {"Unitario", 127, 20, kColunaDir}, {"Frete", 148, 14, kColunaDir}, {"Total", 163, 27, kColunaDir},
};
const char* const kTitulos[] = {"Nº Fab.", "Descrição", "IPI", "ICMS", "Saldo", "Custo Un.", "Frete", "Custo Total"};

}  // namespace

TF_Rbalanco::TF_Rbalanco(QWidget* owner, kit::db::Query& produtos, Colunas colunas, Cotacoes cotacoes)
    : QObject(owner), produtos_(produtos), colunas_(colunas), cotacoes_(cotacoes)
{
    QuickRep1.title = "Relação de Custos";
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };

    Band& header = estoque::cabecalhoDaTabela(QuickRep1, kLarguraA4, "Relação de Custos", kColunas, kTitulos, true);
    header.beforePrint = [this](Band& b, bool& p) { QRBand1BeforePrint(b, p); };

    Band& line = QuickRep1.setDetail(&produtos_, 5).band();
    // The line gets plain labels rather than data fields because most of its figures are
    // calculated; QRBand2BeforePrint fills them.
    estoque::rotulosDaLinha(line, kColunas, 0.5);
    line.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };

    Band& summary = QuickRep1.addSummary(8);
    summary.addLine("lnTotais", {0, 0.5, kLarguraA4, 0.5});
    summary.addLabel("lbTotais", {23, 2, 40, 4}, "TOTAIS");
    // Taking the position from the column table keeps each sum under its column if the layout
    // changes.
    summary.addLabel("totCusto", kit::report::columnNamed(kColunas, "Unitario"), 2);
    summary.addLabel("totGeral", kit::report::columnNamed(kColunas, "Total"), 2);
    summary.beforePrint = [this](Band& b, bool& p) { QRBand3BeforePrint(b, p); };
}

void TF_Rbalanco::QuickRep1BeforePrint()
{
    // A report can run more than once; without this reset a second run would add to the sums of
    // the first.
    totalCusto = 0;
    totalGeral = 0;
}

void TF_Rbalanco::QRBand1BeforePrint(Band& band, bool&)
{
    preencheCabecalhoEstoque(band);
    const std::pair<const char*, bool> colunas[] = {
        {"Fab", colunas_.fab},       {"Descricao", colunas_.descricao}, {"IPI", colunas_.ipi},
        {"ICMS", colunas_.icms},     {"Saldo", colunas_.saldo},         {"Unitario", colunas_.unitario},
        {"Frete", colunas_.frete},   {"Total", colunas_.total},
    };
    // Also sets the labels of the detail line, which works because the header prints before the
    // first line. Only visibility changes: a hidden tax or freight still counts in the total.
    for (const auto& [nome, visivel] : colunas) {
        band.label(QString("lb") + nome).visible = visivel;
        QuickRep1.item<kit::report::Label>(QString("qr") + nome).visible = visivel;
    }
}

void TF_Rbalanco::QRBand2BeforePrint(Band& band, bool&)
{
    const double custo = produtos_.value("CUSTO").toDouble();
    const double saldo = produtos_.value("SALDO_M2").toDouble();
    const double frete = produtos_.value("FRETE").toDouble();
    // Codes "2" and "3" mark dollar and euro costs; anything else is taken as reais. A cost of 10
    // at a dollar quote of 5 gives 50.
    const QString origem = produtos_.text("ORIGEM");
    // The unit cost in reais: a dollar or euro cost at the latest quote.
    const double unitario = origem == "2" ? custo * cotacoes_.dolar : origem == "3" ? custo * cotacoes_.euro : custo;
    // The taxes are percentages of the cost as registered.
    const double ipi = produtos_.value("IPI").toDouble() * custo / 100;
    const double icms = produtos_.value("ICMS_D").toDouble() * custo / 100;
    // For a cost of 10 in reais, freight 2, IPI 5%, ICMS 10% and balance 4: (10 + 2 + 0.50 + 1.00)
    // * 4 = 54.00.
    const double total = roundTo((unitario + frete + ipi + icms) * saldo, 2);

    band.label("qrFab").text = produtos_.text("C_FABRICANTE");
    band.label("qrDescricao").text = produtos_.text("DESCRICAO");
    band.label("qrIPI").text = formatFloat(kMascara, ipi);
    band.label("qrICMS").text = formatFloat(kMascara, icms);
    band.label("qrSaldo").text = formatFloat(kMascara, saldo);
    band.label("qrUnitario").text = formatFloat(kMascara, unitario);
    band.label("qrFrete").text = formatFloat(kMascara, frete);
    band.label("qrTotal").text = formatFloat(kMascara, total);

    // Each line is rounded before it is added, so totalGeral equals the sum of the printed totals.
    // Rounding the sum again stops binary remainders from building up.
    totalCusto = roundTo(totalCusto + roundTo(custo * saldo, 2), 2);
    totalGeral = roundTo(totalGeral + total, 2);
}

void TF_Rbalanco::QRBand3BeforePrint(Band& band, bool&)
{
    band.label("totCusto").text = formatFloat(kMascaraTotal, totalCusto);
    band.label("totGeral").text = formatFloat(kMascaraTotal, totalGeral);
}
