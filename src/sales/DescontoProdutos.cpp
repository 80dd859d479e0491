#include "sales/DescontoProdutos.h"

namespace sales {

SaidaDesconto saidaDoDescontoProdutos(Totais& t, double comissaoBase, const FaixasComissao& f, bool aVista)
{
    t.comissao = comissaoBase;
    SaidaDesconto s = saidaDoDesconto(t, f, aVista);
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
