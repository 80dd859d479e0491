// The dollar and euro quotes and the recalculation of imported products.
#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "data/Commit.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "registries/U_Dolar.h"
#include "registries/U_Euro.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <cmath>

using kit::test::AppEnv;
using kit::test::comS;
namespace linhas = kit::test::linhas;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

namespace {

const QString kPerguntaDolar = "Confirma o Calculo do Valor de Venda dos Produtos Importados?";
const QString kPerguntaEuro = "Confirma o Calculo do Valor de Venda dos Produtos Importados em Euro?";

struct Moedas : kit::test::RegistriesFixture<AppEnv> {

    void SetUp() override
    {
        insere(linhas::dolar(1, QDate(2024, 3, 1), 5.10));
        insere(linhas::dolar(2, QDate(2024, 3, 2), 5.20));
        kit::test::gerador(env.t, "GEN_DOLAR_ID", 2);
        env.addUser("00001", "ANA", "SENHA1", "N", comS({89}));
        env.startMainWindow();
        env.login("SENHA1");
    }

    // A product with the cost and percentages of the price composition.
    void produto(int codigo, const char* linha, const char* origem, QVariant custo, QVariant frete, QVariant perda,
                 QVariant icms, QVariant ganho, QVariant comissao, QVariant desconto)
    {
        insere(linhas::produto(codigo, "P")
                   .com("LINHA", linha)
                   .com("ORIGEM", origem)
                   .com("CUSTO", custo)
                   .com("FRETE", frete)
                   .com("PERDA", perda)
                   .com("ICMS_D", icms)
                   .com("GANHO", ganho)
                   .com("COMISSAO1", comissao)
                   .com("AD_DESCONTO", desconto)
                   .com("VL_VENDA", 1.5)
                   .com("GANHO_LIQ", 7));
    }

    double preco(int codigo) { return env.t.scalar("select VL_VENDA from PRODUTOS where CODIGO = :C", {{"C", codigo}}).toDouble(); }
};

}  // namespace

