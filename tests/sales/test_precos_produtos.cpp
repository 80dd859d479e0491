// Pricing of a product or service item of the product and service quote
// window: the search's price by line and service, the quantity, width and
// surcharge exits, the stock warning, the confirmation refusals and the
// document figures derived from the rows.
#include "sales/PrecosProdutos.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sales;

namespace {

ProdutoVenda produto(const QString& linha, double vlVenda)
{
    ProdutoVenda p;
    p.produto.codigo = "7";
    p.produto.linha = linha;
    p.descricao = "GRANITO";
    p.un = "M2";
    p.vlVenda = vlVenda;
    return p;
}

}  // namespace

TEST(PrecoDeProdutos, TheSearchPricesByLineIndexRuleAndServiceUnit)
{
    struct Caso {
        QString linha;
        bool indSer;
        QString um;
        double indice;
        double preco, acrescimo;
    };
    const Caso casos[] = {
        {"1", false, "M2", 10, 200, 10},   // the index is the surcharge in percent
        {"1", true, "ML", 10, 200, 20},    // per linear metre: the index of the price, as an amount
        {"1", true, "M2", 10, 220, 0},     // folded into the price
        {"1", true, "ML", 0, 200, 0},      // no index: the price as it is
        {"2", false, "ML", 10, 200, 10},   // other lines: the index as the surcharge
        {"3", true, "ML", 10, 200, 0},     // ... unless IND_SER folds it (then none)
        {"4", false, "", 0, 200, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.linha + " " + c.um).toStdString() + (c.indSer ? " IND_SER" : ""));
        ServicoVenda s;
        s.um = c.um;
        s.indice = c.indice;
        const PrecoDaPesquisa p = precoDaPesquisa(c.linha, 200, c.indSer, s);
        EXPECT_DOUBLE_EQ(p.precoUnit, c.preco);
        EXPECT_DOUBLE_EQ(p.acrescimo, c.acrescimo);
    }
}

TEST(PrecoDeProdutos, TheSearchResetsTheMeasuresByLineUnlessAnItemIsAltered)
{
    ServicoVenda s{12, "ML", 5};
    CamposItem c;
    c.qtde = 4;
    c.comprimento = 2;
    CamposAbertos a = preencheDaPesquisa(c, produto("1", 100), s, false, false, "NNNNNNNF");
    EXPECT_EQ(c.descricao, "GRANITO");
    EXPECT_EQ(c.un, "ML");
    EXPECT_EQ(c.indice, 12);
    EXPECT_EQ(c.codigoProduto, "7");
    EXPECT_DOUBLE_EQ(c.qtde, 1);
    EXPECT_DOUBLE_EQ(c.comprimento, 0);
    EXPECT_TRUE(a.comprimentoLargura && a.acrescimo);
    EXPECT_TRUE(c.descontoEmPercentual);   // position 8 "F": "%"

    CamposItem r;
    r.qtde = 4;
    a = preencheDaPesquisa(r, produto("2", 100), s, false, false, "V");
    EXPECT_DOUBLE_EQ(r.qtde, 0);
    EXPECT_FALSE(a.comprimentoLargura);
    EXPECT_TRUE(a.acrescimo);
    EXPECT_FALSE(r.descontoEmPercentual);

    CamposItem alterado;
    alterado.qtde = 4;
    alterado.comprimento = 2;
    preencheDaPesquisa(alterado, produto("1", 100), s, false, true, "");
    EXPECT_DOUBLE_EQ(alterado.qtde, 4);
    EXPECT_DOUBLE_EQ(alterado.comprimento, 2);
}

TEST(PrecoDeProdutos, TheStockWarningComparesAtFourDecimalsForStockLinesOnly)
{
    EXPECT_TRUE(saldoInsuficiente("1", 2.99994, 3));   // 2.9999 < 3
    EXPECT_FALSE(saldoInsuficiente("1", 2.99996, 3));  // both 3.0000
    EXPECT_TRUE(saldoInsuficiente("2", 0, 1));
    EXPECT_FALSE(saldoInsuficiente("3", 0, 1));        // services hold no stock
    EXPECT_FALSE(saldoInsuficiente("4", 0, 1));
}

