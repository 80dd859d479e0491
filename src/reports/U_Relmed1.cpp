/*
 * Lays out one measurer's orders, one line each, and adds up amount and commission while the lines
 * print. The constructor copies the orders into a dataset and sets up the bands; the totals are
 * set to zero when a run starts, grow in the row callback and are printed by the summary.
 */
#include "reports/U_Relmed1.h"

#include "kit/text/Text.h"
#include "forms/Impresso.h"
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
    // Values follow the order of the field names above. Sale and sequence are joined into one
    // text, so sale 1234 with sequence 2 prints as "1234/2".
    for (const auto& o : dados_.ordens)
        ordens_.append({reports::dataOuNulo(o.data),
                        QStringLiteral("%1/%2").arg(o.venda).arg(o.sequencia), o.descricao, o.valor, o.comissao});

    QuickRep1.title = QStringLiteral("Relatorio de Producao por Medidor");
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    // The same report can be laid out more than once; without this reset a second run would start
    // from the first run's totals and print them doubled.
    QuickRep1.beforePrint = [this](kit::report::Report&) { totalValor = totalComissao = 0; };

    Band& cab = QuickRep1.addPageHeader(28);
    reports::topoDaPagina(cab, textos_.periodo, 145);
    cab.addLabel("lbMedidor", {0, 14, 140, 5}, textos_.medidor);
    reports::legendas(cab, 21, kLargura,
                      {{"Data", 0, 30}, {"Ped./Prod.", 22, 30}, {"Cliente", 45, 80}, {"Vlr. Op.", 130, 30, true},
                       {"Valor", 160, 30, true}});

    kit::report::DataSection& detalhe = QuickRep1.setDetail(&ordens_, 5);
    Band& linha = detalhe.band();
    impresso::campos(linha, &ordens_,
                     {{"qrData", "DATA_PRODUCAO", 0, 20}, {"qrPedido", "PEDIDO", 22, 22}, {"qrDescricao", "DESCRICAO", 45, 85}});
    reports::direita(linha.addLabel("qrValor", {130, 0.5, 30, 4}));
    reports::direita(linha.addLabel("qrComissao", {160, 0.5, 30, 4}));
    // Amounts of 100 and 50 leave totalValor at 150 after the second row. The sums are therefore
    // complete only once the last row has printed.
    linha.beforePrint = [this](Band& b, bool&) {
        const double v = ordens_.value("VALOR").toDouble();
        const double c = ordens_.value("COMISSAO").toDouble();
        totalValor += v;
        totalComissao += c;
        b.label("qrValor").text = formatFloat("##########,0.00", v);
        b.label("qrComissao").text = formatFloat("##########,0.00", c);
    };

    // The summary receives the addresses of the totals, not their present value of zero, which is
    // why they are members and not local variables.
    impresso::resumo(QuickRep1, 8, kLargura, "##########,0.00",
                     {{{"lbTotais", "Totais:", 100, 25},
                       3,
                       {{"qrTotalValor", 130, 30, &totalValor}, {"qrTotalComissao", 160, 30, &totalComissao}}}});
}
