/*
 * Builds the conference list in the constructor: header, one detail line per cheque and a summary
 * of three sums. While the report runs, the detail band sorts each cheque's value into the sums by
 * its PRED, and the summary reads them through pointers, so they must live as long as the report.
 */
#include "finance/cheques/U_Relche.h"

#include "forms/Impresso.h"
#include "finance/cheques/MovimentoCheques.h"

#include <QWidget>

using kit::report::Band;

namespace {
const QString kMascara = QStringLiteral("#########,0.00");
}  // namespace

TF_Relche::TF_Relche(kit::db::Query& cheques, QWidget* owner)
    : QObject(owner), cheques_(kit::report::linhasDaLista(cheques, releitura_))
{
    QuickRep1.title = QStringLiteral("Relação de Cheques Para Conferência");
    // All three start again with each run; a repeated run would otherwise print doubled sums.
    QuickRep1.beforePrint = [this](kit::report::Report&) { compensados = aCompensar = total = 0; };

    Band& cab = QuickRep1.addPageHeader(24);
    impresso::topoDaPagina(cab, QStringLiteral("Relação de Cheques Para Conferência"),
                           {.yTitulo = 7, .larguraTitulo = 140, .xData = 150, .larguraData = 40});
    impresso::legendas(cab, 18, impresso::kLarguraA4,
                       {{"lbBx", "BX", 0, 8}, {"lbCheque", "Cheque", 9, 20}, {"lbData", "Data", 30, 20},
                        {"lbValor", "Valor", 51, 25}, {"lbEmitente", "Emitente", 78, 55}, {"lbDestino", "Destino", 134, 56}});

    Band& linha = QuickRep1.setDetail(&cheques_, 5).band();
    impresso::campos(linha, &cheques_,
                     {{"qrPred", "PRED", 0, 8}, {"qrDocumento", "DOCUMENTO", 9, 20}, {"qrData", "DATA", 30, 20},
                      {"qrValor", "VALOR", 51, 25, kMascara}, {"qrEmitente", "EMITENTE", 78, 55},
                      {"qrDestino", "DESTINO", 134, 56}});
    linha.beforePrint = [this](Band&, bool&) {
        const double v = cheques_.value("VALOR").toDouble();
        const QVariant pred = cheques_.value("PRED");
        // A PRED that is neither null nor accepted by baixado() counts in the total alone. With
        // 100 written off, 50 with null PRED and 30 of such a kind, the sums are 100, 50 and 180.
        if (cheques::baixado(pred)) compensados += v;
        else if (pred.isNull()) aCompensar += v;
        total += v;
    };

    // The sums stand at 51 with width 25, under the "Valor" column they add up.
    impresso::resumo(QuickRep1, 18, impresso::kLarguraA4, kMascara,
                     {{{"lbqrCompensados", "COMPENSADOS:", 20, 30}, 2.5, {{"qrCompensados", 51, 25, &compensados}}},
                      {{"lbqrACompensar", "A COMPENSAR:", 20, 30}, 7, {{"qrACompensar", 51, 25, &aCompensar}}},
                      {{"lbqrTotal", "TOTAL...:", 20, 30}, 11.5, {{"qrTotal", 51, 25, &total}}}});
}
