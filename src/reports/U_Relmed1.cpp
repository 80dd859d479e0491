#include "reports/U_Relmed1.h"

#include "kit/text/Text.h"
#include "reports/PaginaRelatorio.h"

#include <QWidget>

using kit::report::Band;
using kit::text::formatFloat;

namespace {
constexpr double kLargura = 190;   // A4 less the margins
}

TF_Relmed1::TF_Relmed1(const reports::ProducaoDoMedidor& dados, const TextosMedidor& textos, QWidget* owner)
    : QObject(owner), dados_(dados), textos_(textos),
      ordens_({"DATA_PRODUCAO", "PEDIDO", "DESCRICAO", "VALOR", "COMISSAO"})
{
    for (const auto& o : dados_.ordens)
        ordens_.append({reports::dataOuNulo(o.data),
                        QStringLiteral("%1/%2").arg(o.venda).arg(o.sequencia), o.descricao, o.valor, o.comissao});

    QuickRep1.title = QStringLiteral("Relatorio de Producao por Medidor");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { totalValor = totalComissao = 0; };

    Band& cab = QuickRep1.addPageHeader(28);
    reports::topoDaPagina(cab, textos_.periodo, 145);
    cab.addLabel("lbMedidor", {0, 14, 140, 5}, textos_.medidor);
    reports::legendas(cab, 21, kLargura,
                      {{"Data", 0, 30}, {"Ped./Prod.", 22, 30}, {"Cliente", 45, 80}, {"Vlr. Op.", 130, 30, true},
                       {"Valor", 160, 30, true}});

    kit::report::DataSection& detalhe = QuickRep1.setDetail(&ordens_, 5);
    Band& linha = detalhe.band();
    linha.addDataField("qrData", {0, 0.5, 20, 4}, &ordens_, "DATA_PRODUCAO");
    linha.addDataField("qrPedido", {22, 0.5, 22, 4}, &ordens_, "PEDIDO");
    linha.addDataField("qrDescricao", {45, 0.5, 85, 4}, &ordens_, "DESCRICAO");
    linha.addLabel("qrValor", {130, 0.5, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.addLabel("qrComissao", {160, 0.5, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    linha.beforePrint = [this](Band& b, bool&) {
        const double v = ordens_.value("VALOR").toDouble();
        const double c = ordens_.value("COMISSAO").toDouble();
        totalValor += v;
        totalComissao += c;
        b.label("qrValor").text = formatFloat("##########,0.00", v);
        b.label("qrComissao").text = formatFloat("##########,0.00", c);
    };

    Band& resumo = QuickRep1.addSummary(8);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    resumo.addLabel("lbTotais", {100, 3, 25, 4}, "Totais:");
    resumo.addLabel("qrTotalValor", {130, 3, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    resumo.addLabel("qrTotalComissao", {160, 3, 30, 4}).alignment = Qt::AlignRight | Qt::AlignTop;
    resumo.beforePrint = [this](Band& b, bool&) {
        b.label("qrTotalValor").text = formatFloat("##########,0.00", totalValor);
        b.label("qrTotalComissao").text = formatFloat("##########,0.00", totalComissao);
    };
}
