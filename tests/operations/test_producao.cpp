// Production orders: the bookkeeping of marking, zeroing, reversal and
// deletion, generation (numbering, discount share, texts cut to their
// columns, one transaction), the follow-up states, and two workstations
// generating for one sale.
#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "kit/db/Db.h"
#include "operations/Producao.h"
#include "support/Fixtures.h"
#include "support/NoServidor.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kit::test;
namespace P = producao;

namespace {

// Row `codigo` of `tabela` as a window listing it whole shows it now.
QVariantMap comoMostrada(kit::db::Transaction& tr, const QString& tabela, qint64 codigo)
{
    kit::db::Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("select * from %1 where CODIGO = :C").arg(tabela));
    q.setParam("C", codigo);
    q.open();
    return q.eof() ? QVariantMap() : data::linhaComoLida(q);
}

// Sale item `item` as a window listing it shows it now.
QVariantMap mostrado(kit::db::Transaction& tr, qint64 item)
{
    return data::leLinha(tr, "MOVIMENTO1", {{"I_VENDAS", item}}, P::colunasDaMarca());
}

// The items of sale `venda` a window lists (types below "4") that it shows
// marked now.
std::vector<P::ItemMostrado> marcados(kit::db::Transaction& tr, int venda)
{
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select I_VENDAS from MOVIMENTO1 where N_VENDAS = :V and TIPO_ITEM < '4' and OS = 'X'");
    q.setParam("V", venda);
    q.open();
    std::vector<P::ItemMostrado> r;
    for (q.first(); !q.eof(); q.next()) {
        const qint64 i = q.fieldByName("I_VENDAS").asInteger();
        r.push_back({i, mostrado(tr, i)});
    }
    return r;
}

const QDate kDia(2024, 5, 10);
// The refusal of a batch's area past what a sale item keeps.
const QString kAreaAlem = QStringLiteral("A área do item (Comprimento x Largura x Qtde) passa do maior valor que se "
                                         "pode gravar: 999.999,999 m².");

void esperaContas(const P::Contas& obtido, const P::Contas& esperado)
{
    EXPECT_EQ(obtido.os, esperado.os);
    const double o[] = {obtido.qtdeLan, obtido.compLan, obtido.largLan, obtido.qtdePr,  obtido.qtdeSaida, obtido.m2Saida,
                        obtido.m2Saldo, obtido.qtdeE,   obtido.compE,   obtido.largE,   obtido.qtdeM2E};
    const double e[] = {esperado.qtdeLan, esperado.compLan, esperado.largLan, esperado.qtdePr, esperado.qtdeSaida,
                        esperado.m2Saida, esperado.m2Saldo, esperado.qtdeE,   esperado.compE,  esperado.largE,
                        esperado.qtdeM2E};
    const char* nomes[] = {"QTDE_LAN", "COMP_LAN", "LARG_LAN", "QTDE_PR", "QTDE_SAIDA", "M2_SAIDA",
                           "M2_SALDO", "QTDE_E",   "COMPRIMENTO_E", "LARGURA_E", "QTDE_M2_E"};
    for (int k = 0; k < 11; ++k) EXPECT_NEAR(o[k], e[k], 1e-9) << nomes[k];
}

