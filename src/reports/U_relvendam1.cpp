#include "reports/U_relvendam1.h"

#include "data/Sessao.h"

#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;

namespace {
constexpr double kLargura = 195.9;   // Letter less the margins
}

TF_relvendam1::TF_relvendam1(const QString& titulo, const kit::report::ChartData& grafico, QWidget* owner)
    : QObject(owner)
{
    QuickRep1.title = QStringLiteral("Estatística de Marketing");
    QuickRep1.page().paper = kit::report::PageSetup::letter();

    Band& cab = QuickRep1.addPageHeader(24);
    cab.addLabel("lbEmpresa", {0, 0, 140, 5}).font = kit::report::reportFont(10, true);
    cab.addSystemData("sdPagina", {150, 0, 45, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addSystemData("sdData", {150, 4, 45, 4}, SystemData::Kind::Date);
    cab.addSystemData("sdHora", {150, 8, 45, 4}, SystemData::Kind::Time);
    cab.addLabel("lbTitulo", {0, 8, 145, 5}, titulo).font = kit::report::reportFont(9, true);
    // The layout's column headings, which head no lines.
    const QStringList colunas{"Data", "Pedido", "Descrição", "Vl. Unit.", "Total"};
    const double xs[] = {0, 25, 45, 135, 165};
    for (int i = 0; i < colunas.size(); ++i) {
        auto& l = cab.addLabel(QStringLiteral("lbCol%1").arg(i), {xs[i], 18, i == 2 ? 85.0 : 30.0, 4}, colunas[i]);
        if (i >= 3) l.alignment = Qt::AlignRight | Qt::AlignTop;
    }
    cab.addLine("lnCabecalho", {0, 23, kLargura, 23});
    cab.beforePrint = [](Band& b, bool&) { b.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME"); };

    QuickRep1.addTitle(200).addChart("chGrafico", {0, 0, kLargura, 198}).data = grafico;
    QuickRep1.addSummary(4).addLine("lnResumo", {0, 1, kLargura, 1});
}
