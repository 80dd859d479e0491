// Delivery orders of a product and service order: the items chosen, the
// delivery order written with its items, the order's items marked and the
// order closed when everything went out; a failure or a race writes nothing.
#include "data/Comandos.h"
#include "data/Operacao.h"
#include "kit/db/Db.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Entregas.h"
#include "sales/Itens.h"
#include "support/BancoNoServidor.h"
#include "support/FalhaProvocada.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>


#include <functional>
#include <memory>

using kit::db::Transaction;
using namespace sales;
namespace linhas = kit::test::linhas;

namespace {

const QStringList kNowait{"read_committed", "rec_version", "nowait"};
constexpr int kUsuario = 3;
constexpr int kPedido = 57;

// The exception a call throws, as text ("" when none).
QString falha(const std::function<void()>& f)
{
    try {
        f();
    } catch (const data::Recusa& r) {
        return r.text();
    } catch (const std::exception& e) {
        return "erro: " + QString::fromUtf8(e.what());
    }
    return {};
}

ResultadoEntrega grava(kit::db::Connection& db, const DadosEntrega& d)
{
    Transaction tr(&db);
    tr.setParams(kNowait);
    try {
        ResultadoEntrega r = gravaEntrega(tr, d);
        tr.commit();
        return r;
    } catch (...) {
        if (tr.active()) tr.rollback();
        throw;
    }
}

// Order 57 of client 5: a stone item (1000.00 over 4 m²), a service
// (300.00 for 3), a labour item; each also a work row of the user, as the
// order search loads them.
void pedido(kit::db::Connection& db)
{
    auto grava = [&](const kit::test::Linha& l) { l.grava(db); };
    grava(linhas::cliente(5, "CONSTRUTORA ALFA")
              .com("CLI_ENDERECO", "Rua das Pedras")
              .com("CLI_NUM", "120")
              .com("CLI_BAIRRO", "Centro")
              .com("CLI_CIDADE", "Santos")
              .com("CLI_UF", "SP")
              .com("CLI_TELEFONE", "13 3222-0000"));
    grava(linhas::documentoDeProdutos(kPedido, "2", "5", "CONSTRUTORA ALFA"));
    struct Item {
        int i;
        const char* descricao;
        const char* linha;
        double qtde, m2, total;
    };
    const Item itens[] = {{101, "BANCADA, GRANITO PRETO", "1", 2, 4, 1000},
                          {102, "INSTALACAO DE CUBA", "3", 3, 0, 300},
                          {103, "MAO DE OBRA", "4", 1, 0, 150}};
    int cod1 = 1;
    for (const Item& it : itens) {
        grava(linhas::itemDeDocumento(it.i, kPedido, "7", it.descricao, it.qtde).com("ID", QVariant()));
        grava(linhas::itemDeTrabalho(cod1++, kUsuario, "7", it.descricao, it.qtde)
                  .com("I_VENDAS", it.i)
                  .com("LINHA", it.linha)
                  .com("QTDE_M2", it.m2)
                  .com("TOTAL_VISTA", it.total)
                  .com("AMBIENTE", "COZINHA"));
    }
}

// The order's items as the window loads them with the order.
MarcasDosItens carregados(kit::db::Connection& db)
{
    Transaction tr(&db);
    MarcasDosItens m = leItensGuardados(tr, kPedido).marcas;
    tr.commit();
    return m;
}

DadosEntrega dadosDoPedido(const QString& entrega = "0")
{
    DadosEntrega d;
    d.pedido = kPedido;
    d.usuario = kUsuario;
    d.nomeUsuario = "MARIA";
    d.hoje = QDate(2024, 3, 15);
    d.dataDocumento = QDate(2024, 3, 1);
    d.parametroEntrega = entrega;
    d.codcli = "5";
    d.vendedor = "CARLOS";
    d.desconto = 145;
    d.totalVendas = 1450;
    d.comissao = 43.5;
    return d;
}

class EntregasDeProdutos : public ::testing::Test {
protected:
    kit::test::TestDb t;
    MarcasDosItens lidos;   // the items as the window loaded the order
    void SetUp() override
    {
        pedido(t.db());
        lidos = carregados(t.db());
    }

