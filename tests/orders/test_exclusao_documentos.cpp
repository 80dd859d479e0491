// Deleting a product and service quote or order with everything hanging on
// it, as one unit: the rows left afterwards (its delivery orders among
// them), no product balance changed, the refusals (a confirmed delivery
// order among them), and a failure at any step leaving the document whole.
#include "Documentos.h"
#include "data/Operacao.h"
#include "orders/Exclusao.h"
#include "sales/Recebiveis.h"
#include "support/FalhaProvocada.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <functional>

using kit::db::Transaction;
using namespace orders;
namespace linhas = kit::test::linhas;

namespace {

struct ExclusaoDeDocumentos : ::testing::Test {
    kit::test::TestDb t;

    ExclusaoDeDocumentos()
    {
        linhas::produto(7, "GRANITO BRANCO").com("LINHA", "1").com("SALDO_M2", 40).grava(t);
        linhas::produto(8, "CUBA INOX").com("LINHA", "2").com("SALDO_M2", 5).grava(t);
        linhas::produto(9, "INSTALACAO").com("LINHA", "4").com("SALDO_M2", 0).grava(t);
        linhas::produto(10, "POLIMENTO").com("LINHA", "3").com("SALDO_M2", 1).grava(t);
        // Order 500: a slab-line item of 12.5 m², a resale item of 3 units,
        // a labour and a service item, an item of no product; two open
        // instalments with their commission rows; production rows, two of
        // them with the same suffix.
        linhas::documentoDeProdutos(500, "2", "5", "CONSTRUTORA ALFA").grava(t);
        item(5001, 500, "7", 2, 12.5);
        item(5002, 500, "8", 3, 0);
        item(5003, 500, "9", 4, 4);
        item(5004, 500, "10", 1, 1);
        item(5005, 500, "XYZ", 1, 1);
        linhas::contaAReceber(1, 500, 1, QDate(2024, 4, 1), 600).grava(t);
        linhas::contaAReceber(2, 500, 2, QDate(2024, 5, 1), 600).grava(t);
        linhas::comissao(1, 500, "1", "3", 30).grava(t);
        linhas::comissao(2, 500, "1", "3", 30).grava(t);
        linhas::comissaoArquiteto(1, 500, "1", "4", 12).grava(t);
        for (int i = 1; i <= 4; ++i) linhas::producao(i, QString("500/%1").arg(i)).grava(t);
        linhas::producao(5, "500/1").grava(t);
        linhas::producao(6, "5000/1").grava(t);   // another sale's
        // Two delivery orders of order 500, still to deliver.
        entrega(50, 500, 1, "1", {5001, 5002});
        entrega(51, 500, 2, "1", {5003});
        // Quote 600 with the same products; sale 700 keeps its rows.
        linhas::documentoDeProdutos(600, "1", "5", "CONSTRUTORA ALFA").grava(t);
        item(6001, 600, "7", 1, 8);
        item(6002, 600, "8", 2, 0);
        linhas::contaAReceber(3, 600, 1, QDate(2024, 4, 1), 100).grava(t);
        linhas::documentoDeProdutos(700, "2", "6", "OUTRO").grava(t);
        item(7001, 700, "7", 1, 3);
        linhas::contaAReceber(4, 700, 1, QDate(2024, 4, 1), 100).grava(t);
        linhas::comissao(3, 700, "1", "3", 5).grava(t);
        entrega(70, 700, 1, "2", {7001});   // delivered, of another sale
    }

    // Delivery order `codigo` of sale `venda` in state `tipo` ("1" to
    // deliver, "2" delivered), one item per order item given.
    void entrega(int codigo, int venda, int sequencia, const QString& tipo, std::initializer_list<int> itens)
    {
        linhas::ordemDeEntrega(codigo, venda, sequencia, "5", "CONSTRUTORA ALFA", QDate(2024, 3, 20))
            .com("TIPO", tipo)
            .grava(t);
        int i = codigo * 10;
        for (int item : itens)
            linhas::itemDeEntrega(i++, codigo, "7", "ITEM", 1, 10).com("COD_ITEM", item).grava(t);
    }

