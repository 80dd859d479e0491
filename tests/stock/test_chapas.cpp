// Slab numbers, batches with their slabs, and the removal of a purchase
// down to its slabs.
#include "kit/db/Db.h"
#include "data/Comandos.h"
#include "stock/Chapas.h"
#include "stock/Compras.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the batch, slab numbering and purchase removal routines against a test database and reads
// the tables back with plain SQL. Each batch goes from a filled Lote through gravaLote to one
// CONCHAPA row and one CHAPA row per slab, and the generated keys come back for the checks. A
// removal first reads the purchase as a window would show it and hands that picture to
// excluiCompra, which compares it with what is stored. The caller owns the transaction throughout:
// the routines write within it, and the test decides between commit and rollback.
class Chapas : public ::testing::Test {
protected:
    kit::test::TestDb t;

    // Builds a batch in memory only. With 3 x 2 slabs each one measures 6 m², so n = 3 gives a
    // total of 18 m². Tests change single fields before passing it to grava.
    chapas::Lote lote(int entrada, int n)
    {
        chapas::Lote l;
        l.entrada = entrada;
        l.codpro = 7;
        l.descricao = "GRANITO PRETO";
        l.codfor = 3;
        l.fornecedor = "PEDREIRA SUL LTDA";
        l.data = QDate(2024, 3, 15);
        l.nchapas = n;
        l.comp = 3;
        l.altura = 2;
        l.custo = 40;
        l.venda = 25;
        l.moeda = "Dolar";
        l.lote = "152";
        l.nlote = 152;
        l.cavalete = "A1";
        return l;
    }

    // Commits before returning, so the later counts, which do not run in this transaction, can see
    // the rows. If gravaLote throws, the commit is never reached.
    chapas::LoteGravado grava(const chapas::Lote& l)
    {
        kit::db::Transaction tr(&t.db());
        const auto g = chapas::gravaLote(tr, l);
        tr.commit();
        return g;
    }

    int conta(const QString& sql) { return t.scalar(sql).toInt(); }

    // Deletes purchase `entrada` as a window that loaded it just now would.
    chapas::Exclusao exclui(kit::db::Transaction& tr, int entrada)
    {
        // The header and lines are read in the same transaction just before the call, so the
        // comparison inside excluiCompra finds no difference and the other outcomes can be tested
        // by themselves.
        return chapas::excluiCompra(tr, entrada, mostrada(tr, entrada), compras::linhas(tr, entrada));
    }
    static QVariantMap mostrada(kit::db::Transaction& tr, int entrada)
    {
        // Reads just the columns listed in kCabecalhoMostrado. A column outside that list cannot
        // take part in the comparison on deletion.
        return data::leLinha(tr, "ENTRADA", {{"CODIGO", entrada}}, compras::kCabecalhoMostrado);
    }
};

}  // namespace

TEST(NumeroDaChapa, IsTheKeyPaddedToNineDigitsAndNothingOutsideThem)
{
    // The valid range is 1 to 999999999. Zero, negatives and ten-digit keys give an empty string
    // instead of a cut or overlong number.
    const std::pair<qint64, QString> casos[] = {{1, "000000001"}, {4567, "000004567"}, {999999999, "999999999"},
                                                {0, ""},          {-5, ""},            {1000000000, ""}};
    for (const auto& [codigo, numero] : casos) EXPECT_EQ(chapas::numeroDaChapa(codigo), numero) << codigo;
}