    DadosEntrega dados(const QString& entrega = "0") const
    {
        DadosEntrega d = dadosDoPedido(entrega);
        d.itensComoCarregados = lidos;
        return d;
    }

    void marca(int iVendas, const QString& m)
    {
        t.exec("update X_MOVITEMP set TIPO_ITEM = :M where I_VENDAS = :I and USUARIO = :U",
               {{"M", m.isEmpty() ? QVariant() : QVariant(m)}, {"I", iVendas}, {"U", kUsuario}});
    }
    // The work rows as the order search loads them again after a delivery.
    void recarrega()
    {
        t.exec("delete from X_MOVITEMP");
        const auto itens = t.rows("select I_VENDAS, OS from MOVIMENTO1 where N_VENDAS = :P order by I_VENDAS",
                                  {{"P", kPedido}});
        int cod1 = 10;
        for (const QVariantList& r : itens) {
            linhas::itemDeTrabalho(cod1++, kUsuario, "7", "ITEM", 1)
                .com("I_VENDAS", r[0])
                .com("TIPO_ITEM", r[1])
                .com("LINHA", r[0].toInt() == 103 ? "4" : "1")
                .com("QTDE_M2", 1)
                .grava(t);
        }
        lidos = carregados(t.db());
    }
    QString os() const
    {
        QString s;
        for (const QVariantList& r : const_cast<kit::test::TestDb&>(t).rows(
                 "select coalesce(OS, '-') from MOVIMENTO1 where N_VENDAS = :P order by I_VENDAS", {{"P", kPedido}}))
            s += r[0].toString();
        return s;
    }
    QString finalDoPedido() { return t.scalar("select coalesce(FINAL, '') from MOVIMENTO where CODIGO = 57").toString(); }
    // What another workstation commits when its delivery order, or its
    // production order, takes the order's item `iVendas` (its mark "G").
    void outraEntregaLeva(int iVendas)
    {
        linhas::ordemDeEntrega(90 + iVendas, kPedido, iVendas, "5", "CONSTRUTORA ALFA", QDate(2024, 3, 10)).grava(t);
        linhas::itemDeEntrega(900 + iVendas, 90 + iVendas, "7", "ITEM", 1, 100).com("COD_ITEM", iVendas).grava(t);
        t.exec("update MOVIMENTO1 set OS = 'G' where I_VENDAS = :I", {{"I", iVendas}});
    }
    void ordemDeProducaoLeva(int iVendas)
    {
        linhas::ordemDeProducao(80, kPedido, 1, "CONSTRUTORA ALFA", QDate(2024, 3, 10)).grava(t);
        linhas::itemDeOrdemDeProducao(800, 80, 1, iVendas, "ITEM", 1).grava(t);
        t.exec("update MOVIMENTO1 set OS = 'G', QTDE_LAN = 1, QTDE_PR = 1 where I_VENDAS = :I", {{"I", iVendas}});
    }
};

}  // namespace