TEST_F(Moedas, TheRecalculationPricesEverySlabOfTheCurrencyToTheCent)
{
    const QVariant nulo;
    struct Caso {
        int codigo;
        const char* linha;
        const char* origem;
        QVariant custo, frete, perda, icms, ganho, comissao, desconto;
        double com520, com510;   // the price at the last quote, and at the first
    };
    const Caso casos[] = {
        // 52,00 / 0,70 = 74,2857...; 51,00 / 0,70 = 72,857...
        {1, "1", "2", 10.0, 0.0, 0.0, 10.0, 20.0, 0.0, 0.0, 74.29, 72.86},
        // Freight and losses: c 520,00, losses (10 + 520) x 5% = 26,50,
        // base 556,50, percentages 50: 1.113,00 (at 5,10: 1.092,00).
        {2, "1", "2", 100.0, 10.0, 5.0, 12.0, 30.0, 3.0, 5.0, 1113.00, 1092.00},
        // No percentages: the price is the base itself.
        {3, "1", "2", 10.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 52.00, 51.00},
        // 100 or more of them, or below 0: no room for the cost, the
        // product keeps its price (and is listed).
        {4, "1", "2", 10.0, 0.0, 0.0, 50.0, 40.0, 5.0, 5.0, 1.5, 1.5},
        {10, "1", "2", 10.0, 0.0, 0.0, 50.0, 60.0, 0.0, 0.5, 1.5, 1.5},
        {11, "1", "2", 10.0, 0.0, 0.0, 0.0, 0.0, 0.0, -10.0, 1.5, 1.5},
        // Just under 100: 52,00 / 0,005.
        {12, "1", "2", 10.0, 0.0, 0.0, 50.0, 49.5, 0.0, 0.0, 10400.00, 10200.00},
        // Empty values count as 0: the freight alone, grossed up.
        {5, "1", "2", nulo, 7.0, nulo, 30.0, nulo, nulo, nulo, 10.0, 10.0},
        // Other kinds and currencies keep their price.
        {6, "2", "2", 10.0, 0.0, 0.0, 10.0, 20.0, 0.0, 0.0, 1.5, 1.5},
        {7, "5", "2", 10.0, 0.0, 0.0, 10.0, 20.0, 0.0, 0.0, 1.5, 1.5},
        {8, "1", "3", 10.0, 0.0, 0.0, 10.0, 20.0, 0.0, 0.0, 1.5, 1.5},
        {9, "1", "1", 10.0, 0.0, 0.0, 10.0, 20.0, 0.0, 0.0, 1.5, 1.5},
    };
    for (const Caso& c : casos)
        produto(c.codigo, c.linha, c.origem, c.custo, c.frete, c.perda, c.icms, c.ganho, c.comissao, c.desconto);

    env.abre<TF_Dolar>("CotaodoDolar1Click", [&](TF_Dolar& f) {
        EXPECT_EQ(f.caption(), "Cotação do Dolar");
        // The window opens on the last quote.
        EXPECT_EQ(f.Qy_Dolar.fieldByName("CODIGO").asInt(), 2);

        env.seams.prompts.answerNo(kPerguntaDolar);
        f.BitBtn7->click();
        EXPECT_EQ(preco(1), 1.5);

        env.seams.prompts.answerYes(kPerguntaDolar);
        f.BitBtn7->click();
        env.seams.prompts.expectShown(cotacao::kValoresAtualizados + "\n\n" +
                                          cotacao::kValoresMantidos.arg(QString::fromUtf8(
                                              "4 - P: descontos, impostos, margem e comissão somam 100%\n"
                                              "10 - P: descontos, impostos, margem e comissão somam 110,5%\n"
                                              "11 - P: descontos, impostos, margem e comissão somam -10%")),
                                      Kind::Message);
        for (const Caso& c : casos) EXPECT_EQ(preco(c.codigo), c.com520) << c.codigo;
        // The margin is not touched.
        EXPECT_EQ(env.t.scalar("select GANHO_LIQ from PRODUTOS where CODIGO = 1").toDouble(), 7.0);

        // The quote selected in the grid is the rate.
        f.Qy_Dolar.first();
        env.seams.prompts.answerYes(kPerguntaDolar);
        f.BitBtn7->click();
        for (const Caso& c : casos) EXPECT_EQ(preco(c.codigo), c.com510) << c.codigo;
    });
}

TEST_F(Moedas, TheEuroWindowPricesTheProductsInEuros)
{
    insere(linhas::euro(1, QDate(2024, 3, 2), 6.00));
    produto(1, "1", "3", 10.0, 0.0, 0.0, 10.0, 20.0, 0.0, 0.0);
    produto(2, "1", "2", 10.0, 0.0, 0.0, 10.0, 20.0, 0.0, 0.0);
    env.abre<TF_Euro>("Euro1Click", [&](TF_Euro& f) {
        EXPECT_EQ(f.caption(), "Cotação do Euro");
        env.seams.prompts.answerYes(kPerguntaEuro);
        f.BitBtn7->click();
        // 60,00 / 0,70
        EXPECT_EQ(preco(1), 85.71);
        EXPECT_EQ(preco(2), 1.5);
        env.seams.prompts.expectShown(cotacao::kValoresAtualizados);
    });

    // Without any quote nothing is priced: freight alone is no price. The
    // products keep their prices and are listed; no success is claimed.
    env.t.exec("delete from EURO");
    env.t.exec("update PRODUTOS set FRETE = 7 where CODIGO = 1");
    env.seams.prompts.clearShown();
    env.abre<TF_Euro>("Euro1Click", [&](TF_Euro& f) {
        env.seams.prompts.answerYes(kPerguntaEuro);
        f.BitBtn7->click();
        EXPECT_EQ(preco(1), 85.71);
        env.seams.prompts.expectShown(cotacao::kValoresMantidos.arg(QString::fromUtf8("1 - P: sem cotação")), Kind::Message);
        env.seams.prompts.expectNotShown(cotacao::kValoresAtualizados);
    });
}

