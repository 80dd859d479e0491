#include "stock/U_C_Chapa.h"
#include "kit/ui/DBGrid.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <functional>

using kit::test::abreJanela;
namespace linhas = kit::test::linhas;

namespace {

class CChapa : public kit::test::StockFixture<> {
protected:

    void produto(int codigo, double custo, double venda)
    {
        insere(linhas::produto(codigo, "PEDRA").com("LINHA", "1").com("CUSTO", custo).com("VL_VENDA", venda));
    }

    void chapa(int codigo, int codpro, const QString& status, const QVariant& venda, const QString& moeda = "Real")
    {
        insere(linhas::chapa(codigo, codpro, "PEDRA")
                   .com("VL_VENDA", venda)
                   .com("STATUS", status)
                   .com("MOEDA", moeda)
                   .com("RETALHO", "1")
                   .com("CAVALETE", "CAV 07"));
    }

    QVariant venda(int codigo) { return env.t.scalar("select VL_VENDA from CHAPA where CODIGO = :C", {{"C", codigo}}); }

    static QStringList numerosNaGrade(TF_C_Chapa& w)
    {
        QStringList out;
        for (int r = 0; r < w.DBGrid2->rowCount(); ++r) out << w.DBGrid2->cellText(r, 1);
        return out;
    }
};

}  // namespace

TEST_F(CChapa, ProcessarGivesEachFreeUnpricedSlabThePriceOfItsOwnProduct)
{
    produto(1, 80, 150);
    produto(2, 0, 150);
    produto(3, 0, 0);
    produto(4, 30, 90);   // a product in dollars: its figure goes over unconverted

    struct Caso {
        int chapa, produto;
        QString status;
        QVariant antes;
        QVariant depois;
        QString moeda = "Real";
    };
    const Caso casos[] = {
        {1, 1, "0", 0.0, 80.0},             // the cost when there is one
        {2, 2, "0", 0.0, 150.0},            // else the product's sale price
        {3, 3, "0", 0.0, 0.0},              // nothing to give: stays unpriced
        {4, 4, "0", 0.0, 30.0, "Dolar"},
        {5, 1, "0", 0.0, 80.0},             // many slabs of one product
        {6, 1, "1", 0.0, 0.0},              // reserved
        {7, 1, "2", 0.0, 0.0},              // sold
        {8, 1, "0", 99.0, 99.0},            // already priced
        {9, 1, "0", QVariant(), QVariant()},   // no price at all is not a price of 0
        {10, 77, "0", 0.0, 0.0},            // its product is gone
    };
    for (const Caso& c : casos) chapa(c.chapa, c.produto, c.status, c.antes, c.moeda);

    abreJanela(env.seams, nullptr, F_C_Chapa, &TF_C_Chapa::Button2, [&](TF_C_Chapa& w) {
        EXPECT_EQ(w.DBGrid2->rowCount(), 10);
        w.Button1->click();
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{kProcessoEncerrado});
        // Committed while the window is still open.
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.chapa);
            EXPECT_EQ(venda(c.chapa), c.depois);
        }
        // The grid keeps the processed slabs with their new prices.
        EXPECT_EQ(numerosNaGrade(w), (QStringList{"000000001", "000000002", "000000003", "000000004", "000000005", "000000010"}));
        EXPECT_EQ(w.DBGrid2->cellText(0, 8), "80,00");

        // A second pass finds only what is still at 0.
        env.seams.prompts.clearShown();
        w.Button1->click();
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{kProcessoEncerrado});
        EXPECT_EQ(numerosNaGrade(w), (QStringList{"000000003", "000000010"}));
    });
    // Currency, trestle and remnant mark are not touched.
    EXPECT_EQ(env.t.rows("select MOEDA, CAVALETE, RETALHO, STATUS from CHAPA where CODIGO = 4").at(0),
              (QVariantList{"Dolar", "CAV 07", "1", "0"}));
}

TEST_F(CChapa, NothingToPriceStillEndsWithProcessoEncerrado)
{
    produto(1, 80, 150);
    chapa(1, 1, "0", 50.0);
    abreJanela(env.seams, nullptr, F_C_Chapa, &TF_C_Chapa::Button2, [&](TF_C_Chapa& w) {
        w.Button1->click();
        EXPECT_EQ(env.seams.prompts.texts(), QStringList{kProcessoEncerrado});
        EXPECT_EQ(w.DBGrid2->rowCount(), 0);
    });
    EXPECT_EQ(venda(1), 50.0);
}