TEST_F(EntregasDeProdutos, TheMarkedItemsGoOutOverSuccessiveDeliveryOrdersUntilTheOrderIsFinal)
{
    marca(101, "X");
    marca(102, "X");
    const ResultadoEntrega r = grava(t.db(), dados());
    EXPECT_EQ(r.sequencia, 1);
    EXPECT_EQ(r.orcOrigem, "57/1");
    EXPECT_EQ(r.itens, 2);
    EXPECT_FALSE(r.pedidoFinal);
    EXPECT_EQ(os(), "GG-");
    EXPECT_EQ(finalDoPedido(), "");
    // The header: the client's registry values, the discount as a percentage.
    const auto h = t.rows("select TIPO, CODCLI, NOMCLI, OBRA, ENDERECO, BAIRRO, CIDADE, UF, TELEFONE, DESCONTO, "
                          "MAODEOBRA, CT_ENTREGA, FINAL, USUARIO, N_VENDA, SEQUENCIA, ORC_ORIGEM, ENTREGA, "
                          "REP_COM, VENDEDOR from MOVENTREGA where CODIGO = :C",
                          {{"C", r.codigo}});
    ASSERT_EQ(h.size(), 1);
    EXPECT_EQ(h[0], (QVariantList{"1", "5", "CONSTRUTORA ALFA", "CONSTRUTORA ALFA", "Rua das Pedras, N. 120",
                                  "Centro", "Santos", "SP", "13 3222-0000", 145.0, 10.0, "0", QVariant(), "MARIA",
                                  57, 1, "57/1", QVariant(), "CARLOS", "CARLOS"}));
    // The items: the unit price per m² for stone, per unit otherwise.
    const auto i = t.rows("select COD_ITEM, PRECO_UNIT, PRECO_VISTA, TIPO, COND_PGTO, COMISSAO_VISTA, TIPO_ITEM, "
                          "AMBIENTE from MOVENTREGA1 where N_VENDAS = :C order by COD_ITEM",
                          {{"C", r.codigo}});
    ASSERT_EQ(i.size(), 2);
    EXPECT_EQ(i[0], (QVariantList{101, 250.0, 1000.0, "1", "1", 43.5, "1", "COZINHA"}));
    EXPECT_EQ(i[1], (QVariantList{102, 100.0, 300.0, "1", "1", 43.5, "3", "COZINHA"}));
    // The window is emptied with it.
    EXPECT_EQ(t.scalar("select count(*) from X_MOVITEMP").toInt(), 0);

    // The last undelivered item closes the order.
    recarrega();
    t.exec("update X_MOVITEMP set TIPO_ITEM = 'X' where I_VENDAS = 103");
    const ResultadoEntrega r2 = grava(t.db(), dados());
    EXPECT_EQ(r2.orcOrigem, "57/2");
    EXPECT_EQ(r2.itens, 1);
    EXPECT_TRUE(r2.pedidoFinal);
    EXPECT_EQ(os(), "GGG");
    EXPECT_EQ(finalDoPedido(), "1");
}

// Every text of the delivery order and its items is kept as its column
// holds it: a long remark, architect, client name, address, room or slab
// number is never cut shorter.
TEST_F(EntregasDeProdutos, EveryTextIsKeptAsWideAsItsColumn)
{
    t.exec("update CLIENTES set CLI_NOME = :N, CLI_ENDERECO = :E, CLI_NUM = '1234567890' where CLI_NUMERO = 5",
           {{"N", QString(60, 'N')}, {"E", QString(50, 'E')}});
    t.exec("update X_MOVITEMP set AMBIENTE = :A, N_FABRICANTE = :F where I_VENDAS = 101",
           {{"A", QString(50, 'A')}, {"F", QString(30, '9')}});
    marca(101, "X");
    DadosEntrega d = dados();
    d.obs = QString(300, 'O');
    d.arquiteto = QString(60, 'Q');
    const ResultadoEntrega r = grava(t.db(), d);
    EXPECT_EQ(t.rows("select char_length(OBS), char_length(ARQUITETO), char_length(OBRA), char_length(ENDERECO) "
                     "from MOVENTREGA where CODIGO = :C",
                     {{"C", r.codigo}})
                  .value(0),
              (QVariantList{300, 60, 60, 65}));
    EXPECT_EQ(t.rows("select char_length(AMBIENTE), char_length(N_FABRICANTE) from MOVENTREGA1 where N_VENDAS = :C",
                     {{"C", r.codigo}})
                  .value(0),
              (QVariantList{50, 30}));
}

TEST_F(EntregasDeProdutos, TheSettingsDecideWhichItemsAreWrittenAndMarked)
{
    struct Caso {
        const char* entrega;
        bool semItens;
        int itens;
        const char* os;
    };
    // "1": every item but labour, each marked; "9": a header alone; character
    // 15 "S": a header alone and nothing marked; "0": the marked item.
    const Caso casos[] = {{"1", false, 2, "GG-"}, {"0", false, 1, "G--"}, {"9", false, 0, "G--"}, {"0", true, 0, "---"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrega + std::string(c.semItens ? " S" : ""));
        t.exec("update MOVIMENTO1 set OS = null");
        recarrega();
        marca(101, "X");
        DadosEntrega d = dados(c.entrega);
        d.semItens = c.semItens;
        const ResultadoEntrega r = grava(t.db(), d);
        EXPECT_EQ(r.itens, c.itens);
        EXPECT_EQ(t.scalar("select count(*) from MOVENTREGA1 where N_VENDAS = :C", {{"C", r.codigo}}).toInt(), c.itens);
        EXPECT_EQ(os(), c.os);
    }
    // "9" writes a header even with nothing marked.
    recarrega();
    t.exec("update X_MOVITEMP set TIPO_ITEM = null");
    EXPECT_EQ(falha([&] { grava(t.db(), dados("9")); }), "");
}