// Each step of an item's road, from the state the step before left.
// Columns: os, qtdeLan, compLan, largLan, qtdePr, qtdeSaida, m2Saida,
// m2Saldo, qtdeE, compE, largE, qtdeM2E.
TEST(ProducaoContas, EachStepOfAnItemsRoad)
{
    enum class Passo { Marca, Zera, Estorna, Devolve, Gera };
    struct Caso {
        const char* nome;
        Passo passo;
        P::Lote lote;
        P::Contas depois;
    };
    // A slab of 3 pieces and 5.000 m2.
    const double qtde = 3, qtdeM2 = 5;
    const Caso casos[] = {
        {"primeira marcacao parte do M2", Passo::Marca, {2, 1.5, 0.6}, {"X", 2, 1.5, 0.6, 2, 2, 2, 3, 2, 1.5, 0.6, 1.8}},
        {"estorno devolve o mesmo", Passo::Estorna, {}, {"", 2, 1.5, 0.6, 2, 0, 0, 5, 0, 0, 0, 0}},
        {"marcada de novo", Passo::Marca, {2, 1.5, 0.6}, {"X", 2, 1.5, 0.6, 2, 2, 2, 3, 2, 1.5, 0.6, 1.8}},
        {"gerada", Passo::Gera, {}, {"G", 2, 1.5, 0.6, 2, 2, 2, 3, 2, 1.5, 0.6, 1.8}},
        {"segundo lote apos a geracao", Passo::Marca, {1, 1.5, 0.6}, {"X", 1, 1.5, 0.6, 1, 1, 3, 2, 3, 1.5, 0.6, 2.7}},
        {"gerado o segundo", Passo::Gera, {}, {"G", 1, 1.5, 0.6, 1, 1, 3, 2, 3, 1.5, 0.6, 2.7}},
        {"excluido o segundo lote", Passo::Devolve, {1, 1.5, 0.6}, {"", 0, 0, 0, 0, 0, 2, 3, 2, 0, 0, 1.8}},
        {"marcado um terceiro", Passo::Marca, {1, 2, 1}, {"X", 1, 2, 1, 1, 1, 3, 2, 3, 2, 1, 3.8}},
        // The pending batch stays marked when an older order goes.
        {"excluido o primeiro com outro marcado", Passo::Devolve, {2, 1.5, 0.6}, {"X", 1, 2, 1, 1, -1, 1, 4, 1, 0.5, 0.4, 2}},
        {"zerado", Passo::Zera, {0, 0, 0}, {"X", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    P::Contas c;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        switch (k.passo) {
        case Passo::Marca: c = P::marca(c, qtde, qtdeM2, k.lote); break;
        case Passo::Zera: c = P::zera(c, k.lote); break;
        case Passo::Estorna: c = P::estorna(c); break;
        case Passo::Devolve: c = P::devolve(c, k.lote); break;
        case Passo::Gera: c.os = "G"; break;
        }
        esperaContas(c, k.depois);
    }
}

TEST(ProducaoContas, TheBalanceStartsAgainFromTheAreaOrTheQuantity)
{
    struct Caso {
        const char* nome;
        double saldoAntes, qtde, qtdeM2, q, saldo;
    };
    const Caso casos[] = {
        {"saldo positivo desce", 3, 4, 5, 1, 2},
        {"saldo zero volta do M2", 0, 4, 5, 2, 3},
        {"saldo negativo volta do M2", -1, 4, 5, 2, 3},
        {"sem M2 volta da quantidade", 0, 4, 0, 1, 3},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        P::Contas antes;
        antes.m2Saldo = k.saldoAntes;
        EXPECT_DOUBLE_EQ(P::marca(antes, k.qtde, k.qtdeM2, {k.q, 0, 0}).m2Saldo, k.saldo);
    }
}

TEST(ProducaoContas, DiscountShareAndStates)
{
    EXPECT_DOUBLE_EQ(P::percentualDesconto(900, 100), 10);
    EXPECT_DOUBLE_EQ(P::valorLiquido(500, 10), 450);
    EXPECT_DOUBLE_EQ(P::percentualDesconto(900, 0), 0);
    EXPECT_DOUBLE_EQ(P::percentualDesconto(0, 0), 0);
    EXPECT_DOUBLE_EQ(P::percentualDesconto(-100, 100), 0);
    EXPECT_EQ(P::estado({}, ""), P::Estado::NaoEnviada);
    EXPECT_EQ(P::estado(kDia, ""), P::Estado::EmProducao);
    EXPECT_EQ(P::estado(kDia, "1"), P::Estado::Entregue);
    EXPECT_FALSE(P::temPrevisao({}));
    EXPECT_FALSE(P::temPrevisao(QDate(1998, 5, 15)));
    EXPECT_TRUE(P::temPrevisao(QDate(1999, 1, 1)));
}

// A batch field takes 0 or a value its column keeps: the quantity two
// decimals up to what a production item holds, a measure three decimals up
// to the ceiling; the refusal names the field by its label.
TEST(ProducaoContas, EachBatchFieldWithinWhatItsColumnKeeps)
{
    const QString qtde = QStringLiteral("O campo \"Qtde.\" aceita valores de 0,01 a 9.999.999,99, ou 0.");
    const QString comp = QStringLiteral("O campo \"Comp.\" aceita valores de 0,001 a 999.999,999, ou 0.");
    const QString larg = QStringLiteral("O campo \"Larg.\" aceita valores de 0,001 a 999.999,999, ou 0.");
    const struct {
        P::Campo campo;
        double valor;
        QString recusa;
    } casos[] = {
        {P::Campo::Qtde, 0, {}},
        {P::Campo::Qtde, 0.01, {}},
        {P::Campo::Qtde, 9999999.99, {}},
        {P::Campo::Qtde, 10000000, qtde},
        {P::Campo::Qtde, 99999999999, qtde},
        {P::Campo::Qtde, 0.004, qtde},
        {P::Campo::Qtde, -1, P::kValorNegativo},
        {P::Campo::Comp, 0.001, {}},
        {P::Campo::Comp, 999999.999, {}},
        {P::Campo::Comp, 1000000, comp},
        {P::Campo::Comp, 0.0004, comp},
        {P::Campo::Larg, 99999.999, {}},
        {P::Campo::Larg, 99999999, larg},
        {P::Campo::Larg, -0.5, P::kValorNegativo},
    };
    for (const auto& c : casos)
        EXPECT_EQ(P::recusaDoCampo(c.campo, c.valor), c.recusa) << P::rotulo(c.campo).toStdString() << " " << c.valor;
    // A batch is refused at its first field out of range.
    const auto r = P::recusaDoLote({2, 1.5, 99999999});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->campo, P::Campo::Larg);
    EXPECT_EQ(r->texto, larg);
    EXPECT_FALSE(P::recusaDoLote({2, 1.5, 0.6}).has_value());
}

// Each measure may fit while their product does not: the batch's area is
// held to what a sale item's area keeps, refused as the sale windows refuse
// it, the cursor on the width.
TEST(ProducaoContas, TheBatchsAreaWithinWhatASaleItemKeeps)
{
    const struct {
        const char* nome;
        P::Lote lote;
        bool recusado;
    } casos[] = {
        {"1 x 99.999 x 99.999", {1, 99999, 99999}, true},
        {"at the ceiling", {1, 999999.999, 1}, false},
        {"two halves at the ceiling", {2, 999999.999, 0.5}, false},
        {"a cent of quantity past it", {1.01, 999999.999, 1}, true},
        {"the largest quantity on a square metre", {9999999.99, 1, 1}, true},
        {"a tiny piece", {1, 0.001, 0.001}, false},
        {"no measures", {9999999.99, 0, 0}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = P::recusaDoLote(c.lote);
        ASSERT_EQ(r.has_value(), c.recusado);
        if (!r) continue;
        EXPECT_EQ(r->campo, P::Campo::Larg);
        EXPECT_EQ(r->texto, kAreaAlem);
    }
}

struct Producao : SalesFixture<DataEnv> {
    void SetUp() override
    {
        documentoCom(linhas::pedido(100, "55", "CLIENTE UM").com("VALOR", 900).com("DESCONTO", 100).com("VENDEDOR", "CARLOS")
                         .com("MEDIDOR", "PEDRO"),
                     1,
                     {linhas::itemParaProducao(0, 0, "1", "7", "GRANITO PRETO", 3).com("QTDE_M2", 5).com("TOTAL_VISTA", 500)
                          .com("AMBIENTE", "COZINHA"),
                      linhas::itemParaProducao(0, 0, "2", "12", "CUBA INOX", 1).com("TOTAL_VISTA", 200),
                      linhas::itemParaProducao(0, 0, "3", "30", "FURO", 2).com("TOTAL_VISTA", 40),
                      linhas::itemDeMaoDeObra(0, 0, "COLOCACAO", 1, 50)});
        gerador(env.t, "GEN_MOVIPRO_ID", 10);
        gerador(env.t, "GEN_MOVIPRO1_ID", 20);
    }

    // Runs one step in its own transaction; the refusal or error, empty
    // when it stood.
    template <class F>
    QString roda(F&& passo)
    {
        kit::db::Transaction tr(&env.t.db());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        try {
            passo(tr);
            tr.commit();
            return {};
        } catch (const data::Recusa& r) {
            if (tr.active()) tr.rollback();
            return r.text();
        } catch (const std::exception& e) {
            if (tr.active()) tr.rollback();
            return QString::fromUtf8(e.what());
        }
    }

    P::Contas contas(qint64 item)
    {
        P::Contas c;
        roda([&](kit::db::Transaction& tr) { c = P::contas(tr, item); });
        return c;
    }
    QString confirma(qint64 item, P::Lote l, bool soSemOrdens = true)
    {
        return roda([&](kit::db::Transaction& tr) { P::confirma(tr, item, l, soSemOrdens, mostrado(tr, item)); });
    }
    QString estorna(qint64 item)
    {
        return roda([&](kit::db::Transaction& tr) { P::estornaMarca(tr, item, mostrado(tr, item)); });
    }
    P::Gerada gera(int venda = 100)
    {
        P::Gerada g;
        const QString r = roda([&](kit::db::Transaction& tr) { g = P::gera(tr, venda, kDia, marcados(tr, venda)); });
        EXPECT_EQ(r, "");
        return g;
    }
    QList<QVariantList> ordens()
    {
        return env.t.rows("SELECT CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, DATA, CODCLI, VENDEDOR, MEDIDOR, VALOR FROM MOVIPRO "
                          "ORDER BY CODIGO");
    }
    QList<QVariantList> itensDeOrdem()
    {
        return env.t.rows("SELECT CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, QTDE, M2_SAIDA, M2_SALDO, M2_LANC, DATA, N_ITEM, "
                          "AMBIENTE, COD_PRODUTO, COMPRIMENTO, LARGURA, JUNTA, OBS FROM MOVIPRO1 ORDER BY CODIGO");
    }
    double valorDaOrdem(qint64 ordem) { return env.t.scalar("SELECT VALOR FROM MOVIPRO WHERE CODIGO = :C", {{"C", ordem}}).toDouble(); }
};

// Mark, generate, mark again, reverse, delete an item and a whole order:
// the eleven columns, OS and the order's VALOR at each step.
TEST_F(Producao, TheBookkeepingFollowsEveryStepInTheDatabase)
{
    EXPECT_EQ(confirma(1, {2, 1.5, 0.6}), "");
    esperaContas(contas(1), {"X", 2, 1.5, 0.6, 2, 2, 2, 3, 2, 1.5, 0.6, 1.8});
    EXPECT_EQ(confirma(1, {1, 0, 0}), P::kJaMarcada);
    EXPECT_EQ(confirma(2, {1, 0, 0}), "");
    const P::Gerada g1 = gera();
    EXPECT_EQ(g1.sequencia, 1);
    EXPECT_EQ(g1.itens, 2);
    EXPECT_DOUBLE_EQ(valorDaOrdem(g1.codigo), 450 + 180);
    esperaContas(contas(1), {"G", 2, 1.5, 0.6, 2, 2, 2, 3, 2, 1.5, 0.6, 1.8});
    EXPECT_EQ(contas(2).os, "G");

    // A further batch of the slab, its order, then a reversal refused on
    // a "G" item.
    EXPECT_EQ(confirma(1, {1, 1.5, 0.6}), "");
    esperaContas(contas(1), {"X", 1, 1.5, 0.6, 1, 1, 3, 2, 3, 1.5, 0.6, 2.7});
    const P::Gerada g2 = gera();
    EXPECT_EQ(g2.sequencia, 2);
    EXPECT_DOUBLE_EQ(valorDaOrdem(g2.codigo), 450);
    EXPECT_EQ(estorna(1), P::kNaoMarcado);

    // Deleting the second order's item gives back its batch and value.
    const qint64 item2 = env.t.scalar("SELECT CODIGO FROM MOVIPRO1 WHERE N_VENDA = :N", {{"N", g2.codigo}}).toLongLong();
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) {
                  P::excluiItem(tr, item2, comoMostrada(tr, "MOVIPRO1", item2));
              }),
              "");
    esperaContas(contas(1), {"", 0, 0, 0, 0, 0, 2, 3, 2, 0, 0, 1.8});
    EXPECT_NEAR(valorDaOrdem(g2.codigo), 0, 1e-9);
    EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM MOVIPRO WHERE CODIGO = :C", {{"C", g2.codigo}}).toInt(), 1);

    // Zeroing is refused while the sale has orders; a negative batch and
    // one whose area is past what an item keeps always, writing nothing.
    EXPECT_EQ(confirma(3, {0, 0, 0}), P::kPossuiOrdens);
    EXPECT_EQ(confirma(3, {-1, 0, 0}), P::kValorNegativo);
    const P::Contas antes = contas(1);
    EXPECT_EQ(confirma(1, {1, 99999, 99999}), kAreaAlem);
    esperaContas(contas(1), antes);

    // The whole first order: both items given back, the header gone.
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) {
                  P::excluiOrdem(tr, g1.codigo, comoMostrada(tr, "MOVIPRO", g1.codigo));
              }),
              "");
    esperaContas(contas(1), {"", 0, 0, 0, -2, -2, 0, 5, 0, -1.5, -0.6, 0});
    EXPECT_EQ(contas(2).os, "");
    EXPECT_EQ(ordens().size(), 1);
    EXPECT_EQ(itensDeOrdem().size(), 0);

    // A reversal of a fresh mark.
    EXPECT_EQ(confirma(2, {1, 0, 0}), "");
    EXPECT_EQ(estorna(2), "");
    EXPECT_EQ(contas(2).os, "");
}

