/*
 * Turns the slab query into label previews: each layout switched on gets a report object over that
 * query, is previewed, and is dropped before the next one starts. TEtiquetasEntrada lays out two
 * layouts in its constructor, and its beforePrint handlers refill the labels from the slab the
 * dataset stands on. The text, barcode and sheet helpers also serve TF_Impeti and TF_Impeti50, so
 * a change to them alters those labels too.
 */
#include "stock/U_Etiquetas.h"

#include "data/Sessao.h"
#include "kit/db/Db.h"
#include "kit/report/Code39.h"
#include "kit/report/Preview.h"
#include "kit/text/Text.h"
#include "kit/ui/Seams.h"
#include "stock/U_Impeti.h"
#include "stock/U_Impeti50.h"
#include "stock/U_Impetie.h"

#include <QWidget>

#include <algorithm>
#include <numeric>

using kit::report::Band;
using kit::report::Label;
using kit::text::formatFloat;

namespace etiquetas {

namespace {

const QString kMedida = QStringLiteral("########,0.00");
const QString kArea = QStringLiteral("#######,0.00");
// Goes both to the barcode item and to the width sum in poeBarras; were the two to differ, the
// computed width would no longer match the bars.
constexpr double kRazao = 3.0;

// Mod. 03: 100 x 20 mm, every item 2 mm inside the sheet.
constexpr double kModulo03 = 0.25;
// Mod. 05: each label of the strip, 1 mm inside its half.
constexpr double kEtiqueta05 = 49.5;
// The 103 mm strip halves at 51.5 mm, so the second label starts at 52.5 and ends at 102, 1 mm
// from the edge.
constexpr double kSegunda05 = 52.5;
constexpr double kModulo05 = 0.25;

// Zero margins make the band's coordinates the sheet's own, so the layouts here keep their
// distance from the edge in their item positions.
kit::report::PageSetup semMargens(double largura, double altura)
{
    kit::report::PageSetup p;
    p.paper = QSizeF(largura, altura);
    p.orientation = kit::report::PageSetup::Orientation::Portrait;
    p.margins = QMarginsF(0, 0, 0, 0);
    p.printIfEmpty = false;
    return p;
}

}  // namespace

Escolha daAbertura()
{
    Escolha e;
    const data::Sessao& s = data::sessao();
    e.controle2 = s.parametro("CONTROLE2");
    e.empresa = s.campoEmpresa("NOME");
    e.empresa1 = s.campoEmpresa("NOME1");
    return e;
}

// A string shorter than the position counts as off, and a lowercase "v" does too. With "FVF",
// position 2 is on, and position 4 is past the end and off.
bool ligado(const QString& controle2, int posicao)
{
    return posicao >= 1 && posicao <= controle2.size() && controle2.at(posicao - 1) == QLatin1Char('V');
}

// The area comes from the unrounded measures, so it can differ from the product of the printed
// ones: 1.234 by 2 prints 1,23 X 2,00 but 2,47 M2. A measure that does not convert to a number
// counts as 0.
Textos textos(const kit::report::ReportDataset& chapa)
{
    Textos t;
    const double comp = chapa.value("COMP").toDouble();
    const double altura = chapa.value("ALTURA").toDouble();
    t.descricao = chapa.text("DESCRICAO");
    t.cavalete = chapa.text("CAVALETE");
    t.numero = chapa.text("NUMERO");
    t.medidas = formatFloat(kMedida, comp) + " X " + formatFloat(kMedida, altura);
    t.lote = "L." + chapa.text("NLOTE");
    t.area = formatFloat(kArea, comp * altura) + " M2";
    t.sequencia = chapa.text("SEQU");
    return t;
}

QString comLocal(const Textos& t, const QString& separador)
{
    return t.cavalete.isEmpty() ? t.descricao : t.descricao + separador + t.cavalete;
}

// Serves layouts that use the QR names; the bands built in this unit use lb names and fill their
// labels in their own handlers.
void poeTextos(kit::report::Band& band, const Textos& t, const QString& sufixo)
{
    band.label("QRNumero" + sufixo).text = t.numero;
    band.label("QRMedidas" + sufixo).text = t.medidas;
    band.label("QRLote" + sufixo).text = t.lote;
    band.label("QRArea" + sufixo).text = t.area;
}

void preparaFolha(kit::report::Report& relatorio, QSizeF papel, kit::report::PageSetup::Orientation orientacao,
                  QMarginsF margens)
{
    relatorio.title = kCaptionQuick;
    kit::report::PageSetup& p = relatorio.page();
    p.paper = papel;
    p.orientation = orientacao;
    p.margins = margens;
    p.printIfEmpty = false;
}

// Adds up the symbol's elements in units of one narrow bar, then picks the bar width. With 44 mm
// of room and a module of 0.25, 175 units take 43.75 mm and keep the module, while 200 units would
// take 50 mm and get bars of 0.22.
double poeBarras(kit::report::Barcode& barras, const QString& numero, double modulo, double largura)
{
    barras.data = numero;
    barras.ratio = kRazao;
    barras.showText = false;
    const std::vector<double> e = kit::report::code39::elements(numero, kRazao);
    const double unidades = std::accumulate(e.begin(), e.end(), 0.0);
    if (unidades <= 0) {
        // The item is reused from slab to slab, so the module is put back here; otherwise the
        // thinner bar of an earlier long number would remain.
        barras.narrowWidth = modulo;
        return 0;
    }
    // A longer number gets thinner bars rather than running off its label.
    barras.narrowWidth = std::min(modulo, largura / unidades);
    return barras.narrowWidth * unidades;
}

// ---------------------------------------------------------------------------

TEtiquetasEntrada::TEtiquetasEntrada(QWidget* dono, kit::db::Query& chapas, const Escolha& escolha, bool loteUnico)
    : QObject(dono), chapas_(chapas), escolha_(escolha), loteUnico_(loteUnico)
{
    // Both layouts are built whichever one is previewed, and they share the one dataset. The
    // handlers capture this object, so it must outlive any preview of its reports.
    montaMod03();
    montaMod05();
}

void TEtiquetasEntrada::montaMod03()
{
    RelEtiquetaImp.title = kPdfEtiqueta;
    RelEtiquetaImp.creator = kCriadorPdf;
    RelEtiquetaImp.page() = semMargens(100, 20);

    // The band is as high as the sheet, which gives one slab per sheet.
    Band& band = RelEtiquetaImp.setDetail(&chapas_, 20).band();
    band.addLabel("lbDescricao", {2, 2, 96, 4}).font = kit::report::reportFont(9, true);
    band.addBarcode("rbBarras", {2, 6, 44, 8}, kRazao);
    Label& empresa = band.addLabel("lbEmpresa", {49, 6.5, 49, 7});
    empresa.font = kit::report::reportFont(9, true);
    empresa.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    band.addLabel("lbNumero", {2, 14.5, 17, 3.5});
    band.addLabel("lbMedidas", {20, 14.5, 25, 3.5});
    band.addLabel("lbLote", {46, 14.5, 14, 3.5});
    band.addLabel("lbArea", {61, 14.5, 18, 3.5});
    band.addLabel("lbSequencia", {80, 14.5, 18, 3.5});
    band.beforePrint = [this](Band& b, bool& p) { relCabecEtiqMod6BeforePrint(b, p); };
}

void TEtiquetasEntrada::relCabecEtiqMod6BeforePrint(Band& band, bool&)
{
    // Every label shows its own slab: a slab moved to another trestle after
    // the receipt prints where it stands now.
    const Textos t = textos(chapas_);
    // The two separators differ only in spacing; the trestle itself is printed in both cases.
    band.label("lbDescricao").text = comLocal(t, loteUnico_ ? " -      Loc.: " : " - Loc.: ");
    band.label("lbEmpresa").text = escolha_.empresa;
    // The returned width is not needed, since the symbol stays at the left of its box.
    poeBarras(band.get<kit::report::Barcode>("rbBarras"), t.numero, kModulo03, 44);
    band.label("lbNumero").text = t.numero;
    band.label("lbMedidas").text = t.medidas;
    band.label("lbLote").text = t.lote;
    band.label("lbArea").text = t.area;
    band.label("lbSequencia").text = t.sequencia;
}

// Lays out two equal labels whose names end in 1 and 2, the suffixes the beforePrint handler looks
// up. The widths of the bottom line, 11.5 + 13.5 + 8 + 9.5 + 7, add up to the label's 49.5 mm, so
// widening one field means narrowing another.
void TEtiquetasEntrada::montaFaixa100x17(Band& band)
{
    const double xs[] = {1, kSegunda05};
    for (int i = 0; i < 2; ++i) {
        const double x = xs[i];
        const QString n = QString::number(i + 1);
        band.addLabel("lbDescricao" + n, {x, 1, kEtiqueta05, 3.5}).font = kit::report::reportFont(7, true);
        band.addBarcode("rbBarras" + n, {x, 4.7, kEtiqueta05, 8}, kRazao);
        const QFont pequena = kit::report::reportFont(6);
        band.addLabel("lbNumero" + n, {x, 13.2, 11.5, 2.8}).font = pequena;
        band.addLabel("lbMedidas" + n, {x + 11.5, 13.2, 13.5, 2.8}).font = pequena;
        band.addLabel("lbLote" + n, {x + 25, 13.2, 8, 2.8}).font = pequena;
        band.addLabel("lbArea" + n, {x + 33, 13.2, 9.5, 2.8}).font = pequena;
        band.addLabel("lbSequencia" + n, {x + 42.5, 13.2, 7, 2.8}).font = pequena;
    }
}

void TEtiquetasEntrada::montaMod05()
{
    relEtiqueta100x17duasColunas.title = kPdfEtiqueta;
    relEtiqueta100x17duasColunas.creator = kCriadorPdf;
    relEtiqueta100x17duasColunas.page() = semMargens(103, 17);

    // The strip prints twice per slab: the band and a copy of it right after.
    Band& band = relEtiqueta100x17duasColunas.setDetail(&chapas_, 17).band();
    montaFaixa100x17(band);
    band.beforePrint = [this](Band& b, bool& p) { relEtiqueta100x17DadosBeforePrint(b, p); };
    // Strip and copy are each as high as the 17 mm sheet, so a slab yields two strips and four
    // labels in all.
    Band& copia = band.addChild(17);
    montaFaixa100x17(copia);
    // One handler can serve both bands because it finds the labels by name in the band it is
    // handed. Without this line the copy would print with its texts unset.
    copia.beforePrint = [this](Band& b, bool& p) { relEtiqueta100x17DadosBeforePrint(b, p); };
}

// Reads the slab anew for the strip and again for its copy, then writes the same texts into both
// halves.
void TEtiquetasEntrada::relEtiqueta100x17DadosBeforePrint(Band& band, bool&)
{
    const Textos t = textos(chapas_);
    for (const QString& n : {QStringLiteral("1"), QStringLiteral("2")}) {
        band.label("lbDescricao" + n).text = comLocal(t, " - Loc.: ");
        poeBarras(band.get<kit::report::Barcode>("rbBarras" + n), t.numero, kModulo05, kEtiqueta05);
        band.label("lbNumero" + n).text = t.numero;
        band.label("lbMedidas" + n).text = t.medidas;
        band.label("lbLote" + n).text = t.lote;
        band.label("lbArea" + n).text = t.area;
        band.label("lbSequencia" + n).text = t.sequencia;
    }
}

void TEtiquetasEntrada::previewMod03()
{
    kit::report::PreviewOptions o;
    o.pdfFileName = kPdfEtiqueta;
    RelEtiquetaImp.preview(o);
}

void TEtiquetasEntrada::previewMod05()
{
    kit::report::PreviewOptions o;
    o.pdfFileName = kPdfEtiqueta;
    relEtiqueta100x17duasColunas.preview(o);
}

// ---------------------------------------------------------------------------

void imprime(QWidget* dono, kit::db::Query& chapas, bool loteUnico, const Escolha& escolha)
{
    // The layouts run in ascending switch position, and position 5 is not tested. Each object is a
    // temporary that lives until its statement ends, which suffices because the preview is modal.
    const QString& c = escolha.controle2;
    if (ligado(c, 2)) TF_Impeti(dono, chapas, escolha.empresa).preview();
    if (ligado(c, 3)) TF_Impetie(dono, chapas).preview();
    // The emptiness test sits inside the switch test, so a batch without slabs warns once per
    // layout: twice when positions 4 and 7 are both on.
    if (ligado(c, 4)) {
        if (chapas.isEmpty()) kit::ui::prompts().warning(kSemChapas, QStringLiteral("Atenção"));
        else TEtiquetasEntrada(dono, chapas, escolha, loteUnico).previewMod03();
    }
    if (ligado(c, 6)) TF_Impeti50(dono, chapas, escolha.empresa1).preview();
    if (ligado(c, 7)) {
        if (chapas.isEmpty()) kit::ui::prompts().warning(kSemChapas, QStringLiteral("Atenção"));
        else TEtiquetasEntrada(dono, chapas, escolha, loteUnico).previewMod05();
    }
}

}  // namespace etiquetas
