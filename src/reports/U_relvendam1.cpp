#include "reports/U_relvendam1.h"

#include "reports/PaginaRelatorio.h"

#include <QWidget>

namespace {
constexpr double kLargura = 195.9;   // Letter less the margins
}

TF_relvendam1::TF_relvendam1(const QString& titulo, const kit::report::ChartData& grafico, QWidget* owner)
    : QObject(owner)
{
    QuickRep1.title = QStringLiteral("Estatística de Marketing");
    QuickRep1.page().paper = kit::report::PageSetup::letter();

    // The sales list's column headings, which head no lines here.
    reports::cabecalhoDeVendas(QuickRep1.addPageHeader(24), titulo, kLargura);

    QuickRep1.addTitle(200).addChart("chGrafico", {0, 0, kLargura, 198}).data = grafico;
    QuickRep1.addSummary(4).addLine("lnResumo", {0, 1, kLargura, 1});
}