TEST_F(EntregasDeProdutos, RefusalsAndZeroDivisorsWriteNothingOdd)
{
    // Nothing marked.
    EXPECT_EQ(falha([&] { grava(t.db(), dados()); }), kNadaAGravarEntrega);
    // A quote is no order.
    marca(101, "X");
    t.exec("update MOVIMENTO set TIPO = '1' where CODIGO = 57");
    EXPECT_EQ(falha([&] { grava(t.db(), dados()); }), kNaoEPedido);
    EXPECT_EQ(t.scalar("select count(*) from MOVENTREGA").toInt(), 0);
    EXPECT_EQ(t.scalar("select count(*) from X_MOVITEMP").toInt(), 3);
    t.exec("update MOVIMENTO set TIPO = '2' where CODIGO = 57");

    // A zero gross gives 0 %, a zero area or quantity a unit price of 0.
    t.exec("update X_MOVITEMP set QTDE_M2 = 0 where I_VENDAS = 101");
    DadosEntrega d = dados();
    d.totalVendas = 0;
    const ResultadoEntrega r = grava(t.db(), d);
    EXPECT_EQ(t.scalar("select MAODEOBRA from MOVENTREGA where CODIGO = :C", {{"C", r.codigo}}).toDouble(), 0.0);
    EXPECT_EQ(t.scalar("select PRECO_UNIT from MOVENTREGA1 where N_VENDAS = :C", {{"C", r.codigo}}).toDouble(), 0.0);
    ItemTrabalho servico;
    servico.totalVista = 300;
    EXPECT_EQ(precoUnitarioEntrega(servico), 0.0);
}

TEST_F(EntregasDeProdutos, AFailureAtAnyStepWritesNothing)
{
    marca(101, "X");
    marca(102, "X");
    marca(103, "X");
    kit::test::FalhaProvocada falhas(t, {"MOVENTREGA", "MOVENTREGA1", "MOVIMENTO1", "MOVIMENTO", "X_MOVITEMP"});
    auto tudo = [&] {
        QString s;
        for (const char* sql : {"select count(*) from MOVENTREGA", "select count(*) from MOVENTREGA1",
                                "select count(*) from X_MOVITEMP", "select coalesce(FINAL, '-') from MOVIMENTO"})
            s += t.scalar(sql).toString() + "|";
        return s + os();
    };
    const QString antes = tudo();
    falhas.emCada([&] {
        EXPECT_TRUE(falha([&] { grava(t.db(), dados()); }).contains("falha provocada"));
        EXPECT_EQ(tudo(), antes);
    });
    EXPECT_TRUE(grava(t.db(), dados()).pedidoFinal);
}

TEST_F(EntregasDeProdutos, AnItemAlreadyDeliveredGoesOutAgainOnlyWhenTheUserChoseItAsDelivered)
{
    // Every item delivered since the order was loaded: the one chosen is
    // another delivery order's.
    for (int i : {101, 102, 103}) outraEntregaLeva(i);
    marca(101, "X");
    DadosEntrega d = dados();
    d.entregaFinal = true;
    EXPECT_TRUE(falha([&] { grava(t.db(), d); }).startsWith(kOutraEntrega));
    EXPECT_EQ(t.scalar("select count(*) from MOVENTREGA").toInt(), 3) << "only the other delivery orders";
    // Loaded delivered, the user who may deliver again turned the
    // delivered item's mark to "X".
    recarrega();
    marca(101, "X");
    d = dados();
    d.entregaFinal = true;
    const ResultadoEntrega r = grava(t.db(), d);
    EXPECT_EQ(r.itens, 1);
    EXPECT_EQ(t.scalar("select FINAL from MOVENTREGA where CODIGO = :C", {{"C", r.codigo}}).toString(), "1");
}

