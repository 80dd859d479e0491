#include "reports/ImpressoPorPessoa.h"

#include "forms/Impresso.h"

#include <QWidget>

namespace reports {

using kit::report::Band;

namespace {
constexpr double kLargura = 195.9;   // Letter less the margins
}

ImpressoPorPessoa::ImpressoPorPessoa(const DadosComissao& dados, const QString& titulo, const QString& colunaNome,
                                     const QStringList& colunasLinha, QWidget* owner)
    : QObject(owner), dados_(dados), pessoas_({"CODIGO", colunaNome}), linhas_(colunasLinha)
{
    for (const auto& p : dados_.vendedores) pessoas_.append({p.codigo, p.nome});
    linhas_.setMaster(&pessoas_, "CODIGO", "CODVEN");
    QuickRep1.title = titulo;
    QuickRep1.page().paper = kit::report::PageSetup::letter();
}

kit::report::DataSection& ImpressoPorPessoa::grupos(double xNome, double& totalDaPessoa)
{
    QuickRep1.beforePrint = [this, &totalDaPessoa](kit::report::Report&) { totalGeral = totalDaPessoa = 0; };
    if (!dados_.semTitulo) graficoNoTitulo(QuickRep1, dados_.grafico, kLargura);
    return cabecaDaPessoa(QuickRep1, pessoas_, xNome, totalDaPessoa);
}

void ImpressoPorPessoa::resumo(const QString& nomeRotulo, double larguraTotal, const QString& mascara)
{
    impresso::resumo(QuickRep1, 8, kLargura, mascara,
                     {{{nomeRotulo, "TOTAL....:", 120, 25}, 3, {{"qrTotal", 145, larguraTotal, &totalGeral}}}});
}

kit::report::DataSection& cabecaDaPessoa(kit::report::Report& r, kit::report::MemoryDataset& pessoas, double xNome,
                                         double& totalDaPessoa)
{
    kit::report::DataSection& grupo = r.setDetail(&pessoas, 7);
    Band& g = grupo.band();
    g.addDataField("qrCodigo", {0, 1.5, 20, 4}, &pessoas, "CODIGO");
    g.addDataField("qrNome", {xNome, 1.5, 100, 4}, &pessoas, pessoas.fields().at(1)).font =
        kit::report::reportFont(9, true);
    g.beforePrint = [&totalDaPessoa](Band&, bool&) { totalDaPessoa = 0; };
    return grupo;
}

void graficoNoTitulo(kit::report::Report& r, const kit::report::ChartData& g, double largura)
{
    auto& c = r.addTitle(70).addChart("chGrafico", {0, 0, largura, 68});
    c.data = g;
    c.data.legend = true;   // at the bottom, as the printout shows it
}

}  // namespace reports
