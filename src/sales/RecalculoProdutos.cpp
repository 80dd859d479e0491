#include "sales/RecalculoProdutos.h"

#include "data/Operacao.h"
#include "sales/DescontoProdutos.h"
#include "kit/text/Text.h"

namespace sales {

namespace {

// A figure as a window field holds it.
double campo(double v) { return kit::text::roundTo(v, 2); }

QChar posicao(const QString& s, int pos) { return s.size() >= pos ? s.at(pos - 1) : QChar(); }

// The reserve of amount `x`: a gross-up, so that the reserve is IND percent of
// the total it is built into; or, kept out of the items, IND percent of x.
double reservaDe(double x, double ind, bool foraDoItem)
{
    if (foraDoItem) return x * ind / 100;
    return x / ((100 - ind) / 100) - x;
}

}  // namespace

ParametrosProdutos ParametrosProdutos::dos(const QString& rt, const QString& cl, const QString& indSer, double ipi,
                                           const QString& osi, const QString& controle,
                                           const std::array<double, 5>& limites,
                                           const std::array<double, 5>& redutores)
{
    ParametrosProdutos p;
    p.rtNaRevenda = rt.trimmed() == QLatin1String("X");
    p.rtForaDoItem = cl.trimmed() == QLatin1String("1");
    p.indiceServico = indSer.trimmed() == QLatin1String("1");
    p.ipi = ipi;
    p.osi = osi.trimmed() == QLatin1String("1");
    p.areaEmDuasCasas = posicao(controle, 9) == QLatin1Char('V');
    p.rtSemAcrescimo = posicao(controle, 27) == QLatin1Char('F');
    p.limites = limites;
    p.redutores = redutores;
    return p;
}

QString descricaoAtualizada(const QString& atual, const QString& produto)
{
    for (int k = 2; k <= 30 && k <= atual.size(); ++k)
        if (atual.at(k - 1) == QLatin1Char(','))
            return (atual.left(k - 1) + QStringLiteral(", ") + produto).left(60);
    return atual;
}

void reprecaCopia(LinhaProduto& l, const ParametrosProdutos& p)
{
    if (!l.produto) return;
    const ProdutoDaLinha& pr = *l.produto;
    if (!l.servico) {
        l.precoUnit = pr.vlVenda;
    } else if (p.indiceServico && l.servico->um.trimmed() == QLatin1String("ML")) {
        l.precoUnit = l.servico->indice > 0 ? pr.vlVenda * l.servico->indice / 100 : pr.vlVenda;
    } else if (l.servico->indice > 0) {
        // A row sold by the linear metre keeps its price.
        if (l.um.trimmed() != QLatin1String("ML")) l.precoUnit = pr.vlVenda + l.servico->indice * pr.vlVenda / 100;
    } else {
        l.precoUnit = pr.vlVenda;
    }
    l.prCusto = pr.custo;
    l.prIcmsD = pr.perda;
    l.descricao = descricaoAtualizada(l.descricao, pr.descricao);
}

namespace {

// One row's total and R.T.; a stone row adds its total to `baseIpi` when
// the settings charge IPI. The line kept out of the R.T. stays as it is.
LinhaProdutoRecalculada recalculaLinha(const LinhaProduto& l, const ParametrosProdutos& par, double ind,
                                       double& baseIpi)
{
    const bool fora = par.rtForaDoItem;
    const QString semReserva = par.rtNaRevenda ? QStringLiteral("5") : QStringLiteral("2");
    LinhaProdutoRecalculada out{false, l.totalVista, l.qtdeM2, 0};
    if (l.linha == semReserva) return out;
    out.recalculada = true;
    const double tp = l.totalPrazo;
    double total = 0, x = 0;
    if (l.linha != QLatin1String("1")) {
        const double m = l.qtde * l.precoUnit;
        x = !fora && !par.rtSemAcrescimo ? tp + m : m;
        total = tp + m;
    } else {
        if (par.ipi > 0) baseIpi += l.totalVista;
        const double indice = l.servico ? l.servico->indice : 0;
        if (par.indiceServico && l.un.trimmed() == QLatin1String("ML") && indice > 0) {
            const double a = l.comprimento * l.precoUnit * l.qtde;
            x = tp + a;
            total = tp + a;
        } else {
            const double a = l.largura * l.comprimento * l.precoUnit * l.qtde;
            x = par.rtSemAcrescimo ? a : tp + a;
            if (!par.areaEmDuasCasas) {
                total = tp + a;
            } else {
                const double area = kit::text::roundTo(l.qtde * l.largura * l.comprimento, 2);
                out.qtdeM2 = area;
                total = tp + area * l.precoUnit;
            }
        }
    }
    out.reserva = reservaDe(x, ind, fora);
    if (!fora) total += out.reserva;
    out.totalVista = campo(total);
    return out;
}

}  // namespace

ResultadoProdutos recalculaProdutos(const EntradaProdutos& e)
{
    const ParametrosProdutos& par = e.parametros;
    const double ind = e.percentualArquiteto;
    if (!par.rtForaDoItem && ind >= 100) data::recusa(kPercentualArquitetoInvalido);

    ResultadoProdutos r;
    r.linhas.reserve(e.linhas.size());
    double baseIpi = 0;
    for (const LinhaProduto& l : e.linhas) {
        r.linhas.push_back(recalculaLinha(l, par, ind, baseIpi));
        r.reservaLinhas += r.linhas.back().reserva;
    }

    // Document totals.
    double g = 0;
    for (const LinhaProdutoRecalculada& l : r.linhas) g += l.totalVista;
    g = campo(g);
    const double d = campo(e.desconto);
    r.totalVendas = g;
    if (par.ipi > 0) {
        const double ipi = par.ipi * baseIpi / 100;
        r.ipi = campo(ipi - campo(e.percentualDescontoAntes) * ipi / 100);
    }
    r.totalGeral = campo(r.ipi + g - d);
    const double reservaTotal = ind > 0 ? r.reservaLinhas : 0;

    // The seller's commission: the products' rates, less the architect's
    // percentage, at the same rate on the discounted total, then the ladder.
    double c0 = 0;
    for (size_t i = 0; i < e.linhas.size(); ++i)
        if (e.linhas[i].produto) c0 += r.linhas[i].totalVista * e.linhas[i].produto->comissao / 100;
    if (c0 > 0 && ind > 0) c0 -= ind * c0 / 100;
    const double p = g == 0 ? 0 : d / g * 100;
    r.percentualDesconto = campo(p);
    r.comissaoItens = campo(c0);
    FaixasComissao f;
    for (int i = 0; i < 5; ++i) {
        f.limite[i] = par.limites[i];
        f.redutor[i] = par.redutores[i];
    }
    f.semReducao = par.osi;
    r.comissao = comissaoDoDocumento(f, e.aVista, r.comissaoItens, g, d);

    // The reserve the header keeps: none without an architect, and less the
    // discount percentage.
    double rt = e.temArquiteto ? reservaTotal : 0;
    rt -= r.percentualDesconto * rt / 100;
    r.reservaTecnica = campo(rt);
    return r;
}

}  // namespace sales
