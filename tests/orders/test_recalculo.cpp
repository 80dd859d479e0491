// Totals, technical reserve and seller commission recomputed when a slab
// document is saved.
#include "data/Operacao.h"
#include "sales/Recalculo.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace sales;

namespace {

// A slab row of quantity 1 on line "1", measured in M2. Its price comes from width by length, so
// chapa(1.2, 2.5, 100) is 3 m² and 300 before reserve or adjustment. totalVista and qtdeM2 are not
// set here; a test that depends on either sets it itself.
LinhaRecalculo chapa(double l, double c, double p, double a = 0, double comissao = 3)
{
    LinhaRecalculo r;
    r.qtde = 1;
    r.largura = l;
    r.comprimento = c;
    r.precoUnit = p;
    r.ajuste = a;
    r.linha = "1";
    r.un = "M2";
    r.produtoEncontrado = true;
    r.comissaoProduto = comissao;
    return r;
}

// A row priced by quantity, with no measures. totalAntes matters where the recalculation keeps a
// row: line "2" holds its 77 while RT is not X, although 2 x 50 would give 100. A line "3" row
// starts at 0 and is recomputed.
LinhaRecalculo outra(const QString& linha, double q, double p, double totalAntes = 0)
{
    LinhaRecalculo r;
    r.qtde = q;
    r.precoUnit = p;
    r.linha = linha;
    r.totalVista = totalAntes;
    r.produtoEncontrado = true;
    r.comissaoProduto = 3;
    return r;
}

// Five discount limits, each paired by position with a cut in the commission: a discount up to 10
// % cuts it by 20 %, up to 20 % by 30 %, and so on. Above 50 % the last cut, 60 %, still applies.
ParametrosRecalculo faixas(const QString& osi = {})
{
    return ParametrosRecalculo::dos({}, {}, {}, {}, {10, 20, 30, 40, 50}, {20, 30, 40, 50, 60}, osi);
}

}  // namespace

