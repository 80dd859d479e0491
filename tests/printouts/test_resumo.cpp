// The sale summary: its arithmetic as plain functions, then both printouts
// over a small document read page by page.
#include "data/Sessao.h"
#include "kit/db/Db.h"
#include "kit/report/TestPreview.h"
#include "printouts/Moldura.h"
#include "printouts/U_Resumo.h"
#include "sales/Composicao.h"
#include "sales/Itens.h"
#include "support/Fixtures.h"
#include "support/FonteDocumento.h"

#include <gtest/gtest.h>

using kit::report::pageTexts;
using namespace printouts;

namespace {

::testing::AssertionResult mesmosTotais(const TotaisResumo& a, const TotaisResumo& b)
{
    // Pointers to members let one loop compare the fields and name the one that differs. A field
    // added to TotaisResumo is compared only once it is listed here too.
    const std::pair<const char*, double TotaisResumo::*> campos[] = {
        {"valorMaterial", &TotaisResumo::valorMaterial},   {"areaMaterial", &TotaisResumo::areaMaterial},
        {"areaComPerda", &TotaisResumo::areaComPerda},     {"custoMaterial", &TotaisResumo::custoMaterial},
        {"frete", &TotaisResumo::frete},                   {"impostoMaterial", &TotaisResumo::impostoMaterial},
        {"valorRevenda", &TotaisResumo::valorRevenda},     {"custoRevenda", &TotaisResumo::custoRevenda},
        {"impostoRevenda", &TotaisResumo::impostoRevenda}, {"valorServicos", &TotaisResumo::valorServicos},
        {"custoServicos", &TotaisResumo::custoServicos},   {"impostoServicos", &TotaisResumo::impostoServicos},
        {"valorMaoDeObra", &TotaisResumo::valorMaoDeObra}, {"custoMaoDeObra", &TotaisResumo::custoMaoDeObra},
        {"impostoMaoDeObra", &TotaisResumo::impostoMaoDeObra}, {"valorLinhas", &TotaisResumo::valorLinhas},
    };
    // Stops at the first field that differs. The tolerance absorbs rounding in sums such as 2 m2
    // plus 10% loss, which need not equal the literal 2.2 bit for bit.
    for (const auto& [nome, campo] : campos)
        if (std::abs(a.*campo - b.*campo) > 1e-9)
            return ::testing::AssertionFailure() << nome << ": " << a.*campo << " != " << b.*campo;
    return ::testing::AssertionSuccess();
}

// Builds the product positionally, with the third member fixed at 0, so the order of the arguments
// must follow the order of the members in ProdutoResumo.
ProdutoResumo produto(const char* origem, double custo, double perda, double ipi, double icmsD, double polimento)
{
    return {origem, custo, 0, perda, ipi, icmsD, polimento};
}

// Each case feeds one line to somaLinha and compares the whole set of totals, so an amount added
// to the wrong field fails just as a wrong amount does. The second half reuses one set of totals
// to check what happens as lines accumulate.
TEST(SomaDoResumo, EachKindOfLineAddsItsValueCostFreightTaxAndAreas)
{
    // A raw-material line of 2 m2 worth 500, unit freight 3.
    auto chapa = [](const char* origem, double prCusto, double prIcmsD, std::optional<ProdutoResumo> p,
                    double total = 500) {
        // Quantity is 1 and area is 2, so the expected freight of 6 (2 x 3) shows that slabs
        // multiply the unit freight by area and not by pieces.
        LinhaResumo l{"1", 1, 2, total, prCusto, 3, prIcmsD, std::move(p)};
        return l;
    };
    // The members are the dollar rate, the euro rate and the discount percentage that lowers the
    // tax base.
    const Custeio reais{5, 6, 0};
    const Custeio comDesconto{5, 6, 10};
    // Fields that an expected total does not name stay at their initial value and are compared as
    // well, so a case also states what the line must not add.
    struct Caso {
        const char* nome;
        LinhaResumo linha;
        Custeio custeio;
        TotaisResumo esperado;
    };
    // The first case gives 2 x (100 + 10 + 4 + 2) = 232; the captured 4% replaces the 10% loss in
    // the cost, while the area still grows by 10% to 2.2. In dollars it is 2 x (50 + 5) = 110, in
    // euros 2 x (60 + 1) = 122 with tax 500 x 0.9 x 12% = 54. Resale costs 2 x 40 = 80 and is
    // taxed 300 x 0.9 x 10% = 27. Labour costs 2 x (15 + 5) = 40, its loss being an amount per
    // unit and not a percentage.
    const Caso casos[] = {
        // cost 2 x (100 + 10% IPI + 4% captured rate + 2 polishing)
        {"reais", chapa("1", 100, 4, produto("1", 0, 10, 10, 12, 2)), reais,
         {.valorMaterial = 500, .areaMaterial = 2, .areaComPerda = 2.2, .custoMaterial = 232, .frete = 6,
          .impostoMaterial = 60, .valorLinhas = 500}},
        // 10 dollars at 5; no captured rate, so the loss rate (10%) stands in
        {"dollars, loss rate", chapa("2", 10, 0, produto("2", 0, 10, 0, 12, 0)), reais,
         {.valorMaterial = 500, .areaMaterial = 2, .areaComPerda = 2.2, .custoMaterial = 110, .frete = 6,
          .impostoMaterial = 60, .valorLinhas = 500}},
        // 10 euros at 6; the product window taxes the value less 10%
        {"euros, discounted tax base", chapa("3", 10, 0, produto("3", 0, 0, 0, 12, 1)), comDesconto,
         {.valorMaterial = 500, .areaMaterial = 2, .areaComPerda = 2, .custoMaterial = 122, .frete = 6,
          .impostoMaterial = 54, .valorLinhas = 500}},
        {"unknown currency: polishing only", chapa("9", 100, 0, produto("9", 0, 0, 50, 0, 2)), reais,
         {.valorMaterial = 500, .areaMaterial = 2, .areaComPerda = 2, .custoMaterial = 4, .frete = 6,
          .valorLinhas = 500}},
        {"raw material worth nothing carries no cost nor freight",
         chapa("1", 100, 0, produto("1", 0, 10, 0, 12, 0), 0), reais,
         {.areaMaterial = 2, .areaComPerda = 2.2}},
        {"product not in the registry: values only", chapa("1", 100, 0, std::nullopt), reais,
         {.valorMaterial = 500, .areaMaterial = 2, .valorLinhas = 500}},
        {"resale", {"2", 2, 0, 300, 0, 1.5, 0, produto("1", 40, 0, 0, 10, 0)}, comDesconto,
         {.frete = 3, .valorRevenda = 300, .custoRevenda = 80, .impostoRevenda = 27, .valorLinhas = 300}},
        {"resale without quantity adds no freight", {"2", 0, 0, 300, 0, 1.5, 0, produto("1", 40, 0, 0, 10, 0)},
         reais, {.valorRevenda = 300, .impostoRevenda = 30, .valorLinhas = 300}},
        // services and labour are taxed on the full value in both windows
        {"service", {"3", 2, 0, 100, 0, 9, 0, produto("1", 20, 0, 0, 5, 0)}, comDesconto,
         {.valorServicos = 100, .custoServicos = 40, .impostoServicos = 5, .valorLinhas = 100}},
        {"labour: cost plus loss per unit", {"4", 2, 0, 200, 0, 9, 0, produto("1", 15, 5, 0, 2, 0)}, comDesconto,
         {.valorMaoDeObra = 200, .custoMaoDeObra = 40, .impostoMaoDeObra = 4, .valorLinhas = 200}},
        {"other group: only the value of all lines", {"5", 2, 0, 70, 0, 9, 0, produto("1", 15, 5, 0, 2, 0)}, reais,
         {.valorLinhas = 70}},
    };
    for (const Caso& c : casos) {
        // Fresh totals for each case, as somaLinha adds to whatever they already hold.
        TotaisResumo t;
        somaLinha(t, c.linha, c.custeio);
        EXPECT_TRUE(mesmosTotais(t, c.esperado)) << c.nome;
    }

    // A line worth nothing after others keeps the material cost; material
    // that nets to nothing drops the cost gathered so far.
    TotaisResumo t;
    // Brings in 2 x 100 = 400 of cost and 500 of value, the starting point for the two lines that
    // follow.
    somaLinha(t, chapa("1", 100, 0, produto("1", 0, 0, 0, 0, 0)), reais);
    // The line itself is worth 0, but the material total is still 500, so the 400 stays and
    // nothing is added to it.
    somaLinha(t, chapa("1", 100, 0, produto("1", 0, 0, 0, 0, 0), 0), reais);
    EXPECT_DOUBLE_EQ(t.custoMaterial, 400);
    // Now 500 + 0 - 500 leaves the material total at 0, and both the cost and the freight gathered
    // by the first line go back to zero. The test is therefore on the running total and not on the
    // value of one line.
    somaLinha(t, chapa("1", 100, 0, produto("1", 0, 0, 0, 0, 0), -500), reais);
    EXPECT_DOUBLE_EQ(t.custoMaterial, 0);
    EXPECT_DOUBLE_EQ(t.frete, 0);

    EXPECT_EQ(areaComPerda(chapa("1", 0, 0, produto("1", 0, 10, 0, 0, 0))), 2.2);
    // A line without a product yields no area at all, which callers can tell apart from an area of
    // zero.
    EXPECT_EQ(areaComPerda(chapa("1", 0, 0, std::nullopt)), std::nullopt);
}

// The totals are filled in by hand, so apura is checked on its own, without depending on
// somaLinha. The same two structures are then altered step by step, and each later check inherits
// what the earlier ones left set.
TEST(ApuracaoDoResumo, CostedValueResultGainFinancingAndTheDiscountNote)
{
    TotaisResumo t;
    t.custoMaterial = 472;
    t.frete = 11;
    t.custoMaoDeObra = 40;
    t.custoRevenda = 80;
    t.custoServicos = 20;
    t.impostoMaterial = 120;
    t.impostoRevenda = 30;
    t.impostoServicos = 5;
    t.impostoMaoDeObra = 4;
    t.areaMaterial = 4;
    ValoresResumo v;
    v.totalGeral = 1440;
    v.comissao = 50;
    v.totalReserva = 30;
    v.indiceCustoFixo = 2;
    // Monthly rates in percent, month 1 first, so index 2 of the grid below belongs to month 3.
    v.taxas = {1, 2, 3, 4, 5, 6};
    v.descontoPercentual = 10;
    v.limiteDesconto = 10;

    // Taxes are 120 + 30 + 5 + 4 = 159. The costed value is 50 + 472 + 11 + 30 + 40 + 80 + 20 +
    // 159 = 862, the fixed cost 2 x 4 m2 = 8, and the result 1440 - 862 - 8 = 570.
    Apuracao a = apura(t, v);
    EXPECT_DOUBLE_EQ(a.impostos, 159);
    EXPECT_DOUBLE_EQ(a.valorApurado, 862);
    EXPECT_DOUBLE_EQ(a.custoFixo, 8);
    EXPECT_DOUBLE_EQ(a.resultado, 570);
    // The gain is the result over the sale total in percent: 570 / 1440 = 39.58.
    EXPECT_NEAR(*a.ganho, 39.583333, 1e-5);
    EXPECT_FALSE(a.descontoEmVermelho);   // at the limit, not above it
    EXPECT_EQ(a.financiamento, std::nullopt);   // no months chosen
    // Month 3 costs 3% of 1440, which is 43.2.
    EXPECT_DOUBLE_EQ(a.parcelasFinanciamento[2], 43.2);   // the grid is filled all the same
    EXPECT_EQ(a.notaDesconto, "");

    // Without the seller commission the costed value and result move by it.
    v.comissao = 0;
    // Choosing 3 months picks the 43.2 already seen in the grid. With no commission the costed
    // value falls by 50 to 812 and the result rises by 50 to 620, while a discount of 10.5 passes
    // the limit of 10.
    v.meses = 3;
    v.descontoPercentual = 10.5;
    a = apura(t, v);
    EXPECT_DOUBLE_EQ(a.valorApurado, 812);
    EXPECT_DOUBLE_EQ(a.resultado, 620);
    EXPECT_EQ(a.financiamento, 43.2);
    EXPECT_TRUE(a.descontoEmVermelho);

    // A document worth nothing shows no gain rather than dividing by zero.
    v.totalGeral = 0;
    EXPECT_EQ(apura(t, v).ganho, std::nullopt);

    // The note appears for percentages above 0 and below 40, and its number loses the decimals:
    // 39.4 reads 39%. These values come from percentualLinhas, not from the 10.5 still held in
    // descontoPercentual.
    const std::pair<std::optional<double>, const char*> notas[] = {
        {10, "C/Desc de 10%"}, {39.4, "C/Desc de 39%"}, {40, ""}, {55, ""}, {0, ""}, {std::nullopt, ""}};
    for (const auto& [p, nota] : notas) {
        v.percentualLinhas = p;
        EXPECT_EQ(apura(t, v).notaDesconto, nota) << p.value_or(-1);
    }
    // There are six rates, so a seventh month has none to use and must give no financing instead
    // of reading past the grid.
    v.meses = 7;
    EXPECT_EQ(apura(t, v).financiamento, std::nullopt);
}

// ---------------------------------------------------------------------------
// The printouts over the work rows of a small document.

using Fonte = kit::test::FonteDocumento;

::testing::AssertionResult emOrdem(const QStringList& textos, const QStringList& esperados)
{
    // Matches whole texts from left to right and moves past each hit, so repeated amounts are
    // consumed one at a time. Unlisted texts are skipped silently, which is why a text that must
    // not print needs a check of its own.
    int de = 0;
    for (const QString& e : esperados) {
        const int i = textos.indexOf(e, de);
        if (i < 0) return ::testing::AssertionFailure() << "missing or out of order: \"" << e.toStdString() << "\" in\n"
                                                        << textos.join(" | ").toStdString();
        de = i + 1;
    }
    return ::testing::AssertionSuccess();
}

// Puts one small sale in the database and describes the same sale in fonte. The item rows feed the
// product lines and their costs, fonte feeds the heading and the sale totals, and the tests alter
// fonte or the session before calling imprime.
class ResumoImpresso : public kit::test::SalesFixture<> {
protected:
    kit::report::TestPreviewHost previews;
    Fonte fonte;
    // Links the item rows, the composed summary and the document's user; a mismatch leaves the
    // product lines off the sheet.
    static constexpr int kUsuario = 3;