    void item(int iVendas, int nVendas, const QString& produto, double qtde, double m2)
    {
        linhas::itemDeMovimento(iVendas, nVendas)
            .com("COD_PRODUTO", produto).com("QTDE", qtde).com("QTDE_M2", m2).grava(t);
    }

    int conta(const QString& sql) { return t.scalar(sql).toInt(); }
    double saldo(int produto)
    {
        return t.scalar("select SALDO_M2 from PRODUTOS where CODIGO = :C", {{"C", produto}}).toDouble();
    }
    // The rows hanging on sale `c`, table by table, its delivery orders and
    // their items last.
    std::vector<int> linhasDe(int c)
    {
        const QVariantMap p{{"C", c}};
        const QString n = QString::number(c);
        return {t.scalar("select count(*) from MOVIMENTO where CODIGO = :C", p).toInt(),
                t.scalar("select count(*) from MOVIMENTO1 where N_VENDAS = :C", p).toInt(),
                t.scalar("select count(*) from CONTASR where C_VENDA = :C", p).toInt(),
                t.scalar("select count(*) from COMISSOES where C_VENDA = :C", p).toInt(),
                t.scalar("select count(*) from COMIARQ where C_VENDA = :C", p).toInt(),
                t.scalar("select count(*) from PRODUCAO where N_VENDA starting with :N", {{"N", n + "/"}}).toInt(),
                t.scalar("select count(*) from MOVENTREGA where N_VENDA = :C", p).toInt(),
                t.scalar("select count(*) from MOVENTREGA1 I join MOVENTREGA E on E.CODIGO = I.N_VENDAS "
                         "where E.N_VENDA = :C",
                         p)
                    .toInt()};
    }

    // The deletion as one unit: commit at the end, rollback on anything
    // thrown, whose text is returned.
    QString exclui(int codigo)
    {
        Transaction tr(&t.db());
        try {
            excluiDocumento(tr, codigo, comoMostrado(tr, codigo));
            tr.commit();
            return {};
        } catch (const std::exception& e) {
            tr.rollback();
            return QString::fromUtf8(e.what());
        }
    }
};

}  // namespace

// No step of the product road takes stock, so the deletion gives none back:
// a resale product's balance that nothing lowered is not raised.
TEST_F(ExclusaoDeDocumentos, AnOrderGoesWithEverythingOnItItsDeliveryOrdersIncludedAndNoBalanceChanges)
{
    ASSERT_EQ(linhasDe(500), (std::vector<int>{1, 5, 2, 2, 1, 5, 2, 3}));
    EXPECT_EQ(exclui(500), "");
    EXPECT_EQ(linhasDe(500), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0})) << "both production rows of suffix /1 go";
    const std::pair<int, double> saldos[] = {{7, 40}, {8, 5}, {9, 0}, {10, 1}};
    for (auto [produto, antes] : saldos) EXPECT_DOUBLE_EQ(saldo(produto), antes) << produto;
    // Nothing of the other sales.
    EXPECT_EQ(linhasDe(700), (std::vector<int>{1, 1, 1, 1, 0, 0, 1, 1}));
    EXPECT_EQ(conta("select count(*) from PRODUCAO where N_VENDA = '5000/1'"), 1);
    EXPECT_EQ(linhasDe(600), (std::vector<int>{1, 2, 1, 0, 0, 0, 0, 0}));
}

