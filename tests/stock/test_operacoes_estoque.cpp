// The stock operations on their own: receipts, purchases, the slab pricing
// pass, the trestle transfer and the stock corrections, each inside a
// caller's transaction; then two workstations at fixed interleavings.
#include "DuasEstacoes.h"

#include "data/Comandos.h"
#include "data/Reintento.h"
#include "stock/Chapas.h"
#include "stock/Compras.h"
#include "stock/Recebimento.h"
#include "stock/Saldos.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using kit::db::Connection;
using kit::db::Transaction;
namespace linhas = kit::test::linhas;

namespace {

// A purchase order 1 with two lines: 10 (10 slabs of product 7) and 11 (2
// slabs of product 9), invoice "NF-1" of 14/03/2024.
void compraAberta(Connection& db)
{
    linhas::produto(7, "GRANITO PRETO").com("LINHA", "1").com("CUSTO", 45).com("VL_VENDA", 120).grava(db);
    linhas::produto(9, "MARMORE BRANCO").com("LINHA", "1").com("CUSTO", 0).com("VL_VENDA", 200).grava(db);
    const QString fornecedor = "PEDREIRA SUL LTDA";
    linhas::compra(1, 3, fornecedor)
        .com("N_ENTRADA", 1)
        .com("N_NOTA", "NF-1")
        .com("DATA_MOVIMENTO", QDate(2024, 3, 14))
        .grava(db);
    for (auto [linha, produto, qtde] : {std::tuple{10, 7, 10}, std::tuple{11, 9, 2}})
        linhas::itemDeCompra(linha, 1, produto, "PEDRA", qtde)
            .com("COD_FOR", 3)
            .com("FORNECEDOR", fornecedor)
            .com("COMP", 3)
            .com("ALTURA", 2)
            .com("VALOR", 40)
            .grava(db);
}

// A slab of product `codpro` on trestle `cavalete`, free and unpriced unless
// the test says otherwise.
kit::test::Linha chapaNoCavalete(int codigo, const QVariant& codpro, const QString& cavalete)
{
    return kit::test::Linha("CHAPA")
        .com("CODIGO", codigo)
        .com("NUMERO", chapas::numeroDaChapa(codigo))
        .com("CODPRO", codpro)
        .com("STATUS", "0")
        .com("VL_VENDA", 0)
        .com("CAVALETE", cavalete);
}

recebimento::Confirmacao confirmacao(int linha, int nchapas)
{
    recebimento::Confirmacao c;
    c.entrada = 1;
    c.linha = linha;
    c.nchapas = nchapas;
    c.lote = "152";
    c.nlote = 152;
    c.data = QDate(2024, 3, 14);
    c.numeroNota = "NF-1";
    c.valorNota = 100;
    c.comp = 3;
    c.altura = 2;
    c.custo = 40;
    c.venda = 25;
    c.moeda = "Real";
    c.cavalete = "A1";
    // The header as the receipt window showed it: the purchase as
    // compraAberta writes it.
    for (const QString& col : recebimento::colunasDoCabecalho()) c.cabecalho[col] = QVariant();
    c.cabecalho["N_NOTA"] = "NF-1";
    c.cabecalho["DATA_MOVIMENTO"] = QDateTime(QDate(2024, 3, 14), QTime(0, 0));
    c.cabecalho["COD_FOR"] = 3;
    c.cabecalho["FORNECEDOR"] = "PEDREIRA SUL LTDA";
    // The line as the grid showed it: nothing received yet.
    for (const QString& col : recebimento::kRecebimentoDaLinha) c.linhaMostrada[col] = QVariant();
    return c;
}

// The purchase window's alteration of purchase 1, with the purchase as the
// window reads it now in `tr`.
compras::Compra alteracao(kit::db::Transaction& tr)
{
    compras::Compra c;
    c.codigo = 1;
    c.codFor = 3;
    c.fornecedor = "PEDREIRA SUL LTDA";
    c.data = QDate(2024, 3, 10);
    compras::Item i;
    i.codpro = 7;
    i.produto = "GRANITO PRETO";
    i.qtde = 20;
    i.comp = 3;
    i.altura = 2;
    i.valor = 40;
    c.itens.push_back(i);
    c.cabecalhoLido = data::leLinha(tr, "ENTRADA", {{"CODIGO", 1}}, compras::kCabecalhoMostrado);
    c.linhasLidas = compras::linhas(tr, 1);
    return c;
}

// The exception a call throws, as text ("" when none, "recusa:<text>" for
// a refusal).
QString falha(const std::function<void()>& f)
{
    try {
        f();
    } catch (const data::Recusa& r) {
        return "recusa:" + r.text();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

class OperacoesEstoque : public ::testing::Test {
protected:
    kit::test::TestDb t;
    Transaction tr{&t.db()};

    OperacoesEstoque()
    {
        tr.setParams({"read_committed", "rec_version", "nowait"});
        compraAberta(t.db());
    }
    int conta(const QString& sql) { return t.scalar(sql).toInt(); }
};

}  // namespace

// ---------------------------------------------------------------------------
// Receipts and purchases

TEST_F(OperacoesEstoque, AReceiptWritesWithinTheOrderAndOnlyWhileItIsOpen)
{
    struct Caso {
        const char* nome;
        QString preparo;    // run committed before the receipt
        int linha, nchapas;
        QString falha;      // empty: received
    };
    const Caso casos[] = {
        {"tudo o que falta", {}, 10, 10, {}},
        {"mais do que falta", {}, 10, 11, "recusa:" + recebimento::kEntradaMaior},
        {"parte já recebida", "update ENTRADA1 set QTDE_ENTRADA = 9 where CODIGO = 10", 10, 2,
         "recusa:" + recebimento::kEntradaMaior},
        // Its batch and mark are not written over, though slabs still wait.
        {"lote recebido em outra estação depois de mostrada",
         "update ENTRADA1 set QTDE_ENTRADA = 2, VLR_LANC = 2, ENTRADA = 'OK', N_PEDIDO = 77 where CODIGO = 10", 10, 1,
         kit::db::kRowChangedElsewhere},
        {"pedido liquidado", "update ENTRADA set CONFIRMACAO = '1' where CODIGO = 1", 10, 1,
         "recusa:" + recebimento::kEntradaMudou},
        {"linha excluída", "delete from ENTRADA1 where CODIGO = 10", 10, 1, "recusa:" + recebimento::kEntradaMudou},
        {"linha de outra compra", {}, 99, 1, "recusa:" + recebimento::kEntradaMudou},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.preparo.isEmpty()) t.exec(c.preparo);
        tr.start();
        EXPECT_EQ(falha([&] { recebimento::confirma(tr, confirmacao(c.linha, c.nchapas)); }), c.falha);
        if (c.falha.isEmpty()) {
            EXPECT_EQ(t.scalar("select count(*) from CHAPA", {}).toInt(), 0) << "nothing before the caller commits";
            tr.commit();
            EXPECT_EQ(conta("select count(*) from CHAPA where STATUS = '0' and CAVALETE = 'A1'"), c.nchapas);
            EXPECT_EQ(conta("select QTDE_ENTRADA from ENTRADA1 where CODIGO = 10"), c.nchapas);
        } else {
            tr.rollback();
            EXPECT_EQ(conta("select count(*) from CHAPA") + conta("select count(*) from CONCHAPA"), 0);
        }
        t.exec("delete from CHAPA");
        t.exec("delete from CONCHAPA");
        t.exec("delete from ENTRADA1");
        t.exec("delete from ENTRADA");
        t.exec("delete from PRODUTOS");
        compraAberta(t.db());
    }
}

TEST_F(OperacoesEstoque, AReceiptWritesTheInvoiceDataOnlyWhenTheyChange)
{
    // A trigger counts the header's updates.
    t.exec("create generator G_CAB");
    t.exec("create trigger T_CAB for ENTRADA after update as declare n integer; begin n = gen_id(G_CAB, 1); end");
    auto atualizacoes = [&] { return t.scalar("select gen_id(G_CAB, 0) from RDB$DATABASE").toInt(); };

    tr.start();
    recebimento::confirma(tr, confirmacao(10, 1));   // the invoice as stored
    tr.commit();
    EXPECT_EQ(atualizacoes(), 0);

    auto outra = confirmacao(10, 1);
    outra.numeroNota = "NF-2";
    tr.start();
    outra.linhaMostrada = data::leLinha(tr, "ENTRADA1", {{"CODIGO", 10}}, recebimento::kRecebimentoDaLinha);
    recebimento::confirma(tr, outra);
    tr.commit();
    EXPECT_EQ(atualizacoes(), 1);
    EXPECT_EQ(t.scalar("select N_NOTA from ENTRADA where CODIGO = 1").toString(), "NF-2");

    auto nota = confirmacao(11, 1);
    nota.numeroNota = "NF-2";
    nota.nota = {{"CFOP", "5102"}, {"ENTRADA", "X"}};   // a column outside the invoice's is no column to write
    tr.start();
    recebimento::confirma(tr, nota);
    tr.commit();
    EXPECT_EQ(atualizacoes(), 2);
    EXPECT_EQ(t.scalar("select CFOP from ENTRADA where CODIGO = 1").toString(), "5102");
}

TEST_F(OperacoesEstoque, AlteringAPurchaseReplacesItsLinesOnlyWhileNothingWasReceived)
{
    // Its entry date has a time of day, which the box, left on its day,
    // does not show: the header keeps it, and so do the lines.
    const QDateTime entrada(QDate(2024, 3, 10), QTime(14, 30));
    t.exec("update ENTRADA set DATA_ENTRADA = :D where CODIGO = 1", {{"D", entrada}});
    tr.start();
    EXPECT_EQ(compras::grava(tr, alteracao(tr)), 1);
    tr.commit();
    EXPECT_EQ(t.rows("select COD_PRO, QTDE, DATA_ENTRADA from ENTRADA1 where N_ENTRADA = 1"),
              (QList<QVariantList>{{7, 20.0, entrada}}));
    EXPECT_EQ(t.scalar("select DATA_ENTRADA from ENTRADA where CODIGO = 1").toDateTime(), entrada);

    const int linha = t.scalar("select CODIGO from ENTRADA1 where N_ENTRADA = 1").toInt();
    tr.start();
    recebimento::confirma(tr, confirmacao(linha, 2));
    tr.commit();
    tr.start();
    EXPECT_EQ(falha([&] { compras::grava(tr, alteracao(tr)); }), "recusa:" + compras::kPedidoComEntrada);
    tr.rollback();
    EXPECT_EQ(conta("select QTDE_ENTRADA from ENTRADA1 where N_ENTRADA = 1"), 2);

    // Liquidated since the window read it: nothing is written.
    tr.start();
    const compras::Compra lida = alteracao(tr);
    tr.commit();
    t.exec("update ENTRADA set CONFIRMACAO = '1' where CODIGO = 1");
    tr.start();
    EXPECT_EQ(falha([&] { compras::grava(tr, lida); }), kit::db::kRowChangedElsewhere);
    tr.rollback();
}

// ---------------------------------------------------------------------------
// Pricing pass, trestle transfer, stock corrections

TEST_F(OperacoesEstoque, ThePricingPassWritesOnlyThePriceOfSlabsStillFreeAndUnpriced)
{
    struct Caso {
        int chapa, produto;
        QString status;
        double antes;
        QString mudaDepoisDeListar;   // what another workstation does after the list was read
        double depois;
        bool nomeada;
    };
    const Caso casos[] = {
        {1, 7, "0", 0, {}, 45, false},                                    // the product's cost
        {2, 9, "0", 0, {}, 200, false},                                   // no cost: its sale price
        {3, 7, "0", 0, "STATUS = '1'", 0, true},                          // reserved meanwhile
        {4, 7, "0", 0, "VL_VENDA = 70", 70, true},                        // priced meanwhile
        {5, 77, "0", 0, {}, 0, false},                                    // product gone: left alone
    };
    std::vector<chapas::SemPreco> lista;
    for (const Caso& c : casos) {
        chapaNoCavalete(c.chapa, c.produto, "B2").com("STATUS", c.status).com("VL_VENDA", c.antes).grava(t);
        lista.push_back({c.chapa, chapas::numeroDaChapa(c.chapa), c.produto});
    }
    for (const Caso& c : casos)
        if (!c.mudaDepoisDeListar.isEmpty())
            t.exec("update CHAPA set " + c.mudaDepoisDeListar + " where CODIGO = :C", {{"C", c.chapa}});

    tr.start();
    const QStringList nomeadas = chapas::precificaSemPreco(tr, lista);
    tr.commit();
    QStringList esperadas;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chapa);
        if (c.nomeada) esperadas << chapas::numeroDaChapa(c.chapa);
        EXPECT_EQ(t.scalar("select VL_VENDA from CHAPA where CODIGO = :C", {{"C", c.chapa}}).toDouble(), c.depois);
    }
    EXPECT_EQ(nomeadas, esperadas);
    EXPECT_EQ(t.scalar("select STATUS from CHAPA where CODIGO = 3").toString(), "1");
}