    void SetUp() override
    {
        // The tests open printouts by class name, so the names have to be registered before the
        // first imprime.
        printouts::registraImpressos();
        data::sessao().empresa["NOME"] = "MARMORARIA PEDRA BELA";
        data::sessao().logado = true;
        // Right 107 lets the cost and result analysis print; one of the tests takes it away.
        data::sessao().usuario.libera = kit::test::comS({107});
        namespace linhas = kit::test::linhas;
        // The stored cost is 0, so the 20 dollars that the expected figures use can only come from
        // the item rows.
        insere(linhas::produto(7, "GRANITO VERDE")
                   .com("LINHA", "1")
                   .com("ORIGEM", "2")
                   .com("CUSTO", 0)
                   .com("PERDA", 10)
                   .com("IPI", 5)
                   .com("ICMS_D", 12)
                   .com("POLIMENTO", 3));
        insere(linhas::produto(8, "CUBA INOX").com("LINHA", "2").com("ORIGEM", "1").com("CUSTO", 40).com("ICMS_D", 10));
        insere(linhas::produto(9, "INSTALACAO").com("LINHA", "3").com("CUSTO", 20).com("ICMS_D", 5));
        insere(linhas::produto(10, "ACABAMENTO").com("LINHA", "4").com("CUSTO", 15).com("PERDA", 5).com("ICMS_D", 2));
        // Two rates on different dates show that the later one is applied: with 4 instead of 5 the
        // slabs would cost 4 x (80 + 4 + 8 + 3) = 380, not 472.
        insere(linhas::dolar(1, QDate(2024, 1, 1), 4));
        insere(linhas::dolar(2, QDate(2024, 2, 1), 5));
        // The first value is the discount limit, above which the discount prints in red. The
        // second is the fixed cost per m2 of material, so 4 m2 give 8,00.
        env.t.exec("update PARAM set LIMITE_C5 = 5, INDICE_COLOCACAO = 2");
        env.t.exec("update TAB_FINANCA set I1 = 1, I2 = 2, I3 = 3, I4 = 4, I5 = 5, I6 = 6");
        // Two slabs of the same product make one summary line of 4 m2.
        item("7", "000000001", "1", 1, 2, 600, 20, 2);
        // Shares the product of the previous slab but has its own number: 2 pieces, 2 + 2 = 4 m2
        // and 600 + 400 = 1000 end up in a single line.
        item("7", "000000002", "1", 1, 2, 400, 20, 2);
        // Resale freight goes by quantity, 2 x 1.5 = 3, and joins the slabs' 4 x 2 = 8 to make the
        // 11,00 on the sheet.
        item("8", "", "2", 2, 0, 300, 0, 1.5);
        item("9", "", "3", 1, 0, 100, 0, 0);
        item("10", "", "4", 2, 0, 200, 0, 0);
        // The summary is composed from item rows already committed by item(), and is committed in
        // turn so that the printout's own reading can see it.
        kit::db::Transaction tr(&env.t.db());
        sales::compoeResumo(tr, kUsuario);
        tr.commit();

        auto& d = fonte.d;
        d.numero = "12";
        d.dataTexto = "02/05/2024";
        d.nome = "MARIA";
        d.usuario = kUsuario;
        d.cliente.telefone = "1133334444";
        d.cliente.celular = "11999998888";
        d.cliente.fax = "1133335555";
        fonte.doc.cabecalho.arquiteto = "JOAO";
        auto& t = fonte.doc.totais;
        // Typed in, not computed, so it has to agree with the items above: 1000 + 300 + 100 + 200
        // = 1600, less the discount of 160, gives 1440. A change to an item's value must be
        // carried over here.
        t.totalGeral = 1440;
        t.desconto = 160;
        t.descontoPercentual = 10;
        t.comissao = 50;
        t.totalReserva = 30;
        t.frete = 25;
    }
    // The session is shared by the whole process; closing it keeps the login and rights from
    // reaching the next test.
    void TearDown() override { data::encerraSessao(); }