// A reversal, a mark and a generation go from the item as the window
// listed it: one whose mark was reversed and redone, marked and reversed,
// or deleted at another workstation since, or another item marked there,
// is told and nothing is written; the batch marked there stays whole.
TEST_F(Producao, AMarkReversalOrGenerationGoesOnlyFromTheItemAsShown)
{
    const QString mudou = kit::db::kRowChangedElsewhere;
    auto lista = [&](qint64 item) {
        QVariantMap m;
        roda([&](kit::db::Transaction& tr) { m = mostrado(tr, item); });
        return m;
    };
    // The window marks 2 pieces of 1,50 x 0,60 and lists the item as stored.
    EXPECT_EQ(confirma(1, {2, 1.5, 0.6}), "");
    const QVariantMap comDuas = lista(1);
    // There: that mark reversed and a batch of 1 marked.
    EXPECT_EQ(estorna(1), "");
    EXPECT_EQ(confirma(1, {1, 1.5, 0.6}), "");
    const P::Contas deLa{"X", 1, 1.5, 0.6, 1, 1, 1, 4, 1, 1.5, 0.6, 0.9};
    esperaContas(contas(1), deLa);
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) { P::estornaMarca(tr, 1, comDuas); }), mudou);
    esperaContas(contas(1), deLa);
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) { P::gera(tr, 100, kDia, {{1, comDuas}}); }), mudou);
    esperaContas(contas(1), deLa);
    EXPECT_EQ(ordens().size(), 0);

    // Shown unmarked; marked and reversed there since: the mark is told.
    const QVariantMap livre = lista(2);
    EXPECT_EQ(confirma(2, {1, 0, 0}), "");
    EXPECT_EQ(estorna(2), "");
    const P::Contas devolvido = contas(2);
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) { P::confirma(tr, 2, {1, 0, 0}, true, livre); }), mudou);
    esperaContas(contas(2), devolvido);

    // The generation takes the batches shown, no other marked there.
    const QVariantMap comUma = lista(1);
    EXPECT_EQ(confirma(3, {1, 0, 0}), "");
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) { P::gera(tr, 100, kDia, {{1, comUma}}); }), mudou);
    EXPECT_EQ(ordens().size(), 0);
    EXPECT_EQ(contas(3).os, "X");

    // Deleted there: told.
    const QVariantMap furo = lista(3);
    env.t.exec("DELETE FROM MOVIMENTO1 WHERE I_VENDAS = 3");
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) { P::estornaMarca(tr, 3, furo); }), mudou);

    // As stored now, each goes: the reversal takes out the batch of 1.
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) { P::estornaMarca(tr, 1, comUma); }), "");
    esperaContas(contas(1), {"", 1, 1.5, 0.6, 1, 0, 0, 5, 0, 0, 0, 0});
}

