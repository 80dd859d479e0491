// The figures a product and service document is saved with: item totals
// with the architect's reserve, IPI, the document totals and the seller's
// commission ladder, and the re-pricing of a quote copied with updated values.
#include "data/Operacao.h"
#include "kit/text/Text.h"
#include "sales/RecalculoProdutos.h"

#include <gtest/gtest.h>

using namespace sales;

namespace {

LinhaProduto servico(double qtde, double preco, double acrescimo = 0)
{
    LinhaProduto l;
    l.linha = "3";
    l.qtde = qtde;
    l.precoUnit = preco;
    l.totalPrazo = acrescimo;
    return l;
}

LinhaProduto pedra(double qtde, double comprimento, double largura, double preco, double acrescimo = 0)
{
    LinhaProduto l;
    l.linha = "1";
    l.un = "M2";
    l.qtde = qtde;
    l.comprimento = comprimento;
    l.largura = largura;
    l.precoUnit = preco;
    l.totalPrazo = acrescimo;
    return l;
}

ParametrosProdutos faixas(std::array<double, 5> redutores = {10, 20, 30, 40, 50})
{
    ParametrosProdutos p;
    p.limites = {5, 10, 15, 20, 25};
    p.redutores = redutores;
    return p;
}

double seis(double v) { return kit::text::roundTo(v, 6); }

}  // namespace