// The stone item chosen for delivery after the order was loaded; then,
// elsewhere, something happened to the order's items. What touched the item
// chosen (its marks, its batch, anything the delivery order copies of it)
// refuses the whole delivery, naming it under its cause, and stays as it was
// left; what touched another item, or a column of the item the delivery
// does not copy, is no concern of this delivery.
TEST_F(EntregasDeProdutos, AnItemGoesOutOnlyAsTheWindowLoadedIt)
{
    auto sql = [this](const char* s) { return [this, s] { t.exec(s); }; };
    struct Caso {
        const char* nome;
        std::function<void()> outra;   // what the other workstation committed
        QString recusa;                // the refusal's first line ("": the delivery goes)
        const char* os;                // the items' marks afterwards
    };
    const Caso casos[] = {
        {"marked for production, a batch of one piece",
         sql("update MOVIMENTO1 set OS = 'X', QTDE_LAN = 1, QTDE_PR = 1, M2_SALDO = 3 where I_VENDAS = 101"),
         kItensAlteradosEntrega, "X--"},
        {"its batch changed, the mark left", sql("update MOVIMENTO1 set QTDE_SAIDA = 1 where I_VENDAS = 101"),
         kItensAlteradosEntrega, "---"},
        {"its material substituted",
         sql("update MOVIMENTO1 set COD_PRODUTO = '12', DESCRICAO = 'MARMORE CARRARA' where I_VENDAS = 101"),
         kItensAlteradosEntrega, "---"},
        {"its price corrected", sql("update MOVIMENTO1 set TOTAL_VISTA = 1100 where I_VENDAS = 101"),
         kItensAlteradosEntrega, "---"},
        {"its quantity and measures corrected",
         sql("update MOVIMENTO1 set QTDE = 3, COMPRIMENTO = 2.1 where I_VENDAS = 101"), kItensAlteradosEntrega,
         "---"},
        {"its room renamed", sql("update MOVIMENTO1 set AMBIENTE = 'SALA' where I_VENDAS = 101"),
         kItensAlteradosEntrega, "---"},
        {"taken by another delivery order", [this] { outraEntregaLeva(101); }, kOutraEntrega, "G--"},
        {"taken by a production order", [this] { ordemDeProducaoLeva(101); }, kItensEmProducao, "G--"},
        {"deleted from the order", sql("delete from MOVIMENTO1 where I_VENDAS = 101"), kItensAlteradosEntrega, "--"},
        {"another item marked for production",
         sql("update MOVIMENTO1 set OS = 'X', QTDE_LAN = 3 where I_VENDAS = 102"), "", "GX-"},
        {"another item's material substituted",
         sql("update MOVIMENTO1 set COD_PRODUTO = '12', DESCRICAO = 'MARMORE' where I_VENDAS = 102"), "", "G--"},
        {"its installation scheduled",
         sql("update MOVIMENTO1 set CODCOL = 4, NOMCOL = 'JOAO', DTCOL = '2024-03-20', OBS = 'LEVAR CUBA' "
             "where I_VENDAS = 101"),
         "", "G--"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const char* tabela : {"MOVIPRO1", "MOVIPRO", "MOVENTREGA1", "MOVENTREGA", "MOVIMENTO1", "X_MOVITEMP",
                                   "CLIENTES", "MOVIMENTO"})
            t.exec(QStringLiteral("delete from %1").arg(tabela));
        pedido(t.db());
        lidos = carregados(t.db());
        marca(101, "X");
        c.outra();
        const char* lote = "select QTDE_LAN, QTDE_PR, QTDE_SAIDA, M2_SALDO from MOVIMENTO1 order by I_VENDAS";
        const auto lotes = t.rows(lote);
        const int entregas = t.scalar("select count(*) from MOVENTREGA").toInt();
        const QString recusa = falha([&] { grava(t.db(), dados()); });
        EXPECT_EQ(t.rows(lote), lotes) << "a delivery writes no batch";
        if (QString(c.recusa).isEmpty()) {
            EXPECT_EQ(recusa, "");
        } else {
            EXPECT_EQ(recusa, c.recusa + "\n - BANCADA, GRANITO PRETO");
            EXPECT_EQ(t.scalar("select count(*) from MOVENTREGA").toInt(), entregas);
            EXPECT_EQ(t.scalar("select count(*) from X_MOVITEMP").toInt(), 3) << "the work rows stay";
        }
        EXPECT_EQ(os(), c.os);
    }
}