TEST_F(Producao, ZeroingWritesZerosAndKeepsTheMark)
{
    insere(linhas::pedido(200, "56", "CLIENTE DOIS"));
    insere(linhas::itemParaProducao(50, 200, "1", "7", "MARMORE", 4).com("OS", "G").com("QTDE_E", 3).com("M2_SALDO", 1)
               .com("QTDE_M2_E", 2.5));
    EXPECT_EQ(confirma(50, {0, 0, 0}), "");
    esperaContas(contas(50), {"G", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // With orders, zeroing goes on only when the user chose not to be asked.
    EXPECT_EQ(confirma(1, {2, 0, 0}), "");
    gera();
    EXPECT_EQ(confirma(3, {0, 0, 0}, false), "");
}

TEST_F(Producao, GenerationNumbersCutsAndShares)
{
    const QString longa(60, 'D');
    const QString longa1(60, 'E');
    const QString sala(50, 'S');
    insere(linhas::pedido(300, "77", QString(60, 'N')).com("VALOR", 0).com("DESCONTO", 0));
    documentoCom(linhas::pedido(301, "78", "SEM VALOR"), 60,
                 {linhas::itemParaProducao(0, 0, "2", "5", longa, 1).com("DESCRICAO1", longa1).com("AMBIENTE", sala)
                      .com("TOTAL_VISTA", 80).com("OBS", QString(150, 'O'))});
    // Items of sale 300, marked out of key order.
    for (int i : {73, 71, 72}) insere(linhas::itemParaProducao(i, 300, "2", QString::number(i), "ITEM", 1).com("TOTAL_VISTA", 10));
    for (int i : {73, 71, 72}) EXPECT_EQ(confirma(i, {1, 0, 0}), "");
    const P::Gerada g = gera(300);
    EXPECT_EQ(env.t.rows("SELECT SEQUENCIA, N_ITEM FROM MOVIPRO1 WHERE N_VENDA = :N ORDER BY SEQUENCIA", {{"N", g.codigo}}),
              (QList<QVariantList>{{1, 71}, {2, 72}, {3, 73}}));
    // A sale of no value: the items at their full value.
    EXPECT_DOUBLE_EQ(valorDaOrdem(g.codigo), 30);
    EXPECT_EQ(env.t.scalar("SELECT DESCRICAO FROM MOVIPRO WHERE CODIGO = :C", {{"C", g.codigo}}), QString(50, 'N'));

    EXPECT_EQ(confirma(60, {2, 0, 0}), "");
    const P::Gerada h = gera(301);
    const QVariantList i = env.t.rows("SELECT DESCRICAO, AMBIENTE, OBS, QTDE, M2_LANC, COD_PRODUTO, JUNTA, COMPRIMENTO "
                                      "FROM MOVIPRO1 WHERE N_VENDA = :N",
                                      {{"N", h.codigo}})
                               .value(0);
    EXPECT_EQ(i, (QVariantList{(longa + " - " + longa1).left(50), sala.left(30), QString(150, 'O'), 2.0, 0.0, 5, "2", 0.0}));
    // A sale whose VALOR plus DESCONTO is 0 takes no share.
    EXPECT_DOUBLE_EQ(valorDaOrdem(h.codigo), 80);
}

TEST_F(Producao, NumberingAfterDeletionsAndLabourOnlyMarks)
{
    std::vector<P::Gerada> g;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(confirma(2, {1, 0, 0}), "");
        g.push_back(gera());
    }
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) {
                  P::excluiOrdem(tr, g[1].codigo, comoMostrada(tr, "MOVIPRO", g[1].codigo));
              }),
              "");
    EXPECT_EQ(confirma(2, {1, 0, 0}), "");
    EXPECT_EQ(gera().sequencia, 4);
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) {
                  P::excluiOrdem(tr, g[2].codigo, comoMostrada(tr, "MOVIPRO", g[2].codigo));
              }),
              "");
    EXPECT_EQ(confirma(2, {1, 0, 0}), "");
    EXPECT_EQ(gera().sequencia, 5);

    // Only labour marked: a header with no item and no value.
    env.t.exec("UPDATE MOVIMENTO1 SET OS = 'X' WHERE I_VENDAS = 4");
    const P::Gerada v = gera();
    EXPECT_EQ(v.itens, 0);
    EXPECT_TRUE(env.t.scalar("SELECT VALOR FROM MOVIPRO WHERE CODIGO = :C", {{"C", v.codigo}}).isNull());
    // An order with no item goes alone.
    const int antes = ordens().size();
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) {
                  P::excluiOrdem(tr, v.codigo, comoMostrada(tr, "MOVIPRO", v.codigo));
              }),
              "");
    EXPECT_EQ(ordens().size(), antes - 1);
    env.t.exec("UPDATE MOVIMENTO1 SET OS = NULL WHERE I_VENDAS = 4");
    EXPECT_EQ(roda([](kit::db::Transaction& tr) { P::gera(tr, 100, kDia, marcados(tr, 100)); }), P::kSemItens);
}

