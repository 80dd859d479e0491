/*
 * Prints the asset list straight from the caller's query, in the order it has, and sums both
 * values as the lines are printed. The query is held by reference, so it must outlive the report,
 * and printing moves its current row.
 */
#include "finance/relatorios/U_Relpatri.h"

#include "forms/Impresso.h"

#include <QWidget>

using kit::report::Band;

namespace {
const QString kMascara = QStringLiteral("###########,0.00");
}  // namespace

TF_Relpatri::TF_Relpatri(kit::db::Query& patrimonio, QWidget* owner) : QObject(owner), lista_(patrimonio)
{
    QuickRep1.title = QStringLiteral("Relação de Patrimonio.");
    // The totals are members and keep their values between runs; without this reset, a second run
    // of the same report would add to the first one's sums.
    QuickRep1.beforePrint = [this](kit::report::Report&) { totalAquisicao = totalAtual = 0; };

    Band& cab = QuickRep1.addPageHeader(24);
    impresso::topoDaPagina(cab, QStringLiteral("Relação Patrimonial"),
                           {.yTitulo = 7, .larguraTitulo = 140, .xData = 155, .larguraData = 35, .hora = false});
    impresso::legendas(cab, 18, impresso::kLarguraA4,
                       {{"lbCodigo", "Código", 0, 14}, {"lbDescricao", "Descrição", 15, 70}, {"lbData", "Data", 86, 18},
                        {"lbNf", "N.F.", 105, 25}, {"lbAquisicao", "Vl. Aquisicao", 131, 29}, {"lbAtual", "Vl. Atual", 161, 29}});

    Band& linha = QuickRep1.setDetail(&lista_, 5).band();
    impresso::campos(linha, &lista_,
                     {{"qrCodigo", "CODIGO", 0, 14}, {"qrDescricao", "DESCRICAO", 15, 70}, {"qrData", "DATA", 86, 18},
                      {"qrNf", "NUMERO_NF", 105, 25}, {"qrAquisicao", "VALOR_AQUISICAO", 131, 29, kMascara},
                      {"qrAtual", "VALOR_ATUAL", 161, 29, kMascara}});
    linha.beforePrint = [this](Band&, bool&) {
        // Lines of 100 and 250 leave 350 for the summary.
        totalAquisicao += lista_.value("VALOR_AQUISICAO").toDouble();
        totalAtual += lista_.value("VALOR_ATUAL").toDouble();
    };

    // The summary gets the addresses of the totals, not their values, which are still zero here;
    // it can thus show the sums reached after the last line.
    impresso::resumo(QuickRep1, 8, impresso::kLarguraA4, kMascara,
                     {{{"lbTotais", "Totais.......:", 86, 40},
                       2.5,
                       {{"qrTotalAquisicao", 131, 29, &totalAquisicao}, {"qrTotalAtual", 161, 29, &totalAtual}}}});
}
