/*
 * Builds the product sales report from data already in memory. The constructor copies the window's
 * data, fills a dataset with one row per product and places the bands: the chart with the period's
 * total, the product lines, then a summary in two columns. The summary's amounts are worked out
 * only when its band prints, and find their labels by name, so the names used to create the labels
 * and to fill them must agree.
 */
#include "reports/U_Relvenp1.h"

#include "kit/text/Text.h"
#include "reports/PaginaRelatorio.h"

#include <QWidget>

using kit::report::Band;
using kit::text::formatFloat;

namespace {

constexpr double kLargura = 190;   // A4 less the margins
const QString kValor = QStringLiteral("###########,0.00");
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignTop;

}  // namespace

TF_Relvenp1::TF_Relvenp1(const DadosRelvenp1& dados, QWidget* owner)
    : QObject(owner), dados_(dados), produtos_({"COD_PRODUTO", "DESCRICAO", "QTDE", "UM", "TOTAL_VISTA"})
{
    // The quantity depends on the line: with 3 units and 7.5 m2, a product of line "1" gets 7.5 in
    // QTDE, any other gets 3.
    for (const auto& p : dados_.produtos)
        produtos_.append({p.codProduto, p.descricao, p.linha == QLatin1String("1") ? p.qtdeM2 : p.qtde, p.um,
                          p.total});

    QuickRep1.title = QStringLiteral("Relatório de Vendas por Produtos");
    QuickRep1.page().paper = kit::report::PageSetup::a4();

    Band& cab = QuickRep1.addPageHeader(24);
    reports::topoDaPagina(cab, dados_.titulo, 145);
    // Start and width of each heading repeat those of the data fields below, such as 124 and 25
    // for the quantity; move both together.
    reports::legendas(cab, 18, kLargura,
                      {{"Código", 0, 20}, {"Descrição", 22, 100}, {"Qtde", 124, 25, true}, {"UN", 152, 10},
                       {"Total", 160, 30, true}});

    // The chart fills the first page, so the product lines begin on the next one.
    kit::report::DataSection& detalhe = QuickRep1.setDetail(nullptr, 250);
    // This section has no dataset of its own. It carries the chart, and the products hang from it
    // as a subdetail.
    Band& grafico = detalhe.band();
    grafico.addChart("chGrafico", {0, 0, kLargura, 238}).data = dados_.grafico;
    grafico.addLabel("lbTotalVendas", {0, 242, 150, 5},
                     "TOTAL DE VENDAS NO PERÍODO..........................................:")
        .font = kit::report::reportFont(9, true);
    grafico.addLabel("qrTotalVendas", {150, 242, 40, 5}, dados_.totalTexto).alignment = kDireita;

    Band& linha = detalhe.addSubDetail(&produtos_, 5).band();
    linha.addDataField("qrCodigo", {0, 0.5, 20, 4}, &produtos_, "COD_PRODUTO");
    linha.addDataField("qrDescricao", {22, 0.5, 100, 4}, &produtos_, "DESCRICAO");
    linha.addDataField("qrQtde", {124, 0.5, 25, 4}, &produtos_, "QTDE", kValor).alignment = kDireita;
    linha.addDataField("qrUn", {152, 0.5, 10, 4}, &produtos_, "UM");
    linha.addDataField("qrTotal", {160, 0.5, 30, 4}, &produtos_, "TOTAL_VISTA", kValor).alignment = kDireita;

    // Left: the result; right: the sales per line.
    struct Linha {
        // Suffix of the label names: "Cmv" gives lbCmv for the caption, qrCmv for the amount and
        // snCmv for the sign.
        const char* nome;
        const char* texto;
        // Printed after the amount; an empty text makes no label.
        const char* sinal;
    };
    const Linha esquerda[] = {{"Vendas", "Valor das Vendas", "+"},
                              {"Cmv", "CMV", "-"},
                              {"Margem", "Margem Bruta", "="},
                              {"Custos", "Custos Operacionais", "-"},
                              {"Resultado", "Resultado Com Custos Operacionais", "="},
                              {"M2", "Total de Matéria Prima (m2)", ""},
                              {"PorM2", "Apuração de Valor da Margem Bruta Por M2 no Período:", ""},
                              {"Ganho", "Apuração do Ganho no Período (%)", "%"}};
    const Linha direita[] = {{"Linha1", "Matéria Prima", ""}, {"Linha2", "Prod. Revenda", ""},
                             {"Linha3", "Serviços", ""},      {"Linha4", "Colocação", ""},
                             {"SubTotal", "SUB-TOTAL", ""},   {"Desconto", "Desconto: (", ""},
                             {"TotalGeral", "TOTAL GERAL:", ""}};
    Band& resumo = QuickRep1.addSummary(52);
    resumo.addLine("lnResumo", {0, 1, kLargura, 1});
    // Row by row, the left column's line before the right one's.
    for (size_t i = 0; i < std::size(esquerda); ++i) {
        // Rows are 6 apart: the first at 4, the eighth at 46, which ends at 50 and fits the band's
        // 52. A ninth would need a higher band.
        const double y = 4 + 6 * double(i);
        const Linha& l = esquerda[i];
        resumo.addLabel(QStringLiteral("lb%1").arg(l.nome), {0, y, 75, 4}, l.texto);
        resumo.addLabel(QStringLiteral("qr%1").arg(l.nome), {75, y, 25, 4}).alignment = kDireita;
        if (*l.sinal) resumo.addLabel(QStringLiteral("sn%1").arg(l.nome), {101, y, 4, 4}, l.sinal);
        // The right column has seven rows against eight on the left, so the last pass stops here.
        if (i >= std::size(direita)) continue;
        const Linha& r = direita[i];
        resumo.addLabel(QStringLiteral("lb%1").arg(r.nome), {115, y, 45, 4}, r.texto);
        resumo.addLabel(QStringLiteral("qr%1").arg(r.nome), {160, y, 30, 4}).alignment = kDireita;
    }
    // The amount labels were created without text and are filled here, from the copies the report
    // holds.
    resumo.beforePrint = [this](Band& b, bool&) {
        const reports::ResumoRelvenp r = reports::resumoRelvenp(dados_.produtos, dados_.totais);
        // Paired by position with nomesEsq: index 2 puts margemBruta in qrMargem. A new row needs
        // its entry in esquerda, here and in nomesEsq, and a higher loop limit.
        const double esq[] = {r.vendasLiquidas, r.custoMercadorias, r.margemBruta,  r.despesas,
                              r.resultado,      r.m2Chapas,         r.margemPorM2, r.ganhoPercentual};
        const char* nomesEsq[] = {"Vendas", "Cmv", "Margem", "Custos", "Resultado", "M2", "PorM2", "Ganho"};
        for (int i = 0; i < 8; ++i) b.label(QStringLiteral("qr%1").arg(nomesEsq[i])).text = formatFloat(kValor, esq[i]);
        // Paired with nomesDir in the same way. The last value is vendasLiquidas again, so TOTAL
        // GERAL on the right equals Valor das Vendas on the left.
        const double dir[] = {r.linha[0], r.linha[1], r.linha[2], r.linha[3], r.subTotal, r.desconto,
                              r.vendasLiquidas};
        const char* nomesDir[] = {"Linha1", "Linha2", "Linha3", "Linha4", "SubTotal", "Desconto", "TotalGeral"};
        for (int i = 0; i < 7; ++i) b.label(QStringLiteral("qr%1").arg(nomesDir[i])).text = formatFloat(kValor, dir[i]);
        // Replaces the caption given at layout, which is only its beginning, with the full one: a
        // discount of 2.5 percent is written with four decimals and the closing "%)".
        b.label("lbDesconto").text =
            QStringLiteral("Desconto: (") + formatFloat("#########,0.0000", r.descontoPercentual) + QStringLiteral("%)");
    };
}
