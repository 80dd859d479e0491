#include "sales/DescontoProdutos.h"

#include "kit/text/Text.h"

namespace sales {

double comissaoDoDocumento(const FaixasComissao& f, bool aVista, double comissaoItens, double totalVendas,
                           double desconto)
{
    using kit::text::roundTo;
    const double c0 = roundTo(comissaoItens, 2);
    const double g = totalVendas;
    const double d = roundTo(desconto, 2);
    // The same rate on the discounted total.
    const double taxa = g == 0 ? 0 : c0 / g * 100;
    const double c = (g - d) * taxa / 100;
    const double p = g == 0 ? 0 : roundTo(d / g * 100, 6);
    const double* lim = f.limite;
    auto reduz = [&](int faixa) { return c * (1 - f.redutor[faixa] / 100); };
    double comissao = c0;
    if (p > lim[4]) {
        comissao = reduz(4);
    } else if (d == 0 || (f.semReducao && aVista)) {
        comissao = c;
    } else {
        // Each band that holds replaces the one before (limits set out of
        // order leave the commission of the items).
        if (p <= lim[0]) comissao = reduz(0);
        for (int i = 1; i < 5; ++i)
            if (lim[i - 1] < p && p <= lim[i]) comissao = reduz(i);
        if (p >= lim[4]) comissao = reduz(4);
    }
    return roundTo(comissao, 2);
}

SaidaDesconto saidaDoDescontoProdutos(Totais& t, double comissaoBase, const FaixasComissao& f, bool aVista)
{
    t.comissao = comissaoBase;
    SaidaDesconto s = saidaDoDesconto(t, f, aVista);
    t.comissao = comissaoDoDocumento(f, aVista, comissaoBase, t.totalVendas, t.desconto);
    // A refusal leaves the document as its rows make it, without discount.
    s.totalGeralAnterior = t.totalVendas + t.frete;
    s.comissaoAnterior = comissaoBase;
    return s;
}

FimLiberacao liberaDescontoProdutos(Totais& t, double comissaoBase, const FaixasComissao& f, Senha s,
                                    bool continuaSemDesconto)
{
    // The net-amount commission the release reduces, from the base again.
    const double v = t.totalVendas;
    t.totalComissao = v != 0 ? (v - t.desconto) * comissaoBase / v : 0;
    SaidaDesconto lembrado;
    lembrado.totalGeralAnterior = v + t.frete;
    lembrado.comissaoAnterior = comissaoBase;
    const double recusado = v != 0 ? t.desconto / v * 100 : 0;
    const FimLiberacao fim = liberaDesconto(t, f, lembrado, s, continuaSemDesconto);
    // Released, the discount is above the last band, whatever the payment
    // kind; undone, there is none.
    if (fim != FimLiberacao::Pendente) t.comissao = comissaoDoDocumento(f, false, comissaoBase, v, t.desconto);
    if (fim == FimLiberacao::Desfeito) {
        t.totalComissao = comissaoBase;
        // A seller who goes on without the release still sees the rate he
        // asked for; only its amount is gone.
        if (s == Senha::NaoMaster) t.descontoPercentual = recusado;
    }
    return fim;
}

SaidaArquiteto saidaDoArquiteto(Modo modo, double percentual, double limiteSemSenha, bool reservaForaDoTotal)
{
    if (modo == Modo::Nenhum) return SaidaArquiteto::Nada;
    if (!reservaForaDoTotal && percentual >= 100) return SaidaArquiteto::Recusada;
    if (arquitetoPedeSenha(percentual, limiteSemSenha)) return SaidaArquiteto::PedeSenha;
    return SaidaArquiteto::Aceita;
}

}  // namespace sales