TEST(RecalculoProdutos, ItemTotalsAndReserveByTheSettings)
{
    struct Caso {
        const char* nome;
        LinhaProduto linha;
        double ind;
        QString cl, controle, rt;
        double total, reserva;
    };
    LinhaProduto revenda = servico(1, 100);
    revenda.linha = "2";
    revenda.totalVista = 95;
    LinhaProduto linear = pedra(2, 3, 0, 50, 10);
    linear.un = "ML";
    linear.servico = ServicoDaLinha{"ML", 20};
    LinhaProduto linearSemServico = linear;
    linearSemServico.servico.reset();   // a missing service counts as one without surcharge: an area row
    linearSemServico.largura = 0.5;
    const QString f27 = QString(26, 'N') + "F";
    const QString v9 = QString(8, 'N') + "V";
    const Caso casos[] = {
        {"gross-up", servico(2, 100), 10, "0", "", "", 222.22, 200 / 0.9 - 200},
        {"surcharge in the base", servico(2, 100, 50), 10, "0", "", "", 277.78, 250 / 0.9 - 250},
        {"character 27 leaves it out", servico(2, 100, 50), 10, "0", f27, "", 272.22, 200 / 0.9 - 200},
        {"multiplier kept out", servico(2, 100, 50), 10, "1", "", "", 250, 20},
        {"no architect", servico(2, 100, 50), 0, "0", "", "", 250, 0},
        {"resale left out", revenda, 10, "0", "", "", 95, 0},
        {"stone by area", pedra(2, 1.5, 1, 100, 10), 10, "0", "", "", 344.44, 310 / 0.9 - 310},
        {"stone by area, 27", pedra(2, 1.5, 1, 100, 10), 10, "0", f27, "", 343.33, 300 / 0.9 - 300},
        {"stone by the metre", linear, 10, "0", "", "", 344.44, 310 / 0.9 - 310},
        {"missing service", linearSemServico, 0, "0", "", "", 160, 0},
        {"two decimals of area", pedra(2, 1.234, 0.5, 100), 0, "0", v9, "", 123, 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        EntradaProdutos e;
        e.linhas = {k.linha};
        e.percentualArquiteto = k.ind;
        e.parametros = ParametrosProdutos::dos(k.rt, k.cl, "1", 0, "", k.controle, {}, {});
        const ResultadoProdutos r = recalculaProdutos(e);
        EXPECT_DOUBLE_EQ(r.linhas[0].totalVista, k.total);
        EXPECT_NEAR(r.reservaLinhas, k.reserva, 1e-9);
    }
    // RT "X": resale carries the reserve, line "5" is the one left out.
    EntradaProdutos e;
    e.linhas = {revenda};
    e.percentualArquiteto = 10;
    e.parametros = ParametrosProdutos::dos("X", "0", "0", 0, "", "", {}, {});
    EXPECT_DOUBLE_EQ(recalculaProdutos(e).linhas[0].totalVista, 111.11);
    // The area rounded to two decimals is the one kept.
    e.linhas = {pedra(2, 1.234, 0.5, 100)};
    e.percentualArquiteto = 0;
    e.parametros = ParametrosProdutos::dos("", "0", "0", 0, "", QString(8, 'N') + "V", {}, {});
    EXPECT_DOUBLE_EQ(recalculaProdutos(e).linhas[0].qtdeM2, 1.23);
}

TEST(RecalculoProdutos, IpiTotalsAndTheReserveTheHeaderKeeps)
{
    EntradaProdutos e;
    LinhaProduto p = pedra(1, 2, 1, 100);
    p.totalVista = 180;   // the IPI base is the stone total before this save
    e.linhas = {p, servico(1, 300)};
    e.percentualArquiteto = 10;
    e.temArquiteto = true;
    e.desconto = 50;
    e.percentualDescontoAntes = 10;
    e.parametros = ParametrosProdutos::dos("", "0", "0", 5, "", "", {}, {});
    ResultadoProdutos r = recalculaProdutos(e);
    EXPECT_DOUBLE_EQ(r.totalVendas, 222.22 + 333.33);
    EXPECT_DOUBLE_EQ(r.ipi, 8.1);   // 5 % of 180, less 10 %
    EXPECT_DOUBLE_EQ(r.totalGeral, kit::text::roundTo(8.1 + 555.55 - 50, 2));
    EXPECT_DOUBLE_EQ(r.percentualDesconto, 9);   // 50 / 555.55
    // The R.T. total less the discount percentage as the field shows it.
    EXPECT_DOUBLE_EQ(r.reservaTecnica, kit::text::roundTo((22.2222222 + 33.3333333) * 0.91, 2));

    e.temArquiteto = false;
    EXPECT_DOUBLE_EQ(recalculaProdutos(e).reservaTecnica, 0);

    // An empty document: no division by its gross total.
    EntradaProdutos vazia;
    vazia.desconto = 10;
    r = recalculaProdutos(vazia);
    EXPECT_DOUBLE_EQ(r.percentualDesconto, 0);
    EXPECT_DOUBLE_EQ(r.comissao, 0);

    // An architect share of 100 % leaves nothing to gross up; as a
    // multiplier it is a figure like any other.
    e.percentualArquiteto = 100;
    EXPECT_THROW(recalculaProdutos(e), data::Recusa);
    e.parametros.rtForaDoItem = true;
    EXPECT_NO_THROW(recalculaProdutos(e));
}

TEST(RecalculoProdutos, TheCommissionLadder)
{
    // G = 1000, the product's rate 3 %: C0 = 30.
    struct Caso {
        double desconto;
        bool osi, aVista;
        double ind;
        double comissao;
    };
    const Caso casos[] = {
        {50, false, false, 0, 25.65},     // p = 5, at the first limit: C = 28.50 less 10 %
        {50.01, false, false, 0, 22.8},   // just above: the second tier, 20 %
        {100, false, false, 0, 21.6},     // p = 10: 27 less 20 %
        {150, false, false, 0, 17.85},    // p = 15: 25.50 less 30 %
        {200, false, false, 0, 14.4},     // p = 20: 24 less 40 %
        {250, false, false, 0, 11.25},    // p = 25: 22.50 less 50 %
        {300, false, false, 0, 10.5},     // above the last limit: 21 less 50 %
        {0, false, false, 0, 30},         // no discount: no reduction
        {0, false, false, 10, 27},        // the architect's percentage off the seller's
        {100, true, true, 0, 27},         // OSI on a cash sale: the same rate, no ladder
        {100, true, false, 0, 21.6},      // OSI on credit: the ladder
        {300, true, true, 0, 10.5},       // OSI above the last limit: the last reduction
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.desconto);
        EntradaProdutos e;
        LinhaProduto l = servico(1, 1000);
        l.produto = ProdutoDaLinha{0, 0, 0, 3, "PIA"};
        e.linhas = {l};
        e.desconto = k.desconto;
        e.aVista = k.aVista;
        e.percentualArquiteto = k.ind;
        e.parametros = faixas();
        e.parametros.osi = k.osi;
        e.parametros.rtForaDoItem = true;   // keeps G at 1000 whatever the percentage
        const ResultadoProdutos r = recalculaProdutos(e);
        EXPECT_DOUBLE_EQ(r.totalVendas, 1000);
        EXPECT_DOUBLE_EQ(seis(r.comissao), seis(k.comissao));
    }
    // Rows without a product in the registry earn nothing.
    EntradaProdutos e;
    e.linhas = {servico(1, 1000)};
    e.parametros = faixas();
    EXPECT_DOUBLE_EQ(recalculaProdutos(e).comissao, 0);
}

