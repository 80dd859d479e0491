// General sales detail by product: the period's order items summed per
// product, their cost by line and currency, the expenses of the cost-marked
// accounts, the top products charted and the printout's summary.
#include "ApoioRelatorios.h"
#include "data/Sessao.h"
#include "forms/Relatorio.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "reports/U_Relvenp.h"
#include "reports/VendasPorProduto.h"
#include "support/DataEnv.h"
#include "support/Linhas.h"
#include "support/TestUi.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using kit::report::pageTexts;
using namespace kit::test;

namespace {

using apoio_relatorios::emOrdem;
using apoio_relatorios::todas;
using apoio_relatorios::dia;
using apoio_relatorios::TesteDeRelatorio;

// Seeds one March whose every figure can be worked out by hand, with rows beside it that must not
// count: quotes, April dates, unmarked accounts and other users' work rows. Changing one seeded
// value shifts several expected totals in the tests below.
class Relvenp : public TesteDeRelatorio {
protected:
    // Number of the next item. It rises with each call of item(), so the order of the calls in
    // SetUp is the order of the keys, and which item of a product comes first or last depends on
    // it.
    int proximo = 1;

    void SetUp() override
    {
        TesteDeRelatorio::SetUp();
        // A rate of 10 %: the installation cost of 30 expected below matches 10 % of the 300 of
        // labour.
        altera(env.t, "PARAM", {{"INDICE_COLOCACAO", 10.0}});
        // An older rate that must lose to the one of March: at 4 the dollar slabs would cost 336
        // instead of 420.
        linhas::dolar(1, QDate(2024, 1, 2), 4).grava(env.t);
        linhas::dolar(2, QDate(2024, 3, 1), 5).grava(env.t);   // the latest
        linhas::euro(1, QDate(2024, 3, 1), 6).grava(env.t);
        // LINHA "1" marks slabs, and ORIGEM "1", "2" and "3" their cost in reais, dollars and
        // euros. The loss of 10 % here must not enter the cost, because the expected 1053 for this
        // product has no room for it; the 5 % of the dollar slab does count.
        produto(10, "GRANITO NACIONAL", "1", "1").com("PERDA", 10.0).grava(env.t);
        produto(11, "GRANITO IMPORTADO", "1", "2").com("PERDA", 5.0).grava(env.t);
        produto(12, "MARMORE ITALIANO", "1", "3").com("PERDA", 0.0).grava(env.t);
        // A resale product's cost is its sale price less its net gain, per unit sold: 3 × 300 - 3
        // × 100 = 600.
        produto(20, "CUBA INOX", "2", "1").com("VL_VENDA", 300.0).com("GANHO_LIQ", 100.0).grava(env.t);
        produto(30, "POLIMENTO", "3", "1").grava(env.t);
        produto(40, "COLOCACAO", "4", "1").grava(env.t);
        // Its two items total 0 and -10, so the product never reaches a positive sum and gets no
        // row at all, although it is registered.
        produto(55, "NUNCA POSITIVO", "2", "1").com("VL_VENDA", 50.0).grava(env.t);

        // Slabs in reais: the last item's cost fields count (surcharge 12 %).
        item("10", 1000, 2, 10, "M2").com("PR_CUSTO", 50.0).com("PR_FRETE", 2.0).grava(env.t);
        // Cost per square metre: 60 + 12 % of 60 (7.20) + 3 = 70.20. It applies to all 15 square
        // metres of the product, including the 10 sold with the earlier cost of 50.
        item("10", 500, 1, 5, "M2").com("PR_CUSTO", 60.0).com("PR_ICMS_D", 12.0).com("PR_FRETE", 3.0).grava(env.t);
        // Dollar slabs: a first negative item and a later one that would
        // bring the total to 0 are dropped; the registry's loss rate applies.
        item("11", -100, 1, 1, "M2").com("PR_CUSTO", 999.0).grava(env.t);
        item("11", 400, 1, 4, "M2").com("PR_CUSTO", 20.0).grava(env.t);
        // Taken together with 400 this would leave 0, so the item is skipped whole: its 9 square
        // metres and its cost of 999 must not show up either. Were the dropped items counted, the
        // product would have 14 square metres instead of 4.
        item("11", -400, 1, 9, "M2").com("PR_CUSTO", 999.0).grava(env.t);
        // Euro slabs, one sold by another unit: its square metres do not count.
        item("12", 200, 1, 2, "M2").com("PR_CUSTO", 10.0).grava(env.t);
        // The amount and the quantity still add up, to 300 and 2, while the square metres stay at
        // 2. The product also takes over this last item's unit, hence "ML" in the expected row.
        item("12", 100, 1, 7, "ML").com("PR_CUSTO", 10.0).grava(env.t);
        item("20", 900, 3, 0, "PC").grava(env.t);
        item("30", 250, 1, 0, "UN").grava(env.t);
        item("40", 150, 1, 0, "ML").grava(env.t);
        item("55", 0, 1, 0, "PC").grava(env.t);
        item("55", -10, 1, 0, "PC").grava(env.t);
        // Code 99 is not in the registry, so the item's own description is used and the line stays
        // empty. It counts in the sales total but in no line's sum.
        item("99", 80, 1, 0, "PC").com("DESCRICAO", "AVULSO").grava(env.t);
        item("20", 999, 1, 0, "PC").com("TIPO", "1").grava(env.t);           // a quote
        item("20", 999, 1, 0, "PC").com("DATA", dia(1, 4)).grava(env.t);    // after the period

        linhas::movimento(1).com("TIPO", "2").com("DATA", dia(5)).com("MAODEOBRA", 200.0).com("DESCONTO", 50.0).grava(env.t);
        // At 18:00 on the last day, so the period has to take in the whole of the 31st. With it
        // the labour is 200 + 100 = 300.
        linhas::movimento(2).com("TIPO", "2").com("DATA", dia(31).addSecs(3600 * 18)).com("MAODEOBRA", 100.0).grava(env.t);
        linhas::movimento(3).com("TIPO", "1").com("DATA", dia(6)).com("MAODEOBRA", 999.0).com("DESCONTO", 9.0).grava(env.t);

        // Account 5010 gives 300 - 50 = 250 and account 5020 gives 100, so the expenses are 350.
        // Cash amounts are negative for money spent, and a refund lowers the sum.
        linhas::despesa(1, "5010", "ALUGUEL").com("CL", "X").grava(env.t);
        linhas::despesa(2, "5020", "ENERGIA").com("CL", "X").grava(env.t);
        linhas::despesa(3, "5030", "RETIRADAS").grava(env.t);   // no cost mark
        linhas::caixa(1, "1", QDate(2024, 3, 4), -300).com("PLCON", "5010").grava(env.t);
        linhas::caixa(2, "1", QDate(2024, 3, 9), 50).com("PLCON", "5010").grava(env.t);   // a refund
        linhas::caixa(3, "1", QDate(2024, 3, 9), -100).com("PLCON", "5020").grava(env.t);
        linhas::caixa(4, "1", QDate(2024, 3, 9), -999).com("PLCON", "5030").grava(env.t);
        linhas::caixa(5, "1", QDate(2024, 4, 2), -777).com("PLCON", "5010").grava(env.t);

        linhas::itemDeTrabalho(900, 4, "1", "OUTRO USUARIO", 1).grava(env.t);
        // A row without an owner, which opening the window has to clear away, while user 4's row
        // above stays.
        linhas::itemDeTrabalho(901, 4, "1", "SEM DONO", 1).com("USUARIO", QVariant()).grava(env.t);
    }