TEST_F(Moedas, AProductLockedElsewhereLeavesEveryPriceAsItWas)
{
    produto(1, "1", "2", 10.0, 0.0, 0.0, 10.0, 20.0, 0.0, 0.0);
    produto(2, "1", "2", 20.0, 0.0, 0.0, 10.0, 20.0, 0.0, 0.0);
    auto outra = env.t.connect();
    kit::db::Transaction t(outra.get());
    t.setParams({"read_committed", "rec_version", "nowait"});
    kit::db::Query q(outra.get(), &t);
    q.setSql("update PRODUTOS set DESCRICAO = 'EM USO' where CODIGO = 2");
    q.execSql();

    env.abre<TF_Dolar>("CotaodoDolar1Click", [&](TF_Dolar& f) {
        env.seams.prompts.answerYes(kPerguntaDolar);
        f.BitBtn7->click();
        // Said so, with the server's message; no success claimed.
        ASSERT_EQ(env.seams.prompts.shown().size(), 2u);
        const auto& erro = env.seams.prompts.shown().back();
        EXPECT_EQ(erro.kind, Kind::ErrorBox);
        EXPECT_TRUE(erro.text.startsWith(cotacao::kErroRecalculo + "\n")) << erro.text.toStdString();
        EXPECT_TRUE(erro.text.contains("lock", Qt::CaseInsensitive)) << erro.text.toStdString();
        env.seams.prompts.texts();   // looked at
        env.seams.prompts.expectNotShown(cotacao::kValoresAtualizados);
        EXPECT_TRUE(f.BitBtn7->isEnabled());
        EXPECT_EQ(preco(1), 1.5);
        EXPECT_EQ(preco(2), 1.5);

        // Once the other workstation is done, the same command goes through.
        t.commit();
        env.seams.prompts.answerYes(kPerguntaDolar);
        f.BitBtn7->click();
        EXPECT_EQ(preco(1), 74.29);
        EXPECT_EQ(preco(2), 148.57);
    });
}

// The prices follow the rate the grid shows only while the quote still has
// it: a rate corrected at another workstation since is told, shown, and
// not priced over with the old one.
TEST_F(Moedas, ARateCorrectedElsewhereSinceItWasShownIsNotPricedOver)
{
    produto(1, "1", "2", 10.0, 0.0, 0.0, 10.0, 20.0, 0.0, 0.0);
    env.abre<TF_Dolar>("CotaodoDolar1Click", [&](TF_Dolar& f) {
        const int codigo = f.Qy_Dolar.fieldByName("CODIGO").asInt();
        env.t.exec("update DOLAR set VALOR = 5.30 where CODIGO = :C", {{"C", codigo}});
        env.seams.prompts.answerYes(kPerguntaDolar);
        f.BitBtn7->click();
        env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere);
        env.seams.prompts.expectNotShown(cotacao::kValoresAtualizados);
        EXPECT_EQ(preco(1), 1.5);
        EXPECT_EQ(f.Qy_Dolar.fieldByName("CODIGO").asInt(), codigo);
        EXPECT_DOUBLE_EQ(f.Qy_Dolar.fieldByName("VALOR").asDouble(), 5.30);
        // As shown now, it prices.
        env.seams.prompts.answerYes(kPerguntaDolar);
        f.BitBtn7->click();
        env.seams.prompts.expectShown(cotacao::kValoresAtualizados);
        EXPECT_NE(preco(1), 1.5);
    });
}

