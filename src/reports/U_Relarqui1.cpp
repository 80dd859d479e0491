#include "reports/U_Relarqui1.h"

#include "kit/text/Text.h"
#include "reports/PaginaRelatorio.h"

#include <QWidget>

using kit::report::Band;
using reports::direita;
using kit::text::formatFloat;

namespace {

constexpr double kLargura = 195.9;   // Letter less the margins
const QString kMascara = QStringLiteral("##########,0.00");

}  // namespace

TF_Relarqui1::TF_Relarqui1(const reports::DadosComissao& dados, QWidget* owner)
    : QObject(owner),
      dados_(dados),
      arquitetos_({"CODIGO", "DESCRICAO"}),
      linhas_({"CODVEN", "DATA", "C_VENDA", "ARQUITETO", "VALOR", "COMISSAO"})
{
    for (const auto& a : dados_.vendedores) arquitetos_.append({a.codigo, a.nome});
    for (const auto& l : dados_.linhas)
        linhas_.append({l.codven, reports::dataOuNulo(l.data), l.cVenda, l.arquiteto, l.valorParcela, l.valor});
    linhas_.setMaster(&arquitetos_, "CODIGO", "CODVEN");

    QuickRep1.title = QStringLiteral("Relatório de Vendas por Arquiteto");
    QuickRep1.page().paper = kit::report::PageSetup::letter();
    QuickRep1.beforePrint = [this](kit::report::Report&) { totalGeral = totalArquiteto = 0; };

    Band& cab = QuickRep1.addPageHeader(24);
    reports::topoDaPagina(cab, dados_.titulo);
    reports::legendas(cab, 18, kLargura,
                      {{"Código", 0, 20}, {"Data", 21, 20}, {"Descrição", 58, 70}, {"Venda", 42, 15},
                       {"Total", 129, 22, true}, {"Comissão", 152, 22, true}});

    if (!dados_.semTitulo) {
        auto& c = QuickRep1.addTitle(70).addChart("chGrafico", {0, 0, kLargura, 68});
        c.data = dados_.grafico;
        c.data.legend = true;
    }

    kit::report::DataSection& grupo = QuickRep1.setDetail(&arquitetos_, 7);
    Band& g = grupo.band();
    g.addDataField("qrCodigo", {0, 1.5, 20, 4}, &arquitetos_, "CODIGO");
    g.addDataField("qrNome", {21, 1.5, 100, 4}, &arquitetos_, "DESCRICAO").font = kit::report::reportFont(9, true);
    g.beforePrint = [this](Band&, bool&) { totalArquiteto = 0; };

    Band& linha = grupo.addSubDetail(&linhas_, 5).band();
    linha.addDataField("qrData", {21, 0.5, 20, 4}, &linhas_, "DATA");
    linha.addDataField("qrVenda", {42, 0.5, 15, 4}, &linhas_, "C_VENDA");
    linha.addDataField("qrArquiteto", {58, 0.5, 70, 4}, &linhas_, "ARQUITETO");
    direita(linha.addLabel("qrValor", {129, 0.5, 22, 4}));
    direita(linha.addLabel("qrComissao", {152, 0.5, 22, 4}));
    direita(linha.addLabel("qrAcumulado", {175, 0.5, 21, 4}));
    linha.beforePrint = [this](Band& b, bool&) {
        const double comissao = linhas_.value("COMISSAO").toDouble();
        totalArquiteto += comissao;
        totalGeral += comissao;
        b.label("qrValor").text = formatFloat(kMascara, linhas_.value("VALOR").toDouble());
        b.label("qrComissao").text = formatFloat(kMascara, comissao);
        b.label("qrAcumulado").text = formatFloat(kMascara, totalArquiteto);
    };

    Band& resumo = QuickRep1.addSummary(8);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    resumo.addLabel("lbTotalGeral", {120, 3, 25, 4}, "TOTAL....:");
    direita(resumo.addLabel("qrTotal", {145, 3, 51, 4}));
    resumo.beforePrint = [this](Band& b, bool&) { b.label("qrTotal").text = formatFloat(kMascara, totalGeral); };
}