// A delivery order confirmed is a fact the order keeps: the deletion is
// refused naming it, and nothing goes, the orders still to deliver neither.
TEST_F(ExclusaoDeDocumentos, AConfirmedDeliveryOrderRefusesTheDeletionByItsNumber)
{
    entrega(53, 500, 4, "2", {5004});
    entrega(52, 500, 3, "2", {5005});
    const std::vector<int> antes = linhasDe(500);
    EXPECT_EQ(exclui(500), ordemBaixada(52));
    EXPECT_EQ(ordemBaixada(52), "A ordem de entrega 52 deste pedido já foi baixada; o pedido não pode ser excluído.");
    EXPECT_EQ(linhasDe(500), antes);
    // Its delivery reversed, the order goes with all four.
    t.exec("update MOVENTREGA set TIPO = '1' where N_VENDA = 500");
    EXPECT_EQ(exclui(500), "");
    EXPECT_EQ(linhasDe(500), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ExclusaoDeDocumentos, AQuoteGoesWithItsUnpaidInstalmentsAndChangesNoStock)
{
    EXPECT_EQ(exclui(600), "");
    EXPECT_EQ(linhasDe(600), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(saldo(7), 40);
    EXPECT_DOUBLE_EQ(saldo(8), 5);
}

TEST_F(ExclusaoDeDocumentos, TheRowsTheOrderSaveWritesAreAllTaken)
{
    for (const char* g : {"GEN_CONTASR_ID", "GEN_COMISSOES_ID", "GEN_COMIARQ_ID"}) kit::test::gerador(t, g, 100);
    linhas::funcionario(3, "CARLOS").grava(t);
    linhas::arquiteto(4, "BEATRIZ").grava(t);
    linhas::documentoDeProdutos(800, "2", "5", "CONSTRUTORA ALFA").com("TIPO_V", "2").grava(t);
    sales::DadosRecebiveis d;
    d.venda = 800;
    d.codcli = "5";
    d.nomcli = "CONSTRUTORA ALFA";
    d.data = d.hoje = QDate(2024, 3, 1);
    d.tipoVenda = "2";
    d.valor = 900;
    d.entrada = 300;
    d.plano = {{"1", QDate(2024, 4, 1), 300}, {"2", QDate(2024, 5, 1), 300}};
    d.comissaoVendedor = 45;
    d.comissaoArquiteto = 18;
    d.vendedor = {"3", "CARLOS"};
    d.arquiteto = {"4", "BEATRIZ"};
    {
        Transaction tr(&t.db());
        sales::gravaRecebiveis(tr, d);
        tr.commit();
    }
    ASSERT_EQ(linhasDe(800), (std::vector<int>{1, 0, 3, 3, 3, 0, 0, 0}));
    EXPECT_EQ(exclui(800), "");
    EXPECT_EQ(linhasDe(800), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ExclusaoDeDocumentos, APaymentOrAnIssuedCollectionDocumentRefusesBeforeAnythingGoes)
{
    struct Caso {
        const char* coluna;
        QVariant valor;
        QString recusa;   // empty: deleted
    };
    const Caso casos[] = {
        {"VALOR_PG", 0.01, kExistePagamento},
        {"VALOR_PG", 0.0, {}},
        {"IE_B", "1", kDocumentoCobranca},
        {"IE_D", "1", kDocumentoCobranca},
        {"IE_B", "0", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString("%1 = %2").arg(c.coluna, c.valor.toString()).toStdString());
        t.exec("delete from MOVIMENTO where CODIGO = 900");
        t.exec("delete from CONTASR where C_VENDA = 900");
        t.exec("delete from COMISSOES where C_VENDA = 900");
        linhas::documentoDeProdutos(900, "2", "5", "CONSTRUTORA ALFA").grava(t);
        linhas::contaAReceber(90, 900, 1, QDate(2024, 4, 1), 100).grava(t);
        linhas::contaAReceber(91, 900, 2, QDate(2024, 5, 1), 100).com(c.coluna, c.valor).grava(t);
        linhas::comissao(90, 900, "1", "3", 5).grava(t);
        EXPECT_EQ(exclui(900), c.recusa);
        const int fica = c.recusa.isEmpty() ? 0 : 1;
        EXPECT_EQ(linhasDe(900), (std::vector<int>{fica, 0, 2 * fica, fica, 0, 0, 0, 0}));
    }
}

TEST_F(ExclusaoDeDocumentos, ASlabDocumentOrOneGoneIsNotDeleted)
{
    linhas::documento(1000, "2", "5", "CHAPAS").grava(t);   // ID "1"
    linhas::contaAReceber(100, 1000, 1, QDate(2024, 4, 1), 100).grava(t);
    EXPECT_EQ(exclui(1000), kDocumentoExcluido);
    EXPECT_EQ(linhasDe(1000), (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(exclui(4242), kDocumentoExcluido);
}

TEST_F(ExclusaoDeDocumentos, AFailureAtAnyStepLeavesTheDocumentWholeAndTheStockAsItWas)
{
    kit::test::FalhaProvocada falhas(t, {
        {"COMIARQ", "before delete"},    {"COMISSOES", "before delete"},  {"CONTASR", "before delete"},
        {"PRODUCAO", "before delete"},   {"MOVENTREGA1", "before delete"}, {"MOVENTREGA", "after delete"},
        {"MOVIMENTO1", "before delete"}, {"MOVIMENTO", "after delete"},
    });
    falhas.emCada([&] {
        EXPECT_TRUE(exclui(500).contains("falha provocada"));
        EXPECT_EQ(linhasDe(500), (std::vector<int>{1, 5, 2, 2, 1, 5, 2, 3}));
        EXPECT_DOUBLE_EQ(saldo(7), 40);
        EXPECT_DOUBLE_EQ(saldo(8), 5);
    });
    EXPECT_EQ(exclui(500), "");
}

// The document goes only as the window showed it: a header or an item
// changed at another workstation since, an item deleted or added there, a
// receivable rescheduled, added or removed at the cash desk, leaves
// everything as it is, told as a change elsewhere. Rewritten there as it
// was, it goes.
TEST_F(ExclusaoDeDocumentos, ADocumentChangedElsewhereSinceItWasShownStaysWhole)
{
    auto outra = t.connect();
    auto executa = [&](const char* sql) {
        return [&, sql] { kit::test::numaTransacao(*outra, sql, {}, [](kit::db::Query& q) { q.execSql(); }); };
    };
    struct Caso {
        const char* nome;
        std::function<void()> outra;   // committed elsewhere after the window read the document
        bool recusa;
    };
    const Caso casos[] = {
        {"cabecalho mudado la", executa("update MOVIMENTO set NOMCLI = 'CONSTRUTORA BETA' where CODIGO = 600"), true},
        {"item mudado la", executa("update MOVIMENTO1 set QTDE = 5 where I_VENDAS = 6002"), true},
        {"item excluido la", executa("delete from MOVIMENTO1 where I_VENDAS = 6002"), true},
        {"item incluido la", [&] { linhas::itemDeMovimento(6003, 600).com("COD_PRODUTO", "7").grava(*outra); }, true},
        {"regravado la como estava", executa("update MOVIMENTO set NOMCLI = NOMCLI, VALOR = VALOR where CODIGO = 600"),
         false},
        {"parcela reprogramada la", executa("update CONTASR set DTVEN = '2024-04-10' where C_VENDA = 600"), true},
        {"parcela incluida la",
         [&] { linhas::contaAReceber(5, 600, 2, QDate(2024, 5, 1), 50).grava(*outra); }, true},
        {"parcela excluida la", executa("delete from CONTASR where C_VENDA = 600"), true},
        {"parcela regravada la como estava", executa("update CONTASR set DTVEN = DTVEN where C_VENDA = 600"), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        t.exec("delete from CONTASR where C_VENDA = 600");
        t.exec("delete from MOVIMENTO1 where N_VENDAS = 600");
        t.exec("delete from MOVIMENTO where CODIGO = 600");
        linhas::documentoDeProdutos(600, "1", "5", "CONSTRUTORA ALFA").grava(t);
        item(6001, 600, "7", 1, 8);
        item(6002, 600, "8", 2, 0);
        linhas::contaAReceber(3, 600, 1, QDate(2024, 4, 1), 100).grava(t);
        Transaction le(&t.db());
        const DocumentoMostrado mostrado = comoMostrado(le, 600);
        le.commit();
        c.outra();
        const std::vector<int> antes = linhasDe(600);
        Transaction tr(&t.db());
        try {
            excluiDocumento(tr, 600, mostrado);
            tr.commit();
            EXPECT_FALSE(c.recusa) << "deleted over the other workstation's change";
            EXPECT_EQ(linhasDe(600), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));
        } catch (const kit::db::RowChangedElsewhere&) {
            tr.rollback();
            EXPECT_TRUE(c.recusa) << "refused a document as it was shown";
            EXPECT_EQ(linhasDe(600), antes);
        }
    }
}