TEST_F(Moedas, IncludeAlterAndDeleteQuotes)
{
    env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
    env.abre<TF_Dolar>("Dolar1Click", [&](TF_Dolar& f) {
        EXPECT_FALSE(f.BitBtn4->isEnabled());
        EXPECT_FALSE(f.BitBtn5->isEnabled());

        f.BitBtn1->click();
        EXPECT_EQ(f.ModoEdicao, "1");
        EXPECT_EQ(f.MaskEdit1->text(), "15/03/2024");
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        EXPECT_TRUE(f.BitBtn4->isEnabled());
        // A rate is kept with two decimals.
        ui::test::type(f.RealEdit1, "5,2345");
        f.BitBtn4->click();
        EXPECT_EQ(env.t.rows("select CODIGO, DATA, VALOR from DOLAR where CODIGO = 3"),
                  (QList<QVariantList>{{3, QDateTime(QDate(2024, 3, 15), QTime(0, 0)), 5.23}}));
        EXPECT_EQ(f.ModoEdicao, "");
        EXPECT_EQ(f.MaskEdit1->text(), ui::MaskDateEdit::emptyText);
        EXPECT_TRUE(f.BitBtn1->isEnabled());

        // A date that is no date is refused before anything is written.
        f.BitBtn1->click();
        f.MaskEdit1->setText("31/02/2024");
        ui::test::type(f.RealEdit1, "6");
        f.BitBtn4->click();
        env.seams.prompts.expectShown(cotacao::kDataInvalida, Kind::Message);
        EXPECT_EQ(f.ModoEdicao, "1");
        EXPECT_TRUE(f.BitBtn4->isEnabled());
        EXPECT_EQ(env.t.scalar("select count(*) from DOLAR").toInt(), 3);
        env.seams.prompts.answerYes("Cancelar a edição?");
        f.BitBtn5->click();
        EXPECT_EQ(f.ModoEdicao, "");
        EXPECT_EQ(env.t.scalar("select count(*) from DOLAR").toInt(), 3);

        // Alter the first quote.
        f.Qy_Dolar.first();
        f.BitBtn2->click();
        EXPECT_EQ(f.MaskEdit1->text(), "01/03/2024");
        EXPECT_EQ(f.RealEdit1->value(), 5.10);
        ui::test::type(f.RealEdit1, "5,15");
        f.BitBtn4->click();
        EXPECT_EQ(env.t.scalar("select VALOR from DOLAR where CODIGO = 1").toDouble(), 5.15);

        f.Qy_Dolar.locate("CODIGO", 2);
        env.seams.prompts.answerNo("Confirma a exclusão?");
        f.BitBtn3->click();
        env.seams.prompts.answerYes("Confirma a exclusão?");
        f.BitBtn3->click();
        EXPECT_EQ(env.t.scalar("select count(*) from DOLAR where CODIGO = 2").toInt(), 0);
    });
}

TEST_F(Moedas, AQuoteDeletedElsewhereWhileAlteredIsToldAndTheAlterationLeft)
{
    env.abre<TF_Dolar>("Dolar1Click", [&](TF_Dolar& f) {
        f.Qy_Dolar.first();
        f.BitBtn2->click();
        ASSERT_EQ(f.ModoEdicao, "2");
        ui::test::type(f.RealEdit1, "5,15");
        // Another workstation deletes the quote being altered.
        env.t.exec("delete from DOLAR where CODIGO = 1");
        f.BitBtn4->click();
        env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere, Kind::ErrorBox);
        // Nothing is left to alter: the list shows what the database holds,
        // and a second "&Grava" has nothing to write.
        EXPECT_EQ(f.ModoEdicao, "");
        EXPECT_FALSE(f.BitBtn4->isEnabled());
        EXPECT_TRUE(f.BitBtn1->isEnabled());
        EXPECT_EQ(f.Qy_Dolar.recordCount(), 1);
        EXPECT_EQ(f.Qy_Dolar.fieldByName("CODIGO").asInt(), 2);
        EXPECT_EQ(env.t.rows("select CODIGO, VALOR from DOLAR"), (QList<QVariantList>{{2, 5.20}}));
    });
}

TEST_F(Moedas, TheCurrencyMenuEntriesRefuseWithTheirOwnWords)
{
    env.addUser("00002", "RUI", "SENHA2", "N", comS({40}));
    env.restartMainWindow();
    env.login("SENHA2");
    for (const char* handler : {"Dolar1Click", "Euro1Click"}) {
        env.main().executaAbridor(handler);
        env.seams.prompts.expectShown(rights::kNaoAtuorizado, Kind::Message);
        env.seams.prompts.clearShown();
    }
    EXPECT_TRUE(env.seams.modals.opened().isEmpty());
}