TEST(Recalculo, TotalsReserveAndCommissionOfEachCase)
{
    struct Caso {
        const char* nome;
        EntradaRecalculo e;
        // Compared unrounded, as 300 / 0.9, while the document's amounts below are expected at two
        // decimals, as 333.33.
        std::vector<double> totais;   // TOTAL_VISTA of each row afterwards
        double reservaItens, totalReserva, totalVendas, totalGeral, comissao;
        // Band the discount falls in, from 1 to 5; 0 when there is no discount, and then the
        // commission is not cut.
        int faixa;
    };
    // An architect is chosen by default, even in the cases whose percentage is 0, so a case
    // without one has to go through semArquiteto.
    auto entrada = [](std::vector<LinhaRecalculo> linhas, double p, ParametrosRecalculo par = faixas(),
                      double desconto = 0, double frete = 0) {
        EntradaRecalculo e;
        e.linhas = std::move(linhas);
        e.percentualArquiteto = p;
        e.desconto = desconto;
        e.frete = frete;
        e.temArquiteto = true;
        e.parametros = par;
        return e;
    };
    // Leaves the percentage in place: the row still carries its reserve of 33.33 and the
    // commission is still 9.00, and only the document's reserve total drops to 0.
    auto semArquiteto = [](EntradaRecalculo e) {
        e.temArquiteto = false;
        return e;
    };
    // Changes a copy of the parameters, so that each case shows just the setting it differs by.
    auto com = [](ParametrosRecalculo p, auto f) {
        f(p);
        return p;
    };
    // Keeps its 500 untouched: recomputed with the 10 % of the last case it would become 500 / 0.9
    // = 555.56.
    LinhaRecalculo marcada = chapa(1, 1, 500);
    marcada.excluir = true;
    marcada.totalVista = 500;
    // Priced by length alone under IND_SER 1: 2.5 x 100 = 250, with the width of 1.2 left out.
    LinhaRecalculo metroLinear = chapa(1.2, 2.5, 100);
    metroLinear.un = "ML";
    metroLinear.indiceServico = 5;
    LinhaRecalculo semProduto = outra("3", 1, 100);
    semProduto.produtoEncontrado = false;

    // The reserve is built in by dividing: 300 / 0.9 = 333.33, of which 33.33 is reserve.
    // Commission is 3 % of what remains after the percentage is taken off the whole total, kept
    // rows included: 410.33 x 0.9 x 3 % = 11.08. A discount comes off before the commission and
    // its band's cut after it: 950 x 3 % = 28.50, less 20 %, is 22.80. Freight enters the general
    // total but earns nothing: 1000 - 600 + 20 = 420, yet the commission is 400 x 3 % x 0.4 =
    // 4.80.
    const Caso casos[] = {
        {"the worked example: 10 % reserve built into a slab of 1.20 x 2.50 at 100",
         entrada({chapa(1.2, 2.5, 100)}, 10), {300 / 0.9}, 33.33, 33.33, 333.33, 333.33, 9.00, 0},
        {"no architect chosen: no reserve total", semArquiteto(entrada({chapa(1.2, 2.5, 100)}, 10)), {300 / 0.9},
         33.33, 0, 333.33, 333.33, 9.00, 0},
        {"no percentage: the measured price plus the adjustment", entrada({chapa(1.2, 2.5, 100, 10)}, 0), {310}, 0,
         0, 310, 310, 9.30, 0},
        {"plain percentage (CL 1): no reserve in the totals",
         entrada({chapa(1.2, 2.5, 100)}, 10, com(faixas(), [](auto& p) { p.cl = "1"; })), {300}, 30, 30, 300, 300,
         8.10, 0},
        {"a resale product keeps its total while RT is not X",
         entrada({chapa(1.2, 2.5, 100), outra("2", 2, 50, 77)}, 10), {300 / 0.9, 77}, 33.33, 33.33, 410.33, 410.33,
         11.08, 0},
        {"with RT X resale is recomputed and line 5 kept",
         entrada({outra("2", 2, 50, 77), outra("5", 1, 10, 12)}, 10, com(faixas(), [](auto& p) { p.rt = "X"; })),
         {100 / 0.9, 12}, 11.11, 11.11, 123.11, 123.11, 3.32, 0},
        {"a marked row counts neither in the total nor in the commission",
         entrada({chapa(1.2, 2.5, 100), marcada}, 0), {300, 500}, 0, 0, 300, 300, 9.00, 0},
        {"area rounded to two decimals (CONTROLE 9 V)",
         entrada({chapa(1.234, 2.345, 100)}, 0, com(faixas(), [](auto& p) { p.areaEmDuasCasas = true; })), {289}, 0,
         0, 289, 289, 8.67, 0},
        {"adjustment out of the reserve base (CONTROLE 27 F)",
         entrada({chapa(1.2, 2.5, 100, 50)}, 10, com(faixas(), [](auto& p) { p.ajusteForaDaReserva = true; })),
         {350 + 300 / 0.9 - 300}, 33.33, 33.33, 383.33, 383.33, 10.35, 0},
        {"linear metre priced by a service index (IND_SER 1)",
         entrada({metroLinear}, 0, com(faixas(), [](auto& p) { p.indSer = "1"; })), {250}, 0, 0, 250, 250, 7.50, 0},
        {"a product not found adds no commission", entrada({semProduto}, 0), {100}, 0, 0, 100, 100, 0, 0},
        {"5 % discount takes the first reduction", entrada({outra("3", 1, 1000)}, 0, faixas(), 50), {1000}, 0, 0,
         1000, 950, 22.80, 1},
        {"10 % discount stays in the first band (10.000000000000002 compared at six decimals)",
         entrada({outra("3", 1, 1000)}, 0, faixas(), 100), {1000}, 0, 0, 1000, 900, 21.60, 1},
        {"10.1 % discount falls into the second band", entrada({outra("3", 1, 1000)}, 0, faixas(), 101), {1000}, 0,
         0, 1000, 899, 18.88, 2},
        {"a discount above the last limit takes the last reduction",
         entrada({outra("3", 1, 1000)}, 0, faixas(), 600, 20), {1000}, 0, 0, 1000, 420, 4.80, 5},
        {"every row marked: a total of 0 gives 0 and no division", entrada({marcada}, 10, faixas(), 10), {500}, 0, 0,
         0, -10, 0, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const ResultadoRecalculo r = recalcula(c.e);
        // Stops the case before the loop below could index past the rows returned.
        ASSERT_EQ(r.linhas.size(), c.totais.size());
        for (size_t i = 0; i < c.totais.size(); ++i) EXPECT_NEAR(r.linhas[i].totalVista, c.totais[i], 1e-9) << i;
        EXPECT_DOUBLE_EQ(r.reservaItens, c.reservaItens);
        EXPECT_DOUBLE_EQ(r.totalReserva, c.totalReserva);
        EXPECT_DOUBLE_EQ(r.totalVendas, c.totalVendas);
        EXPECT_DOUBLE_EQ(r.totalGeral, c.totalGeral);
        EXPECT_DOUBLE_EQ(r.comissao, c.comissao);
        // With every row marked the discount would be divided by a total of 0, and a NaN would
        // spread into the commission.
        EXPECT_FALSE(std::isnan(r.comissao));
        EXPECT_EQ(r.faixa, c.faixa);
    }
}

// 1.234 x 2.345 is 2.89373. When the price is worked out on 2.89, the row has to carry 2.89 too,
// or the stored area would no longer explain the total.
TEST(Recalculo, AreaRoundedToTwoDecimalsIsWrittenBackAsTheSlabsArea)
{
    EntradaRecalculo e;
    e.linhas = {chapa(1.234, 2.345, 100)};
    e.linhas[0].qtdeM2 = 2.89373;
    e.parametros.areaEmDuasCasas = true;
    EXPECT_DOUBLE_EQ(recalcula(e).linhas[0].qtdeM2, 2.89);
    e.parametros.areaEmDuasCasas = false;
    EXPECT_DOUBLE_EQ(recalcula(e).linhas[0].qtdeM2, 2.89373) << "the area stays as entered";
}

// The discount of 50 on 1000 still lowers the base, so the cash sale gives 950 x 3 % = 28.50, but
// no band cuts it and no rate is returned. The same sale not in cash returns the rate of 5 and
// takes the first cut of 20 %, down to 22.80.
TEST(Recalculo, ACashSaleUnderOsiKeepsItsWholeCommissionAndLeavesTheDiscountRateAlone)
{
    EntradaRecalculo e;
    e.linhas = {outra("3", 1, 1000)};
    e.desconto = 50;
    e.aVista = true;
    e.parametros = faixas("1");
    ResultadoRecalculo r = recalcula(e);
    EXPECT_DOUBLE_EQ(r.comissao, 28.50);
    EXPECT_FALSE(r.percentualDesconto.has_value());
    e.aVista = false;
    r = recalcula(e);
    EXPECT_DOUBLE_EQ(r.comissao, 22.80);
    ASSERT_TRUE(r.percentualDesconto.has_value());
    EXPECT_DOUBLE_EQ(*r.percentualDesconto, 5);
}

// The total is divided by 1 - p / 100, which is 0 at 100 % and negative at 150 %, so no price
// could come out of it. The refusal has to come as data::Recusa with its own text; another
// exception type would escape the catch and fail the test.
TEST(Recalculo, AnArchitectPercentageOf100OrMoreIsRefused)
{
    for (double p : {100.0, 150.0}) {
        EntradaRecalculo e;
        e.linhas = {chapa(1, 1, 100)};
        e.percentualArquiteto = p;
        try {
            recalcula(e);
            ADD_FAILURE() << p;
        } catch (const data::Recusa& r) {
            EXPECT_EQ(r.text(), kPercentualArquitetoInvalido);
        }
    }
}
