/*
 * Builds a report grouped by person, over two linked datasets: a memory one holding the persons,
 * filled at construction, and one of commission rows that asks the first for the current CODIGO.
 * grupos() sets up the chart, the heading and the zeroing of the totals, and returns the section
 * the rows hang from. The totals are passed by reference or address, so they are looked at while
 * the report runs and not while it is being laid out.
 */
#include "reports/ImpressoPorPessoa.h"

#include "forms/Impresso.h"
#include "reports/PaginaRelatorio.h"

#include <QWidget>

#include <stdexcept>

namespace reports {

using kit::report::Band;

namespace {
// 215.9 mm of Letter width less 20 mm for the two side margins together.
constexpr double kLargura = 195.9;   // Letter less the margins
}

// The callback keeps a reference to `pessoas` and takes its CODIGO afresh at each call, so the
// persons' dataset must outlive this one.
LinhasDaPessoa::LinhasDaPessoa(kit::db::Transaction& tr, const OpcoesComissao& o,
                               const kit::report::MemoryDataset& pessoas)
    : ComissoesDaPessoa(tr, o, [&pessoas] { return pessoas.value("CODIGO").toString(); })
{
}

// The previous-row flag is ignored: the answer comes from the current row. An unknown name throws,
// so a mistyped column does not print as a blank.
QVariant LinhasDaPessoa::read(const QString& field, bool) const
{
    const LinhaComissao& l = atual();
    if (field == QLatin1String("CODVEN")) return l.codven;
    if (field == QLatin1String("DATA")) return dataOuNulo(l.data);
    if (field == QLatin1String("NOMCLI")) return l.nomcli;
    if (field == QLatin1String("COMISSAO_ARQ")) return l.valor;
    if (field == QLatin1String("C_VENDA")) return l.cVenda;
    if (field == QLatin1String("ARQUITETO")) return l.arquiteto;
    if (field == QLatin1String("VALOR")) return l.valorParcela;
    throw std::invalid_argument("no field " + field.toStdString());
}

// `linhas_` is built over `pessoas_`, so `pessoas_` must stay declared before it in the class.
ImpressoPorPessoa::ImpressoPorPessoa(kit::db::Transaction& tr, const DadosComissao& dados, const QString& titulo,
                                     const QString& colunaNome, QWidget* owner)
    : QObject(owner), dados_(dados), pessoas_({"CODIGO", colunaNome}),
      linhas_(tr, dados.opcoes, pessoas_)
{
    for (const auto& p : dados_.vendedores) pessoas_.append({p.codigo, p.nome});
    QuickRep1.title = titulo;
    QuickRep1.page().paper = kit::report::PageSetup::letter();
}

kit::report::DataSection& ImpressoPorPessoa::grupos(double xNome, double& totalDaPessoa)
{
    // Zeroed at the start of each run: if the same report ran twice without this, a total of 100
    // would come out as 200. `totalDaPessoa` is held by reference and must live as long as the
    // report.
    QuickRep1.beforePrint = [this, &totalDaPessoa](kit::report::Report&) { totalGeral = totalDaPessoa = 0; };
    if (!dados_.semTitulo) graficoNoTitulo(QuickRep1, dados_.grafico, kLargura);
    return cabecaDaPessoa(QuickRep1, pessoas_, xNome, totalDaPessoa);
}

void ImpressoPorPessoa::resumo(const QString& nomeRotulo, double larguraTotal, const QString& mascara)
{
    // The address of `totalGeral` is passed, not its value, which is still 0 while the layout is
    // made.
    impresso::resumo(QuickRep1, 8, kLargura, mascara,
                     {{{nomeRotulo, "TOTAL....:", 120, 25}, 3, {{"qrTotal", 145, larguraTotal, &totalGeral}}}});
}

kit::report::DataSection& cabecaDaPessoa(kit::report::Report& r, kit::report::MemoryDataset& pessoas, double xNome,
                                         double& totalDaPessoa)
{
    kit::report::DataSection& grupo = r.setDetail(&pessoas, 7);
    Band& g = grupo.band();
    g.addDataField("qrCodigo", {0, 1.5, 20, 4}, &pessoas, "CODIGO");
    // The name is found by position, as its column is called differently in each printout:
    // `pessoas` needs at least two columns, the name second.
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