TEST(PrecoDeProdutos, TheQuantityExitPricesRoundsToPackagesAndAddsTheReserve)
{
    RegrasPreco r;
    ProdutoVenda p = produto("2", 10);
    p.unm2 = 3;
    p.saldoM2 = 5;
    CamposItem c;
    c.qtde = 7;
    c.precoUnit = 10;
    SaidaQuantidadeProduto s = saidaQuantidadeProduto(c, r, p, 0);
    EXPECT_TRUE(s.recusa.isEmpty());
    EXPECT_TRUE(s.saldoInsuficiente);
    EXPECT_DOUBLE_EQ(c.qtde, 9);
    EXPECT_EQ(c.descricao1, "3 UNIDADES");
    EXPECT_DOUBLE_EQ(c.comprimento, 1);
    EXPECT_DOUBLE_EQ(c.total, 90);

    // A service with the reserve computed on the quantity: 10 % of 200 added
    // to the total, or kept out of it with CL "1".
    r.calculaReserva = true;
    CamposItem sv;
    sv.qtde = 2;
    sv.precoUnit = 100;
    saidaQuantidadeProduto(sv, r, produto("3", 100), 10);
    EXPECT_DOUBLE_EQ(sv.reservaTecnica, 20);
    EXPECT_DOUBLE_EQ(sv.total, 220);
    r.reservaForaDoTotal = true;
    sv.total = 0;
    saidaQuantidadeProduto(sv, r, produto("3", 100), 10);
    EXPECT_DOUBLE_EQ(sv.total, 200);

    CamposItem zero;
    zero.qtde = 0;
    zero.total = 50;
    EXPECT_EQ(saidaQuantidadeProduto(zero, r, produto("3", 1), 0).recusa, kQuantidadeObrigatoria);
    EXPECT_DOUBLE_EQ(zero.total, 50);
}

TEST(PrecoDeProdutos, TheWidthExitPricesTheAreaAtTheSettingsDecimals)
{
    EXPECT_EQ(casasDaArea("NNNNNNNNV"), 2);
    EXPECT_EQ(casasDaArea("NNNNNNNNF"), 6);
    RegrasPreco r;
    for (int casas : {2, 6}) {
        CamposItem c;
        c.um = "M2";
        c.qtde = 1;
        c.comprimento = 1.333;
        c.largura = 1.333;
        c.precoUnit = 100;
        saidaLarguraProduto(c, r, 0, casas);
        EXPECT_DOUBLE_EQ(c.area, casas == 2 ? 1.78 : 1.776889);
        EXPECT_NEAR(c.total, casas == 2 ? 178 : 177.6889, 1e-9);
    }
    // A linear service with IND_SER "1": by length, width left out; the
    // architect's 10 % joins the total.
    r.servicoLinear = true;
    CamposItem ml;
    ml.um = "M2";
    ml.un = "ML";
    ml.qtde = 2;
    ml.comprimento = 3;
    ml.largura = 0.5;
    ml.precoUnit = 10;
    saidaLarguraProduto(ml, r, 10, 6);
    EXPECT_DOUBLE_EQ(ml.reservaTecnica, 6);
    EXPECT_DOUBLE_EQ(ml.total, 66);
    // Other units: nothing.
    CamposItem un;
    un.um = "UN";
    un.total = 5;
    saidaLarguraProduto(un, r, 10, 6);
    EXPECT_DOUBLE_EQ(un.total, 5);
}

