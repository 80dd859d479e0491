/*
 * Builds a page with two equal halves and fills both from the slab row being printed. The
 * constructor creates the numbered labels and barcodes once. Before each band prints, the handler
 * finds them by the same names and writes the row's values, so a name must change in both places.
 */
#include "stock/U_Impetie.h"

#include "kit/report/Preview.h"
#include "stock/U_Etiquetas.h"

#include <QWidget>

using kit::report::Band;
using kit::report::Label;

namespace {

constexpr double kEtiqueta = 45;   // each half of the 92 mm between the margins
// The second half starts 2 mm after the first and ends at 47 + 45 = 92, the 100 mm page less its
// side margins of 3 and 5.
constexpr double kSegunda = 47;
constexpr double kModulo = 0.25;

}  // namespace

TF_Impetie::TF_Impetie(QWidget* owner, kit::db::Query& chapas) : QObject(owner), chapas_(chapas)
{
    etiquetas::preparaFolha(QuickRep1, QSizeF(100, 60), kit::report::PageSetup::Orientation::Portrait,
                            QMarginsF(3, 5, 5, 0));

    Band& band = QuickRep1.setDetail(&chapas_, 41).band();
    const QFont fonte = kit::report::reportFont(8, true);
    const double xs[] = {0, kSegunda};
    for (int i = 0; i < 2; ++i) {
        const double x = xs[i];
        const QString n = QString::number(i + 1);
        band.addLabel("QRDescricao" + n, {x, 2, kEtiqueta, 4}).font = fonte;
        band.addBarcode("QRImage" + n, {x, 7, kEtiqueta, 18}, 3.0);
        Label& numero = band.addLabel("QRNumero" + n, {x, 26, kEtiqueta, 4});
        numero.font = fonte;
        numero.alignment = Qt::AlignHCenter | Qt::AlignTop;
        band.addLabel("QRMedidas" + n, {x, 31, 21, 4}).font = fonte;
        band.addLabel("QRLote" + n, {x + 21.5, 31, 10, 4}).font = fonte;
        // The area gets what the measures and the batch leave of the half: 45 - 31.5 = 13.5 mm.
        Label& area = band.addLabel("QRArea" + n, {x + 31.5, 31, kEtiqueta - 31.5, 4});
        area.font = fonte;
        area.alignment = Qt::AlignRight | Qt::AlignTop;
    }
    band.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };
}

void TF_Impetie::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const etiquetas::Textos t = etiquetas::textos(chapas_);
    const double xs[] = {0, kSegunda};
    for (int i = 0; i < 2; ++i) {
        const QString n = QString::number(i + 1);
        band.label("QRDescricao" + n).text = t.descricao;
        auto& barras = band.get<kit::report::Barcode>("QRImage" + n);
        const double largura = etiquetas::poeBarras(barras, t.numero, kModulo, kEtiqueta);
        // Counted from the half's own edge, so shifts do not add up from slab to slab: bars 30 mm
        // wide start at 7.5 and at 54.5.
        barras.rect.moveLeft(xs[i] + (kEtiqueta - largura) / 2);
        etiquetas::poeTextos(band, t, n);
    }
}

void TF_Impetie::preview()
{
    kit::report::PreviewOptions o;
    o.caption = etiquetas::kCaptionQuick;
    QuickRep1.preview(o);
}
