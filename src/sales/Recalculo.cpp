/*
 * Turns a document's rows and settings into the totals and seller commission it is saved with. The
 * entry function refuses an unusable architect percentage, then prices the rows one by one while
 * they add to a single unrounded reserve. The document totals are rounded from those new row
 * totals. The commission comes last, because it needs both the new row totals and the rounded
 * sales total and discount.
 */
#include "sales/Recalculo.h"

#include "data/Operacao.h"
#include "kit/text/Text.h"

namespace sales {

const QString kPercentualArquitetoInvalido =
    QStringLiteral("O percentual de comissão do arquiteto deve ser menor que 100%.");

namespace {

double campo(double v) { return kit::text::roundTo(v, 2); }

// A share of a total that is 0 is 0.
double razao(double parte, double total) { return total == 0 ? 0 : parte / total; }

}  // namespace

ParametrosRecalculo ParametrosRecalculo::dos(const QString& rt, const QString& cl, const QString& indSer,
                                              const QString& controle, const std::array<double, 5>& limites,
                                              const std::array<double, 5>& redutores, const QString& osi)
{
    ParametrosRecalculo p;
    p.rt = rt;
    p.cl = cl;
    p.indSer = indSer;
    // Character 9 is index 8; a shorter string leaves the switch off instead of reading past its
    // end.
    p.areaEmDuasCasas = controle.size() >= 9 && controle.at(8) == QLatin1Char('V');
    p.ajusteForaDaReserva = controle.size() >= 27 && controle.at(26) == QLatin1Char('F');
    p.limites = limites;
    p.redutores = redutores;
    p.osi = osi == QLatin1String("1");
    return p;
}

namespace {

// One row's total and its share of the technical reserve (added to
// `reserva`); a row marked to go, or of the line kept out of the reserve,
// stays as it is.
LinhaRecalculada recalculaLinha(const LinhaRecalculo& l, const ParametrosRecalculo& par, double p, double& reserva)
{
    const QString foraDaConta = par.rt == QLatin1String("X") ? QStringLiteral("5") : QStringLiteral("2");
    const bool simples = par.cl == QLatin1String("1");
    // The unit depends on the mode: the percentage itself when simple, otherwise the fraction of
    // the price left after the reserve, so p = 10 gives 0.9.
    const double fator = simples ? p : (100 - p) / 100;
    LinhaRecalculada out{false, l.totalVista, l.qtdeM2};
    if (l.excluir || l.linha == foraDaConta) return out;
    const bool chapa = l.linha == QLatin1String("1");
    const bool porMetroLinear =
        chapa && par.indSer == QLatin1String("1") && l.un == QLatin1String("ML") && l.indiceServico > 0;
    // This affects only the base of the reserve; the row total below still adds the full
    // adjustment.
    const double ajusteNaBase = par.ajusteForaDaReserva ? 0 : l.ajuste;
    double base;
    if (porMetroLinear) base = l.comprimento * l.precoUnit * l.qtde + l.ajuste;
    else if (chapa) base = l.largura * l.comprimento * l.precoUnit * l.qtde + ajusteNaBase;
    else base = l.qtde * l.precoUnit + ajusteNaBase;

    // Stays 0 in simple mode, where the reserve is accumulated but not built into the row total.
    double parte = 0;
    if (simples) reserva += base * fator / 100;
    else {
        // With a base of 90 and p = 10, 90 / 0.9 - 90 = 10, which is 10% of the resulting 100.
        parte = base / fator - base;
        reserva += parte;
    }

    out.recalculada = true;
    if (!chapa) out.totalVista = l.qtde * l.precoUnit + l.ajuste + parte;
    else if (porMetroLinear) out.totalVista = l.comprimento * l.precoUnit * l.qtde + l.ajuste + parte;
    else if (par.areaEmDuasCasas) {
        // The rounded area prices the row and replaces its stored area, while the reserve base
        // above keeps the unrounded one: 1.11 x 1.11 x 1 is charged as 1.23, not 1.2321.
        const double area = campo(l.largura * l.comprimento * l.qtde);
        out.totalVista = l.precoUnit * area + l.ajuste + parte;
        out.qtdeM2 = area;
    } else out.totalVista = l.largura * l.comprimento * l.precoUnit * l.qtde + l.ajuste + parte;
    return out;
}

// The seller's commission `k` (the products' rates, less the architect's
// share) reduced by the band of the document's discount.
void comissaoPorFaixa(ResultadoRecalculo& r, const ParametrosRecalculo& par, bool aVista, double k, double totalVendas,
                      double desconto)
{
    const double d = razao(desconto, totalVendas) * 100;
    // Compared as a percentage of six decimals, so that 10.000000000000002
    // stays in the band of 10.
    const double d6 = kit::text::roundTo(d, 6);
    const double comissao = campo(k);
    // Applies the commission's effective rate to the discounted total: 50 on 1000 with a discount
    // of 100 gives 5% of 900, or 45.
    const double sobreDescontado = (totalVendas - desconto) * (razao(comissao, totalVendas) * 100) / 100;
    // Also records the band in the result. Bands count from 1 and the array from 0; a reducer of
    // 20 turns 45 into 36.
    auto reduzida = [&](int faixa) {
        r.faixa = faixa;
        return campo(sobreDescontado - sobreDescontado * par.redutores[faixa - 1] / 100);
    };
    const auto& lim = par.limites;
    // Tested before the cash sale exemption, so a discount above the last limit is reduced even
    // for cash.
    if (d6 > lim[4]) {
        r.percentualDesconto = campo(d);
        r.comissao = reduzida(5);
    } else if (par.osi && aVista) {
        r.comissao = campo(sobreDescontado);
    } else {
        r.percentualDesconto = campo(d);
        int faixa = 0;
        if (d6 <= lim[0]) faixa = 1;
        if (lim[0] < d6 && d6 <= lim[1]) faixa = 2;
        if (lim[1] < d6 && d6 <= lim[2]) faixa = 3;
        if (lim[2] < d6 && d6 <= lim[3]) faixa = 4;
        if (lim[3] < d6 && d6 <= lim[4]) faixa = 5;
        if (d6 >= lim[4]) faixa = 5;
        // Without a discount the percentage of 0 could fall into band 1; clearing the band keeps
        // the commission unreduced.
        if (desconto == 0) faixa = 0;
        r.comissao = faixa > 0 ? reduzida(faixa) : campo(sobreDescontado);
        r.faixa = faixa;
    }
}

}  // namespace

ResultadoRecalculo recalcula(const EntradaRecalculo& e)
{
    const ParametrosRecalculo& par = e.parametros;
    const double p = e.percentualArquiteto;
    // Checked before any row is priced, since p = 100 would make the gross-up divisor zero; simple
    // mode is refused too.
    if (p >= 100) data::recusa(kPercentualArquitetoInvalido);

    ResultadoRecalculo r;
    r.linhas.reserve(e.linhas.size());
    double reserva = 0;
    for (const LinhaRecalculo& l : e.linhas) r.linhas.push_back(recalculaLinha(l, par, p, reserva));

    // Document totals, as the window's two-decimal fields hold them.
    r.reservaItens = campo(reserva);
    double soma = 0;
    // A row of the line left out still counts with its old total; only marked rows are skipped.
    for (size_t i = 0; i < e.linhas.size(); ++i)
        if (!e.linhas[i].excluir) soma += r.linhas[i].totalVista;
    const double totalVendas = campo(soma);
    const double desconto = campo(e.desconto);
    r.totalVendas = totalVendas;
    r.totalGeral = campo(totalVendas - desconto + campo(e.frete));
    r.totalReserva = (p > 0 && e.temArquiteto) ? campo(reserva) : 0;

    // Seller commission: the products' rates, less the architect's share.
    double k = 0;
    for (size_t i = 0; i < e.linhas.size(); ++i) {
        const LinhaRecalculo& l = e.linhas[i];
        if (l.excluir || !l.produtoEncontrado) continue;
        k += r.linhas[i].totalVista * l.comissaoProduto / 100;
    }
    // The architect's share is a percentage of the commission, not of the sales: k = 50 and p = 10
    // leave 45.
    if (k > 0 && p > 0) k -= k * p / 100;
    comissaoPorFaixa(r, par, e.aVista, k, totalVendas, desconto);
    return r;
}

}  // namespace sales