TEST_F(EntregasDeProdutos, ChoosingItemsKeepsWhatWasDeliveredUnlessTheUserMayDeliverAgain)
{
    struct Caso {
        QString antes;
        bool reentrega;
        QString depois;
        QString recusa;
    };
    const Caso casos[] = {{"", false, "X", ""},   {"X", false, "", ""},  {"Z", false, "", ""},
                          {"G", false, "G", kItemJaEntregue},            {"G", true, "", ""}};
    for (const Caso& c : casos) {
        const Alternancia a = alternaMarcaEntrega(c.antes, c.reentrega);
        EXPECT_EQ(a.marca, c.depois) << c.antes.toStdString();
        EXPECT_EQ(a.recusa, c.recusa) << c.antes.toStdString();
    }
    marca(102, "G");
    Transaction tr(&t.db());
    EXPECT_EQ(marcaTodosParaEntrega(tr, kUsuario), 2);
    QString marcas;
    for (const ItemTrabalho& i : itensDoUsuario(tr, kUsuario)) marcas += i.tipoItem;
    EXPECT_EQ(marcas, "XGX");
    EXPECT_TRUE(temItensAEntregar(itensDoUsuario(tr, kUsuario)));
    tr.commit();
}

// Two workstations over the shared server deliver the same order at once:
// the one that comes second waits for the first, is told which items the
// other delivery order holds, and writes nothing.
TEST(EntregaEntreEstacoes, TwoWorkstationsDeliveringOneOrderNeverSendAnItemTwice)
{
    kit::test::BancoNoServidor banco;
    if (!banco.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    kit::test::TestDb t;
    pedido(t.db());
    // The second workstation's user loaded the same order.
    for (int i : {101, 102, 103})
        linhas::itemDeTrabalho(20 + i, 4, "7", "ITEM " + QString::number(i), 1)
            .com("I_VENDAS", i)
            .com("LINHA", "1")
            .com("QTDE_M2", 1)
            .grava(t);
    t.exec("update X_MOVITEMP set TIPO_ITEM = 'X' where I_VENDAS in (101, 102)");
    const MarcasDosItens lidos = carregados(t.db());
    t.db().close();
    ASSERT_TRUE(banco.copia(t.path()));
    {
        auto a = banco.conecta();
        auto b = banco.conecta();
        DadosEntrega da = dadosDoPedido();
        da.itensComoCarregados = lidos;
        DadosEntrega db = da;
        db.usuario = 4;

        // A has written and not committed yet: B, holding on the order's row,
        // is refused with the busy message and writes nothing.
        Transaction ta(a.get());
        ta.setParams(kNowait);
        gravaEntrega(ta, da);
        const QString ocupado = falha([&] { grava(*b, db); });
        EXPECT_TRUE(ocupado.contains("O pedido 57 está sendo entregue em outra estação.")) << ocupado.toStdString();
        ta.commit();

        // A has committed: B sees the items taken and names them.
        const QString tomados = falha([&] { grava(*b, db); });
        EXPECT_TRUE(tomados.startsWith(kOutraEntrega)) << tomados.toStdString();
        EXPECT_TRUE(tomados.contains("ITEM 101") && tomados.contains("ITEM 102")) << tomados.toStdString();

        Transaction tl(a.get());
        auto valor = [&](const QString& sql) { return data::escalar(tl, sql, {}); };
        EXPECT_EQ(valor("select count(*) from MOVENTREGA"), 1);
        EXPECT_EQ(valor("select count(*) from MOVENTREGA1"), 2);
        EXPECT_EQ(valor("select count(*) from MOVENTREGA1 group by COD_ITEM having count(*) > 1"), 0);
        // B's work rows are still there, for it to load the order again.
        EXPECT_EQ(valor("select count(*) from X_MOVITEMP where USUARIO = 4"), 3);
        tl.commit();
    }
}
