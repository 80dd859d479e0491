/*
 * Adapts the inherited room layout without building bands of its own. The constructor renames two
 * headings and hangs linha behind the line band's existing work, so the texts linha sets at print
 * time replace those the base put there. linha gets its quantity through the virtual quantidade,
 * which lets a derived model change that column alone.
 */
#include "printouts/U_Impedido_d.h"

#include "kit/text/Text.h"
#include "printouts/Moldura.h"

using kit::report::Band;
using kit::text::formatFloat;

TF_impedido_d::TF_impedido_d(QWidget* owner, const sales::FonteDocumento& fonte) : TF_impedido_c(owner, fonte)
{
    auto* detalhe = QuickRep1.detail();
    Band& sala = detalhe->band();
    sala.label("lbQtde").text = QStringLiteral("Peças");
    sala.label("lbM2").text = QStringLiteral("Qtde");
    depois(detalhe->subDetails()[0]->band(), [this](Band& b) { linha(b); });
}

double TF_impedido_d::quantidade(const Linha& l, int variante) const
{
    if (l.un == QLatin1String("ML")) {
        // In variant 2 the bare length is shown, leaving the pieces out: 3 pieces of 2.5 print
        // 2.50.
        if (variante == 2 && l.linha == QLatin1String("1") && l.comprimento > 0) return l.comprimento;
        return printouts::metrosOuQuantidade(l.qtde, l.comprimento);
    }
    return l.qtdeM2 > 0 ? l.qtdeM2 : l.qtde;
}

void TF_impedido_d::linha(Band& band)
{
    const auto& c = fonte_.dadosImpressao().caixas;
    const int v = variante();
    auto s = [&](const char* f) { return linhas_.value(QString::fromLatin1(f)).toString(); };
    auto n = [&](const char* f) { return linhas_.value(QString::fromLatin1(f)).toDouble(); };
    const Linha l{n("QTDE"), n("QTDE_M2"), n("COMPRIMENTO"), n("TOTAL_VISTA"), s("UN"), s("LINHA")};

    // Pieces: services and labour (lines after "2") have none.
    auto& pecas = band.label("qrQtde");
    pecas.text = formatFloat("######,0.00", l.qtde);
    // LINHA is compared as text, not as a number.
    pecas.visible = !c.quantidades && l.linha <= QLatin1String("2");

    auto& q = band.label("qrM2");
    q.text = formatFloat("#########,0.00", quantidade(l, v));
    q.visible = !c.m2;

    const RegraPreco p = regraPreco(l, v);
    // The "ML" rule is tested first because it keeps two decimals even though the divisor was
    // replaced. With a total of 100 and a divisor of 3, another variant rule prints 33.333 and the
    // base rule 33.33.
    const char* mascara = p.sempreDuas ? "#########,0.00" : p.substituido ? "#########,0.000" : "#######,0.00";
    band.label("qrVlUnit").text = p.divisor == 0 ? QString() : formatFloat(mascara, l.totalVista / p.divisor);
}