TEST(PrecoDeProdutos, TheSurchargeAddsByPercentageOrAmountAndRefusesNegativesOutsideTheRules)
{
    struct Caso {
        const char* nome;
        double acrescimo;
        bool percentual, master, aceitaNegativo;
        double adDesconto;
        QString recusa;
        double total, campo;
        bool trava;
    };
    const Caso casos[] = {
        {"percent", 10, true, false, false, 0, {}, 220, 20, true},
        {"amount", 10, false, false, false, 0, {}, 210, 10, false},
        {"master amount", 10, false, true, false, 0, {}, 210, 10, true},
        {"master negative", -5, true, true, false, 0, {}, 190, -10, true},
        {"negative refused", -5, true, false, false, 10, kDescontoNegativo, 200, -5, false},
        {"above the product's limit", -5, false, false, true, 3, kDescontoAcima, 200, -5, false},
        {"within it, always percent", -5, false, false, true, 5, {}, 190, -10, true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        RegrasPreco r;
        r.aceitaNegativo = k.aceitaNegativo;
        CamposItem c;
        c.total = 200;
        c.descontoItem = k.acrescimo;
        c.descontoEmPercentual = k.percentual;
        const SaidaDescontoItem s = saidaAcrescimo(c, r, k.adDesconto, k.master);
        EXPECT_EQ(s.recusa, k.recusa);
        EXPECT_DOUBLE_EQ(c.total, k.total);
        EXPECT_DOUBLE_EQ(c.descontoItem, k.campo);
        EXPECT_EQ(s.travaCampos, k.trava);
    }
}

TEST(PrecoDeProdutos, ConfirmationRefusesNoProductAndAZeroTotalOnAQuoteOnly)
{
    CamposItem c;
    EXPECT_EQ(recusaConfirmacao(c, false), kSemProduto);
    c.descricao = "GRANITO";
    EXPECT_EQ(recusaConfirmacao(c, false), kLancamentoZero);
    EXPECT_TRUE(recusaConfirmacao(c, true).isEmpty());
    c.total = 0.01;
    EXPECT_TRUE(recusaConfirmacao(c, false).isEmpty());
}

// A measure the document cannot keep is refused naming its field: negative,
// past its column, or finer than the column keeps (a quantity of 0,0004
// would be stored as 0 while priced as 0,0004). The area, length x width x
// quantity, is held to its own column. A negative quantity is told as such,
// never as an item of value 0, and an order accepts it no more than a quote.
TEST(PrecoDeProdutos, AMeasureTheDocumentCannotKeepIsRefusedNamingItsField)
{
    struct Caso {
        double qtde, comprimento, largura;
        QString recusa;
    };
    const Caso casos[] = {
        {2, 1.5, 0.6, ""},
        {9999999.99, 0, 0, ""},
        {1, 999.999, 999.999, ""},
        {-2, 0, 0, "O campo \"Qtde\" não pode ser negativo."},
        {0.0004, 0, 0, "O campo \"Qtde\" aceita até 2 casas decimais (o menor valor é 0,01)."},
        {1.234, 0, 0, "O campo \"Qtde\" aceita até 2 casas decimais (o menor valor é 0,01)."},
        {99999999999, 0, 0, "O campo \"Qtde\" passa do maior valor que se pode gravar: 9.999.999,99."},
        {1, -1, 1, "O campo \"Comprimento\" não pode ser negativo."},
        {1, 0.0004, 1, "O campo \"Comprimento\" aceita até 3 casas decimais (o menor valor é 0,001)."},
        {1, 1, -0.5, "O campo \"Largura\" não pode ser negativo."},
        {1, 99999, 99999,
         "A área do item (Comprimento x Largura x Qtde) passa do maior valor que se pode gravar: 999.999,999 m²."},
        {1, 0.01, 0.01,
         "A área do item (Comprimento x Largura x Qtde) é menor que o menor valor que se pode gravar: 0,001 m²."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(testing::Message() << k.qtde << " x " << k.comprimento << " x " << k.largura);
        CamposItem c;
        c.descricao = "GRANITO";
        c.qtde = k.qtde;
        c.comprimento = k.comprimento;
        c.largura = k.largura;
        c.total = 100;
        EXPECT_EQ(recusaDasMedidas(c), k.recusa);
        // "&Confirma" says the same, on a quote as on an order.
        EXPECT_EQ(recusaConfirmacao(c, false), k.recusa);
        EXPECT_EQ(recusaConfirmacao(c, true), k.recusa);
    }
    // A negative quantity makes a negative total: its reason is the quantity.
    CamposItem c;
    c.descricao = "CUBA";
    c.qtde = -2;
    c.total = -500;
    EXPECT_EQ(recusaConfirmacao(c, false), "O campo \"Qtde\" não pode ser negativo.");

    // Leaving the quantity: its refusal first, then the quantity of 0.
    const RegrasPreco r = RegrasPreco::dosParametros(QString(40, 'N'), "0", "", "0", "0");
    for (const auto& [qtde, recusa] : {std::pair<double, QString>{-1, "O campo \"Qtde\" não pode ser negativo."},
                                       {0.0004, "O campo \"Qtde\" aceita até 2 casas decimais (o menor valor é 0,01)."},
                                       {0, kQuantidadeObrigatoria},
                                       {3, ""}}) {
        CamposItem q;
        q.qtde = qtde;
        q.precoUnit = 100;
        EXPECT_EQ(saidaQuantidadeProduto(q, r, produto("2", 100), 0).recusa, recusa) << qtde;
    }
}

TEST(PrecoDeProdutos, TheRowCarriesCashPriceLessTheReserveAmountAndCommissionByPaymentKind)
{
    Documento d;
    d.cabecalho.numeroPrevisto = 301;
    d.item.descricao = "GRANITO";
    d.item.qtde = 1;
    d.item.comprimento = 1.333;
    d.item.largura = 1.333;
    d.item.total = 220;
    d.item.reservaTecnica = 20;
    Produto p;
    p.codigo = "7";
    p.linha = "1";
    p.comissao = 5;
    ItemTrabalho quote = itemDoProduto(d, p, 2);
    EXPECT_DOUBLE_EQ(quote.precoVista, 200);      // the amount, not a percentage
    EXPECT_DOUBLE_EQ(quote.qtdeM2, 1.78);
    EXPECT_EQ(quote.pedido, 301);
    EXPECT_DOUBLE_EQ(quote.icms, 5);
    EXPECT_DOUBLE_EQ(quote.comissaoVista + quote.comissaoPrazo, 0);   // a quote: no commission
    d.cabecalho.tipoVenda = kVendaAPrazo;
    ItemTrabalho prazo = itemDoProduto(d, p, 6);
    EXPECT_DOUBLE_EQ(prazo.comissaoPrazo, 11);
    EXPECT_DOUBLE_EQ(prazo.qtdeM2, 1.776889);
}

TEST(PrecoDeProdutos, TheDocumentFiguresAreTheSumsOfTheRows)
{
    std::vector<ItemTrabalho> itens(3);
    itens[0].totalVista = 220;
    itens[0].precoVista = 200;
    itens[0].comissaoVista = 11;
    itens[1].totalVista = 100.1;
    itens[1].precoVista = 100.1;
    itens[1].comissaoPrazo = 1.5;
    itens[2].totalVista = 0.2;
    itens[2].precoVista = 0.1;
    Totais t;
    t.desconto = 20;
    totaisDosItens(t, itens);
    EXPECT_DOUBLE_EQ(t.totalVendas, 320.3);
    EXPECT_DOUBLE_EQ(t.totalGeral, 300.3);
    EXPECT_DOUBLE_EQ(t.comissao, 12.5);
    EXPECT_DOUBLE_EQ(t.totalComissao, 12.5);
    EXPECT_DOUBLE_EQ(t.totalReserva, 20.1);
    itens.erase(itens.begin());
    totaisDosItens(t, itens);
    EXPECT_DOUBLE_EQ(t.totalVendas, 100.3);
    EXPECT_DOUBLE_EQ(t.totalReserva, 0.1);
}
