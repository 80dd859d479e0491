/*
 * Lays out the printed list of issued cheques: a page header with the title and column captions,
 * one detail line per cheque, and a closing total. The constructor only sets up the bands and
 * hooks; the figures are worked out while the report runs. The report's hook clears total, each
 * detail line adds its value to it, and the summary reads it last, so the three must keep that
 * order.
 */
#include "finance/cheques/U_Chequepre1.h"

#include "finance/cheques/ChequesEmitidos.h"
#include "forms/Impresso.h"

#include <QWidget>

using kit::report::Band;

namespace {
// Shared by the value column and the total, so both print alike.
const QString kMascara = QStringLiteral("##########,0.00");
}  // namespace

TF_Chequepre1::TF_Chequepre1(kit::db::Query& cheques, const QString& de, const QString& ate, QWidget* owner)
    : QObject(owner), cheques_(kit::report::linhasDaLista(cheques, releitura_)),
      titulo_(QStringLiteral("Relação de Cheques Pré no Vencimento de ") + de + QStringLiteral(" Até ") + ate)
{
    QuickRep1.title = QStringLiteral("Impressão dos Cheques Predatados Emitidos.");
    // Starts the sum afresh, so that a second run of the same report does not add to the first.
    QuickRep1.beforePrint = [this](kit::report::Report&) { total = 0; };

    Band& cab = QuickRep1.addPageHeader(24);
    impresso::topoDaPagina(cab, titulo_, {.yTitulo = 7, .larguraTitulo = 150, .xData = 155, .larguraData = 35, .hora = false});
    impresso::legendas(cab, 18, impresso::kLarguraA4,
                       {{"lbConta", "CONTA", 0, 16}, {"lbVenc", "VENCIMENTO", 17, 19}, {"lbFornecedor", "FORNECEDOR", 37, 45},
                        {"lbDoc", "DOC", 83, 16}, {"lbBco", "BCO", 100, 9}, {"lbDataC", "DATA", 110, 18},
                        {"lbBaixa", "BAIXA", 129, 16}, {"lbDtBaixa", "DT.BAIXA", 146, 18}, {"lbValor", "VALOR", 165, 25}});

    Band& linha = QuickRep1.setDetail(&cheques_, 5).band();
    impresso::campos(linha, &cheques_,
                     {{"qrConta", "CONTA", 0, 16}, {"qrDtven", "DTVEN", 17, 19}, {"qrEmitente", "EMITENTE", 37, 45},
                      {"qrDocumento", "DOCUMENTO", 83, 16}, {"qrBanco", "BANCO", 100, 9}, {"qrData", "DATA", 110, 18}});
    // A plain label, because its text is worked out from BAIXA for each line; left edge and width
    // repeat those of its caption.
    linha.addLabel("qrBaixa", {129, 0.5, 16, 4});
    impresso::campos(linha, &cheques_, {{"qrDtBaixa", "DTBAIXA", 146, 18}, {"qrValor", "VALOR", 165, 25, kMascara}});
    // Sets the clearing columns again on each line, since the band is reused. With lines of 100.00
    // and 50.50, total goes 0, 100.00, 150.50.
    linha.beforePrint = [this](Band& b, bool&) {
        const bool baixado = !emitidos::emAberto(cheques_.value("BAIXA"));
        b.label("qrBaixa").text = baixado ? QStringLiteral("BAIXADO") : QString();
        b.label("qrDtBaixa").visible = baixado;
        total += cheques_.value("VALOR").toDouble();
    };

    // Takes the address of total, not its value: it is still 0 when the bands are built.
    impresso::resumo(QuickRep1, 8, impresso::kLarguraA4, kMascara,
                     {{{"lbTotal", "TOTAL..:", 129, 30}, 2.5, {{"qrTotal", 160, 30, &total}}}});
}
