/*
 * Prices an item of the product quote from the search result to the document's totals.
 * preencheDaPesquisa loads the product into the CamposItem, the exit rules then rework that same
 * item, and recusaConfirmacao decides whether it may become a row through itemDoProduto.
 * totaisDosItens finally sums the rows. Unlike saidaDescontoItem in sales/Precos.cpp, a positive
 * descontoItem here raises the total and a negative one lowers it.
 */
#include "sales/PrecosProdutos.h"

#include "kit/text/Text.h"

#include <cmath>

namespace sales {

namespace {

bool em(const QString& s, int posicao, QChar c) { return s.size() >= posicao && s.at(posicao - 1) == c; }

void somaReserva(CamposItem& c, const RegrasPreco& r)
{
    if (!r.reservaForaDoTotal) c.total += c.reservaTecnica;
}

// Compared as text, so "1" and "2" qualify, and so does an empty line.
bool linhaDeEstoque(const QString& linha) { return linha.trimmed() < QLatin1String("3"); }

}  // namespace

// Returns the first objection, or an empty string. With 2 decimals 1.25 passes and 1.255 is
// refused; the 1e-9 tolerance lets through values that differ only by binary floating-point noise.
QString recusaDoCampo(const QString& rotulo, double valor, double maior, int casas)
{
    const QString campo = QStringLiteral("O campo \"%1\"").arg(rotulo);
    if (valor < 0) return campo + QStringLiteral(" não pode ser negativo.");
    const QString mascara = QStringLiteral("#,##0.") + QString(casas, QLatin1Char('0'));
    if (kit::text::roundTo(valor, casas) > maior) return kit::text::fieldPastLimit(rotulo, maior, casas);
    // Finer than the field keeps: stored as another value than the one priced.
    if (std::abs(valor - kit::text::roundTo(valor, casas)) > 1e-9)
        return campo + QStringLiteral(" aceita até %1 casas decimais (o menor valor é %2).")
                           .arg(casas)
                           .arg(kit::text::formatFloat(mascara, std::pow(10.0, -casas)));
    return {};
}

QString recusaDaArea(double area)
{
    const QString rotulo = QStringLiteral("A área do item (Comprimento x Largura x Qtde)");
    if (kit::text::roundTo(area, 3) > kMaiorArea)
        return rotulo + QStringLiteral(" passa do maior valor que se pode gravar: %1 m².")
                            .arg(kit::text::formatFloat("#,##0.000", kMaiorArea));
    // An area of 0 is accepted; only a positive one that would round away is refused, such as 0.02
    // x 0.02 x 1 = 0.0004.
    if (area > 0 && kit::text::roundTo(area, 3) == 0)
        return rotulo + QStringLiteral(" é menor que o menor valor que se pode gravar: 0,001 m².");
    return {};
}

QString recusaDasMedidas(const CamposItem& c)
{
    // All four checks run, but the first message in this order wins, so a bad single measure is
    // reported ahead of the area it produces.
    for (const QString& r : {recusaDoCampo(kRotuloQuantidade, c.qtde, kMaiorQuantidade, 2),
                             recusaDoCampo(kRotuloComprimento, c.comprimento, kMaiorArea, 3),
                             recusaDoCampo(kRotuloLargura, c.largura, kMaiorArea, 3),
                             recusaDaArea(c.comprimento * c.largura * c.qtde)})
        if (!r.isEmpty()) return r;
    return {};
}

// Decides whether the service's index ends up in the surcharge or in the price. For line "1" with
// a price of 200 and an index of 15: without indSer the surcharge is 15 as it stands; with it, an
// "ML" service gets a surcharge of 30, and other units a unit price of 230.
PrecoDaPesquisa precoDaPesquisa(const QString& linha, double vlVenda, bool indSer, const ServicoVenda& s)
{
    PrecoDaPesquisa p;
    p.precoUnit = vlVenda;
    if (linha.trimmed() == QLatin1String("1")) {
        if (!indSer) {
            p.acrescimo = s.indice;
        } else if (s.indice > 0 && s.um.trimmed() == QLatin1String("ML")) {
            p.acrescimo = vlVenda * s.indice / 100;
        } else {
            p.precoUnit = vlVenda + vlVenda * s.indice / 100;
        }
    } else {
        p.acrescimo = indSer ? 0 : s.indice;
    }
    return p;
}

CamposAbertos preencheDaPesquisa(CamposItem& c, const ProdutoVenda& p, const ServicoVenda& s, bool indSer,
                                 bool alterando, const QString& controle)
{
    c.codigoProduto = p.produto.codigo;
    c.descricao = p.descricao;
    // The names cross: um takes the product's unit and un, below, the service's. saidaLargura
    // relies on this when it tests um for "M2" and un for "ML".
    c.um = p.un;
    const PrecoDaPesquisa preco = precoDaPesquisa(p.produto.linha, p.vlVenda, indSer, s);
    c.precoUnit = preco.precoUnit;
    c.descontoItem = preco.acrescimo;
    c.un = s.um;
    c.indice = s.codigo;
    CamposAbertos a;
    // A row being altered keeps its quantity and dimensions. In a new one, lines above "1" start
    // at quantity 0, which saidaQuantidadeProduto refuses until one is typed.
    if (!alterando) {
        c.qtde = 0;
        c.comprimento = 0;
        c.largura = 0;
        if (p.produto.linha.trimmed() > QLatin1String("1")) {
            a.acrescimo = true;
        } else {
            c.qtde = 1;
            a.comprimentoLargura = true;
            a.acrescimo = true;
        }
    }
    c.descontoEmPercentual = em(controle, 8, 'F');
    return a;
}

bool saldoInsuficiente(const QString& linha, double saldoM2, double qtde)
{
    if (!linhaDeEstoque(linha)) return false;
    // Both sides are rounded to 4 places so that floating-point noise cannot report a shortage; a
    // balance equal to the quantity is enough.
    return kit::text::roundTo(saldoM2, 4) < kit::text::roundTo(qtde, 4);
}

int casasDaArea(const QString& controle) { return em(controle, 9, 'V') ? 2 : 6; }

SaidaQuantidadeProduto saidaQuantidadeProduto(CamposItem& c, const RegrasPreco& r, const ProdutoVenda& p,
                                              double percentualArquiteto)
{
    SaidaQuantidadeProduto s;
    const QString linha = p.produto.linha.trimmed();
    // Only a flag: it is set even when the quantity is refused, and it does not stop the pricing.
    s.saldoInsuficiente = saldoInsuficiente(linha, p.saldoM2, c.qtde);
    s.recusa = recusaDoCampo(kRotuloQuantidade, c.qtde, kMaiorQuantidade, 2);
    if (s.recusa.isEmpty() && c.qtde == 0) s.recusa = kQuantidadeObrigatoria;
    if (!s.recusa.isEmpty()) return s;
    if (linha == QLatin1String("2") || linha == QLatin1String("3") || linha == QLatin1String("4")) {
        c.total = c.qtde * c.precoUnit;
        somaReserva(c, r);
    }
    if (linhaDeEstoque(linha)) {
        // With 2.5 per package, a quantity of 11 is 4.4 packages, so 5 are sold and the quantity
        // becomes 12.5. Rounding to 9 places before ceil keeps noise just above a whole number
        // from adding a package.
        if (p.unm2 > 0) {
            // Sold by whole packages: the quantity goes up to the next one.
            const double pacotes = std::ceil(kit::text::roundTo(c.qtde / p.unm2, 9));
            c.qtde = pacotes * p.unm2;
            c.descricao1 = kit::text::formatFloat("######,0", pacotes) + " UNIDADES";
        }
        c.comprimento = 1;
        c.largura = 1;
        // Assigned afresh, so for line "2" this replaces the total and reserve of the block above
        // instead of adding to them, and uses the quantity after package rounding.
        c.total = c.qtde * c.precoUnit;
        somaReserva(c, r);
    }
    if (r.calculaReserva) {
        c.reservaTecnica = c.total * percentualArquiteto / 100;
        somaReserva(c, r);
    }
    return s;
}

void saidaLarguraProduto(CamposItem& c, const RegrasPreco& r, double percentualArquiteto, int casas)
{
    saidaLargura(c, r, percentualArquiteto, casas);
}

SaidaDescontoItem saidaAcrescimo(CamposItem& c, const RegrasPreco& r, double adDesconto, bool master)
{
    // Both values are taken first because percentual overwrites the two fields: 5 percent on 200
    // leaves a total of 210 and a descontoItem of 10.
    const double a = c.descontoItem;
    const double antes = c.total;
    auto percentual = [&] {
        c.total = antes + a * antes / 100;
        c.descontoItem = c.total - antes;
    };
    SaidaDescontoItem s;
    if (master || a >= 0) {
        if (c.descontoEmPercentual) {
            percentual();
            s.travaCampos = true;
        } else {
            c.total = antes + a;
            s.travaCampos = master;
        }
        return s;
    }
    if (!r.aceitaNegativo) {
        s.recusa = kDescontoNegativo;
        return s;
    }
    // The limit is a percentage and may be reached exactly: with a limit of 5, -5 on 200 gives
    // 190. A master never gets here.
    if (-a > adDesconto) {
        s.recusa = kDescontoAcima;
        return s;
    }
    percentual();
    s.travaCampos = true;
    return s;
}

QString recusaConfirmacao(const CamposItem& c, bool pedido)
{
    if (c.descricao.trimmed().isEmpty()) return kSemProduto;
    if (const QString r = recusaDasMedidas(c); !r.isEmpty()) return r;
    // An order may hold an item with no value; a quote may not.
    if (!(c.total > 0) && !pedido) return kLancamentoZero;
    return {};
}

ItemTrabalho itemDoProduto(const Documento& d, const Produto& p, int casas)
{
    ItemTrabalho it = itemConfirmado(d, p);
    const CamposItem& c = d.item;
    it.qtdeM2 = kit::text::roundTo(c.largura * c.comprimento * c.qtde, casas);
    it.precoVista = c.total - c.reservaTecnica;
    // A document without a code yet uses its expected number.
    it.pedido = d.cabecalho.codigo > 0 ? d.cabecalho.codigo : d.cabecalho.numeroPrevisto;
    return it;
}

void totaisDosItens(Totais& t, const std::vector<ItemTrabalho>& itens)
{
    double vendas = 0, comissao = 0, reserva = 0;
    for (const ItemTrabalho& i : itens) {
        vendas += i.totalVista;
        comissao += i.comissaoVista + i.comissaoPrazo;
        reserva += reservaDoItem(i);
    }
    t.totalVendas = kit::text::roundTo(vendas, 2);
    t.comissao = t.totalComissao = kit::text::roundTo(comissao, 2);
    t.totalReserva = kit::text::roundTo(reserva, 2);
    // Taken from the rounded sales, so the grand total agrees to the cent with the figures beside
    // it. t.desconto is read here and must be set before the call.
    t.totalGeral = kit::text::roundTo(t.totalVendas - t.desconto, 2);
}

}  // namespace sales
