/*
 * Prints trestles, each followed by its slabs, with a sequence number and a running area that
 * start again at every trestle. Two nested bands drive it: the trestle band resets the counters
 * and the slab band advances them, so the values depend on the bands printing in that order.
 */
#include "stock/U_Relcaval.h"

#include "kit/text/Text.h"
#include "stock/Colunas.h"

#include <QWidget>

using kit::report::Band;
using kit::text::formatFloat;

TF_Relcaval* F_Relcaval = nullptr;

namespace {

// Measures and areas show three decimals.
const QString kMedida = QStringLiteral("########,0.000");

// Sequence, number, description, length "X" height, area, running area, kind.
const kit::report::Column kColunas[] = {
    {"Sequencia", 2, 10, kColunaDir}, {"Numero", 15, 20, kColunaEsq},  {"Descricao", 37, 70, kColunaEsq},
    {"Comp", 108, 16, kColunaDir},    {"X", 125, 4, kColunaEsq},       {"Altura", 130, 16, kColunaDir},
    {"M2", 147, 18, kColunaDir},      {"Acumulado", 166, 18, kColunaDir}, {"Retalho", 186, 4, kColunaEsq},
};

}  // namespace

TF_Relcaval::TF_Relcaval(QWidget* owner, kit::db::Query& cavaletes, kit::db::Query& chapas)
    : QObject(owner), cavaletes_(cavaletes), chapas_(chapas)
{
    QuickRep1.title = "Relação de Chapas/Retalhos p/ Cavalete";
    QuickRep1.page().paper = kit::report::PageSetup::a4();
    QuickRep1.beforePrint = [this](kit::report::Report&) { QuickRep1BeforePrint(); };

    Band& header = QuickRep1.addPageHeader(12);
    header.addLabel("lbTitulo", {0, 0, 140, 6}, "RELAÇÃO DE CHAPAS/RETALHOS P/ CAVALETE").font =
        kit::report::reportFont(10, true);
    header.addSystemData("sdPagina", {kLarguraA4 - 40, 0, 40, 4}, kit::report::SystemData::Kind::PageNumber, "Pag.: ")
        .alignment = kColunaDir;
    header.addSystemData("sdData", {kLarguraA4 - 40, 4, 40, 4}, kit::report::SystemData::Kind::Date, "Data: ")
        .alignment = kColunaDir;
    header.addLine("lnCabecalho", {0, 11, kLarguraA4, 11});

    kit::report::DataSection& trestles = QuickRep1.setDetail(&cavaletes_, 7);
    Band& trestle = trestles.band();
    trestle.addDataField("qrDescri", {0, 1, 70, 5}, &cavaletes_, "DESCRI").font = kit::report::reportFont(9, true);
    trestle.addDataField("qrLocal", {75, 1, 80, 5}, &cavaletes_, "LOCAL");
    trestle.addDottedRule("lnPontilhado", 6.5, 0, kLarguraA4);
    trestle.beforePrint = [this](Band& b, bool& p) { QRBand2BeforePrint(b, p); };

    // Slabs are a sub-detail of the trestle section, so they print beneath the trestle they
    // follow. They use labels instead of data fields because the sequence and running area exist
    // in no query column.
    Band& slab = trestles.addSubDetail(&chapas_, 5).band();
    for (const auto& c : kColunas) slab.addLabel(QString("qr") + c.name, c, 0.5);
    // The "X" between length and height never changes, so it is set once here and not in the print
    // handler.
    slab.label("qrX").text = "X";
    slab.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };
}

void TF_Relcaval::QuickRep1BeforePrint()
{
    QuickRep1.setDetail(&cavaletes_, 7);
    sequencia = 0;
    areaCavalete = 0;
}

// Runs before the slabs of each trestle; without it numbering and area would carry over from the
// previous one.
void TF_Relcaval::QRBand2BeforePrint(Band&, bool&)
{
    sequencia = 0;
    areaCavalete = 0;
}

// Advances the counters once per slab, so it must run exactly once for each printed line. Slabs of
// 1.5 and 2.25 print as sequence 1 with 1.500 accumulated, then sequence 2 with 3.750.
void TF_Relcaval::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const double area = chapas_.value("QTDE_M2").toDouble();
    ++sequencia;
    // The sum keeps the full value; rounding to three decimals happens only in the printed text.
    areaCavalete += area;
    band.label("qrSequencia").text = QString::number(sequencia);
    band.label("qrNumero").text = chapas_.text("NUMERO");
    band.label("qrDescricao").text = chapas_.text("DESCRICAO");
    band.label("qrComp").text = formatFloat(kMedida, chapas_.value("COMP").toDouble());
    band.label("qrAltura").text = formatFloat(kMedida, chapas_.value("ALTURA").toDouble());
    band.label("qrM2").text = formatFloat(kMedida, area);
    band.label("qrAcumulado").text = formatFloat(kMedida, areaCavalete);
    // The label keeps its text from one line to the next, so it has to be emptied for a slab that
    // is not marked "1", or the "R" of an earlier line would show again.
    band.label("qrRetalho").text = chapas_.text("RETALHO") == "1" ? "R" : QString();
}
