/*
 * Applies the pricing rule of an item field as the user leaves it, changing the CamposItem in
 * place. The quantity rule (lines "2" to "4") and the width rule (unit "M2") rebuild the total;
 * the discount rule works on the total it finds, so it has to run after them. Unit price and item
 * total are derived from each other without touching the reserve.
 */
#include "sales/Precos.h"

#include "kit/text/Text.h"
#include "sales/Totais.h"

namespace sales {

namespace {

// Positions count from 1; a string too short to reach one reads as not set.
bool em(const QString& s, int posicao, QChar c) { return s.size() >= posicao && s.at(posicao - 1) == c; }

// The technical reserve joins the item total unless the settings keep it out.
void somaReserva(CamposItem& c, const RegrasPreco& r)
{
    if (!r.reservaForaDoTotal) c.total += c.reservaTecnica;
}

// Overwrites the typed percentage with the signed change in the total: 10 on a total of 200 leaves
// 180 and a descontoItem of -20.
void aplicaPercentual(CamposItem& c, double d)
{
    const double antes = c.total;
    c.total = antes - antes * d / 100;
    c.descontoItem = c.total - antes;
}

}  // namespace

RegrasPreco RegrasPreco::dosParametros(const QString& controle, const QString& cl, const QString& rt,
                                       const QString& indSer, const QString& acrescimo)
{
    RegrasPreco r;
    r.aceitaNegativo = em(controle, 3, 'V');
    r.precoDigitavel = em(controle, 5, 'V');
    r.reservaForaDoTotal = cl.trimmed() == QLatin1String("1");
    r.calculaReserva = rt.trimmed() == QLatin1String("X");
    r.servicoLinear = indSer.trimmed() == QLatin1String("1");
    r.habilitaDesconto = acrescimo.trimmed() == QLatin1String("1");
    return r;
}

QString saidaQuantidade(CamposItem& c, const RegrasPreco& r, const ProdutoPreco& p, double percentualArquiteto)
{
    if (c.qtde == 0) return kQuantidadeObrigatoria;
    // Slabs are priced by their dimensions when the width is left.
    if (mesmoCodigo(p.linha, QLatin1String("2")) || mesmoCodigo(p.linha, QLatin1String("3")) ||
        mesmoCodigo(p.linha, QLatin1String("4"))) {
        c.total = c.qtde * c.precoUnit;
        somaReserva(c, r);
    }
    if (r.calculaReserva) {
        c.reservaTecnica = percentualArquiteto * c.total / 100;
        somaReserva(c, r);
    }
    return {};
}

QString saidaComprimento(const CamposItem& c) { return c.qtde > 0 ? QString() : kQuantidadeInvalida; }

void saidaLargura(CamposItem& c, const RegrasPreco& r, double percentualArquiteto, int casas)
{
    if (c.um.trimmed() != QLatin1String("M2")) return;
    if (c.comprimento == 0 || c.largura == 0) {
        c.comprimento = 1;
        c.largura = 1;
    }
    if (r.servicoLinear && c.un.trimmed() == QLatin1String("ML")) {
        c.total = c.comprimento * c.qtde * c.precoUnit;
    } else {
        // For 2.5 x 1.2, quantity 3 and price 100, the area is 9 and the total 900. A 10 percent
        // reserve is then 90, taken before it joins the total.
        c.area = c.largura * c.comprimento * c.qtde;
        if (casas >= 0) c.area = kit::text::roundTo(c.area, casas);
        c.total = c.precoUnit * c.area;
    }
    c.reservaTecnica = percentualArquiteto * c.total / 100;
    somaReserva(c, r);
}

SaidaDescontoItem saidaDescontoItem(CamposItem& c, const RegrasPreco& r, const ProdutoPreco& p, bool master)
{
    const double d = c.descontoItem;
    SaidaDescontoItem s;
    if (master || d >= 0) {
        if (c.descontoEmPercentual) {
            aplicaPercentual(c, d);
            s.travaCampos = true;
        } else {
            c.total -= d;
            s.travaCampos = master;
        }
        return s;
    }
    if (!r.aceitaNegativo) {
        s.recusa = kDescontoNegativo;
        return s;
    }
    // The size of the surcharge is held to the product's limit.
    if (-d > p.limiteDesconto) {
        s.recusa = kDescontoAcima;
        return s;
    }
    // Only a non-master's negative value gets here, and it counts as a percentage even in amount
    // mode: -5 on 200 gives 210.
    aplicaPercentual(c, d);
    s.travaCampos = true;
    return s;
}

void saidaPrecoUnitario(CamposItem& c)
{
    if (c.comprimento > 0 && c.precoUnit > 0)
        c.total = c.comprimento * c.largura * c.qtde * c.precoUnit;
    else
        c.total = c.qtde * c.precoUnit;
}

void saidaTotalItem(CamposItem& c)
{
    if (!(c.total > 0)) return;
    const double divisor = c.comprimento > 0 ? c.largura * c.comprimento * c.qtde : c.qtde;
    // A width or quantity of 0 would divide by zero. Otherwise 900 over 2.5 x 1.2 x 3 gives a unit
    // price of 100.
    if (c.comprimento < 0 || divisor == 0) return;
    c.precoUnit = c.total / divisor;
}

}  // namespace sales