TEST_F(Chapas, ABatchGetsItsFreeNumberedSlabsCarryingItsData)
{
    // The generator hands out the value after the one set, so three slabs take 41, 42 and 43 and
    // the expected numbers can be written down.
    t.exec("set generator GEN_CHAPA_ID to 40");
    const auto g = grava(lote(1, 3));
    ASSERT_EQ(g.chapas, (std::vector<qint64>{41, 42, 43}));
    const auto slabs = t.rows("select NUMERO, ENTRADA, STATUS, RETALHO, CAVALETE, NLOTE, QTDE_M2, MOEDA, VL_CUSTO, "
                              "VL_VENDA, CODPRO, CODFOR, DESCRICAO, DATA from CHAPA order by CODIGO");
    ASSERT_EQ(slabs.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slabs[i][0].toString(), chapas::numeroDaChapa(41 + i));
        // ENTRADA in CHAPA holds the key of the batch, while ENTRADA in CONCHAPA holds the key of
        // the purchase. Queries from purchase to slab have to go through the batch.
        EXPECT_EQ(slabs[i][1].toInt(), g.codigo);
        EXPECT_EQ(slabs[i][2].toString(), "0");
        // A whole slab has null here, not "0"; a remnant has "1".
        EXPECT_TRUE(slabs[i][3].isNull());
        EXPECT_EQ(slabs[i][4].toString(), "A1");
        EXPECT_EQ(slabs[i][5].toInt(), 152);
        EXPECT_DOUBLE_EQ(slabs[i][6].toDouble(), 6.0);
        EXPECT_EQ(slabs[i][7].toString(), "Dolar");
        EXPECT_DOUBLE_EQ(slabs[i][8].toDouble(), 40);
        EXPECT_DOUBLE_EQ(slabs[i][9].toDouble(), 25);
        EXPECT_EQ(slabs[i][10].toInt(), 7);
        EXPECT_EQ(slabs[i][11].toInt(), 3);
        EXPECT_EQ(slabs[i][12].toString(), "GRANITO PRETO");
        EXPECT_EQ(slabs[i][13].toDate(), QDate(2024, 3, 15));
    }
    const auto batch = t.rows("select ENTRADA, NCHAPA, QTDE_M2, TOTAL_M2, LOTE, MOEDA from CONCHAPA")[0];
    EXPECT_EQ(batch[0].toInt(), 1);
    EXPECT_DOUBLE_EQ(batch[1].toDouble(), 3);
    EXPECT_DOUBLE_EQ(batch[2].toDouble(), 6);
    // Slab area times count: 3 x 2 = 6 m² for one slab, 6 x 3 = 18 m² for the batch.
    EXPECT_DOUBLE_EQ(batch[3].toDouble(), 18);
    EXPECT_EQ(batch[4].toString(), "152");
    EXPECT_EQ(batch[5].toString(), "Dolar");
}

TEST_F(Chapas, RemnantsAreMarkedAndABatchPastNineDigitsIsNotWrittenAtAll)
{
    chapas::Lote l = lote(2, 3);
    l.retalho = true;
    l.moeda.clear();
    l.cavalete.clear();
    // The second slab would have key 1,000,000,000.
    t.exec("set generator GEN_CHAPA_ID to 999999998");
    kit::db::Transaction tr(&t.db());
    // The first slab would still fit with 999999999, so the failure comes from the second. The
    // exception leaves the transaction open and the caller has to roll it back.
    EXPECT_THROW(chapas::gravaLote(tr, l), std::runtime_error);
    tr.rollback();
    EXPECT_EQ(conta("select count(*) from CONCHAPA"), 0);
    EXPECT_EQ(conta("select count(*) from CHAPA"), 0);

    // Firebird generators are not undone by a rollback, so the value is set again to give the
    // single slab the last valid key.
    t.exec("set generator GEN_CHAPA_ID to 999999998");
    l.nchapas = 1;
    grava(l);
    const auto slab = t.rows("select NUMERO, RETALHO, MOEDA, CAVALETE from CHAPA")[0];
    EXPECT_EQ(slab[0].toString(), "999999999");
    EXPECT_EQ(slab[1].toString(), "1");
    // An empty currency is stored as "Real", whereas an empty trestle is stored as null.
    EXPECT_EQ(slab[2].toString(), "Real");
    EXPECT_TRUE(slab[3].isNull());
}

TEST_F(Chapas, APurchaseGoesWithItsBatchesAndSlabsOnlyWhileAllAreFree)
{
    kit::test::Linha("ENTRADA").com("CODIGO", 1).com("TIPO", "2").grava(t);
    kit::test::Linha("ENTRADA1").com("CODIGO", 10).com("N_ENTRADA", 1).com("COD_PRO", 7).grava(t);
    kit::test::Linha("ENTRADA").com("CODIGO", 2).com("TIPO", "2").grava(t);
    grava(lote(1, 2));
    // This batch's keys are kept so that one of its slabs can be sold below. Together the three
    // batches hold 2 + 3 + 2 = 7 slabs.
    const auto segundo = grava(lote(1, 3));
    grava(lote(2, 2));

    kit::db::Transaction tr(&t.db());
    // Sold after any check a window made: found by the deletion itself.
    t.exec("update CHAPA set STATUS = '2' where CODIGO = :C", {{"C", segundo.chapas[2]}});
    // One sold slab out of the five in purchase 1 is enough to refuse the whole removal.
    EXPECT_EQ(chapas::chapasOcupadasDaCompra(tr, 1), 1);
    EXPECT_EQ(exclui(tr, 1), chapas::Exclusao::ChapasOcupadas);
    tr.rollback();
    EXPECT_EQ(exclui(tr, 99), chapas::Exclusao::NaoEncontrada);
    tr.rollback();
    // Both refusals leave all rows in place: 7 slabs in 3 batches, including those of purchase 2.
    EXPECT_EQ(conta("select count(*) from CHAPA"), 7);
    EXPECT_EQ(conta("select count(*) from CONCHAPA"), 3);

    t.exec("update CHAPA set STATUS = '0'");
    EXPECT_EQ(exclui(tr, 1), chapas::Exclusao::Excluida);
    tr.commit();
    // What remains is purchase 2 with its one batch and two slabs. The only line belonged to
    // purchase 1, so ENTRADA1 ends empty.
    EXPECT_EQ(conta("select count(*) from ENTRADA"), 1);
    EXPECT_EQ(conta("select count(*) from ENTRADA1"), 0);
    EXPECT_EQ(conta("select count(*) from CONCHAPA"), 1);
    EXPECT_EQ(conta("select count(*) from CHAPA"), 2);
}