// A refusal or a failure anywhere in the generation writes nothing.
TEST_F(Producao, AFailedGenerationLeavesNothing)
{
    insere(linhas::pedido(400, "12A", "CODIGO TORTO"));
    insere(linhas::itemParaProducao(80, 400, "1", "7", "GRANITO", 1).com("OS", "X"));
    insere(linhas::itemParaProducao(81, 100, "2", "7B", "PRODUTO TORTO", 1));
    EXPECT_EQ(confirma(1, {2, 1, 1}), "");
    const auto antes = env.t.rows("SELECT I_VENDAS, OS FROM MOVIMENTO1 ORDER BY I_VENDAS");
    env.t.db().executeImmediate("CREATE EXCEPTION TESTE_FALHA 'falha de teste'");
    struct Caso {
        const char* nome;
        int venda;
        const char* trigger;
        QString mensagem;
    };
    const Caso casos[] = {
        {"cliente que nao e numero", 400, "", "O código do cliente \"12A\" da venda 400 não é um número inteiro"},
        {"falha num item", 100, "MOVIPRO1 BEFORE INSERT", "falha de teste"},
        {"falha no valor", 100, "MOVIPRO BEFORE UPDATE", "falha de teste"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.trigger)
            env.t.db().executeImmediate(QStringLiteral("CREATE TRIGGER TESTE_T FOR %1 AS BEGIN EXCEPTION TESTE_FALHA; END").arg(c.trigger));
        const QString r = roda([&](kit::db::Transaction& tr) { P::gera(tr, c.venda, kDia, marcados(tr, c.venda)); });
        EXPECT_TRUE(r.contains(c.mensagem)) << r.toStdString();
        if (*c.trigger) env.t.db().executeImmediate("DROP TRIGGER TESTE_T");
        EXPECT_EQ(ordens().size(), 0);
        EXPECT_EQ(itensDeOrdem().size(), 0);
        EXPECT_EQ(env.t.rows("SELECT I_VENDAS, OS FROM MOVIMENTO1 ORDER BY I_VENDAS"), antes);
    }
    EXPECT_EQ(confirma(81, {1, 0, 0}), "");
    const QString r = roda([](kit::db::Transaction& tr) { P::gera(tr, 100, kDia, marcados(tr, 100)); });
    EXPECT_TRUE(r.contains("O código do produto \"7B\" do item PRODUTO TORTO não é um número inteiro")) << r.toStdString();
    EXPECT_EQ(ordens().size(), 0);
}

