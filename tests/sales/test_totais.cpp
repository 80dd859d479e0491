// The money rules of a quote: pricing by currency, running totals, the
// commission bands of the document discount, item confirm and delete.
#include "sales/Totais.h"

#include <gtest/gtest.h>

using namespace sales;

TEST(PrecoDaChapa, RealDollarAndEuroArePricedAndAnythingElseIsNot)
{
    const Cotacoes c{5, 6};
    struct Caso {
        QString moeda;
        std::optional<std::pair<double, double>> preco;
    };
    // A currency with blanks after it is the same currency to the database.
    const Caso casos[] = {{"Real", {{10, 52}}},      {"Dolar", {{50, 260}}},     {"Euro", {{60, 312}}},
                          {"Real ", {{10, 52}}},     {"Dolar     ", {{50, 260}}}, {"Euro  ", {{60, 312}}},
                          {"", std::nullopt},        {"   ", std::nullopt},       {"dolar", std::nullopt},
                          {" Dolar", std::nullopt},  {"Libra", std::nullopt}};
    for (const Caso& k : casos) {
        const auto p = precoDaChapa(k.moeda, 10, 5.2, c);
        ASSERT_EQ(p.has_value(), k.preco.has_value()) << k.moeda.toStdString();
        if (p) {
            EXPECT_DOUBLE_EQ(p->unitario, k.preco->first);
            EXPECT_DOUBLE_EQ(p->total, k.preco->second);
        }
    }
    // With no rate recorded a foreign slab costs nothing rather than a stale price.
    EXPECT_DOUBLE_EQ(precoDaChapa("Dolar", 10, 5.2, {})->total, 0);
}

// Stored codes compared as the database compares them: blanks at the end do
// not count, case and blanks at the start do.
TEST(MesmoCodigo, BlanksAtTheEndDoNotCount)
{
    struct Caso {
        QString guardado;
        const char* codigo;
        bool mesmo;
    };
    const Caso casos[] = {{"0", "0", true},     {"0 ", "0", true},   {"2   ", "2", true},  {"X ", "X", true},
                          {" 0", "0", false},   {"", "0", false},    {" ", "0", false},    {"x", "X", false},
                          {"0\t", "0", false}, {"01", "0", false},  {"", "", true},       {"  ", "", true}};
    for (const Caso& c : casos)
        EXPECT_EQ(mesmoCodigo(c.guardado, QLatin1String(c.codigo)), c.mesmo) << '"' << c.guardado.toStdString() << '"';
}

namespace {

FaixasComissao faixas(bool semReducao = false)
{
    FaixasComissao f;
    const double limites[5] = {5, 10, 15, 20, 25};
    const double redutores[5] = {10, 20, 30, 40, 50};
    for (int i = 0; i < 5; ++i) {
        f.limite[i] = limites[i];
        f.redutor[i] = redutores[i];
    }
    f.semReducao = semReducao;
    return f;
}

}  // namespace

TEST(SaidaDoDesconto, TheBandOfTheDiscountReducesTheCommissionOnTheDiscountedTotal)
{
    // Sales 1000, commission 50 (5 %), freight 30, credit sale.
    struct Caso {
        double desconto;
        double redutor;   // expected band reduction (percent)
        bool senha;
    };
    const Caso casos[] = {{0, 0, false},   {40, 0, false},  {50, 10, false},  {50.01, 20, false}, {100, 20, false},
                          {150, 30, false}, {200, 40, false}, {250, 50, false}, {250.01, 50, true}};
    for (const Caso& k : casos) {
        Totais t;
        t.totalVendas = 1000;
        t.comissao = 50;
        t.frete = 30;
        t.totalGeral = 1000;
        t.desconto = k.desconto;
        const auto s = saidaDoDesconto(t, faixas(), false);
        SCOPED_TRACE(k.desconto);
        EXPECT_EQ(s.pedeSenha, k.senha);
        const double naBase = (1000 - k.desconto) * 0.05;
        EXPECT_NEAR(t.totalComissao, naBase, 1e-9);
        EXPECT_NEAR(t.comissao, naBase - k.redutor * naBase / 100, 1e-9);
        EXPECT_NEAR(t.descontoPercentual, k.desconto / 10, 1e-9);
        if (k.senha) {
            EXPECT_DOUBLE_EQ(t.totalGeral, 1000);   // unchanged until released
            EXPECT_DOUBLE_EQ(s.totalGeralAnterior, 1000);
            EXPECT_DOUBLE_EQ(s.comissaoAnterior, 50);
        } else {
            EXPECT_DOUBLE_EQ(t.totalGeral, 1000 - k.desconto + 30);
        }
    }
}

TEST(SaidaDoDesconto, CashSalesOrNoReductionSwitchKeepTheWholeCommissionAndAnEmptyDocumentIsNoFault)
{
    for (auto [aVista, osi] : {std::pair{true, false}, std::pair{false, true}}) {
        Totais t;
        t.totalVendas = 1000;
        t.comissao = 50;
        t.desconto = 150;
        saidaDoDesconto(t, faixas(osi), aVista);
        EXPECT_NEAR(t.comissao, 42.5, 1e-9);
    }
    Totais vazio;
    vazio.desconto = 10;
    const auto s = saidaDoDesconto(vazio, faixas(), false);
    EXPECT_FALSE(s.pedeSenha);
    EXPECT_EQ(vazio.descontoPercentual, 0);
    EXPECT_EQ(vazio.comissao, 0);
}

