/*
 * Computes the money of a quote from the document's structs and changes only the objects passed
 * in. An item goes through itemConfirmado, which builds the row from the item fields, and then
 * aplicaConfirmacao, which brings that row into the running totals; itemRegravado merges it into
 * an existing row on an alteration. saidaDoDesconto works out the commission again from those
 * running totals, so they must be current when it is called.
 */
#include "sales/Totais.h"

#include "kit/text/Codigo.h"

namespace sales {

bool mesmoCodigo(const QString& guardado, QLatin1String codigo)
{
    return kit::text::codigoGuardado(guardado) == codigo;
}

std::optional<Preco> precoDaChapa(const QString& moeda, double vlVenda, double area, const Cotacoes& c)
{
    double taxa = 0;
    if (mesmoCodigo(moeda, QLatin1String("Real")))
        taxa = 1;
    else if (mesmoCodigo(moeda, QLatin1String("Dolar")))
        taxa = c.dolar;
    else if (mesmoCodigo(moeda, QLatin1String("Euro")))
        taxa = c.euro;
    else
        return std::nullopt;
    // A known currency with a rate of 0 gives a price of 0, which the caller can tell from the
    // empty result of an unknown currency.
    return Preco{vlVenda * taxa, vlVenda * area * taxa};
}

double precoAVista(double total, double percentualReserva) { return total - percentualReserva * total / 100; }

void somaChapa(Totais& t, double total)
{
    t.totalVendas += total;
    t.totalGeral = t.totalVendas;
}

// With limits 5, 10, 15, 20 and 25, a discount of 4 gives 0, exactly 5 gives redutor[0], 5.1 to 10
// gives redutor[1] and 12 gives redutor[2]. The loop takes the first limit not below p, so the
// limits must ascend.
double redutorDaFaixa(const FaixasComissao& f, double p)
{
    if (p < f.limite[0]) return 0;
    if (p == f.limite[0]) return f.redutor[0];
    for (int i = 1; i < 5; ++i)
        if (p <= f.limite[i]) return f.redutor[i];
    return 0;
}

SaidaDesconto saidaDoDesconto(Totais& t, const FaixasComissao& f, bool aVista)
{
    SaidaDesconto s;
    const double p = t.totalVendas != 0 ? t.desconto / t.totalVendas * 100 : 0;
    const double c = t.totalVendas != 0 ? t.comissao / t.totalVendas * 100 : 0;
    // Sales of 1000 with commission 50 and discount 100 give p = 10 and c = 5, so the commission
    // on the remaining 900 is 45; a reduction of 20 percent then leaves 36.
    t.totalComissao = (t.totalVendas - t.desconto) * c / 100;
    if (p > f.limite[4]) {
        t.descontoPercentual = p;
        s.pedeSenha = true;
        s.totalGeralAnterior = t.totalGeral;
        // Must be read before the next line overwrites the commission. The general total is left
        // as it was on this path.
        s.comissaoAnterior = t.comissao;
        t.comissao = reduzido(t.totalComissao, f.redutor[4]);
        return s;
    }
    t.totalGeral = t.totalVendas - t.desconto + t.frete;
    t.descontoPercentual = p;
    if (f.semReducao || aVista)
        t.comissao = t.totalComissao;
    else
        t.comissao = reduzido(t.totalComissao, redutorDaFaixa(f, p));
    // When the first limit is 0, a discount of 0 would meet it exactly and take the first
    // reduction; without a discount the commission stays whole.
    if (t.desconto == 0) t.comissao = t.totalComissao;
    return s;
}

ItemTrabalho itemConfirmado(const Documento& d, const Produto& p)
{
    const CamposItem& c = d.item;
    ItemTrabalho it;
    it.iVendas = d.estado.contadorItens + 1;
    it.data = d.cabecalho.data;
    it.codProduto = p.codigo;
    it.marca = p.marca;
    it.grupo = p.grupo;
    it.linha = p.linha;
    it.un = c.un;
    // The product's line as the registry keeps it (30 characters wide).
    if (mesmoCodigo(p.linha, QLatin1String("1")))
        it.gl = c.comprimento * c.qtde * c.largura * p.ganhoLiq;
    else if (mesmoCodigo(p.linha, QLatin1String("2")) || mesmoCodigo(p.linha, QLatin1String("4")))
        it.gl = p.ganhoLiq * c.qtde;
    else if (mesmoCodigo(p.linha, QLatin1String("3")))
        it.gl = c.total;
    it.descricao = c.descricao;
    it.descricao1 = c.descricao1.left(kTamanhoDescricao1);
    it.qtde = c.qtde;
    it.qtdeM2 = c.largura * c.comprimento * c.qtde;
    it.um = c.um;
    it.comprimento = c.comprimento;
    it.largura = c.largura;
    it.precoUnit = c.precoUnit;
    it.desconto = d.totais.desconto;
    it.totalPrazo = c.descontoItem;
    it.precoVista = precoAVista(c.total, c.reservaTecnica);
    it.totalVista = c.total;
    it.prFrete = p.frete;
    it.prIcmsD = p.perda;
    it.prCustoProducao = p.custoProducao;
    it.prCustoFixo = p.custoFixo;
    it.prCustoInsumos = p.custoInsumos;
    it.prGanhoLiq = p.ganhoLiq;
    it.prCusto = p.custo;
    it.temProduto = true;
    it.itemServ = c.indice;
    it.pedido = d.cabecalho.codigo;
    it.ambiente = c.ambiente.left(kTamanhoAmbiente);
    it.icms = p.comissao;
    // The commission goes to the column of the sale type, so a total of 800 at 5 percent puts 40
    // in one of them. With neither type chosen, neither column is set here.
    const double comissao = c.total * p.comissao / 100;
    if (d.cabecalho.tipoVenda == kVendaAVista) it.comissaoVista = comissao;
    if (d.cabecalho.tipoVenda == kVendaAPrazo) it.comissaoPrazo = comissao;
    return it;
}

void aplicaConfirmacao(Documento& d, const ItemTrabalho& item, bool alterado)
{
    Totais& t = d.totais;
    EstadoJanela& e = d.estado;
    const double comissao = item.comissaoVista + item.comissaoPrazo;
    e.contadorItens = item.iVendas;
    // The remembered amounts of the old row leave before the new ones enter: sales of 1000 with
    // 300 remembered and 350 confirmed become 1050. The caller must have filled them for this row.
    if (alterado) {
        t.comissao -= e.comissaoLembrada;
        t.totalComissao -= e.comissaoLembrada;
        t.totalReserva -= e.reservaLembrada;
        t.totalVendas -= e.totalLembrado;
    }
    t.comissao += comissao;
    t.totalComissao += comissao;
    t.totalReserva += d.item.reservaTecnica;
    t.totalVendas += item.totalVista;
    t.totalGeral = t.totalVendas - t.desconto;
    e.alteraItem.clear();
}

ItemTrabalho itemRegravado(const ItemTrabalho& atual, const ItemTrabalho& confirmado)
{
    // Starts from the stored row, so a column not copied below keeps its old value; a new column
    // that the confirm should change has to be added here.
    ItemTrabalho it = atual;
    const ItemTrabalho& c = confirmado;
    it.iVendas = c.iVendas;
    it.data = c.data;
    it.un = c.un;
    it.descricao = c.descricao;
    it.descricao1 = c.descricao1;
    it.qtde = c.qtde;
    it.qtdeM2 = c.qtdeM2;
    it.um = c.um;
    it.comprimento = c.comprimento;
    it.largura = c.largura;
    it.precoUnit = c.precoUnit;
    it.desconto = c.desconto;
    it.totalPrazo = c.totalPrazo;
    it.precoVista = c.precoVista;
    it.totalVista = c.totalVista;
    it.comissaoVista = c.comissaoVista;
    it.comissaoPrazo = c.comissaoPrazo;
    it.itemServ = c.itemServ;
    it.usuario = c.usuario;
    if (c.pedido != 0) it.pedido = c.pedido;
    if (!c.codProduto.isEmpty()) {
        it.codProduto = c.codProduto;
        it.marca = c.marca;
        it.grupo = c.grupo;
        it.linha = c.linha;
        it.gl = c.gl;
        it.prFrete = c.prFrete;
        it.prIcmsD = c.prIcmsD;
        it.prCustoProducao = c.prCustoProducao;
        it.prCustoFixo = c.prCustoFixo;
        it.prCustoInsumos = c.prCustoInsumos;
        it.prGanhoLiq = c.prGanhoLiq;
        it.prCusto = c.prCusto;
        it.temProduto = true;
    }
    return it;
}

// Commission and reserve are taken from the item fields but the sales value from `item`, so the
// fields must hold the row being deleted.
void aplicaExclusao(Documento& d, const ItemTrabalho& item, double comissaoProduto)
{
    Totais& t = d.totais;
    const double comissao = d.item.total * comissaoProduto / 100;
    t.comissao -= comissao;
    t.totalComissao -= comissao;
    t.totalReserva -= d.item.reservaTecnica;
    t.totalGeral -= item.totalVista;
    t.totalVendas -= item.totalVista;
    t.desconto = 0;
}

}  // namespace sales
