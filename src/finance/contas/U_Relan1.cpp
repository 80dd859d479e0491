/*
 * Lays out the entries listing: a page header, one detail line per entry and a closing line of
 * totals. The constructor only builds the bands and hooks; the sums are made during printing, as
 * each detail line adds its two amounts to the members whose addresses the summary holds.
 * Captions, fields and totals repeat the same positions, so a column has to be moved in each of
 * them.
 */
#include "finance/contas/U_Relan1.h"

#include "forms/Impresso.h"

#include <QWidget>

using kit::report::Band;
using kit::report::SystemData;

namespace {
const QString kMascara = QStringLiteral("#########,0.00");
}  // namespace

TF_Relan1::TF_Relan1(kit::db::Transaction& tr, const relan::Opcoes& o, const QString& titulo,
                     const QString& subtitulo, QWidget* owner)
    : QObject(owner), linhas_(tr, o), titulo_(titulo), subtitulo_(subtitulo)
{

    QuickRep1.title = QStringLiteral("Relação de Lançamentos de Créditos e Débitos");
    // The report can be laid out more than once while its preview is open; without this reset a
    // second pass would show a credit of 100.00 as 200.00.
    QuickRep1.beforePrint = [this](kit::report::Report&) { totalCredito = totalDebito = 0; };

    Band& cab = QuickRep1.addPageHeader(26);
    cab.addLabel("lbTitulo", {0, 0, 150, 5}).font = kit::report::reportFont(9, true);
    cab.addLabel("lbSubtitulo", {0, 6, 150, 5});
    cab.addSystemData("sdPagina", {155, 0, 35, 4}, SystemData::Kind::PageNumber, "Pag.: ");
    cab.addSystemData("sdData", {155, 4, 35, 4}, SystemData::Kind::Date, "Data: ");
    cab.addSystemData("sdHora", {155, 8, 35, 4}, SystemData::Kind::Time, "Hora: ");
    impresso::legendas(cab, 20, impresso::kLarguraA4,
                       {{"lbData", "Data", 0, 18}, {"lbHist", "Historico", 19, 70}, {"lbConta", "Conta", 90, 20},
                        {"lbCheque", "N_Cheque", 111, 20}, {"lbCredito", "Crédito", 132, 28}, {"lbDebito", "Débito", 161, 28}});
    cab.beforePrint = [this](Band& b, bool&) {
        b.label("lbTitulo").text = titulo_;
        b.label("lbSubtitulo").text = subtitulo_;
    };

    Band& linha = QuickRep1.setDetail(&linhas_, 5).band();
    impresso::campos(linha, &linhas_,
                     {{"qrData", "DTVEN", 0, 18}, {"qrHist", "HIST", 19, 70}, {"qrConta", "HIST1", 90, 20},
                      {"qrCheque", "N_CHEQUE", 111, 20}, {"qrCredito", "VALOR_PA", 132, 28, kMascara},
                      {"qrDebito", "VALOR_PG", 161, 28, kMascara}});
    linha.beforePrint = [this](Band&, bool&) {
        totalCredito += linhas_.value("VALOR_PA").toDouble();
        totalDebito += linhas_.value("VALOR_PG").toDouble();
    };

    // Takes the addresses of the totals, since both are still 0 when the bands are built and are
    // complete only after the last detail line.
    impresso::resumo(QuickRep1, 8, impresso::kLarguraA4, kMascara,
                     {{{"lbTotais", "Totais:", 90, 30},
                       2.5,
                       {{"qrTotalCredito", 132, 28, &totalCredito}, {"qrTotalDebito", 161, 28, &totalDebito}}}});
}