TEST_F(Producao, FollowUpStatesAndTheirRefusals)
{
    EXPECT_EQ(confirma(1, {1, 1, 1}), "");
    const qint64 o = gera().codigo;
    auto passo = [&](auto f) { return roda([&](kit::db::Transaction& tr) { f(tr); }); };
    const QVariant nenhuma;   // the date a window showed of an order without it
    EXPECT_EQ(passo([&](auto& tr) { P::enviaParaProducao(tr, o, kDia, nenhuma); }), P::kSemPrevisao);
    EXPECT_EQ(passo([&](auto& tr) { P::enviaParaEntrega(tr, o, nenhuma); }), P::kSemPrevisao);
    EXPECT_EQ(passo([&](auto& tr) { P::previsao(tr, o, QDate(2024, 6, 1), nenhuma); }), "");
    // A valid forecast is not replaced, and the one who typed another is
    // told: shown as none (set elsewhere meanwhile), or shown as it is.
    const QVariant prevista = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
    EXPECT_EQ(passo([&](auto& tr) { P::previsao(tr, o, QDate(2024, 7, 1), nenhuma); }), kit::db::kRowChangedElsewhere);
    EXPECT_EQ(passo([&](auto& tr) { P::previsao(tr, o, QDate(2024, 7, 1), prevista); }), kit::db::kRowChangedElsewhere);
    EXPECT_EQ(passo([&](auto& tr) { P::enviaParaEntrega(tr, o, nenhuma); }), P::kNaoEnviada);
    EXPECT_EQ(passo([&](auto& tr) { P::enviaParaProducao(tr, o, kDia, nenhuma); }), "");
    // Nor is the sending made again over the first.
    EXPECT_EQ(passo([&](auto& tr) { P::enviaParaProducao(tr, o, kDia.addDays(1), nenhuma); }),
              kit::db::kRowChangedElsewhere);
    EXPECT_EQ(passo([&](auto& tr) { P::enviaParaEntrega(tr, o, nenhuma); }), "");
    // Sent again: refused where the window shows it sent, told as a change
    // elsewhere where it still shows it not sent.
    EXPECT_EQ(passo([&](auto& tr) { P::enviaParaEntrega(tr, o, "1"); }), P::kJaEntregue);
    EXPECT_EQ(passo([&](auto& tr) { P::enviaParaEntrega(tr, o, nenhuma); }), kit::db::kRowChangedElsewhere);
    QDate d1, d2;
    EXPECT_EQ(passo([&](auto& tr) { d1 = P::marcaImpressao(tr, o, kDia); }), "");
    EXPECT_EQ(passo([&](auto& tr) { d2 = P::marcaImpressao(tr, o, kDia.addDays(3)); }), "");
    EXPECT_EQ(d1, kDia);
    EXPECT_EQ(d2, kDia);
    EXPECT_EQ(passo([&](auto& tr) { P::gravaMedidor(tr, *P::medidores(tr, o), "JOSE MEDIDOR"); }), "");
    EXPECT_EQ(env.t.rows("SELECT DATA_PREVISAO, DATA_PRODUCAO, FINAL, DATA_DESENHO, MEDIDOR FROM MOVIPRO"),
              (QList<QVariantList>{{QDateTime(QDate(2024, 6, 1), QTime(0, 0)), QDateTime(kDia, QTime(0, 0)), "1",
                                    QDateTime(kDia, QTime(0, 0)), "JOSE MEDIDOR"}}));
    EXPECT_EQ(env.t.scalar("SELECT MEDIDOR FROM MOVIMENTO WHERE CODIGO = 100"), "JOSE MEDIDOR");
}

// A production item whose sale item was removed goes alone.
TEST_F(Producao, DeletingAnItemWhoseSaleItemIsGone)
{
    EXPECT_EQ(confirma(2, {1, 0, 0}), "");
    const P::Gerada g = gera();
    env.t.exec("DELETE FROM MOVIMENTO1 WHERE I_VENDAS = 2");
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) {
                  P::excluiOrdem(tr, g.codigo, comoMostrada(tr, "MOVIPRO", g.codigo));
              }),
              "");
    EXPECT_EQ(ordens().size(), 0);
    EXPECT_EQ(itensDeOrdem().size(), 0);
}

// A production item or order goes only as the window showed it: changed at
// another workstation since, nothing goes and nothing is given back, told
// as a change elsewhere; shown again, it goes.
TEST_F(Producao, AnItemOrOrderChangedElsewhereSinceItWasShownIsNotDeleted)
{
    EXPECT_EQ(confirma(1, {2, 1.5, 0.6}), "");
    EXPECT_EQ(confirma(2, {1, 0, 0}), "");
    const P::Gerada g = gera();
    const qint64 item =
        env.t.scalar("SELECT MIN(CODIGO) FROM MOVIPRO1 WHERE N_VENDA = :N", {{"N", g.codigo}}).toLongLong();
    QVariantMap itemMostrado, ordemMostrada;
    roda([&](kit::db::Transaction& tr) {
        itemMostrado = comoMostrada(tr, "MOVIPRO1", item);
        ordemMostrada = comoMostrada(tr, "MOVIPRO", g.codigo);
    });
    const P::Contas antes = contas(1);
    const auto itens = itensDeOrdem();

    env.t.exec("UPDATE MOVIPRO1 SET OBS = 'POLIR AS BORDAS' WHERE CODIGO = :C", {{"C", item}});
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) { P::excluiItem(tr, item, itemMostrado); }), kit::db::kRowChangedElsewhere);
    env.t.exec("UPDATE MOVIPRO SET MEDIDOR = 'JOSE' WHERE CODIGO = :C", {{"C", g.codigo}});
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) { P::excluiOrdem(tr, g.codigo, ordemMostrada); }),
              kit::db::kRowChangedElsewhere);
    esperaContas(contas(1), antes);
    EXPECT_EQ(itensDeOrdem().size(), itens.size());
    EXPECT_DOUBLE_EQ(valorDaOrdem(g.codigo), 450 + 180);

    EXPECT_EQ(roda([&](kit::db::Transaction& tr) {
                  P::excluiOrdem(tr, g.codigo, comoMostrada(tr, "MOVIPRO", g.codigo));
              }),
              "");
    EXPECT_EQ(ordens().size(), 0);
    EXPECT_EQ(itensDeOrdem().size(), 0);
}

