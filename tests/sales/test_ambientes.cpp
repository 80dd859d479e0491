// Operations on many items of a product and service quote at once: rooms
// copied and deleted, a discount or surcharge for a class or for marked
// rows, prices set to zero, grouping codes, and one material substituted
// for another. Only the user's own rows are touched.
#include "kit/db/Db.h"
#include "sales/Ambientes.h"
#include "sales/Itens.h"
#include "sales/Substituicao.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

using kit::db::Transaction;
using namespace sales;
namespace linhas = kit::test::linhas;

namespace {

constexpr int kUsuario = 3;
constexpr int kOutro = 4;

class Ambientes : public ::testing::Test {
protected:
    kit::test::TestDb t;

    void SetUp() override
    {
        // A kitchen and a room named with an apostrophe; another user's rows
        // in a kitchen too.
        item(1, kUsuario, "COZINHA", "1", "10", "BANCADA, GRANITO PRETO", 33.33, 100, 10).com("MARCA", "ACME").grava(t);
        item(2, kUsuario, "COZINHA", "3", "20", "INSTALACAO", 50, 200, 0).com("JUNTA", "FT").com("TIPO_ITEM", "G").grava(t);
        item(3, kUsuario, "D'AGUA", "1", "10", "SOLEIRA, GRANITO PRETO", 80, 80, 5).grava(t);
        item(4, kUsuario, "D'AGUA", "4", "30", "MAO DE OBRA", 40, 40, 0).grava(t);
        item(5, kOutro, "COZINHA", "1", "10", "PIA, GRANITO PRETO", 33.33, 100, 10).grava(t);
        kit::test::gerador(t, "GEN_X_MOVITEMP_ID", 100);
    }
    static kit::test::Linha item(int cod1, int usuario, const QString& ambiente, const QString& linha,
                                 const QString& produto, const QString& descricao, double preco, double total,
                                 double acrescimo)
    {
        return linhas::itemDeTrabalho(cod1, usuario, produto, descricao, 1)
            .com("AMBIENTE", ambiente)
            .com("LINHA", linha)
            .com("PRECO_UNIT", preco)
            .com("TOTAL_VISTA", total)
            .com("TOTAL_PRAZO", acrescimo)
            .com("I_VENDAS", cod1 * 10)
            .com("COMISSAO_VISTA", 2);
    }
    template <class F>
    auto em(F f)
    {
        Transaction tr(&t.db());
        tr.start();
        auto r = f(tr);
        tr.commit();
        return r;
    }
    // "room:code:price:total:surcharge:brand" of the user's rows.
    QStringList linhasDe(int usuario)
    {
        QStringList s;
        for (const QVariantList& r : t.rows("select AMBIENTE, COD_PRODUTO, PRECO_UNIT, TOTAL_VISTA, TOTAL_PRAZO, "
                                            "coalesce(MARCA, '') from X_MOVITEMP where USUARIO = :U order by COD1",
                                            {{"U", usuario}})) {
            QStringList c;
            for (const QVariant& v : r) c << v.toString();
            s << c.join(":");
        }
        return s;
    }
};

}  // namespace

TEST_F(Ambientes, ARoomIsCopiedBesideWhatTheDestinationHoldsAndDeletedExactly)
{
    EXPECT_TRUE(ambientesIguais("Cozinha ", "COZINHA"));
    EXPECT_FALSE(ambientesIguais("COZINHA", "SALA"));

    // Copied twice into the room with the apostrophe, which keeps its rows.
    EXPECT_EQ(em([](Transaction& tr) { return copiaAmbiente(tr, kUsuario, "COZINHA", "D'AGUA", 57); }), 2);
    EXPECT_EQ(em([](Transaction& tr) { return copiaAmbiente(tr, kUsuario, "COZINHA", "D'AGUA", 57); }), 2);
    EXPECT_EQ(em([](Transaction& tr) { return contaItensDoAmbiente(tr, kUsuario, "D'AGUA"); }), 6);
    // A copy keeps the order item key, the prices and the brand; its
    // commission, delivery mark and grouping code start empty.
    const auto copia = t.rows("select I_VENDAS, PRECO_UNIT, MARCA, PEDIDO, COMISSAO_VISTA, TIPO_ITEM, JUNTA "
                              "from X_MOVITEMP where USUARIO = :U and AMBIENTE = 'D''AGUA' and I_VENDAS = 20",
                              {{"U", kUsuario}});
    ASSERT_EQ(copia.size(), 2);
    EXPECT_EQ(copia[0], (QVariantList{20, 50.0, QVariant(), 57, QVariant(), QVariant(), QVariant()}));
    // An empty source copies nothing; case counts for the lookup.
    EXPECT_EQ(em([](Transaction& tr) { return copiaAmbiente(tr, kUsuario, "cozinha", "SALA", 0); }), 0);

    // Deleted exactly as stored: the lower-case name deletes nothing.
    EXPECT_EQ(em([](Transaction& tr) { return excluiAmbiente(tr, kUsuario, "cozinha"); }), 0);
    EXPECT_EQ(em([](Transaction& tr) { return excluiAmbiente(tr, kUsuario, "D'AGUA"); }), 6);
    EXPECT_EQ(linhasDe(kUsuario).size(), 2);
    // The other user's kitchen is untouched throughout.
    EXPECT_EQ(linhasDe(kOutro), (QStringList{"COZINHA:10:33.33:100:10:"}));
}

