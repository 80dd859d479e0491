// The item price fields: the rules of each field as a table, and the panel
// that shows them as a user meets it.
#include "kit/ui/Controls.h"
#include "sales/PainelPrecos.h"
#include "sales/Precos.h"
#include "support/TestUi.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace sales;

namespace {

// Builds an item measured in "M2", so area pricing applies unless a test changes um. A total
// passed in serves as a marker to show whether a rule has rewritten it.
CamposItem item(double qtde, double comprimento, double largura, double preco, double total = 0)
{
    CamposItem c;
    c.qtde = qtde;
    c.comprimento = comprimento;
    c.largura = largura;
    c.precoUnit = preco;
    c.total = total;
    c.um = "M2";
    return c;
}

}  // namespace

TEST(CamposDePreco, TheSettingsAreReadFromTheirPositionsAndCodes)
{
    // The first text is read by position, the other four arguments as codes. Here the two letters
    // V and the codes together turn on the six rules.
    const RegrasPreco r = RegrasPreco::dosParametros("NNVNV", "1", "X", "1", "1");
    EXPECT_TRUE(r.aceitaNegativo);
    EXPECT_TRUE(r.precoDigitavel);
    EXPECT_TRUE(r.reservaForaDoTotal && r.calculaReserva && r.servicoLinear && r.habilitaDesconto);
    // This text is shorter than the positions that are read. The missing ones count as switched
    // off, and V in the first two places turns on neither rule.
    const RegrasPreco nada = RegrasPreco::dosParametros("VV", "2", "", "", "0");
    EXPECT_FALSE(nada.aceitaNegativo || nada.precoDigitavel || nada.reservaForaDoTotal || nada.calculaReserva ||
                 nada.servicoLinear || nada.habilitaDesconto);
}

TEST(CamposDePreco, QuantityAndDimensionsPriceTheItemWithItsTechnicalReserve)
{
    // Quantity: a product (not a slab) is priced by quantity, the reserve on top unless CL "1".
    for (auto [fora, esperado] : {std::pair{false, 330.0}, std::pair{true, 300.0}}) {
        RegrasPreco r;
        r.calculaReserva = true;
        r.reservaForaDoTotal = fora;
        CamposItem c = item(3, 0, 0, 100);
        // An empty return means that the exit was accepted. The reserve is 10 % of 3 x 100, so 30,
        // and is stored either way; the setting only decides whether the total becomes 330 or
        // stays at 300.
        EXPECT_EQ(saidaQuantidade(c, r, {"2", 0}, 10), "");
        EXPECT_DOUBLE_EQ(c.reservaTecnica, 30);
        EXPECT_DOUBLE_EQ(c.total, esperado);
    }
    // A slab keeps its total until the width is left; a quantity of 0 is refused with nothing changed.
    CamposItem chapa = item(2, 2, 1.5, 100, 123);
    EXPECT_EQ(saidaQuantidade(chapa, {}, {"1", 0}, 0), "");
    EXPECT_DOUBLE_EQ(chapa.total, 123);
    // A product whose line the registry keeps with blanks after it.
    CamposItem revenda = item(3, 0, 0, 100);
    EXPECT_EQ(saidaQuantidade(revenda, {}, {"2  ", 0}, 0), "");
    EXPECT_DOUBLE_EQ(revenda.total, 300);
    CamposItem zero = item(0, 2, 1.5, 100, 123);
    EXPECT_EQ(saidaQuantidade(zero, {}, {"2", 0}, 0), kQuantidadeObrigatoria);
    EXPECT_DOUBLE_EQ(zero.total, 123);
    // Length: the quantity must be above 0.
    EXPECT_EQ(saidaComprimento(item(-1, 0, 0, 0)), kQuantidadeInvalida);
    EXPECT_EQ(saidaComprimento(item(0, 0, 0, 0)), kQuantidadeInvalida);
    // The limit itself is excluded: 0 is refused and 0.01 already passes.
    EXPECT_EQ(saidaComprimento(item(0.01, 0, 0, 0)), "");

    // Width: area pricing, a zero dimension counts as 1 × 1, linear pricing for services by "ML".
    RegrasPreco r;
    CamposItem area = item(2, 2, 1.5, 100);
    // The area is 2 x 2 x 1.5 = 6, with the quantity included. At 100 that gives 600, and the 10 %
    // reserve of 60 brings the total to 660.
    saidaLargura(area, r, 10);
    EXPECT_DOUBLE_EQ(area.area, 6);
    EXPECT_DOUBLE_EQ(area.reservaTecnica, 60);
    EXPECT_DOUBLE_EQ(area.total, 660);
    CamposItem semLargura = item(3, 2.5, 0, 100);
    // Both dimensions are overwritten when one of them is 0, so the typed length of 2.5 is lost.
    // The price is then 3 x 1 x 1 x 100 = 300.
    saidaLargura(semLargura, r, 0);
    EXPECT_DOUBLE_EQ(semLargura.comprimento, 1);
    EXPECT_DOUBLE_EQ(semLargura.largura, 1);
    EXPECT_DOUBLE_EQ(semLargura.total, 300);
    r.servicoLinear = true;
    CamposItem linear = item(2, 3, 0.5, 100);
    linear.un = "ML";
    linear.area = 9;
    // Priced by length alone: 2 x 3 x 100 = 600, with the width of 0.5 left out. The area of 9 is
    // a marker and must survive, because this path does not compute one.
    saidaLargura(linear, r, 0);
    EXPECT_DOUBLE_EQ(linear.total, 600);
    EXPECT_DOUBLE_EQ(linear.area, 9);
    CamposItem unidade = item(2, 3, 0.5, 100, 5);
    unidade.um = "PC";
    // With "PC" the width exit does nothing. The total keeps its 5 instead of becoming 300.
    saidaLargura(unidade, r, 0);
    EXPECT_DOUBLE_EQ(unidade.total, 5);
}