TEST_F(OperacoesEstoque, TheTrestleTransferMovesOnlySlabsStillAsListed)
{
    for (int c : {1, 2, 3})
        chapaNoCavalete(c, QVariant(), "A1").grava(t);
    std::vector<chapas::NoCavalete> lista;
    for (int c : {1, 2, 3}) lista.push_back({c, chapas::numeroDaChapa(c), "A1", "0"});
    t.exec("update CHAPA set STATUS = '2' where CODIGO = 2");
    t.exec("update CHAPA set CAVALETE = 'C3' where CODIGO = 3");
    tr.start();
    EXPECT_EQ(chapas::transfereCavalete(tr, "B2", lista), (QStringList{"000000002", "000000003"}));
    tr.commit();
    EXPECT_EQ(t.rows("select CAVALETE from CHAPA order by CODIGO"), (QList<QVariantList>{{"B2"}, {"A1"}, {"C3"}}));
}

TEST_F(OperacoesEstoque, StockCorrectionsWriteTheirOwnColumnsOfAProductThatStillExists)
{
    t.exec("update PRODUTOS set SALDO_M2 = 10, PERDA = 10, PREV15 = 1 where CODIGO = 7");
    // The figures as the window shows them, read in `tr`.
    auto mostrada = [&] { return data::leLinha(tr, "PRODUTOS", {{"CODIGO", 7}}, saldos::kFigurasMostradas); };
    tr.start();
    saldos::entra(tr, 7, 20, true);
    saldos::fixaMinimo(tr, 7, 3, mostrada());
    saldos::fixaUnidade(tr, 7, "m2", mostrada());
    tr.commit();
    EXPECT_EQ(t.rows("select SALDO_M2, SALDO_MINIMO, UN from PRODUTOS where CODIGO = 7"),
              (QList<QVariantList>{{28.0, 3.0, "M2"}}));
    tr.start();
    saldos::fixaSaldo(tr, 7, 5, mostrada());
    tr.commit();
    EXPECT_EQ(t.scalar("select SALPREV from PRODUTOS where CODIGO = 7").toDouble(), 6.0);

    tr.start();
    EXPECT_EQ(falha([&] { saldos::entra(tr, 55, 1, false); }), "recusa:" + saldos::kProdutoExcluido);
    tr.rollback();
}