    // Returns the row unsaved, so the caller can add prices or a loss rate before grava writes it.
    Linha produto(int codigo, const QString& descricao, const QString& linha, const QString& origem)
    {
        return linhas::produto(codigo, descricao).com("LINHA", linha).com("ORIGEM", origem);
    }

    // Builds an order item of 10 March, still unsaved. A later com on the same field replaces the
    // value set here, which is how SetUp turns an item into a quote or moves it to April.
    Linha item(const QString& codigo, double total, double qtde, double m2, const QString& um)
    {
        const int i = proximo++;
        return linhas::itemDeMovimento(i, 100 + i)
            .com("TIPO", "2")
            .com("DATA", dia(10))
            .com("COD_PRODUTO", codigo)
            .com("DESCRICAO", "ITEM " + codigo)
            .com("TOTAL_VISTA", total)
            .com("QTDE", qtde)
            .com("QTDE_M2", m2)
            .com("UM", um);
    }
};

TEST_F(Relvenp, ProductsCostsExpensesAndTotals)
{
    kit::db::Transaction tr(&env.t.db());
    const auto d = reports::reuneVendasPorProduto(tr, QDate(2024, 3, 1), QDate(2024, 3, 31));
    struct Esperado {
        const char* codigo;
        const char* descricao;
        const char* linha;
        double total, qtde, m2;
        const char* um;
    } esperados[] = {
        {"10", "GRANITO NACIONAL", "1", 1500, 3, 15, "M2"}, {"11", "GRANITO IMPORTADO", "1", 400, 1, 4, "M2"},
        {"12", "MARMORE ITALIANO", "1", 300, 2, 2, "ML"},   {"20", "CUBA INOX", "2", 900, 3, 0, "PC"},
        {"30", "POLIMENTO", "3", 250, 1, 0, "UN"},          {"40", "COLOCACAO", "4", 150, 1, 0, "ML"},
        {"99", "AVULSO", "", 80, 1, 0, "PC"},
    };
    // Must stop the test on a mismatch, since the loop below indexes both lists with the same i.
    // The products are expected in code order.
    ASSERT_EQ(d.produtos.size(), std::size(esperados));
    for (size_t i = 0; i < d.produtos.size(); ++i) {
        const auto& p = d.produtos[i];
        const auto& e = esperados[i];
        EXPECT_EQ(p.codProduto, e.codigo);
        EXPECT_EQ(p.descricao, e.descricao) << e.codigo;
        EXPECT_EQ(p.linha, e.linha) << e.codigo;
        EXPECT_DOUBLE_EQ(p.total, e.total) << e.codigo;
        EXPECT_DOUBLE_EQ(p.qtde, e.qtde) << e.codigo;
        EXPECT_DOUBLE_EQ(p.qtdeM2, e.m2) << e.codigo;
        EXPECT_EQ(p.um, e.um) << e.codigo;
    }
    // Index 6 is code 99, the one product sold without a registry entry.
    EXPECT_FALSE(d.produtos[6].registrado);
    EXPECT_DOUBLE_EQ(d.produtos[0].prCusto, 60);   // the last item's
    EXPECT_DOUBLE_EQ(d.produtos[1].prCusto, 20);   // the dropped items changed nothing

    const auto& t = d.totais;
    // The later figures build on the earlier ones. Net sales are 3580 + 300 labour - 50 discount =
    // 3830; the cost of goods is 1593 for slabs + 600 resale + 30 installation = 2223; the gross
    // margin is 3830 - 2223 = 1607. The expenses are kept apart and not taken from this margin.
    struct Figura {
        const char* nome;
        double valor, esperado;
    } figuras[] = {
        // 15 × (60 + 7,20 + 3) + 4 × (20 × 5 + 5 %) + 2 × (10 × 6): the euro rate, not the previous slab's cost
        {"slabs", t.custoChapas, 1053 + 420 + 120},
        {"resale", t.custoRevenda, 3 * 300 - 3 * 100},
        {"installation", t.custoColocacao, 30},
        {"labour", t.maoDeObra, 300},
        {"discount", t.desconto, 50},
        {"sales", t.somaVendas, 3580},
        {"net", t.vendasLiquidas, 3830},
        {"cost of goods", t.custoMercadorias, 2223},
        {"gross margin", t.margemBruta, 1607},
        {"expenses", t.despesas, 350},
    };
    for (const auto& f : figuras) EXPECT_NEAR(f.valor, f.esperado, 1e-9) << f.nome;

    ASSERT_EQ(d.top.size(), 7u);
    // Sorted by total, highest first: 1500, then 900, down to 80. Seven products are fewer than
    // the limit of twenty, so none is cut.
    EXPECT_EQ(d.top[0].descricao, "GRANITO NACIONAL");
    EXPECT_EQ(d.top[1].descricao, "CUBA INOX");
    EXPECT_EQ(d.top[6].descricao, "AVULSO");
}

TEST_F(Relvenp, TopTwentyAndSummaryDivisions)
{
    std::vector<reports::ProdutoVendido> muitos;
    for (int i = 1; i <= 25; ++i) {
        reports::ProdutoVendido p;
        p.descricao = QString::number(i);
        // Even numbers give 98 down to 76 and odd ones 1 up to 25, so the list arrives unsorted
        // and the twenty highest cannot be had by cutting it off at the twentieth entry.
        p.total = i % 2 ? i : 100 - i;   // unordered
        muitos.push_back(p);
    }
    const auto top = reports::maisVendidos(muitos);
    ASSERT_EQ(top.size(), 20u);
    EXPECT_EQ(top.front().total, 98);
    EXPECT_EQ(top.back().total, 11);   // the twelve even ones (98 to 76), then 25, 23, ... 11
    const auto g = reports::graficoMaisVendidos(top);
    ASSERT_EQ(g.series.size(), 1u);
    EXPECT_TRUE(g.series[0].colourEachBar);
    EXPECT_EQ(g.categories.size(), 20);
    EXPECT_EQ(g.valueFormat, "#,##0.####");

    // A figure divided by nothing is 0.
    auto linha = [](const char* l, double total, double m2) {
        reports::ProdutoVendido p;
        p.linha = l;
        p.total = total;
        p.qtdeM2 = m2;
        return p;
    };
    // Each case sets only the totals it needs and leaves the net sales unset, because the summary
    // works them out from the lines, labour and discount. With 100 sold and 10 off, the net is 90
    // and a margin of 40 gives 40 / 90. A product with an empty line counts in that net but not in
    // the base of the discount percentage, so the third case expects 0 % there.
    struct Caso {
        const char* nome;
        std::vector<reports::ProdutoVendido> linhas;
        reports::TotaisRelvenp totais;
        double porM2, ganho, desconto;
    } casos[] = {
        {"nothing sold", {}, {}, 0, 0, 0},
        {"no slab square metres", {linha("2", 100, 0)}, {.desconto = 10, .margemBruta = 40}, 0, 40.0 / 90 * 100, 10},
        {"no line sums", {linha("", 100, 0)}, {.desconto = 10, .margemBruta = 20}, 0, 20.0 / 90 * 100, 0},
        {"net sales of 0", {linha("1", 50, 2)}, {.maoDeObra = 0, .desconto = 50, .margemBruta = 8}, 4, 0, 100},
    };
    for (const auto& c : casos) {
        const auto r = reports::resumoRelvenp(c.linhas, c.totais);
        EXPECT_DOUBLE_EQ(r.margemPorM2, c.porM2) << c.nome;
        EXPECT_NEAR(r.ganhoPercentual, c.ganho, 1e-9) << c.nome;
        EXPECT_DOUBLE_EQ(r.descontoPercentual, c.desconto) << c.nome;
    }
}

TEST_F(Relvenp, ProcessingKeepsOtherUsersRowsChartsAndPrints)
{
    TF_Relvenp w;
    F_Relvenp = &w;
    w.beginModal(false);
    w.runShow();
    // Row 901 had no user; opening the window has already removed it.
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP where USUARIO is null").toInt(), 0);

    // Printing before processing: an empty chart and no product lines.
    w.BitBtn2Click();
    ASSERT_EQ(previews.count(), 1);
    // The product lines come from processing, so nothing seeded may appear in this first printout.
    EXPECT_FALSE(todas(previews.last()).contains("GRANITO NACIONAL"));

    {
        kit::ui::test::NaTela tela(&w);
        tela.clica(w.MaskEdit1);
        tela.digita("01032024\r31032024");
    }
    w.BitBtn1Click();
    EXPECT_FALSE(w.BitBtn1->isEnabled());   // back when the focus leaves the second date
    // Called directly in place of a real change of focus; this handler is what enables the button
    // again.
    w.MaskEdit2Exit();
    EXPECT_TRUE(w.BitBtn1->isEnabled());
    EXPECT_EQ(w.Label3->text(), "3.830,00");
    EXPECT_EQ(w.grafico.categories.size(), 7);
    EXPECT_DOUBLE_EQ(w.TotaisRelvenp.despesas, 350);
    // Committed when the gathering ends; the other user's rows stay.
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP where USUARIO = 3").toInt(), 7);
    // X_MOVITEMP1 holds the top products, apart from the product rows in X_MOVITEMP. Both counts
    // are 7 here only because fewer than twenty products were sold.
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP1 where USUARIO = 3").toInt(), 7);
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP where USUARIO = 4").toInt(), 1);

    w.BitBtn2Click();
    const auto& doc = previews.last();
    const QStringList p1 = pageTexts(doc, 0);
    EXPECT_TRUE(emOrdem(p1, {"MARMORARIA PEDRA BELA", "Pag.: 1",
                             "Detalhamento Geral de Vendas no Período de:  01/03/2024    Até   31/03/2024", "Código",
                             "Descrição", "Qtde", "UN", "Total",
                             "TOTAL DE VENDAS NO PERÍODO..........................................:", "3.830,00"}));
    const kit::report::ChartItem* grafico = nullptr;
    for (const auto& it : doc.pages[0].items)
        if (const auto* c = std::get_if<kit::report::ChartItem>(&it)) grafico = c;
    ASSERT_NE(grafico, nullptr);
    EXPECT_EQ(grafico->data.categories.first(), "GRANITO NACIONAL");
    // CUBA INOX is also the second bar of the chart on this page, so the check relies on pageTexts
    // leaving out the chart's labels.
    EXPECT_FALSE(p1.contains("CUBA INOX"));   // the lines start on the next page

    // By description; a slab prints its square metres, the rest their quantity.
    const QStringList t = todas(doc);
    // Product 10 prints 15,00, its square metres, and not its quantity of 3, while CUBA INOX
    // prints its quantity of 3,00. Some columns are left out of the list, so the check is on the
    // order of the texts and not on their being adjacent.
    EXPECT_TRUE(emOrdem(t, {"99", "AVULSO", "1,00", "PC", "80,00", "40", "COLOCACAO", "20", "CUBA INOX", "3,00", "900,00",
                            "11", "GRANITO IMPORTADO", "4,00", "M2", "400,00", "10", "GRANITO NACIONAL", "15,00",
                            "1.500,00", "12", "MARMORE ITALIANO", "2,00", "ML", "300,00", "30", "POLIMENTO"}));
    // The subtotal of 3.500,00 leaves out the 80 of the product without a line, and the discount
    // is 50 / 3500 = 1,4286 %. The margin per square metre is 1607 / 21 = 76,52. The gain is taken
    // after the expenses: (1607 - 350) / 3830 = 32,82 %.
    EXPECT_TRUE(emOrdem(t, {"Valor das Vendas", "3.830,00", "+", "Matéria Prima", "2.200,00", "CMV", "2.223,00", "-",
                            "Prod. Revenda", "900,00", "Margem Bruta", "1.607,00", "=", "Serviços", "250,00",
                            "Custos Operacionais", "350,00", "Colocação", "150,00",
                            "Resultado Com Custos Operacionais", "1.257,00", "SUB-TOTAL", "3.500,00",
                            "Total de Matéria Prima (m2)", "21,00", "Desconto: (1,4286%)", "50,00",
                            "Apuração de Valor da Margem Bruta Por M2 no Período:", "76,52", "TOTAL GERAL:",
                            "3.830,00", "Apuração do Ganho no Período (%)", "32,82", "%"}));
    EXPECT_FALSE(t.contains("NUNCA POSITIVO"));

    // By total, ascending.
    w.CheckBox1->setChecked(true);
    w.BitBtn2Click();
    EXPECT_TRUE(emOrdem(todas(previews.last()), {"AVULSO", "COLOCACAO", "POLIMENTO", "MARMORE ITALIANO",
                                                 "GRANITO IMPORTADO", "CUBA INOX", "GRANITO NACIONAL"}));

    w.BitBtn3Click();   // "&Sair": the user's rows go
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP where USUARIO = 3").toInt(), 0);
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP where USUARIO = 4").toInt(), 1);
}

TEST_F(Relvenp, AnUnreadableDateRunsNothing)
{
    TF_Relvenp w;
    F_Relvenp = &w;
    w.runShow();
    w.MaskEdit1->setText("01/03/2024");
    // The first date is valid and the second has a month 13, so one unreadable date is enough to
    // stop the run.
    w.MaskEdit2->setText("31/13/2024");
    kit::ui::guard([&] { w.BitBtn1Click(); });
    env.seams.prompts.expectShown(relatorio::kPeriodoInvalido);
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP where USUARIO = 3").toInt(), 0);
    // The total on the window keeps its starting value as well.
    EXPECT_EQ(w.Label3->text(), "0,00");
}

}  // namespace