TEST(CamposDePreco, DiscountByPercentageOrAmountWithTheLimitsOfNonMasters)
{
    struct Caso {
        const char* nome;
        double d;
        bool percentual, master, aceitaNegativo;
        double limite;
        QString recusa;
        // On success campo is the amount now in the discount field, and its sign matters: a 10 %
        // discount is kept as -100, an amount of 50 as +50. On a refusal it is still what was
        // typed.
        double total, campo;
        bool trava;
    };
    // A seller's surcharge is taken as a percentage even in amount mode: -5 on 1000 gives 1050,
    // not 1005. The limit is inclusive, so 5 passes and 5.01 does not. Masters skip both the
    // setting and the limit.
    const Caso casos[] = {
        {"master 10 %", 10, true, true, false, 0, "", 900, -100, true},
        {"master amount", 50, false, true, false, 0, "", 950, 50, true},
        {"master surcharge needs no setting", -10, true, true, false, 0, "", 1100, 100, true},
        {"seller amount leaves the fields open", 50, false, false, false, 0, "", 950, 50, false},
        {"seller percentage", 10, true, false, false, 0, "", 900, -100, true},
        {"seller negative without the setting", -5, false, false, false, 100, kDescontoNegativo, 1000, -5, false},
        {"seller surcharge at the limit", -5, false, false, true, 5, "", 1050, 50, true},
        {"seller surcharge just above the limit", -5.01, true, false, true, 5, kDescontoAcima, 1000, -5.01, false},
        {"a limit of 0 allows no surcharge", -1, true, false, true, 0, kDescontoAcima, 1000, -1, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        CamposItem c = item(1, 0, 0, 1000, 1000);
        c.descontoItem = k.d;
        c.descontoEmPercentual = k.percentual;
        RegrasPreco r;
        r.aceitaNegativo = k.aceitaNegativo;
        // The item is changed in place. The result carries only the refusal text and whether the
        // other price fields are to be locked.
        const SaidaDescontoItem s = saidaDescontoItem(c, r, {"2", k.limite}, k.master);
        EXPECT_EQ(s.recusa, k.recusa);
        EXPECT_NEAR(c.total, k.total, 1e-9);
        EXPECT_NEAR(c.descontoItem, k.campo, 1e-9);
        EXPECT_EQ(s.travaCampos, k.trava);
    }
    // Re-opened, a percentage discount shows "%" and an amount "$".
    CamposItem c;
    // The mode is not stored separately. It is read back from the sign that the discount exit left
    // behind.
    c.descontoItem = -100;
    EXPECT_TRUE(abreEmPercentual(c));
    c.descontoItem = 50;
    EXPECT_FALSE(abreEmPercentual(c));
}

TEST(CamposDePreco, TypedUnitPriceAndItemTotalRecomputeEachOtherWithoutDividingByZero)
{
    CamposItem c = item(2, 2, 1.5, 100);
    saidaPrecoUnitario(c);
    EXPECT_DOUBLE_EQ(c.total, 600);
    c = item(2, 0, 0, 100);
    // With both dimensions at 0 the item is priced by quantity, 2 x 100, instead of by an area of
    // 0.
    saidaPrecoUnitario(c);
    EXPECT_DOUBLE_EQ(c.total, 200);

    c = item(2, 2, 1.5, 0, 900);
    // The reverse calculation uses the same divisor as the pricing: 900 / (2 x 2 x 1.5) = 150, or
    // 900 / 4 = 225 for the item without dimensions below.
    saidaTotalItem(c);
    EXPECT_DOUBLE_EQ(c.precoUnit, 150);
    c = item(4, 0, 0, 0, 900);
    saidaTotalItem(c);
    EXPECT_DOUBLE_EQ(c.precoUnit, 225);
    // A zero width or quantity leaves the unit price as it was.
    for (CamposItem z : {item(2, 2, 0, 7, 900), item(0, 0, 0, 7, 900), item(0, 2, 1, 7, 900)}) {
        // In these three cases the divisor would be 0: a length without a width, no quantity
        // without dimensions, and no quantity with dimensions. The price of 7 must survive.
        saidaTotalItem(z);
        EXPECT_DOUBLE_EQ(z.precoUnit, 7);
    }
}

namespace {

class Painel : public ::testing::Test {
protected:
    kit::ui::test::Seams seams;
    Documento doc;
    // The panel works on the document declared above it, so that must be constructed first and
    // destroyed last. Changes to doc.item reach the fields through mostra.
    PainelPrecos p{doc};
};

}  // namespace

TEST_F(Painel, AlterOpensTheRowInItsModeAndTheFieldsShowWhatTheRulesGive)
{
    doc.item = item(1, 0, 0, 1000, 900);
    doc.item.um = "PC";
    doc.item.descontoItem = -100;
    p.comissaoProduto = 5;
    p.mostra();
    // The fields are filled before the row is opened for change. Opening also records the figures
    // as they stood: the total of 900 and its 5 % commission, 45.
    p.BitBtn15Click();
    EXPECT_EQ(p.SpeedButton9->text(), "%");
    EXPECT_TRUE(p.RealEdit1->isEnabled());
    EXPECT_FALSE(p.RealEdit2->isEnabled());   // not an area item
    EXPECT_FALSE(p.BitBtn15->isEnabled());
    EXPECT_TRUE(p.BitBtn13->isEnabled());
    EXPECT_EQ(doc.estado.alteraItem, "3");
    EXPECT_DOUBLE_EQ(doc.estado.totalLembrado, 900);
    EXPECT_DOUBLE_EQ(doc.estado.comissaoLembrada, 45);
    p.SpeedButton9Click();
    EXPECT_EQ(p.SpeedButton9->text(), "$");

    // An area item: the width prices it and the area shows.
    doc.item = item(2, 0, 0, 100);
    p.mostra();
    p.BitBtn15Click();
    EXPECT_TRUE(p.RealEdit3->isEnabled());
    kit::ui::test::type(p.RealEdit2, "2");
    // Typing alone does not price anything. The exit rule of a field runs when it is left, which
    // is why both dimensions are followed by leave.
    kit::ui::test::leave(p.RealEdit2);
    kit::ui::test::type(p.RealEdit3, "1,5");
    kit::ui::test::leave(p.RealEdit3);
    EXPECT_EQ(p.RealEdit7->text().trimmed(), "600,00");
    EXPECT_DOUBLE_EQ(doc.item.area, 6);
    seams.prompts.expectNothingShown();
}

TEST_F(Painel, ARefusalShowsItsMessageKeepsTheValueAndTheFocus)
{
    doc.item = item(1, 0, 0, 1000, 1000);
    doc.item.um = "M2";
    p.mostra();
    p.BitBtn15Click();
    // With the default rules negative discounts are not accepted, so the exit refuses the -5. The
    // document's total stays, while the field keeps the typed value for correction.
    kit::ui::test::type(p.RealEdit4, "-5");
    kit::ui::test::leave(p.RealEdit4);
    seams.prompts.expectShown(kDescontoNegativo);
    EXPECT_EQ(p.focusWidget(), p.RealEdit4);
    EXPECT_DOUBLE_EQ(doc.item.total, 1000);
    EXPECT_DOUBLE_EQ(p.RealEdit4->value(), -5);

    // The refused -5 is still in the discount field. Leaving the quantity runs only the quantity's
    // own rule, so its message is the one that appears and the focus returns to this field.
    kit::ui::test::type(p.RealEdit1, "0");
    kit::ui::test::leave(p.RealEdit1);
    seams.prompts.expectShown(kQuantidadeObrigatoria);
    EXPECT_EQ(p.focusWidget(), p.RealEdit1);
}
