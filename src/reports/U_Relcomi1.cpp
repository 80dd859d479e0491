#include "reports/U_Relcomi1.h"

#include "kit/text/Text.h"
#include "reports/PaginaRelatorio.h"

#include <QWidget>

using kit::report::Band;
using reports::dataOuNulo;
using kit::text::formatFloat;

namespace {

constexpr double kLargura = 195.9;   // Letter less the margins

// The captions of the sellers' lines: date and client, then three numbers.
void cabecalho(Band& cab, const QString& titulo, const QStringList& c)
{
    reports::topoDaPagina(cab, titulo);
    reports::legendas(cab, 18, kLargura,
                      {{c[0], 0, 90}, {c[1], 25, 90}, {c[2], 120, 30, true}, {c[3], 140, 30, true},
                       {c[4], 165, 30, true}});
}

void grafico(kit::report::Report& r, const kit::report::ChartData& g)
{
    Band& titulo = r.addTitle(70);
    auto& c = titulo.addChart("chGrafico", {0, 0, kLargura, 68});
    c.data = g;
    c.data.legend = true;   // at the bottom, as the printout shows it
}

}  // namespace

TF_Relcomi1::TF_Relcomi1(const reports::DadosComissao& dados, QWidget* owner)
    : QObject(owner), dados_(dados), vendedores_({"CODIGO", "NOME"}), linhas_({"CODVEN", "DATA", "NOMCLI", "VALOR"})
{
    for (const auto& v : dados_.vendedores) vendedores_.append({v.codigo, v.nome});
    for (const auto& l : dados_.linhas) linhas_.append({l.codven, dataOuNulo(l.data), l.nomcli, l.valor});
    linhas_.setMaster(&vendedores_, "CODIGO", "CODVEN");

    QuickRep1.title = QStringLiteral("Relatório de Comissão");
    QuickRep1.page().paper = kit::report::PageSetup::letter();
    QuickRep1.beforePrint = [this](kit::report::Report&) { totalGeral = totalVendedor = 0; };
    cabecalho(QuickRep1.addPageHeader(24), dados_.titulo, {"Data", "Cliente", "Qtde", "Vl. Unit.", "Total"});
    if (!dados_.semTitulo) grafico(QuickRep1, dados_.grafico);

    kit::report::DataSection& grupo = QuickRep1.setDetail(&vendedores_, 7);
    Band& g = grupo.band();
    g.addDataField("qrCodigo", {0, 1.5, 20, 4}, &vendedores_, "CODIGO");
    g.addDataField("qrNome", {25, 1.5, 100, 4}, &vendedores_, "NOME").font = kit::report::reportFont(9, true);
    g.beforePrint = [this](Band&, bool&) { totalVendedor = 0; };
    Band& linha = grupo.addSubDetail(&linhas_, 5).band();
    linha.addDataField("qrData", {0, 0.5, 20, 4}, &linhas_, "DATA");
    linha.addDataField("qrCliente", {25, 0.5, 90, 4}, &linhas_, "NOMCLI");
    linha.addLabel("qrValor", {135, 0.5, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.addLabel("qrAcumulado", {165, 0.5, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.beforePrint = [this](Band& b, bool&) {
        const double v = linhas_.value("VALOR").toDouble();
        totalVendedor += v;
        totalGeral += v;
        b.label("qrValor").text = formatFloat("##########,0.00", v);
        b.label("qrAcumulado").text = formatFloat("##########,0.00", totalVendedor);
    };

    Band& resumo = QuickRep1.addSummary(8);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    resumo.addLabel("lbTotal", {120, 3, 25, 4}, "TOTAL....:");
    resumo.addLabel("qrTotal", {145, 3, 50, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    resumo.beforePrint = [this](Band& b, bool&) { b.label("qrTotal").text = formatFloat("##########,0.00", totalGeral); };
}

TF_Relcomi2::TF_Relcomi2(const reports::DadosPedidos& dados, QWidget* owner)
    : QObject(owner), dados_(dados), vendedores_({"CODIGO", "NOME"}),
      pedidos_({"VENDEDOR", "DATA", "CLIENTE", "N_VENDAS", "VALOR"})
{
    for (const auto& v : dados_.vendedores) vendedores_.append({v.codigo, v.nome});
    for (const auto& p : dados_.pedidos) pedidos_.append({p.vendedor, dataOuNulo(p.data), p.cliente, p.codigo, p.valor});
    pedidos_.setMaster(&vendedores_, "NOME", "VENDEDOR");

    QuickRep1.title = QStringLiteral("Serviços por funcionarios.");
    QuickRep1.page().paper = kit::report::PageSetup::letter();
    QuickRep1.beforePrint = [this](kit::report::Report&) { totalVendedor = 0; };
    cabecalho(QuickRep1.addPageHeader(24), dados_.titulo, {"Data", "Cliente", "", "Total", "Total"});
    grafico(QuickRep1, dados_.grafico);

    kit::report::DataSection& grupo = QuickRep1.setDetail(&vendedores_, 7);
    Band& g = grupo.band();
    g.addDataField("qrCodigo", {0, 1.5, 20, 4}, &vendedores_, "CODIGO");
    g.addDataField("qrNome", {25, 1.5, 100, 4}, &vendedores_, "NOME").font = kit::report::reportFont(9, true);
    g.beforePrint = [this](Band&, bool&) { totalVendedor = 0; };
    Band& linha = grupo.addSubDetail(&pedidos_, 5).band();
    linha.addDataField("qrData", {0, 0.5, 20, 4}, &pedidos_, "DATA");
    linha.addDataField("qrCliente", {25, 0.5, 90, 4}, &pedidos_, "CLIENTE");
    linha.addDataField("qrPedido", {118, 0.5, 15, 4}, &pedidos_, "N_VENDAS");
    linha.addLabel("qrValor", {135, 0.5, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.addLabel("qrAcumulado", {165, 0.5, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.beforePrint = [this](Band& b, bool&) {
        const double v = pedidos_.value("VALOR").toDouble();
        totalVendedor += v;
        b.label("qrValor").text = formatFloat("#########,0.00", v);
        b.label("qrAcumulado").text = formatFloat("#########,0.00", totalVendedor);
    };
    QuickRep1.addSummary(4).addLine("lnFecha", {0, 1, kLargura, 1});
}