// The measurer proposed for an order: its own, else its sale's, else that
// of the sale's measurement (the latest agenda order taken from the sale),
// else that of the latest agenda order tied to no sale under the client's
// name; a name confirmed is written to the sale and the order.
TEST_F(Producao, TheMeasurerProposedAndConfirmedForAnOrder)
{
    insere(linhas::pedido(200, "56", "CLIENTE DOIS"));
    insere(linhas::ordemDeProducao(1, 200, 1, "CLIENTE DOIS", kDia));
    auto proposto = [&] {
        QString nome;
        roda([&](kit::db::Transaction& tr) { nome = P::medidorProposto(tr, 1); });
        return nome;
    };
    EXPECT_EQ(proposto(), "") << "no measurement";
    // Agenda orders: another sale's, one tied to no sale under another
    // client, one under this client's name, then two taken from this sale.
    insere(linhas::ordemDeMedicao(1, "CLIENTE DOIS", QDate(2024, 4, 1)).com("ORCPED", "999").com("NOMEDI", "OUTRO"));
    insere(linhas::ordemDeMedicao(2, "CLIENTE TRES", QDate(2024, 4, 2)).com("NOMEDI", "TERCEIRO"));
    EXPECT_EQ(proposto(), "");
    insere(linhas::ordemDeMedicao(3, "cliente dois ", QDate(2024, 4, 3)).com("NOMEDI", "PELO NOME"));
    EXPECT_EQ(proposto(), "PELO NOME");
    insere(linhas::ordemDeMedicao(4, "CLIENTE DOIS", QDate(2024, 4, 20)).com("ORCPED", "200").com("NOMEDI", "JOSE"));
    insere(linhas::ordemDeMedicao(5, "CLIENTE DOIS", QDate(2024, 4, 10)).com("ORCPED", "200").com("NOMEDI", "ANTES"));
    insere(linhas::ordemDeMedicao(6, "CLIENTE DOIS", QDate(2024, 4, 30)).com("ORCPED", "200"));
    EXPECT_EQ(proposto(), "JOSE") << "the latest booked with a measurer";
    env.t.exec("UPDATE MOVIMENTO SET MEDIDOR = 'DA VENDA' WHERE CODIGO = 200");
    EXPECT_EQ(proposto(), "DA VENDA");
    env.t.exec("UPDATE MOVIPRO SET MEDIDOR = 'DA ORDEM' WHERE CODIGO = 1");
    EXPECT_EQ(proposto(), "DA ORDEM");

    auto lidos = [&] {
        std::optional<P::Medidores> m;
        roda([&](kit::db::Transaction& tr) { m = P::medidores(tr, 1); });
        EXPECT_TRUE(m);
        return m.value_or(P::Medidores{});
    };
    {
        const P::Medidores m = lidos();
        kit::db::Transaction tr(&env.t.db());
        P::confirmaMedidor(tr, m, "");
        EXPECT_FALSE(tr.active()) << "no name: nothing read nor written";
    }
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) { P::confirmaMedidor(tr, lidos(), "DA ORDEM"); }), "");
    EXPECT_EQ(env.t.rows("SELECT V.MEDIDOR, O.MEDIDOR FROM MOVIMENTO V JOIN MOVIPRO O ON O.N_VENDA = V.CODIGO"),
              (QList<QVariantList>{{"DA ORDEM", "DA ORDEM"}}));
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) { P::confirmaMedidor(tr, lidos(), "JOSE"); }), "");
    EXPECT_EQ(env.t.rows("SELECT V.MEDIDOR, O.MEDIDOR FROM MOVIMENTO V JOIN MOVIPRO O ON O.N_VENDA = V.CODIGO"),
              (QList<QVariantList>{{"JOSE", "JOSE"}}));
}