TEST(ConfirmacaoDeItem, ANewRowAddsAndAnAlteredRowReplacesWhatItWas)
{
    Documento d;
    d.cabecalho.tipoVenda = kVendaAPrazo;
    d.cabecalho.data = QDate(2024, 5, 2);
    d.totais.desconto = 20;
    d.item.descricao = "BANCADA";
    d.item.qtde = 2;
    d.item.comprimento = 1.5;
    d.item.largura = 0.6;
    d.item.precoUnit = 100;
    d.item.total = 180;
    d.item.reservaTecnica = 10;
    Produto p;
    p.codigo = "9";
    p.linha = "1";
    p.ganhoLiq = 10;
    p.comissao = 5;

    const ItemTrabalho it = itemConfirmado(d, p);
    EXPECT_EQ(it.iVendas, 1);
    EXPECT_DOUBLE_EQ(it.qtdeM2, 1.8);
    EXPECT_DOUBLE_EQ(it.gl, 18);
    // The line as the registry may keep it, blanks after it: the same line.
    Produto comBrancos = p;
    comBrancos.linha = "1  ";
    EXPECT_DOUBLE_EQ(itemConfirmado(d, comBrancos).gl, 18);
    EXPECT_DOUBLE_EQ(it.precoVista, 162);
    EXPECT_DOUBLE_EQ(it.comissaoPrazo, 9);
    EXPECT_DOUBLE_EQ(it.comissaoVista, 0);
    aplicaConfirmacao(d, it, false);
    EXPECT_DOUBLE_EQ(d.totais.totalVendas, 180);
    EXPECT_DOUBLE_EQ(d.totais.totalGeral, 160);
    EXPECT_DOUBLE_EQ(d.totais.comissao, 9);
    EXPECT_DOUBLE_EQ(d.totais.totalReserva, 10);

    // Altering it with the same values leaves the totals as they were.
    const Totais antes = d.totais;
    d.estado.comissaoLembrada = 9;
    d.estado.reservaLembrada = 10;
    d.estado.totalLembrado = 180;
    d.estado.alteraItem = "3";
    aplicaConfirmacao(d, itemConfirmado(d, p), true);
    EXPECT_DOUBLE_EQ(d.totais.totalVendas, antes.totalVendas);
    EXPECT_DOUBLE_EQ(d.totais.totalGeral, antes.totalGeral);
    EXPECT_DOUBLE_EQ(d.totais.comissao, antes.comissao);
    EXPECT_DOUBLE_EQ(d.totais.totalReserva, antes.totalReserva);
    EXPECT_TRUE(d.estado.alteraItem.isEmpty());

    aplicaExclusao(d, it, p.comissao);
    EXPECT_DOUBLE_EQ(d.totais.totalVendas, 0);
    EXPECT_DOUBLE_EQ(d.totais.comissao, 0);
    EXPECT_DOUBLE_EQ(d.totais.desconto, 0);
}

// A row confirmed again keeps what the confirm does not write: its slab,
// room, junction and mark; a product the registry no longer has leaves the
// row's own product, line and costs (a slab stays priced as a slab).
TEST(ConfirmacaoDeItem, AnAlteredRowKeepsItsSlabAndWhatTheConfirmDoesNotWrite)
{
    ItemTrabalho atual;
    atual.cod1 = 4;
    atual.nFabricante = "000000002";
    atual.ambiente = "COZINHA";
    atual.junta = "A";
    atual.excluir = true;
    atual.codProduto = "7";
    atual.linha = "1";
    atual.prCusto = 40;
    atual.temProduto = true;
    atual.pedido = 12;
    atual.icms = 3;

    Documento d;
    d.item.descricao = "GRANITO PRETO 2";
    d.item.qtde = 1;
    d.item.comprimento = 2.5;
    d.item.largura = 1.2;
    d.item.precoUnit = 100;
    d.item.total = 270;
    d.item.descontoItem = -30;
    d.cabecalho.tipoVenda = kVendaAPrazo;
    struct Caso {
        const char* nome;
        Produto produto;
        QString codigo, linha;
        double custo;
    };
    Produto granito;
    granito.codigo = "7";
    granito.linha = "1";
    granito.custo = 45;
    granito.comissao = 3;
    for (const Caso& c : {Caso{"product found", granito, "7", "1", 45}, Caso{"product gone", Produto{}, "7", "1", 40}}) {
        SCOPED_TRACE(c.nome);
        const ItemTrabalho it = itemRegravado(atual, itemConfirmado(d, c.produto));
        EXPECT_EQ(it.cod1, 4);
        EXPECT_EQ(it.nFabricante, "000000002");
        EXPECT_EQ(it.ambiente, "COZINHA");
        EXPECT_EQ(it.junta, "A");
        EXPECT_TRUE(it.excluir);
        EXPECT_EQ(it.pedido, 12) << "no document number given";
        EXPECT_DOUBLE_EQ(it.icms, 3);
        EXPECT_EQ(it.codProduto, c.codigo);
        EXPECT_EQ(it.linha, c.linha);
        EXPECT_DOUBLE_EQ(it.prCusto, c.custo);
        EXPECT_DOUBLE_EQ(it.totalVista, 270);
        EXPECT_DOUBLE_EQ(it.totalPrazo, -30);
        EXPECT_NEAR(it.qtdeM2, 3, 1e-9);
        EXPECT_DOUBLE_EQ(it.comissaoPrazo, c.produto.comissao * 270 / 100);
    }
}
