/*
 * Copies the given list into an in-memory dataset and lays it out as one line per architect. The
 * line handler formats each amount and adds it to `total`, which the summary prints after the last
 * line.
 */
#include "reports/U_RelRTpg.h"

#include "kit/text/Text.h"
#include "reports/PaginaRelatorio.h"

#include <QWidget>

using kit::report::Band;
using kit::text::formatFloat;

TF_RelRTpg::TF_RelRTpg(const std::vector<reports::RtAPagar>& lista, const QString& ateTexto, QWidget* owner)
    : QObject(owner), linhas_({"CODCLI", "DESCRICAO", "TOTAL_VISTA"})
{
    for (const auto& r : lista) linhas_.append({r.codigo, r.nome, r.total});
    QuickRep1.title = QStringLiteral("Relação de RT a Pagar");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    // The report can be laid out more than once, and the lines add to `total` each time: without
    // this reset, a sum of 300 would show as 600 on the second run.
    QuickRep1.beforePrint = [this](kit::report::Report&) { total = 0; };

    Band& cab = QuickRep1.addPageHeader(22);
    reports::topoDaPagina(cab, "Relação de RT a pagar até a data de: " + ateTexto, 150, 40, false);
    reports::legendas(cab, 16, 190, {{"Código", 0, 20}, {"Profissional", 22, 110}, {"Valor", 150, 40, true}});

    Band& linha = QuickRep1.setDetail(&linhas_, 5).band();
    linha.addDataField("qrCodigo", {0, 0.5, 20, 4}, &linhas_, "CODCLI");
    linha.addDataField("qrNome", {22, 0.5, 110, 4}, &linhas_, "DESCRICAO");
    // Label instead of data field, because the handler below formats the amount and sums it in the
    // same step.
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