// The measurer and an item's observation are written from what the window
// read: a measurer or an observation put there elsewhere since is never
// written over, nor compared with what is there at the save; a change to
// the other row of the pair is refused too, leaving both as they were.
TEST_F(Producao, AMeasurerOrObservationChangedElsewhereIsNotWrittenOver)
{
    insere(linhas::pedido(200, "56", "CLIENTE DOIS").com("MEDIDOR", "PEDRO"));
    insere(linhas::ordemDeProducao(1, 200, 1, "CLIENTE DOIS", kDia).com("MEDIDOR", "PEDRO"));
    std::optional<P::Medidores> m;
    roda([&](kit::db::Transaction& tr) { m = P::medidores(tr, 1); });
    ASSERT_TRUE(m);
    auto medidores = [&] {
        return env.t.rows("SELECT V.MEDIDOR, O.MEDIDOR FROM MOVIMENTO V JOIN MOVIPRO O ON O.N_VENDA = V.CODIGO "
                          "WHERE O.CODIGO = 1");
    };
    const QString mudou = kit::db::kRowChangedElsewhere;
    struct Caso {
        const char* nome;
        const char* la;       // what the other workstation wrote after the window read
        bool imprimindo;      // through the print's confirmation
        const char* medidor;  // the name the window writes
        QString recusa;
        QList<QVariantList> depois;
    };
    const Caso casos[] = {
        {"the sale's measurer", "UPDATE MOVIMENTO SET MEDIDOR = 'ANA' WHERE CODIGO = 200", false, "JOSE", mudou,
         {{"ANA", "PEDRO"}}},
        {"the order's measurer", "UPDATE MOVIPRO SET MEDIDOR = 'ANA' WHERE CODIGO = 1", false, "JOSE", mudou,
         {{"PEDRO", "ANA"}}},
        // The print confirms the measurer shown, as read: nothing to write,
        // whatever the sale holds now.
        {"the sale's, at print", "UPDATE MOVIMENTO SET MEDIDOR = 'ANA' WHERE CODIGO = 200", true, "PEDRO", "",
         {{"ANA", "PEDRO"}}},
        {"the order's, at print", "UPDATE MOVIPRO SET MEDIDOR = 'ANA' WHERE CODIGO = 1", true, "JOSE", mudou,
         {{"PEDRO", "ANA"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        env.t.exec("UPDATE MOVIMENTO SET MEDIDOR = 'PEDRO' WHERE CODIGO = 200");
        env.t.exec("UPDATE MOVIPRO SET MEDIDOR = 'PEDRO' WHERE CODIGO = 1");
        env.t.exec(c.la);
        EXPECT_EQ(roda([&](kit::db::Transaction& tr) {
                      if (c.imprimindo) {
                          // As the print does it: the measurer, then the print's date.
                          P::confirmaMedidor(tr, *m, c.medidor);
                          P::marcaImpressao(tr, 1, kDia);
                      } else
                          P::gravaMedidor(tr, *m, c.medidor);
                  }),
                  c.recusa);
        EXPECT_EQ(medidores(), c.depois);
    }
    // Unchanged elsewhere: both written.
    env.t.exec("UPDATE MOVIPRO SET MEDIDOR = 'PEDRO' WHERE CODIGO = 1");
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) { P::gravaMedidor(tr, *m, "JOSE"); }), "");
    EXPECT_EQ(medidores(), (QList<QVariantList>{{"JOSE", "JOSE"}}));

    // The item's observation: changed elsewhere, kept; the item deleted, told.
    env.t.exec("UPDATE MOVIMENTO1 SET OBS = 'POLIR BORDAS' WHERE I_VENDAS = 1");
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) { P::gravaObs(tr, 1, "FURO A ESQUERDA", QVariant()); }), mudou);
    EXPECT_EQ(env.t.scalar("SELECT OBS FROM MOVIMENTO1 WHERE I_VENDAS = 1"), "POLIR BORDAS");
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) { P::gravaObs(tr, 1, "FURO A ESQUERDA", "POLIR BORDAS"); }), "");
    EXPECT_EQ(env.t.scalar("SELECT OBS FROM MOVIMENTO1 WHERE I_VENDAS = 1"), "FURO A ESQUERDA");
    env.t.exec("DELETE FROM MOVIMENTO1 WHERE I_VENDAS = 1");
    EXPECT_EQ(roda([&](kit::db::Transaction& tr) { P::gravaObs(tr, 1, "OUTRA", "FURO A ESQUERDA"); }), mudou);
}

// Two workstations generating for one sale at once: the second waits for
// the first, is told the batches it showed went into that order, and,
// reading them again, takes the next number.
TEST(ProducaoEstacoes, TwoWorkstationsGetDistinctNumbers)
{
    NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    DataEnv env(Start::Nothing);
    linhas::pedido(100, "1", "CLIENTE UM").grava(env.t);
    linhas::itemParaProducao(1, 100, "2", "5", "CUBA", 1).com("OS", "X").com("QTDE_PR", 1).grava(env.t);
    linhas::itemParaProducao(2, 100, "2", "6", "FURO", 1).grava(env.t);
    servidor.recebe(env);
    auto a = servidor.conecta();
    auto b = servidor.conecta();
    const auto transacao = kit::test::transacaoSemEspera;
    auto ta = transacao(*a);
    EXPECT_EQ(P::gera(*ta, 100, kDia, marcados(*ta, 100)).sequencia, 1);
    // Meanwhile another item is marked and committed, and the second
    // workstation lists both items marked.
    auto tc = transacao(*b);
    P::confirma(*tc, 2, {1, 0, 0}, true, mostrado(*tc, 2));
    tc->commit();
    auto tl = transacao(*b);
    const std::vector<P::ItemMostrado> vistos = marcados(*tl, 100);
    tl->commit();
    ASSERT_EQ(vistos.size(), 2u);
    // The first workstation commits while the second waits on the sale;
    // the first item is then in the first order, not as the second showed
    // it: nothing is generated there until it reads its items again.
    bool pausou = false;
    const auto antes = data::definePausaReintento([&](int) {
        pausou = true;
        if (ta->active()) ta->commit();
    });
    auto tb = transacao(*b);
    EXPECT_THROW(P::gera(*tb, 100, kDia, vistos), kit::db::RowChangedElsewhere);
    tb->rollback();
    data::definePausaReintento(antes);
    EXPECT_TRUE(pausou);
    auto td = transacao(*b);
    EXPECT_EQ(P::gera(*td, 100, kDia, marcados(*td, 100)).sequencia, 2);
    td->commit();
    EXPECT_EQ(servidor.linha("SELECT MIN(SEQUENCIA), MAX(SEQUENCIA), COUNT(*) FROM MOVIPRO"), "1 | 2 | 2");
}

}  // namespace
