/*
 * Prints the commission lines grouped by architect, on the page frame and person groups that
 * ImpressoPorPessoa supplies. As each line is laid out, its handler feeds two sums: the
 * architect's running total, shown on the line itself, and the grand total meant for the summary.
 */
#include "reports/U_Relarqui1.h"

#include "kit/text/Text.h"
#include "forms/Impresso.h"
#include "reports/PaginaRelatorio.h"

#include <QWidget>

using kit::report::Band;
using reports::direita;
using kit::text::formatFloat;

namespace {

constexpr double kLargura = 195.9;   // Letter less the margins
const QString kMascara = QStringLiteral("##########,0.00");

}  // namespace

TF_Relarqui1::TF_Relarqui1(kit::db::Transaction& tr, const reports::DadosComissao& dados, QWidget* owner)
    : reports::ImpressoPorPessoa(tr, dados, QStringLiteral("Relatório de Vendas por Arquiteto"), "DESCRICAO", owner)
{
    Band& cab = QuickRep1.addPageHeader(24);
    reports::topoDaPagina(cab, dados_.titulo);
    // Captions are placed by their x, not by their order here: "Venda" at 42 stands left of
    // "Descrição" at 58.
    reports::legendas(cab, 18, kLargura,
                      {{"Código", 0, 20}, {"Data", 21, 20}, {"Descrição", 58, 70}, {"Venda", 42, 15},
                       {"Total", 129, 22, true}, {"Comissão", 152, 22, true}});

    Band& linha = grupos(21, totalArquiteto).addSubDetail(&linhas_, 5).band();
    impresso::campos(linha, &linhas_,
                     {{"qrData", "DATA", 21, 20}, {"qrVenda", "C_VENDA", 42, 15}, {"qrArquiteto", "ARQUITETO", 58, 70}});
    direita(linha.addLabel("qrValor", {129, 0.5, 22, 4}));
    direita(linha.addLabel("qrComissao", {152, 0.5, 22, 4}));
    direita(linha.addLabel("qrAcumulado", {175, 0.5, 21, 4}));
    // The commission is added before the cells are filled, so the accumulated cell includes its
    // own line: commissions of 10 and 5 show 10, then 15. Each line must pass here once per
    // layout, or both totals go wrong.
    linha.beforePrint = [this](Band& b, bool&) {
        const double comissao = linhas_.value("COMISSAO_ARQ").toDouble();
        totalArquiteto += comissao;
        totalGeral += comissao;
        b.label("qrValor").text = formatFloat(kMascara, linhas_.value("VALOR").toDouble());
        b.label("qrComissao").text = formatFloat(kMascara, comissao);
        b.label("qrAcumulado").text = formatFloat(kMascara, totalArquiteto);
    };

    resumo("lbTotalGeral", 51, kMascara);
}
