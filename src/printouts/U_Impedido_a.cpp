/*
 * Adapts the base report by shifting columns once in the constructor and correcting texts as bands
 * print. It reads no data of its own: rooms, lines and pictures are those the base loads at report
 * start. The line handler counts on running after the base's, since it takes the unit from the
 * label that one has just filled.
 */
#include "printouts/U_Impedido_a.h"

#include "kit/text/Text.h"
#include "printouts/Moldura.h"

using kit::report::Band;
using kit::text::formatFloat;
using printouts::unidades;

TF_Impedido_a::TF_Impedido_a(QWidget* owner, const sales::FonteDocumento& fonte) : TF_impedido_c(owner, fonte)
{
    // The complement joins the work-site address.
    Band& titulo = *QuickRep1.band(kit::report::BandType::Title);
    titulo.label("qrEndObra").rect.setWidth(160);
    depois(titulo, [this](Band& b) {
        const sales::DadosImpressao& d = fonte_.dadosImpressao();
        b.label("qrEndObra").text = d.complemento.isEmpty() ? d.endereco : d.endereco + ", Compl.: " + d.complemento;
        b.label("lbComp").visible = false;
        b.label("qrComp").visible = false;
    });

    // The description starts the line; the quantity takes the area's place.
    auto* detalhe = QuickRep1.detail();
    Band& sala = detalhe->band();
    Band& linhaBand = detalhe->subDetails()[0]->band();
    // A copy of the area heading's rectangle; quantity and area share this place from here on, and
    // linha decides per line which of them shows.
    const QRectF area = sala.label("lbM2").rect;
    sala.label("lbQtde").rect.moveLeft(area.x());
    sala.label("lbDescricao").rect.moveLeft(0);
    linhaBand.label("qrQtde").rect.moveLeft(linhaBand.label("qrM2").rect.x());
    linhaBand.label("qrDescricao").rect.moveLeft(0);
    depois(sala, [](Band& b) { b.label("lbM2").visible = false; });
    depois(linhaBand, [this](Band& b) { linha(b); });
}

void TF_Impedido_a::linha(Band& band)
{
    const auto& c = fonte_.dadosImpressao().caixas;
    const int v = variante();
    auto s = [&](const char* f) { return linhas_.value(QString::fromLatin1(f)).toString(); };
    auto n = [&](const char* f) { return linhas_.value(QString::fromLatin1(f)).toDouble(); };
    // Filled by position: quantity, area, length, total, unit, product line. Swapping two numbers
    // would still compile and would falsify the price.
    const Linha l{n("QTDE"), n("QTDE_M2"), n("COMPRIMENTO"), n("TOTAL_VISTA"), s("UN"), s("LINHA")};
    const bool materiaPrima = l.linha == QLatin1String("1");

    auto& q = band.label("qrQtde");
    if (v == 3 || v == 4) {
        q.text = (l.un == QLatin1String("ML") || l.un == QLatin1String("M2"))
                     ? formatFloat("#########,0.00", printouts::metrosOuQuantidade(l.qtde, l.comprimento))
                     : formatFloat("######,0.00", l.qtde);
    } else {
        // Variant 0 measures every "ML" line in metres, variant 2 just those whose LINHA is "1".
        const bool porMetro = l.un == QLatin1String("ML") && (v == 0 || (v == 2 && materiaPrima));
        q.text = porMetro ? formatFloat("#########,0.000", printouts::metrosOuQuantidade(l.qtde, l.comprimento)) : formatFloat("######,0.00", l.qtde);
    }

    // One place: the area on a line in square metres that has one,
    // otherwise the quantity.
    auto& area = band.label("qrM2");
    // Tests the unit as printed, so qrUnd must already hold this line's text and not the previous
    // line's.
    const bool mostraArea = printouts::imprimeArea(band.label("qrUnd").text, l.qtdeM2);
    area.text = formatFloat("#########,0.000", l.qtdeM2);
    area.visible = mostraArea && !c.quantidades;
    q.visible = !mostraArea && !c.quantidades;

    const RegraPreco p = regraPreco(l, v);
    // Three decimals mark a divisor replaced by a variant rule. Variant 0, unit "ML", length 2.5,
    // quantity 4 and total 100 give the divisor 10 and a price of 10 with three decimals.
    const char* mascara = p.substituido ? "#########,0.000" : "#######,0.00";
    band.label("qrVlUnit").text = p.divisor == 0 ? QString() : formatFloat(mascara, l.totalVista / p.divisor);

    // Wider than the base's 210 because the description starts at 0 here; the enlarged picture
    // begins at 250.
    if (c.imagemAmpliada) band.label("qrDescricao").rect.setWidth(unidades(238));
}