TEST_F(Ambientes, ADiscountOrSurchargeRoundsEveryRowAlikeAndKeepsTheBrands)
{
    struct Caso {
        ClasseItens classe;
        std::set<int> marcados;
        double p;
        QStringList esperado;
    };
    const Caso casos[] = {
        // 33.33 less 10 % is 29.997: 30.00, by class or by mark alike.
        {ClasseItens::MateriaPrima, {}, 10,
         {"COZINHA:10:30:90:9:ACME", "COZINHA:20:50:200:0:", "D'AGUA:10:72:72:4.5:", "D'AGUA:30:40:40:0:"}},
        {ClasseItens::Marcados, {1, 4}, 10,
         {"COZINHA:10:30:90:9:ACME", "COZINHA:20:50:200:0:", "D'AGUA:10:80:80:5:", "D'AGUA:30:36:36:0:"}},
        // A surcharge of 10 % on 200 gives 220.
        {ClasseItens::Servico, {}, -10,
         {"COZINHA:10:33.33:100:10:ACME", "COZINHA:20:55:220:0:", "D'AGUA:10:80:80:5:", "D'AGUA:30:40:40:0:"}},
        {ClasseItens::Todos, {}, 50,
         {"COZINHA:10:16.67:50:5:ACME", "COZINHA:20:25:100:0:", "D'AGUA:10:40:40:2.5:", "D'AGUA:30:20:20:0:"}},
        // Nothing marked: nothing changes.
        {ClasseItens::Marcados, {}, 10,
         {"COZINHA:10:33.33:100:10:ACME", "COZINHA:20:50:200:0:", "D'AGUA:10:80:80:5:", "D'AGUA:30:40:40:0:"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.classe));
        Transaction tr(&t.db());
        tr.start();
        aplicaPercentual(tr, kUsuario, c.classe, c.marcados, c.p);
        const QStringList antes = linhasDe(kOutro);
        tr.commit();
        EXPECT_EQ(linhasDe(kUsuario), c.esperado);
        EXPECT_EQ(linhasDe(kOutro), antes);
        t.exec("update X_MOVITEMP set PRECO_UNIT = 33.33, TOTAL_VISTA = 100, TOTAL_PRAZO = 10 where COD1 = 1");
        t.exec("update X_MOVITEMP set PRECO_UNIT = 50, TOTAL_VISTA = 200, TOTAL_PRAZO = 0 where COD1 = 2");
        t.exec("update X_MOVITEMP set PRECO_UNIT = 80, TOTAL_VISTA = 80, TOTAL_PRAZO = 5 where COD1 = 3");
        t.exec("update X_MOVITEMP set PRECO_UNIT = 40, TOTAL_VISTA = 40, TOTAL_PRAZO = 0 where COD1 = 4");
    }
}

TEST_F(Ambientes, ZeroPricesSurchargesAndGroupingCodes)
{
    item(6, kUsuario, "SALA", "1", "11", "PISO, MARMORE", 90, 90, 3).grava(t);
    EXPECT_EQ(em([](Transaction& tr) { return zeraMateriais(tr, kUsuario, "11"); }), 1);
    EXPECT_EQ(linhasDe(kUsuario).last(), "SALA:11:0:0:3:");
    EXPECT_EQ(em([](Transaction& tr) { return zeraAcrescimos(tr, kUsuario); }), 3);
    EXPECT_EQ(em([](Transaction& tr) { return zeraMateriais(tr, kUsuario); }), 3);
    EXPECT_EQ(linhasDe(kUsuario),
              (QStringList{"COZINHA:10:0:0:0:ACME", "COZINHA:20:50:200:0:", "D'AGUA:10:0:0:0:", "D'AGUA:30:40:40:0:",
                           "SALA:11:0:0:0:"}));
    EXPECT_EQ(linhasDe(kOutro), (QStringList{"COZINHA:10:33.33:100:10:"}));

    EXPECT_TRUE(em([](Transaction& tr) { return gravaJunta(tr, kUsuario, 3, "A1X"); }));
    EXPECT_FALSE(em([](Transaction& tr) { return gravaJunta(tr, kUsuario, 5, "B"); }));
    EXPECT_EQ(t.scalar("select JUNTA from X_MOVITEMP where COD1 = 3").toString(), "A1");
    EXPECT_TRUE(t.scalar("select JUNTA from X_MOVITEMP where COD1 = 5").isNull());
}

