/*
 * Builds one band with three copies of the same label and refills them all from the current slab
 * just before the band prints. The constructor fixes the positions and names, and the handler
 * finds the items again by those names, so the suffixes 1 to 3 must agree in both. Texts and bar
 * width come from the etiquetas helpers.
 */
#include "stock/U_Impeti.h"

#include "kit/report/Preview.h"
#include "stock/U_Etiquetas.h"

#include <QWidget>

using kit::report::Band;
using kit::report::Label;

namespace {

constexpr double kLargura = 92;     // the sheet less its 3 mm and 5 mm margins
// The 100 mm sheet less its 5 mm top margin, split in three: about 31.67 mm a label. The last line
// of a label ends 30.5 mm down, which leaves just over 1 mm before the next.
constexpr double kPasso = 95.0 / 3;   // one label of the three
constexpr double kModulo = 0.3;
constexpr double kBarras = 60;      // room for the barcode, centred

}  // namespace

TF_Impeti::TF_Impeti(QWidget* owner, kit::db::Query& chapas, const QString& empresa)
    : QObject(owner), chapas_(chapas), empresa_(empresa)
{
    etiquetas::preparaFolha(QuickRep1, QSizeF(100, 100), kit::report::PageSetup::Orientation::Landscape,
                            QMarginsF(3, 5, 5, 0));

    // The three labels fill the 95 mm the margins leave: one slab a sheet.
    Band& band = QuickRep1.setDetail(&chapas_, 95).band();
    const QFont fonte = kit::report::reportFont(8, true);
    for (int i = 0; i < 3; ++i) {
        const double y = i * kPasso;
        const QString n = QString::number(i + 1);
        band.addLabel("QREmpresa" + n, {0, y + 1, kLargura, 4}).font = fonte;
        band.addLabel("QRDescricao" + n, {0, y + 5, kLargura, 4}).font = fonte;
        // Only a starting position, with the full 60 mm box centred; the left edge is set again
        // for each slab.
        band.addBarcode("QRImage" + n, {(kLargura - kBarras) / 2, y + 9.5, kBarras, 12}, 3.0);
        Label& numero = band.addLabel("QRNumero" + n, {0, y + 22, kLargura, 4});
        numero.font = fonte;
        numero.alignment = Qt::AlignHCenter | Qt::AlignTop;
        band.addLabel("QRMedidas" + n, {0, y + 26.5, 36, 4}).font = fonte;
        band.addLabel("QRLote" + n, {37, y + 26.5, 20, 4}).font = fonte;
        band.addLabel("QRArea" + n, {58, y + 26.5, 34, 4}).font = fonte;
    }
    band.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };
}

void TF_Impeti::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const etiquetas::Textos t = etiquetas::textos(chapas_);
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        band.label("QREmpresa" + n).text = empresa_;
        band.label("QRDescricao" + n).text = t.descricao;
        auto& barras = band.get<kit::report::Barcode>("QRImage" + n);
        const double largura = etiquetas::poeBarras(barras, t.numero, kModulo, kBarras);
        // The bars start at the left of their box, so a symbol narrower than 60 mm would look off
        // centre. One of 52.5 mm moves to 19.75 mm, which centres it over the number.
        barras.rect.moveLeft((kLargura - largura) / 2);
        etiquetas::poeTextos(band, t, n);
    }
}

void TF_Impeti::preview()
{
    kit::report::PreviewOptions o;
    o.caption = etiquetas::kCaptionQuick;
    QuickRep1.preview(o);
}
