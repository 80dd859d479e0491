/*
 * Lays out two printouts grouped by seller, one of commission lines and one of orders, sharing
 * their header and amount columns. In both, the line handler adds the amount to the seller's
 * running total before showing it, so the result depends on lines being laid out in order. The
 * commission printout also gathers a grand total; the orders printout has none and closes with a
 * plain rule.
 */
#include "reports/U_Relcomi1.h"

#include "kit/text/Text.h"
#include "forms/Impresso.h"
#include "reports/ImpressoPorPessoa.h"
#include "reports/PaginaRelatorio.h"

#include <QWidget>

using kit::report::Band;
using kit::text::formatFloat;

namespace {

constexpr double kLargura = 195.9;   // Letter less the margins

// The captions of the sellers' lines: date and client, then three numbers.
void cabecalho(Band& cab, const QString& titulo, const QStringList& c)
{
    reports::topoDaPagina(cab, titulo);
    // `c` must hold five captions, as it is indexed without a check; an unused column gets an
    // empty text to keep the others in place.
    reports::legendas(cab, 18, kLargura,
                      {{c[0], 0, 90}, {c[1], 25, 90}, {c[2], 120, 30, true}, {c[3], 140, 30, true},
                       {c[4], 165, 30, true}});
}

// The amount of a line and the seller's running total, right-aligned.
void valorEAcumulado(Band& linha)
{
    // The right edges fall at 165 and 195, the second matching that of the last caption.
    reports::direita(linha.addLabel("qrValor", {135, 0.5, 30, 4}));
    reports::direita(linha.addLabel("qrAcumulado", {165, 0.5, 30, 4}));
}

}  // namespace

TF_Relcomi1::TF_Relcomi1(kit::db::Transaction& tr, const reports::DadosComissao& dados, QWidget* owner)
    : reports::ImpressoPorPessoa(tr, dados, QStringLiteral("Relatório de Comissão"), "NOME", owner)
{
    cabecalho(QuickRep1.addPageHeader(24), dados_.titulo, {"Data", "Cliente", "Qtde", "Vl. Unit.", "Total"});
    kit::report::DataSection& grupo = grupos(25, totalVendedor);
    Band& linha = grupo.addSubDetail(&linhas_, 5).band();
    impresso::campos(linha, &linhas_, {{"qrData", "DATA", 0, 20}, {"qrCliente", "NOMCLI", 25, 90}});
    valorEAcumulado(linha);
    // Amounts of 100 and 50 show 100, then 150 in the accumulated cell, while totalGeral goes on
    // adding across sellers.
    linha.beforePrint = [this](Band& b, bool&) {
        const double v = linhas_.value("COMISSAO_ARQ").toDouble();
        totalVendedor += v;
        totalGeral += v;
        b.label("qrValor").text = formatFloat("##########,0.00", v);
        b.label("qrAcumulado").text = formatFloat("##########,0.00", totalVendedor);
    };

    resumo("lbTotal", 50, "##########,0.00");
}

TF_Relcomi2::TF_Relcomi2(kit::db::Transaction& tr, const reports::DadosPedidos& dados, QWidget* owner)
    : QObject(owner), dados_(dados), vendedores_({"CODIGO", "NOME"}),
      pedidos_(tr, dados_, vendedores_)
{
    // pedidos_ was constructed with vendedores_ still empty; the sellers must be in before the
    // report is laid out, as they drive the groups.
    for (const auto& v : dados_.vendedores) vendedores_.append({v.codigo, v.nome});

    QuickRep1.title = QStringLiteral("Serviços por funcionarios.");
    QuickRep1.page().paper = kit::report::PageSetup::letter();
    // Clears what an earlier layout of the same report left in the running total.
    QuickRep1.beforePrint = [this](kit::report::Report&) { totalVendedor = 0; };
    cabecalho(QuickRep1.addPageHeader(24), dados_.titulo, {"Data", "Cliente", "", "Total", "Total"});
    reports::graficoNoTitulo(QuickRep1, dados_.grafico, kLargura);

    kit::report::DataSection& grupo = reports::cabecaDaPessoa(QuickRep1, vendedores_, 25, totalVendedor);
    Band& linha = grupo.addSubDetail(&pedidos_, 5).band();
    // The order number has no caption: it stands at 118, under the column whose text was passed
    // empty.
    impresso::campos(linha, &pedidos_,
                     {{"qrData", "DATA", 0, 20}, {"qrCliente", "CLIENTE", 25, 90}, {"qrPedido", "N_VENDAS", 118, 15}});
    valorEAcumulado(linha);
    // Only the seller's total is kept here, since no summary prints an overall one.
    linha.beforePrint = [this](Band& b, bool&) {
        const double v = pedidos_.value("VALOR").toDouble();
        totalVendedor += v;
        b.label("qrValor").text = formatFloat("#########,0.00", v);
        b.label("qrAcumulado").text = formatFloat("#########,0.00", totalVendedor);
    };
    QuickRep1.addSummary(4).addLine("lnFecha", {0, 1, kLargura, 1});
}