TEST(Substituicoes, TheDescriptionIsRewrittenOnceAfterItsFirstComma)
{
    const QString longa = QString(41, QLatin1Char('A')) + ", GRANITO";
    struct Caso {
        QString antes, nova, depois;
    };
    const Caso casos[] = {
        {"BANCADA, GRANITO PRETO", "MARMORE BRANCO", "BANCADA, MARMORE BRANCO"},
        {"A, GRANITO", "MARMORE", "A, MARMORE"},
        {"AB,GRANITO", "MARMORE", "AB, MARMORE"},
        {",GRANITO", "MARMORE", ",GRANITO"},
        {longa, "MARMORE", longa},
        {"SEM VIRGULA", "MARMORE", "SEM VIRGULA"},
        // A new name with a comma of its own is put in once.
        {"PIA, GRANITO", "MARMORE, POLIDO", "PIA, MARMORE, POLIDO"},
    };
    for (const Caso& c : casos) EXPECT_EQ(descricaoSubstituida(c.antes, c.nova), c.depois) << c.antes.toStdString();
}

TEST_F(Ambientes, AMaterialIsSubstitutedInOneRoomOrInAllWithItsPricesTakenAgain)
{
    linhas::produto(12, "MARMORE BRANCO").com("VL_VENDA", 300).com("CUSTO", 180).com("LINHA", "1").grava(t);
    linhas::descricao("SERVICO", 1, "POLIMENTO").com("UM", "M2").com("INDICE", 20).grava(t);
    linhas::descricao("SERVICO", 2, "FILETE").com("UM", "ML").com("INDICE", 10).grava(t);
    t.exec("update X_MOVITEMP set ITEM_SERV = 1, UM = 'M2', COMPRIMENTO = 2, LARGURA = 0.5 where COD1 = 1");
    t.exec("update X_MOVITEMP set ITEM_SERV = 2, UM = 'M2', COMPRIMENTO = 3, LARGURA = 1 where COD1 = 3");
    auto substitui = [&](std::optional<QString> ambiente, bool indSer, const QString& novo = "12") {
        Substituicao s;
        s.usuario = kUsuario;
        s.codigoAntigo = "10";
        s.codigoNovo = novo;
        s.ambiente = ambiente;
        s.indSer = indSer;
        return em([&](Transaction& tr) { return substituiMaterial(tr, s); });
    };
    auto linha = [&](int cod1) {
        const auto r = t.rows("select COD_PRODUTO, DESCRICAO, PRECO_UNIT, TOTAL_PRAZO, PR_CUSTO from X_MOVITEMP "
                              "where COD1 = :C",
                              {{"C", cod1}});
        QStringList c;
        for (const QVariant& v : r.value(0)) c << v.toString();
        return c.join(":");
    };
    // A code the registry lacks changes nothing.
    EXPECT_EQ(substitui(std::nullopt, true, "99"), 0);
    // One room: the kitchen's material only, the index folded into the price.
    EXPECT_EQ(substitui(QString("COZINHA"), true), 1);
    EXPECT_EQ(linha(1), "12:BANCADA, MARMORE BRANCO:360:10:180");
    EXPECT_EQ(linha(3), "10:SOLEIRA, GRANITO PRETO:80:5:");
    EXPECT_EQ(linha(5), "10:PIA, GRANITO PRETO:33.33:10:");
    // All rooms, the index apart: an "M2" item gets its surcharge by area;
    // a linear service with the index in the price, by length.
    t.exec("update X_MOVITEMP set COD_PRODUTO = '10' where COD1 = 1");
    EXPECT_EQ(substitui(std::nullopt, false), 2);
    EXPECT_EQ(linha(1), "12:BANCADA, MARMORE BRANCO:300:60:180");
    EXPECT_EQ(linha(3), "12:SOLEIRA, MARMORE BRANCO:300:90:180");
    t.exec("update X_MOVITEMP set COD_PRODUTO = '10' where COD1 = 3");
    EXPECT_EQ(substitui(QString("D'AGUA"), true), 1);
    EXPECT_EQ(linha(3), "12:SOLEIRA, MARMORE BRANCO:300:90:180");
    EXPECT_EQ(linha(5), "10:PIA, GRANITO PRETO:33.33:10:");
}
