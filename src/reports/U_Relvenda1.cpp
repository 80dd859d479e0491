/*
 * Lays out the sales report as a master and detail: the groups sit in memory, their items come
 * from a query tied to the current group by CHAVE. The chart goes in the title band; after it each
 * group heading is followed by its item lines. The amounts are not bound to fields: handlers run
 * before each band prints, fill the labels and keep the running totals, so they depend on the
 * bands printing in order.
 */
#include "reports/U_Relvenda1.h"

#include "kit/text/Text.h"
#include "reports/PaginaRelatorio.h"

#include <QWidget>

using kit::report::Band;
using kit::text::formatFloat;

namespace {

constexpr double kLargura = 195.9;   // Letter less the margins

}  // namespace

// itens_ is built from the members dados_ and grupos_, so the class must declare it after both.
TF_Relvenda1::TF_Relvenda1(kit::db::Transaction& tr, const reports::DadosVendasGrupo& dados, QWidget* owner)
    : QObject(owner), dados_(dados), grupos_({"CODIGO", "DESCRICAO", "CHAVE"}),
      itens_(tr, dados_, grupos_)
{
    for (const auto& g : dados_.grupos) grupos_.append({g.codigo, g.descricao, g.chave});

    QuickRep1.title = QStringLiteral("Relatório Analítico de Vendas");
    QuickRep1.page().paper = kit::report::PageSetup::letter();
    // Runs at the start of each layout, so that laying the pages out again does not add to the
    // totals of the previous pass.
    QuickRep1.beforePrint = [this](kit::report::Report&) { totalRelatorio = totalGrupo = 0; };

    reports::cabecalhoDeVendas(QuickRep1.addPageHeader(24), dados_.titulo, kLargura);

    // The chart fills the first page, so the groups begin on the next one.
    Band& titulo = QuickRep1.addTitle(235.4);
    auto& c = titulo.addChart("chGrafico", {0, 0, kLargura, 235});
    c.data = dados_.grafico;

    kit::report::DataSection& grupo = QuickRep1.setDetail(&grupos_, 7);
    Band& g = grupo.band();
    g.addDataField("qrCodigo", {0, 1.5, 20, 4}, &grupos_, "CODIGO");
    g.addDataField("qrDescricao", {25, 1.5, 100, 4}, &grupos_, "DESCRICAO").font = kit::report::reportFont(9, true);
    g.beforePrint = [this](Band&, bool&) { totalGrupo = 0; };
    Band& linha = grupo.addSubDetail(&itens_, 5).band();
    linha.addDataField("qrData", {0, 0.5, 20, 4}, &itens_, "DATA");
    linha.addDataField("qrPedido", {25, 0.5, 18, 4}, &itens_, "N_VENDAS");
    linha.addDataField("qrDescricao", {45, 0.5, 88, 4}, &itens_, "DESCRICAO");
    linha.addLabel("qrValor", {135, 0.5, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.addLabel("qrAcumulado", {165, 0.5, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    // Items of 10 and 15 under one heading show 10 and then 25 in qrAcumulado; the next heading
    // starts again from 0, while totalRelatorio goes on from 25.
    linha.beforePrint = [this](Band& b, bool&) {
        const double v = itens_.value("TOTAL_VISTA").toDouble();
        totalGrupo += v;
        totalRelatorio += v;
        b.label("qrValor").text = formatFloat("##########,0.00", v);
        b.label("qrAcumulado").text = formatFloat("##########,0.00", totalGrupo);
    };
    QuickRep1.addSummary(4).addLine("lnResumo", {0, 1, kLargura, 1});
}