TEST_F(CChapa, ASlabChangedElsewhereDuringThePassKeepsThatChangeAndIsNamed)
{
    produto(1, 80, 150);
    for (int c : {1, 2, 3}) chapa(c, 1, "0", 0.0);
    auto outra = env.t.connect();

    abreJanela(env.seams, nullptr, F_C_Chapa, &TF_C_Chapa::Button2, [&](TF_C_Chapa& w) {
        int primeira = 0;
        // Once the pass has read its list, another workstation sells all
        // but the first slab.
        w.Qy_Chapa.afterOpen = [&](kit::db::Query& q) {
            if (primeira) return;
            primeira = q.fieldByName("CODIGO").asInt();
            kit::db::Transaction tr(outra.get());
            kit::db::Query u(outra.get(), &tr);
            u.setSql("update CHAPA set STATUS = '2' where CODIGO <> :C");
            u.setParam("C", primeira);
            u.execSql();
            tr.commit();
        };
        w.Button1->click();
        QStringList vendidas;
        for (int c : {1, 2, 3})
            if (c != primeira) vendidas << QString::number(c).rightJustified(9, '0');
        EXPECT_EQ(env.seams.prompts.texts(), (QStringList{kChapasNaoPrecificadas + vendidas.join(", "), kProcessoEncerrado}));
        EXPECT_FALSE(w.Qy_Chapa.isEditing());
        for (int c : {1, 2, 3}) {
            SCOPED_TRACE(c);
            const QVariantList linha = env.t.rows("select STATUS, VL_VENDA from CHAPA where CODIGO = :C", {{"C", c}}).at(0);
            EXPECT_EQ(linha, c == primeira ? (QVariantList{"0", 80.0}) : (QVariantList{"2", 0.0}));
        }
    });
}

TEST_F(CChapa, TheSlabGridWritesWhatIsTypedAndTheItemGridOnlyShows)
{
    produto(1, 80, 150);
    chapa(1, 1, "0", 0.0);
    chapa(2, 1, "0", 0.0);
    insere(kit::test::Linha("MOVIMENTO1").com("I_VENDAS", 1).com("N_VENDAS", 10).com("ID", "1"));
    insere(kit::test::Linha("MOVIMENTO1").com("I_VENDAS", 2).com("N_VENDAS", 11).com("ID", QVariant()));

    abreJanela(env.seams, nullptr, F_C_Chapa, &TF_C_Chapa::Button2, [&](TF_C_Chapa& w) {
        // Only the items of slab documents, not to be changed.
        EXPECT_EQ(w.DBGrid1->rowCount(), 1);
        EXPECT_FALSE(w.DBGrid1->model()->flags(w.DBGrid1->model()->index(0, 0)) & Qt::ItemIsEditable);

        QStringList titulos;
        for (int c = 0; c < w.DBGrid2->model()->columnCount(); ++c)
            titulos << w.DBGrid2->model()->headerData(c, Qt::Horizontal).toString();
        // Undescribed columns read in words.
        EXPECT_EQ(titulos, (QStringList{"CÓDIGO", "NÚMERO", "DESCRIÇÃO", "COMPRIMENTO", "ALTURA", "QTDE M²", "VALOR CUSTO",
                                        "VALOR IMPOSTOS", "VALOR VENDA", "CODPRO", "CODFOR", "NLOTE", "ENTRADA", "DATA",
                                        "MOEDA", "STATUS"}));
        auto* m = w.DBGrid2->model();
        EXPECT_FALSE(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);   // the key

        // Typed and moved off the row: written and committed.
        ASSERT_TRUE(m->setData(m->index(0, 8), "123,5"));
        w.DBGrid2->setCurrentIndex(m->index(1, 8));
        EXPECT_EQ(venda(1), 123.5);
        // Typed and left by "Sair": written too.
        ASSERT_TRUE(m->setData(m->index(1, 8), "77"));
    });
    EXPECT_EQ(venda(2), 77.0);
    EXPECT_EQ(env.t.scalar("select CAVALETE from CHAPA where CODIGO = 2").toString(), "CAV 07");
    env.seams.prompts.expectNothingShown();
}