TEST(RecalculoProdutos, AnUpdatedCopyTakesTheRegistryPricesAndDescriptionOnce)
{
    EXPECT_EQ(descricaoAtualizada("2, GRANITO", "GRANITO PRETO"), "2, GRANITO PRETO");
    EXPECT_EQ(descricaoAtualizada("PIA, GRANITO, POLIDO", "GRANITO PRETO"), "PIA, GRANITO PRETO");
    EXPECT_EQ(descricaoAtualizada("GRANITO", "GRANITO PRETO"), "GRANITO");
    EXPECT_EQ(descricaoAtualizada(",GRANITO", "X"), ",GRANITO");   // a comma first is no separator
    EXPECT_EQ(descricaoAtualizada(QString(30, 'A') + ", B", "X"), QString(30, 'A') + ", B");
    EXPECT_EQ(descricaoAtualizada("2, A", QString(70, 'B')).size(), 60);

    struct Caso {
        const char* nome;
        std::optional<ServicoDaLinha> servico;
        bool indiceServico;
        QString um;
        double preco;
    };
    const Caso casos[] = {
        {"no service", std::nullopt, false, "M2", 200},
        {"surcharge", ServicoDaLinha{"M2", 10}, false, "M2", 220},
        {"a row by the metre keeps its price", ServicoDaLinha{"M2", 10}, false, "ML", 99},
        {"no surcharge", ServicoDaLinha{"M2", 0}, false, "M2", 200},
        {"linear index", ServicoDaLinha{"ML", 30}, true, "ML", 60},
        {"linear without index", ServicoDaLinha{"ML", 0}, true, "ML", 200},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        LinhaProduto l = pedra(1, 1, 1, 99);
        l.um = k.um;
        l.descricao = "2, GRANITO";
        l.produto = ProdutoDaLinha{200, 120, 5, 3, "GRANITO PRETO"};
        l.servico = k.servico;
        ParametrosProdutos p;
        p.indiceServico = k.indiceServico;
        reprecaCopia(l, p);
        EXPECT_DOUBLE_EQ(l.precoUnit, k.preco);
        EXPECT_DOUBLE_EQ(l.prCusto, 120);
        EXPECT_DOUBLE_EQ(l.prIcmsD, 5);
        EXPECT_EQ(l.descricao, "2, GRANITO PRETO");
    }
    // A product gone from the registry leaves the row as it was.
    LinhaProduto l = pedra(1, 1, 1, 99);
    l.descricao = "2, GRANITO";
    reprecaCopia(l, {});
    EXPECT_DOUBLE_EQ(l.precoUnit, 99);
    EXPECT_EQ(l.descricao, "2, GRANITO");
}
