/*
 * Builds the printout of the cheque query entirely in the constructor: page header, a detail band
 * fed by the list, and a summary. The caller then runs QuickRep1; each detail band adds its cheque
 * to `total`, which the summary prints at the end.
 */
#include "finance/cheques/U_Rconsch.h"

#include "forms/Impresso.h"

#include <QWidget>

using kit::report::Band;

namespace {
const QString kMascara = QStringLiteral("#######,0.00");
}  // namespace

TF_Rconsch::TF_Rconsch(kit::db::Query& cheques, const QString& titulo, QWidget* owner)
    : QObject(owner), cheques_(kit::report::linhasDaLista(cheques, releitura_)), titulo_(titulo)
{
    QuickRep1.title = QStringLiteral("Consulta de cheques");
    // Without this reset a second run of the same report would add to the first: a list worth
    // 150,00 would end at 300,00.
    QuickRep1.beforePrint = [this](kit::report::Report&) { total = 0; };

    Band& cab = QuickRep1.addPageHeader(28);
    impresso::topoDaPagina(cab, titulo_, {.yTitulo = 7, .larguraTitulo = 160, .xData = 150, .larguraData = 40, .pagina = false});
    // Stands 5 below the other captions (22 against 17), just as DESTINO stands 5 below the other
    // fields of the detail band.
    cab.addLabel("lbDestino", {0, 22, 60, 4}, QStringLiteral("Destino"));
    impresso::legendas(cab, 17, impresso::kLarguraA4,
                       {{"lbEmitente", "Cliente/Emitente", 0, 50}, {"lbBanco", "Banco", 51, 12}, {"lbAgencia", "Agência", 64, 14},
                        {"lbConta", "Conta", 79, 20}, {"lbCheque", "Nº Cheque", 100, 20}, {"lbData", "Data", 121, 18},
                        {"lbValor", "Valor", 140, 20}, {"lbVcto", "Vcto", 161, 18}, {"lbPedido", "Pedido", 180, 10}},
                       10);

    Band& linha = QuickRep1.setDetail(&cheques_, 10).band();
    // Positions and widths repeat those of the captions above; change both together.
    impresso::campos(linha, &cheques_,
                     {{"qrEmitente", "EMITENTE", 0, 50}, {"qrBanco", "BANCO", 51, 12}, {"qrAgencia", "AGENCIA", 64, 14},
                      {"qrConta", "CONTA", 79, 20}, {"qrDocumento", "DOCUMENTO", 100, 20}, {"qrData", "DATA", 121, 18},
                      {"qrValor", "VALOR", 140, 20, kMascara}, {"qrDtven", "DTVEN", 161, 18}, {"qrPedido", "PEDIDO", 180, 10},
                      {"qrDestino", "DESTINO", 0, 120, {}, 5}});
    linha.beforePrint = [this](Band&, bool&) { total += cheques_.value("VALOR").toDouble(); };

    // Takes the address of `total`, still 0 here, so that the sum reached while printing is what
    // shows.
    impresso::resumo(QuickRep1, 8, impresso::kLarguraA4, kMascara, {{{"lbTotal", "Total:", 100, 30}, 2.5, {{"qrTotal", 140, 20, &total}}}});
}