// The purchase goes only as the window loaded it: its header or a line
// changed at another workstation since, a line removed or added there,
// leaves it whole, told as a change elsewhere. A header column the window
// does not show changed there does not stop it.
TEST_F(Chapas, APurchaseChangedElsewhereSinceItWasLoadedStaysWhole)
{
    namespace linhas = kit::test::linhas;
    // Defers the statement until the case runs. Only the pointer is captured, which works because
    // the callers pass string literals.
    auto executa = [&](const char* sql) { return std::function<void()>([this, sql] { t.exec(sql); }); };
    struct Caso {
        const char* nome;
        std::function<void()> outra;   // committed elsewhere after the window loaded the purchase
        bool recusa;
    };
    const Caso casos[] = {
        {"cabecalho mudado la", executa("update ENTRADA set CONDI_PGTO = 'PIX' where CODIGO = 1"), true},
        {"linha mudada la", executa("update ENTRADA1 set VALOR = 55 where CODIGO = 10"), true},
        {"linha excluida la", executa("delete from ENTRADA1 where CODIGO = 11"), true},
        {"linha incluida la", [this] { linhas::itemDeCompra(12, 1, 9, "MARMORE BRANCO", 2).grava(t); }, true},
        {"coluna nao mostrada mudada la", executa("update ENTRADA set N_NOTA = '123' where CODIGO = 1"), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases reuse the keys 1, 10 and 11, so each pass starts from empty tables.
        t.exec("delete from CHAPA");
        t.exec("delete from CONCHAPA");
        t.exec("delete from ENTRADA1");
        t.exec("delete from ENTRADA");
        linhas::compra(1, 3, "PEDREIRA SUL LTDA").com("CONDI_PGTO", "BOLETO").grava(t);
        for (int linha : {10, 11})
            linhas::itemDeCompra(linha, 1, 7, "GRANITO PRETO", 3).com("VALOR", 40.0).grava(t);
        grava(lote(1, 2));
        kit::db::Transaction le(&t.db());
        const QVariantMap cabecalho = mostrada(le, 1);
        const std::vector<QVariantMap> linhas = compras::linhas(le, 1);
        // The reading transaction ends here, before the other change is made. Only the two copies
        // in memory carry the loaded state into the deletion.
        le.commit();
        c.outra();
        kit::db::Transaction tr(&t.db());
        try {
            EXPECT_EQ(chapas::excluiCompra(tr, 1, cabecalho, linhas), chapas::Exclusao::Excluida);
            tr.commit();
            // Reaching this point means the deletion went through, which is right only for the
            // column that is not shown. The catch block checks the opposite case.
            EXPECT_FALSE(c.recusa) << "deleted over the other workstation's change";
            EXPECT_EQ(conta("select count(*) from ENTRADA") + conta("select count(*) from ENTRADA1") +
                          conta("select count(*) from CHAPA"),
                      0);
        } catch (const kit::db::RowChangedElsewhere&) {
            tr.rollback();
            EXPECT_TRUE(c.recusa) << "refused a purchase as it was loaded";
            EXPECT_EQ(conta("select count(*) from ENTRADA"), 1);
            // The number of lines left depends on the case: one after the deletion elsewhere,
            // three after the addition, otherwise two.
            EXPECT_GE(conta("select count(*) from ENTRADA1"), 1);
            EXPECT_EQ(conta("select count(*) from CHAPA"), 2);
        }
    }
}