// Another workstation's save of the purchase, committed after this window
// loaded it, replaced its lines (the header as it was): this save writes
// nothing, and the other's lines stand.
TEST_F(OperacoesEstoque, AnAlterationNeverReplacesLinesSavedElsewhereSinceTheWindowLoadedThem)
{
    tr.start();
    compras::grava(tr, alteracao(tr));
    tr.commit();
    tr.start();
    const compras::Compra lida = alteracao(tr);
    tr.commit();
    {
        Transaction outra(&t.db());
        outra.setParams({"read_committed", "rec_version", "nowait"});
        outra.start();
        compras::Compra c = alteracao(outra);
        c.itens[0].codpro = 9;
        c.itens[0].produto = "MARMORE BRANCO";
        compras::grava(outra, c);
        outra.commit();
    }
    tr.start();
    EXPECT_EQ(falha([&] { compras::grava(tr, lida); }), kit::db::kRowChangedElsewhere);
    tr.rollback();
    EXPECT_EQ(t.rows("select COD_PRO from ENTRADA1 where N_ENTRADA = 1"), (QList<QVariantList>{{9}}));
}

// Each write of the purchase header from the receipt window, when another
// workstation changed the header after the window showed it: over the
// column it writes, nothing at all is written (not the batch received, the
// supplier or the liquidation either); over another column, both stay.
TEST_F(OperacoesEstoque, TheReceiptsHeaderWritesNeverUndoAChangeMadeElsewhereSinceShown)
{
    using Cabecalho = recebimento::Cabecalho;
    struct Caso {
        const char* nome;
        std::function<void(Transaction&, const Cabecalho&)> grava;
        const char* outra;     // committed after the window read the header
        bool recusada;
        const char* depois;    // N_NOTA|CFOP|UF|COD_FOR|CONFIRMACAO|line 10 received
    };
    const auto nota = [](Transaction& tr, const Cabecalho& m) { recebimento::gravaNota(tr, 1, {{"CFOP", "5102"}}, m); };
    const Caso casos[] = {
        {"invoice data, same column", nota, "update ENTRADA set CFOP = '6102' where CODIGO = 1", true,
         "NF-1|6102||3||0"},
        {"invoice data, another column", nota, "update ENTRADA set UF = 'MG' where CODIGO = 1", false,
         "NF-1|5102|MG|3||0"},
        {"a receipt with another invoice number, the number changed there",
         [](Transaction& tr, const Cabecalho& m) {
             auto c = confirmacao(10, 2);
             c.numeroNota = "NF-2";
             c.cabecalho = m;
             recebimento::confirma(tr, c);
         },
         "update ENTRADA set N_NOTA = 'NF-9' where CODIGO = 1", true, "NF-9|||3||0"},
        {"a receipt with another invoice number, the invoice data changed there",
         [](Transaction& tr, const Cabecalho& m) {
             auto c = confirmacao(10, 2);
             c.numeroNota = "NF-2";
             c.cabecalho = m;
             recebimento::confirma(tr, c);
         },
         "update ENTRADA set CFOP = '6102' where CODIGO = 1", false, "NF-2|6102||3||2"},
        {"the supplier, changed there",
         [](Transaction& tr, const Cabecalho& m) { recebimento::trocaFornecedor(tr, 1, 4, "GRANITOS DO NORTE SA", {}, m); },
         "update ENTRADA set COD_FOR = 5, FORNECEDOR = 'MARMORES DO SUL' where CODIGO = 1", true, "NF-1|||5||0"},
        {"the liquidation with invoice data, the same column changed there",
         [](Transaction& tr, const Cabecalho& m) {
             recebimento::liquida(tr, 1, QDate(2024, 3, 20), false, {{"CFOP", "5102"}}, m, {});
         },
         "update ENTRADA set CFOP = '6102' where CODIGO = 1", true, "NF-1|6102||3||0"},
        {"the liquidation, liquidated there on another day",
         [](Transaction& tr, const Cabecalho& m) { recebimento::liquida(tr, 1, QDate(2024, 3, 20), false, {}, m, {}); },
         "update ENTRADA set CONFIRMACAO = '1', DATA_CONFIRMACAO = '2024-03-18' where CODIGO = 1", true,
         "NF-1|||3|1|0"},
        {"the liquidation, the invoice data changed there",
         [](Transaction& tr, const Cabecalho& m) { recebimento::liquida(tr, 1, QDate(2024, 3, 20), false, {}, m, {}); },
         "update ENTRADA set UF = 'MG' where CODIGO = 1", false, "NF-1||MG|3|1|0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        tr.start();
        const Cabecalho mostrado = data::leLinha(tr, "ENTRADA", {{"CODIGO", 1}}, recebimento::colunasDoCabecalho());
        tr.commit();
        t.exec(c.outra);
        tr.start();
        EXPECT_EQ(falha([&] { c.grava(tr, mostrado); }), c.recusada ? kit::db::kRowChangedElsewhere : QString());
        if (c.recusada) tr.rollback();
        else tr.commit();
        QStringList depois;
        for (const QVariant& v : t.rows("select E.N_NOTA, E.CFOP, E.UF, E.COD_FOR, E.CONFIRMACAO, "
                                        "coalesce(L.QTDE_ENTRADA, 0) from ENTRADA E join ENTRADA1 L on "
                                        "L.N_ENTRADA = E.CODIGO and L.CODIGO = 10 where E.CODIGO = 1")
                                     .value(0))
            depois << v.toString();
        EXPECT_EQ(depois.join('|'), QString(c.depois));
        for (const char* sql : {"delete from CHAPA", "delete from CONCHAPA", "delete from ENTRADA1", "delete from ENTRADA",
                                "delete from PRODUTOS"})
            t.exec(sql);
        compraAberta(t.db());
    }
}

// The liquidation's adjustment: every line's ordered quantity becomes what
// the window showed received, each only while the line still holds the
// quantities shown. A batch received there since, or a line added there,
// and nothing is written at all, the closing of the header included.
// Without the adjustment the lines are left as they are.
TEST_F(OperacoesEstoque, TheLiquidationAdjustsOnlyLinesThatStillHoldTheQuantitiesShown)
{
    const auto recebeLa = [&] {
        t.exec("update ENTRADA1 set QTDE_ENTRADA = 9, VLR_LANC = 1, N_PEDIDO = 78 where CODIGO = 10");
    };
    struct Caso {
        const char* nome;
        bool ajusta;
        std::function<void()> outra;   // committed after the window read the purchase
        bool recusada;
        const char* depois;   // CONFIRMACAO, then each line's QTDE
    };
    const Caso casos[] = {
        {"adjusted as shown", true, [] {}, false, "1 8 2"},
        {"adjusted, a batch received there", true, recebeLa, true, "- 10 2"},
        {"adjusted, a line added there",
         true,
         [&] { linhas::itemDeCompra(12, 1, 7, "PEDRA", 5).com("QTDE_ENTRADA", 5).grava(t.db()); },
         true,
         "- 10 2 5"},
        {"not adjusted, a batch received there", false, recebeLa, false, "1 10 2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        t.exec("update ENTRADA1 set QTDE_ENTRADA = 8, VLR_LANC = 8, ENTRADA = 'OK', N_PEDIDO = 152 where CODIGO = 10");
        t.exec("update ENTRADA1 set QTDE_ENTRADA = 2, VLR_LANC = 2, ENTRADA = 'OK', N_PEDIDO = 153 where CODIGO = 11");
        // What the receipt window shows.
        tr.start();
        const recebimento::Cabecalho mostrado =
            data::leLinha(tr, "ENTRADA", {{"CODIGO", 1}}, recebimento::colunasDoCabecalho());
        std::vector<recebimento::LinhaMostrada> mostradas;
        for (int linha : {10, 11})
            mostradas.push_back(data::leLinha(tr, "ENTRADA1", {{"CODIGO", linha}}, recebimento::kQuantidadesDaLinha));
        tr.commit();
        c.outra();
        tr.start();
        EXPECT_EQ(falha([&] { recebimento::liquida(tr, 1, QDate(2024, 3, 20), c.ajusta, {}, mostrado, mostradas); }),
                  c.recusada ? kit::db::kRowChangedElsewhere : QString());
        if (c.recusada) tr.rollback();
        else tr.commit();
        QStringList depois{t.scalar("select coalesce(CONFIRMACAO, '-') from ENTRADA where CODIGO = 1").toString()};
        for (const QVariantList& l : t.rows("select QTDE from ENTRADA1 where N_ENTRADA = 1 order by CODIGO"))
            depois << l[0].toString();
        EXPECT_EQ(depois.join(' '), QString(c.depois));
        for (const char* sql : {"delete from ENTRADA1", "delete from ENTRADA", "delete from PRODUTOS"}) t.exec(sql);
        compraAberta(t.db());
    }
}

// The purchase window approves, or converts into an order, the quote it
// showed, header and lines, as it showed them: the quote changed at another
// workstation since (a column the act writes or another, a line repriced or
// added), approved there or deleted, nothing is written; as shown, it goes.
TEST_F(OperacoesEstoque, AQuoteIsApprovedOrConvertedOnlyAsTheWindowShowedIt)
{
    struct Caso {
        const char* nome;
        bool aprovada;                 // shown approved (converted), or not yet (approved)
        std::function<void()> outra;   // committed after the window read the quote
        bool recusada;
        const char* depois;   // APROVADO|VLR_FRETE|APROVADOR|TIPO, then each line's TIPO
    };
    const auto la = [&](const char* sql) { return [this, sql] { t.exec(sql); }; };
    const Caso casos[] = {
        {"approved as shown", false, [] {}, false, "OK|80|MARIA|1 1 1"},
        {"approved, the freight saved there", false, la("update ENTRADA set VLR_FRETE = 95 where CODIGO = 1"), true,
         "-|95|-|1 1 1"},
        {"approved, the remark changed there", false, la("update ENTRADA set CONDI_PGTO = 'PIX' where CODIGO = 1"), true,
         "-|0|-|1 1 1"},
        {"approved, a line repriced there", false, la("update ENTRADA1 set VALOR = 55 where CODIGO = 10"), true,
         "-|0|-|1 1 1"},
        {"approved, a line added there",
         false,
         [&] { linhas::itemDeCompra(12, 1, 7, "PEDRA", 5).com("TIPO", "1").grava(t.db()); },
         true,
         "-|0|-|1 1 1 1"},
        {"approved, approved there", false,
         la("update ENTRADA set APROVADO = 'OK', APROVADOR = 'JOAO' where CODIGO = 1"), true, "OK|0|JOAO|1 1 1"},
        {"approved, deleted there", false, la("delete from ENTRADA where CODIGO = 1"), true, "(sem cabeçalho) 1 1"},
        {"converted as shown", true, [] {}, false, "OK|0|ANA|2 2 2"},
        {"converted, a line's quantity changed there", true, la("update ENTRADA1 set QTDE = 30 where CODIGO = 10"),
         true, "OK|0|ANA|1 1 1"},
        {"converted, the freight saved there", true, la("update ENTRADA set VLR_FRETE = 95 where CODIGO = 1"), true,
         "OK|95|ANA|1 1 1"},
        {"converted, converted there", true,
         la("update ENTRADA set TIPO = '2' where CODIGO = 1"), true, "OK|0|ANA|2 1 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        t.exec("update ENTRADA set TIPO = '1', VLR_FRETE = 0, APROVADO = :A, APROVADOR = :U where CODIGO = 1",
               {{"A", c.aprovada ? QVariant("OK") : QVariant()}, {"U", c.aprovada ? QVariant("ANA") : QVariant()}});
        t.exec("update ENTRADA1 set TIPO = '1'");
        // What the purchase window shows.
        tr.start();
        const compras::Mostrada m{1, data::leLinha(tr, "ENTRADA", {{"CODIGO", 1}}, compras::kCabecalhoMostrado),
                                  compras::linhas(tr, 1)};
        tr.commit();
        c.outra();
        tr.start();
        const QString erro = falha([&] {
            if (c.aprovada) compras::converte(tr, m);
            else compras::aprova(tr, m, 80, 0, 0, {}, "MARIA");
        });
        EXPECT_EQ(erro, c.recusada ? kit::db::kRowChangedElsewhere : QString());
        if (c.recusada) tr.rollback();
        else tr.commit();
        const QVariantList cab = t.rows("select coalesce(APROVADO, '-'), VLR_FRETE, coalesce(APROVADOR, '-'), TIPO "
                                        "from ENTRADA where CODIGO = 1")
                                     .value(0);
        QStringList depois;
        for (const QVariant& v : cab) depois << v.toString();
        QStringList tipos{cab.isEmpty() ? QStringLiteral("(sem cabeçalho)") : depois.join('|')};
        for (const QVariantList& l : t.rows("select TIPO from ENTRADA1 where N_ENTRADA = 1 order by CODIGO"))
            tipos << l[0].toString();
        EXPECT_EQ(tipos.join(' '), QString(c.depois));
        for (const char* sql : {"delete from ENTRADA1", "delete from ENTRADA", "delete from PRODUTOS"}) t.exec(sql);
        compraAberta(t.db());
    }
}

// A batch's price and cost written from the receipt window: the slabs that
// no longer hold the batch's values as shown (priced on their own
// meanwhile) keep theirs and are listed; a batch changed elsewhere since
// it was shown is not written at all, nor are its slabs.
TEST_F(OperacoesEstoque, BatchPricesAndCostsAreWrittenOnlyWhereTheyStillHoldWhatWasShown)
{
    tr.start();
    const auto lote = recebimento::confirma(tr, confirmacao(10, 3));
    auto segunda = confirmacao(10, 1);   // the line as the window shows it after its first receipt
    segunda.linhaMostrada = data::leLinha(tr, "ENTRADA1", {{"CODIGO", 10}}, recebimento::kRecebimentoDaLinha);
    const auto outro = recebimento::confirma(tr, segunda);
    tr.commit();
    auto mostrado = [&](int codigo) {
        tr.start();
        const auto l = data::leLinha(tr, "CONCHAPA", {{"CODIGO", codigo}}, recebimento::kColunasDoLote);
        tr.commit();
        return l;
    };
    auto chapas = [&] {
        QStringList r;
        for (const auto& l : t.rows("select VL_VENDA, VL_CUSTO from CHAPA order by CODIGO"))
            r << l[0].toString() + "/" + l[1].toString();
        return r.join(' ');
    };

    recebimento::Precos p;
    p.lote = mostrado(lote.codigo);
    p.venda = 60;
    p.moeda = "Real";
    t.exec("update CHAPA set VL_VENDA = 70 where CODIGO = :C", {{"C", lote.chapas[1]}});
    tr.start();
    EXPECT_EQ(recebimento::alteraPrecos(tr, p), QStringList{chapas::numeroDaChapa(lote.chapas[1])});
    tr.commit();
    EXPECT_EQ(chapas(), "60/40 70/40 60/40 25/40");

    p.lote = mostrado(lote.codigo);
    p.venda = 80;
    t.exec("update CONCHAPA set VL_VENDA = 65 where CODIGO = :L", {{"L", lote.codigo}});
    tr.start();
    EXPECT_EQ(falha([&] { recebimento::alteraPrecos(tr, p); }), kit::db::kRowChangedElsewhere);
    tr.rollback();
    EXPECT_EQ(chapas(), "60/40 70/40 60/40 25/40");

    // Every batch's cost: one of them changed elsewhere, none is written.
    const std::vector<recebimento::LoteMostrado> lotes{mostrado(lote.codigo), mostrado(outro.codigo)};
    t.exec("update CONCHAPA set VL_CUSTO = 42 where CODIGO = :L", {{"L", outro.codigo}});
    tr.start();
    EXPECT_EQ(falha([&] { recebimento::alteraCusto(tr, lotes, 50); }), kit::db::kRowChangedElsewhere);
    tr.rollback();
    EXPECT_EQ(chapas(), "60/40 70/40 60/40 25/40");
    t.exec("update CHAPA set VL_CUSTO = 41 where CODIGO = :C", {{"C", lote.chapas[2]}});
    const std::vector<recebimento::LoteMostrado> relidos{mostrado(lote.codigo), mostrado(outro.codigo)};
    tr.start();
    EXPECT_EQ(recebimento::alteraCusto(tr, relidos, 50),
              (QStringList{chapas::numeroDaChapa(lote.chapas[2]), chapas::numeroDaChapa(outro.chapas[0])}));
    tr.commit();
    EXPECT_EQ(chapas(), "60/50 70/50 60/41 25/40");
}

// ---------------------------------------------------------------------------
// Two workstations over the server

namespace {

class DuasEstacoesEstoque : public DuasEstacoes {
protected:
    void SetUp() override
    {
        DuasEstacoes::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        compraAberta(*a);
    }
    int conta(const QString& sql) { return valor(sql).toInt(); }
};

}  // namespace

TEST_F(DuasEstacoesEstoque, ReceiptsOfDifferentLinesOfOnePurchaseNeverConflict)
{
    auto ta = transacao(*a);
    auto tb = transacao(*b);
    // Both confirmations open at once, in either order of commit.
    recebimento::confirma(*ta, confirmacao(10, 3));
    EXPECT_EQ(falha([&] { recebimento::confirma(*tb, confirmacao(11, 2)); }), QString());
    tb->commit();
    ta->commit();
    EXPECT_EQ(valor("select sum(QTDE_ENTRADA) from ENTRADA1 where N_ENTRADA = 1").toDouble(), 5.0);
    EXPECT_EQ(conta("select count(*) from CHAPA"), 5);
    EXPECT_EQ(conta("select count(*) from CONCHAPA"), 2);
}

TEST_F(DuasEstacoesEstoque, AlteringAPurchaseNeverLosesAReceiptMadeMeanwhile)
{
    // The receipt is committed between the purchase window's reading (it
    // showed nothing received) and its save: the save is refused.
    {
        auto ta = transacao(*a);
        EXPECT_FALSE(compras::recebida(*ta, 1));
        const compras::Compra lida = alteracao(*ta);
        auto tb = transacao(*b);
        recebimento::confirma(*tb, confirmacao(10, 4));
        tb->commit();
        EXPECT_EQ(falha([&] { compras::grava(*ta, lida); }), "recusa:" + compras::kPedidoComEntrada);
        ta->rollback();
    }
    EXPECT_EQ(conta("select QTDE_ENTRADA from ENTRADA1 where CODIGO = 10"), 4);
    EXPECT_EQ(conta("select count(*) from CHAPA"), 4);

    // The receipt is still being written when the save comes, and stays
    // so: the save, having tried again for a moment, is refused naming the
    // purchase, and the receipt stands.
    {
        data::PausaNoEscopo pausa([](int) {});
        auto tb = transacao(*b);
        recebimento::confirma(*tb, confirmacao(11, 1));
        auto ta = transacao(*a);
        const QString erro = falha([&] { compras::grava(*ta, alteracao(*ta)); });
        EXPECT_EQ(erro, "recusa:A compra 1 está sendo alterada em outra estação. Nada foi gravado. Tente novamente.");
        ta->rollback();
        tb->commit();
    }
    EXPECT_EQ(conta("select QTDE_ENTRADA from ENTRADA1 where CODIGO = 11"), 1);
    EXPECT_EQ(conta("select count(*) from CHAPA"), 5);

    // The save is open when the receipt comes: the receipt, having tried
    // again for a moment, is refused naming the line the save holds (the
    // server's reason goes to the log), and writes nothing; the save stands.
    executa("delete from CHAPA");
    executa("delete from CONCHAPA");
    executa("update ENTRADA1 set QTDE_ENTRADA = null, VLR_LANC = null, ENTRADA = null, N_PEDIDO = null");
    {
        const auto pausaAnterior = data::definePausaReintento([](int) {});
        auto ta = transacao(*a);
        compras::grava(*ta, alteracao(*ta));
        auto tb = transacao(*b);
        const QString erro = falha([&] { recebimento::confirma(*tb, confirmacao(11, 1)); });
        data::definePausaReintento(pausaAnterior);
        EXPECT_EQ(erro, "recusa:A linha 11 da compra 1 está sendo recebida em outra estação. Nada foi "
                        "gravado. Tente novamente.")
            << erro.toStdString();
        tb->rollback();
        ta->commit();
    }
    EXPECT_EQ(conta("select count(*) from CHAPA"), 0);
    EXPECT_EQ(valor("select sum(QTDE) from ENTRADA1 where N_ENTRADA = 1").toDouble(), 20.0);
    EXPECT_EQ(conta("select count(*) from ENTRADA1 where N_ENTRADA = 1 and QTDE_ENTRADA > 0"), 0);
}

TEST_F(DuasEstacoesEstoque, ThePricingPassAndTheTransferNameASlabHeldElsewhereWithoutWaiting)
{
    for (int c : {1, 2})
        chapaNoCavalete(c, 7, "A1").grava(*a);
    // Workstation B reserves slab 2 and has not committed yet.
    auto tb = transacao(*b);
    kit::db::Query reserva(b.get(), tb.get());
    reserva.setSql("update CHAPA set STATUS = '1' where CODIGO = 2");
    reserva.execSql();

    auto ta = transacao(*a);
    EXPECT_EQ(chapas::precificaSemPreco(*ta, {{1, "000000001", 7}, {2, "000000002", 7}}), QStringList{"000000002"});
    EXPECT_EQ(chapas::transfereCavalete(*ta, "B2", {{1, "000000001", "A1", "0"}, {2, "000000002", "A1", "0"}}),
              QStringList{"000000002"});
    ta->commit();
    tb->commit();
    EXPECT_EQ(valor("select VL_VENDA from CHAPA where CODIGO = 1").toDouble(), 45.0);
    EXPECT_EQ(valor("select CAVALETE from CHAPA where CODIGO = 1").toString(), "B2");
    // The reservation stands as B wrote it: no price, same trestle.
    EXPECT_EQ(valor("select STATUS from CHAPA where CODIGO = 2").toString(), "1");
    EXPECT_EQ(valor("select VL_VENDA from CHAPA where CODIGO = 2").toDouble(), 0.0);
    EXPECT_EQ(valor("select CAVALETE from CHAPA where CODIGO = 2").toString(), "A1");
}

TEST_F(DuasEstacoesEstoque, AWriteMeetingARowHeldElsewhereTriesAgainThenGoesThroughOrNamesWhatIsBusy)
{
    struct Caso {
        const char* nome;
        std::function<void(kit::db::Transaction&)> primeiro, segundo;
        bool primeiroTermina;
        QString erro;         // what the second fails with ("" none)
        const char* depois;   // checked afterwards: received on line 10 | invoice value | product 7's balance
    };
    auto nota = [](int linha) {
        auto c = confirmacao(linha, 1);
        c.nota = {{"VLNOTA", 900.0}};   // the invoice's first confirmation writes it to the header
        return c;
    };
    auto ocupado = [](const QString& texto) { return "recusa:" + texto + " Nada foi gravado. Tente novamente."; };
    const Caso casos[] = {
        // Both windows showed the line before either receipt: the second,
        // once the first is in, finds its last batch no longer the one shown.
        {"two receipts on one line", [](auto& tr) { recebimento::confirma(tr, confirmacao(10, 2)); },
         [](auto& tr) { recebimento::confirma(tr, confirmacao(10, 3)); }, true, kit::db::kRowChangedElsewhere, "2||0"},
        {"two receipts on one line, the first holding on", [](auto& tr) { recebimento::confirma(tr, confirmacao(10, 2)); },
         [](auto& tr) { recebimento::confirma(tr, confirmacao(10, 3)); }, false,
         ocupado("A linha 10 da compra 1 está sendo recebida em outra estação."), "2||0"},
        {"two first confirmations of one invoice", [&](auto& tr) { recebimento::confirma(tr, nota(10)); },
         [&](auto& tr) { recebimento::confirma(tr, nota(11)); }, true, {}, "1|900|0"},
        {"two first confirmations of one invoice, the first holding on",
         [&](auto& tr) { recebimento::confirma(tr, nota(10)); }, [&](auto& tr) { recebimento::confirma(tr, nota(11)); },
         false, ocupado("A compra 1 está sendo alterada em outra estação."), "1|900|0"},
        {"two stock entries of one product", [](auto& tr) { saldos::entra(tr, 7, 20, false); },
         [](auto& tr) { saldos::entra(tr, 7, 5, false); }, true, {}, "0||25"},
        {"two stock entries of one product, the first holding on", [](auto& tr) { saldos::entra(tr, 7, 20, false); },
         [](auto& tr) { saldos::entra(tr, 7, 5, false); }, false,
         ocupado("O produto 7 está sendo alterado em outra estação."), "0||20"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        auto ta = transacao(*a);
        c.primeiro(*ta);
        int pausas = 0;
        const auto pausaAnterior = data::definePausaReintento([&](int) {
            ++pausas;
            if (c.primeiroTermina && ta->active()) ta->commit();
        });
        auto tb = transacao(*b);
        const QString erro = falha([&] { c.segundo(*tb); });
        data::definePausaReintento(pausaAnterior);
        if (erro.isEmpty()) tb->commit();
        else tb->rollback();
        if (ta->active()) ta->commit();

        EXPECT_GE(pausas, 1);
        EXPECT_EQ(erro, c.erro) << erro.toStdString();
        EXPECT_EQ(valor("select coalesce(QTDE_ENTRADA, 0) from ENTRADA1 where CODIGO = 10").toString() + "|" +
                      valor("select VLNOTA from ENTRADA where CODIGO = 1").toString() + "|" +
                      valor("select coalesce(SALDO_M2, 0) from PRODUTOS where CODIGO = 7").toString(),
                  QString(c.depois));
        executa("delete from CHAPA");
        executa("delete from CONCHAPA");
        executa("update ENTRADA1 set QTDE_ENTRADA = null, VLR_LANC = null, ENTRADA = null, N_PEDIDO = null");
        executa("update ENTRADA set VLNOTA = null");
        executa("update PRODUTOS set SALDO_M2 = null");
    }
}

TEST_F(DuasEstacoesEstoque, ASlabDeletedElsewhereUnderTheTransferOrThePricingPassIsNamed)
{
    chapaNoCavalete(1, 7, "A1").grava(*a);
    // The slab goes, committed by another transaction, at the moment the
    // operation writes it.
    executa("create trigger SOME_NO_MEIO for CHAPA before update as begin if (old.CODIGO = 1) then in autonomous "
            "transaction do delete from CHAPA where CODIGO = 1; end");
    auto ta = transacao(*a);
    EXPECT_EQ(chapas::transfereCavalete(*ta, "B2", {{1, "000000001", "A1", "0"}}), QStringList{"000000001"});
    ta->rollback();
    chapaNoCavalete(1, 7, "A1").grava(*a);
    auto tb = transacao(*b);
    EXPECT_EQ(chapas::precificaSemPreco(*tb, {{1, "000000001", 7}}), QStringList{"000000001"});
    tb->rollback();
    executa("drop trigger SOME_NO_MEIO");
}
