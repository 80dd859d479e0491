/*
 * Prints the entry lines it is given on landscape A4, adding up square metres and value as it
 * goes. The constructor takes over the lines and sets up the bands; the work is done by handlers
 * that run while printing: the report's start clears the totals, each line band fills its labels
 * and adds to them, and the summary shows them.
 */
#include "reports/U_Relsai1.h"

#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;
using kit::report::Column;
using kit::text::formatFloat;

namespace {

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignTop;
// Positions serve headings, lines and totals alike. The last column starts at 234 and is 43 wide,
// ending exactly at kLargura, 277; widening one column means taking the room from another.
constexpr Column kColunas[] = {
    {"data", 0, 18},         {"material", 19, 80},        {"un", 100, 8},
    {"unit", 108, 22, kDireita}, {"m2", 131, 20, kDireita}, {"total", 152, 23, kDireita},
    {"icms", 176, 20, kDireita}, {"nf", 200, 20},          {"cfop", 221, 12},
    {"fornecedor", 234, 43},
};
const Column& coluna(const char* nome) { return kit::report::columnNamed(kColunas, nome); }
constexpr double kLargura = 277;   // A4 landscape less the margins
const char* kValor = "#######,0.00";

}  // namespace

TF_Relsai1::TF_Relsai1(std::vector<reports::LinhaDeEntrada> linhas, const QString& de, const QString& ate,
                       QWidget* owner)
    : QObject(owner), linhas_(std::move(linhas)), dados_({"N"})
{
    // The dataset carries only indexes, 0, 1, 2 for three lines, and the band looks the line up in
    // linhas_. The parameter has been moved from by now, so only the member may be used.
    for (int i = 0; i < int(linhas_.size()); ++i) dados_.append({i});

    QuickRep1.title = QStringLiteral("Relatório de Entrada (Contábil)");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.page().orientation = kit::report::PageSetup::Orientation::Landscape;
    // The totals grow as lines print, so laying out the same report again would otherwise add to
    // the earlier sums.
    QuickRep1.beforePrint = [this](kit::report::Report&) { totalM2 = totalValor = 0; };

    Band& cab = QuickRep1.addPageHeader(16);
    cab.addLabel("lbTitulo", {0, 0, kLargura, 5}, "Relatório de Entrada do período de: " + de + "  Até  " + ate)
        .font = kit::report::reportFont(10, true);
    const char* nomes[] = {"data", "material", "un", "unit", "m2", "total", "icms", "nf", "cfop", "fornecedor"};
    // Matched to nomes by index: both lists need the same length and order.
    const QStringList titulos{"Data", "Material", "Un", "Vl. Unit.", "Qtde M2", "Vl. Total", "ICMS", "NF", "CFOP",
                              "Fornecedor"};
    for (int i = 0; i < titulos.size(); ++i) cab.addLabel(QStringLiteral("lbCol%1").arg(i), coluna(nomes[i]), 9, titulos[i]);
    cab.addLine("lnCabecalho", {0, 14, kLargura, 14});

    // No lines: the line band prints once, empty.
    kit::report::DataSection& detalhe = QuickRep1.setDetail(linhas_.empty() ? nullptr : &dados_, 5);
    Band& linha = detalhe.band();
    for (const char* n : nomes) linha.addLabel(QStringLiteral("qr_%1").arg(n), coluna(n), 0.5);
    // nomes is captured by copy because the array ends with the constructor, while this handler
    // runs later.
    linha.beforePrint = [this, nomes](Band& b, bool&) {
        // The same labels serve every line, so a value not set below, such as a missing ICMS,
        // would otherwise keep the text of the line before.
        for (const char* n : nomes) b.label(QStringLiteral("qr_%1").arg(n)).text.clear();
        if (linhas_.empty()) return;
        const reports::LinhaDeEntrada& l = linhas_.at(static_cast<size_t>(dados_.value("N").toInt()));
        totalM2 += l.qtde;
        totalValor += l.total();
        b.label("qr_data").text = kit::text::formatDate(l.data.date());
        b.label("qr_material").text = QString::number(l.codPro) + " - " + l.produto;
        b.label("qr_un").text = QStringLiteral("M2");
        b.label("qr_unit").text = formatFloat(kValor, l.valor);
        b.label("qr_m2").text = formatFloat(kValor, l.qtde);
        b.label("qr_total").text = formatFloat(kValor, l.total());
        // A line without ICMS stays blank, which keeps it apart from one whose ICMS is zero.
        if (l.icms) b.label("qr_icms").text = formatFloat(kValor, *l.icms);
        b.label("qr_nf").text = l.nota;
        b.label("qr_cfop").text = l.cfop;
        b.label("qr_fornecedor").text = l.fornecedor;
    };

    Band& resumo = QuickRep1.addSummary(8);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    resumo.addLabel("lbTotais", coluna("material"), 3, "TOTAIS:");
    resumo.addLabel("qrTotalM2", coluna("m2"), 3);
    resumo.addLabel("qrTotalValor", coluna("total"), 3);
    // Filled at print time, since the sums are complete only after the last line.
    resumo.beforePrint = [this](Band& b, bool&) {
        b.label("qrTotalM2").text = formatFloat(kValor, totalM2);
        b.label("qrTotalValor").text = formatFloat(kValor, totalValor);
    };
}