    // Stores one work row in a transaction of its own. The unit follows the group: slabs in M2,
    // everything else in UN.
    void item(const QString& produto, const QString& numero, const QString& linha, double qtde, double m2,
              double total, double prCusto, double prFrete)
    {
        sales::ItemTrabalho it;
        it.usuario = kUsuario;
        it.codProduto = produto;
        it.nFabricante = numero;
        it.descricao = "ITEM " + produto;
        it.linha = linha;
        it.qtde = qtde;
        it.qtdeM2 = m2;
        it.um = linha == "1" ? "M2" : "UN";
        it.totalVista = total;
        it.prCusto = prCusto;
        it.prFrete = prFrete;
        it.temProduto = true;
        kit::db::Transaction tr(&env.t.db());
        sales::gravaItem(tr, it);
        tr.commit();
    }

    // Clears earlier previews first, so the count covers this call only. It uses EXPECT because
    // gtest's ASSERT macros need a function returning void, and so it must guard the empty case
    // and hand back an empty list itself.
    QStringList imprime(const char* classe)
    {
        previews.clear();
        EXPECT_TRUE(sales::abreImpresso(classe, nullptr, fonte));
        EXPECT_EQ(previews.count(), 1);
        return previews.count() ? pageTexts(previews.last(), 0) : QStringList();
    }

