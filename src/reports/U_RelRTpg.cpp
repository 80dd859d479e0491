#include "reports/U_RelRTpg.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"

#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;
using kit::text::formatFloat;

TF_RelRTpg::TF_RelRTpg(const std::vector<reports::RtAPagar>& lista, const QString& ateTexto, QWidget* owner)
    : QObject(owner), linhas_({"CODCLI", "DESCRICAO", "TOTAL_VISTA"})
{
    for (const auto& r : lista) linhas_.append({r.codigo, r.nome, r.total});
    QuickRep1.title = QStringLiteral("Relação de RT a Pagar");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { total = 0; };

    Band& cab = QuickRep1.addPageHeader(22);
    cab.addLabel("lbEmpresa", {0, 0, 140, 5}).font = kit::report::reportFont(10, true);
    cab.addSystemData("sdPagina", {150, 0, 40, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addSystemData("sdData", {150, 4, 40, 4}, SystemData::Kind::Date);
    cab.addLabel("lbTitulo", {0, 8, 145, 5}, "Relação de RT a pagar até a data de: " + ateTexto).font =
        kit::report::reportFont(9, true);
    cab.addLabel("lbCodigo", {0, 16, 20, 4}, "Código");
    cab.addLabel("lbProfissional", {22, 16, 110, 4}, "Profissional");
    cab.addLabel("lbValor", {150, 16, 40, 4}, "Valor").alignment = Qt::AlignRight | Qt::AlignTop;
    cab.addLine("lnCabecalho", {0, 21, 190, 21});
    cab.beforePrint = [](Band& b, bool&) { b.label("lbEmpresa").text = data::sessao().campoEmpresa("NOME"); };

    Band& linha = QuickRep1.setDetail(&linhas_, 5).band();
    linha.addDataField("qrCodigo", {0, 0.5, 20, 4}, &linhas_, "CODCLI");
    linha.addDataField("qrNome", {22, 0.5, 110, 4}, &linhas_, "DESCRICAO");
    linha.addLabel("qrValor", {150, 0.5, 40, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.beforePrint = [this](Band& b, bool&) {
        const double v = linhas_.value("TOTAL_VISTA").toDouble();
        total += v;
        b.label("qrValor").text = formatFloat("##########,0.00", v);
    };

    Band& resumo = QuickRep1.addSummary(8);
    resumo.addLine("lnResumo", {0, 1, 190, 1});
    resumo.addLabel("lbTotal", {100, 3, 40, 4}, "Valor Total");
    resumo.addLabel("qrTotal", {150, 3, 40, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    resumo.beforePrint = [this](Band& b, bool&) { b.label("qrTotal").text = formatFloat("##########,0.00", total); };
}
