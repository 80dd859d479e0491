/*
 * Lays out a single label in the constructor and fills it from the current slab just before the
 * band prints. The bars start at the left edge and their width varies with the number, so the
 * handler sets the barcode first and then fits the number's label to the width it gets back. Texts
 * and bar width come from the etiquetas helpers, while the company name is held from construction.
 */
#include "stock/U_Impeti50.h"

#include "kit/report/Preview.h"
#include "stock/U_Etiquetas.h"

#include <QWidget>

using kit::report::Band;
using kit::report::Label;

namespace {

constexpr double kLargura = 95;   // the sheet less its 2 mm and 3 mm margins
constexpr double kBarras = 60;
constexpr double kModulo = 0.3;
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignTop;

}  // namespace

TF_Impeti50::TF_Impeti50(QWidget* owner, kit::db::Query& chapas, const QString& empresa1)
    : QObject(owner), chapas_(chapas), empresa1_(empresa1)
{
    etiquetas::preparaFolha(QuickRep1, QSizeF(100, 30), kit::report::PageSetup::Orientation::Portrait,
                            QMarginsF(2, 3, 3, 2));

    // The 30 mm sheet less its 3 mm top and 2 mm bottom margins leaves exactly these 25 mm, so
    // each slab takes a sheet.
    Band& band = QuickRep1.setDetail(&chapas_, 25).band();
    const QFont fonte = kit::report::reportFont(8, true);
    band.addLabel("QREmpresa", {0, 0, kLargura, 3.6}).font = fonte;
    band.addLabel("QRDescricao", {0, 3.6, kLargura, 3.6}).font = fonte;
    band.addBarcode("QRImage1", {0, 7.6, kBarras, 9}, 3.0);
    band.addLabel("QRNumero", {0, 16.9, kBarras, 3.6}).font = fonte;
    band.addLabel("QRMedidas", {0, 21, 26, 3.6}).font = fonte;
    band.addLabel("QRLote", {27, 21, 18, 3.6}).font = fonte;
    Label& area = band.addLabel("QRArea", {46, 21, 27, 3.6});
    area.font = fonte;
    area.alignment = kDireita;
    // The bottom line's four fields stand 1 mm apart and this one ends at 95 mm, the full
    // printable width, so none can grow without another shrinking.
    Label& sequencia = band.addLabel("QRSequencia", {74, 21, 21, 3.6});
    sequencia.font = fonte;
    sequencia.alignment = kDireita;
    band.beforePrint = [this](Band& b, bool& p) { QRSubDetail1BeforePrint(b, p); };
}

void TF_Impeti50::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const etiquetas::Textos t = etiquetas::textos(chapas_);
    band.label("QREmpresa").text = empresa1_;
    band.label("QRDescricao").text = t.descricao;
    const double largura = etiquetas::poeBarras(band.get<kit::report::Barcode>("QRImage1"), t.numero, kModulo, kBarras);
    // The number centred under the bars.
    Label& numero = band.label("QRNumero");
    numero.text = t.numero;
    // Set for every slab, as the label would otherwise keep the width of the one before. A symbol
    // of 52.5 mm centres the number at 26.25 mm; a width of 0, when nothing could be encoded,
    // falls back to the 60 mm box.
    numero.rect.setWidth(largura > 0 ? largura : kBarras);
    numero.alignment = Qt::AlignHCenter | Qt::AlignTop;
    band.label("QRMedidas").text = t.medidas;
    band.label("QRLote").text = t.lote;
    band.label("QRArea").text = t.area;
    band.label("QRSequencia").text = t.sequencia;
}

void TF_Impeti50::preview()
{
    kit::report::PreviewOptions o;
    o.caption = etiquetas::kCaptionQuick;
    QuickRep1.preview(o);
}