    // Takes the first text on page one that matches exactly. If there is none it returns an
    // invalid colour, which equals neither red nor black, so a missing text fails the comparison.
    QColor corDe(const QString& texto)
    {
        for (const auto& item : previews.last().pages.at(0).items)
            if (const auto* t = std::get_if<kit::report::TextItem>(&item); t && t->text == texto) return t->color;
        return {};
    }
};

TEST_F(ResumoImpresso, TheSlabSummaryCostsTheDocumentWithTheFreightLine)
{
    previews.printOnPreview = true;
    // Other figures on the sheet follow from these: 703,00 is 862 - 159, 4,40 is 4 m2 plus 10%,
    // 1.465,00 adds the freight of 25, and the totals with financing are 1440 + 14,40 for one
    // month and 1440 + 86,40 for six.
    const QStringList t = imprime("TF_Resumod");
    // slabs: 4 m2 of 20 dollars at 5 -> 4 x (100 + 5 + 10 + 3) = 472, freight 8 + 3;
    // taxes 120 + 30 + 5 + 4 on the full values; V = 50 + 472 + 11 + 30 + 40 + 80 + 20 + 159.
    // The three columns of the analysis read row by row.
    EXPECT_TRUE(emOrdem(t, {"MARMORARIA PEDRA BELA", "ORÇAMENTO", "Numero.: 12", "RESUMO DA VENDA", "02/05/2024",
                            "Nome do Cliente:", "MARIA",
                            "Código", "Descrição", "Qtde", "M2", "M2+P", "Valor",
                            "7", "GRANITO VERDE", "2", "4", "4,4", "1.000,00",
                            "Código", "Descrição", "Qtde", "Valor", "8", "CUBA INOX", "2", "UN", "300,00",
                            "9", "INSTALACAO", "100,00", "10", "ACABAMENTO", "200,00",
                            "RESUMO DA VENDA", "APURAÇÃO DE CUSTO", "APURAÇÃO DE RESULTADOS",
                            "Valor Matéria Prima", "1.000,00", "Matéria Prima com Perdas", "472,00",
                            "Valor da Venda", "1.440,00",
                            "Frete", "11,00", "- Custo Apurado", "703,00",
                            "Reserva Técnica", "30,00", "- Impostos", "159,00",
                            "Comissão do Vendedor", "50,00", "Custo Fixo", "8,00",
                            "Sub Total", "1.600,00", "Resultado:", "570,00",
                            "Valor Desconto", "160,00", "Materia Prima: (m2)", "4,00",
                            "Valor da Venda", "1.440,00", "Mat. Prima + Perda: (m2)", "4,40",
                            "Frete", "25,00", "Impostos - Mat. Prima", "120,00",
                            "Total Com Frete", "1.465,00",
                            "Comissão Vendedor", "50,00", "Valor Apurado:", "862,00", "Reserva Técnica", "30,00",
                            "01 Mes:", "14,40", "06 Mes:", "86,40", "Total:", "1.454,40", "1.526,40"}));
    // Most of these texts are expected from TF_Resumo in the next test, so finding one here would
    // mean the two layouts were mixed up. The comparison is by whole text, so "Materia Prima:
    // (m2)" does not count as a match.
    for (const char* ausente : {"MATERIA PRIMA", "Código Fab.", "1133334444", "JOAO", "Vlr. Prod. Revenda",
                                "Valor Serviços", "Custo Prod. Rev.", "Impostos - Prd. Rev.", "Apuração do Ganho %",
                                "C. Financ.: ", "C/Desc de 10%"})
        EXPECT_FALSE(t.contains(ausente)) << ausente;
    EXPECT_EQ(corDe("160,00"), QColor(Qt::red));   // 10% is above the 5% limit
    // Printing from the preview starts the totals from zero again.
    ASSERT_EQ(previews.printed.size(), 1u);
    // Compares the complete page, so any total carried over from the preview pass shows up.
    EXPECT_EQ(pageTexts(previews.printed[0], 0), t);
}

TEST_F(ResumoImpresso, TheProductSummaryTitlesItsGroupsAndTaxesTheDiscountedValues)
{
    // Serves two checks: 4% lowers the tax base to 0.96 of the value, and it is under the limit of
    // 5, so the discount prints in black.
    fonte.doc.totais.descontoPercentual = 4;
    // The 10 in the "C/Desc de 10%" note comes from this row, reached through the document code 40
    // set next; the document's own discount is 4 here.
    insere(kit::test::linhas::movimento(40).com("MAODEOBRAS", 10));
    fonte.doc.cabecalho.codigo = 40;
    fonte.d.pedido = true;
    // The two slabs share one line, which carries the number of the second, 000000002. The gain is
    // 576 / 1440 = 40,00, and with no months chosen both financing amounts print as 0,00.
    const QStringList t = imprime("TF_Resumo");
    // taxes 1000 x 0.96 x 12% + 300 x 0.96 x 10% + 5 + 4 = 115.2 + 28.8 + 9 = 153;
    // V = 50 + 472 + 11 + 30 + 40 + 80 + 20 + 153 = 856; R = 1440 - 856 - 8 = 576.
    EXPECT_TRUE(emOrdem(t, {"PEDIDO", "Telefone............:", "1133334444", "Celular:", "11999998888", "Fax:",
                            "1133335555", "Profissional", "JOAO",
                            "MATERIA PRIMA", "Código Fab.", "M2+P", "000000002", "GRANITO VERDE",
                            "PRODUTOS DE REVENDA", "CUBA INOX", "SERVIÇOS", "INSTALACAO",
                            "MÃO DE OBRA", "ACABAMENTO",
                            "RESUMO DA VENDA", "C/Desc de 10%", "Vlr. Prod. Revenda", "300,00",
                            "- Impostos", "153,00", "Valor Mão de Obra", "200,00", "Valor Mão de Obra", "40,00",
                            "Resultado:", "576,00", "Custo Prod. Rev.", "80,00", "Serviços", "20,00",
                            "C. Financ.: ", "0,00", "Impostos - Mat. Prima", "115,20", "Apuração do Ganho %", "40,00",
                            "Total c/ Financ.", "0,00", "Impostos - Prd. Rev.", "28,80", "Valor Apurado:", "856,00"}));
    // The resale group prints no area headings.
    const int revenda = t.indexOf("PRODUTOS DE REVENDA");
    // Proves that the seven texts from the group title do reach its headings; without this the
    // check for a missing "M2+P" could pass on a window that is too short.
    EXPECT_NE(t.mid(revenda, 7).indexOf("Valor"), -1);
    EXPECT_EQ(t.mid(revenda, 7).indexOf("M2+P"), -1);
    EXPECT_EQ(corDe("160,00"), QColor(Qt::black));

    // Two months cost 2% of 1440 = 28,80, which brings the total to 1.468,80.
    fonte.doc.totais.mesesFinanciamento = 2;
    EXPECT_TRUE(emOrdem(imprime("TF_Resumo"), {"C. Financ.: 2 M", "28,80", "Total c/ Financ.", "1.468,80"}));
}

// The analysis needs both the complete form and right 107. Each condition is broken separately,
// with the other one held good, so that neither can hide a failure of the other.
TEST_F(ResumoImpresso, TheSimpleFormOrAMissingRightLeavesTheAnalysisOut)
{
    fonte.doc.opcoes.tipoResumo = "2";
    QStringList t = imprime("TF_Resumod");
    // The simple form still lists the products and their values; only the analysis goes.
    EXPECT_TRUE(emOrdem(t, {"RESUMO DA VENDA", "GRANITO VERDE", "ACABAMENTO", "200,00"}));
    EXPECT_FALSE(t.contains("APURAÇÃO DE CUSTO"));

    // Back to the complete form, so that the missing right alone accounts for the result.
    fonte.doc.opcoes.tipoResumo = "1";
    data::sessao().usuario.libera = kit::test::comS({});
    EXPECT_FALSE(imprime("TF_Resumod").contains("APURAÇÃO DE CUSTO"));

    // Any other type counts as complete; other users' rows never print.
    data::sessao().usuario.libera = kit::test::comS({107});
    fonte.doc.opcoes.tipoResumo = "";
    // No work rows exist for this user, so the product lines vanish while the analysis still
    // prints.
    fonte.d.usuario = kUsuario + 1;
    t = imprime("TF_Resumod");
    EXPECT_TRUE(t.contains("APURAÇÃO DE CUSTO"));
    EXPECT_FALSE(t.contains("GRANITO VERDE"));
}

}  // namespace
