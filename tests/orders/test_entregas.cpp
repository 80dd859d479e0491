// Delivery orders: the working copy, the save of an exceptional order, the
// confirmation and its reversal, the deletion — each one unit of work.
#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "kit/db/Db.h"
#include "Documentos.h"
#include "orders/OrdensDeEntrega.h"
#include "support/FalhaProvocada.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using kit::db::Transaction;
using namespace orders;
namespace linhas = kit::test::linhas;

namespace {

constexpr int kUsuario = 7;

struct Entregas : ::testing::Test {
    kit::test::TestDb t;

    Entregas()
    {
        // Sale 1530, fully delivered, with a labour item; its delivery order 10.
        linhas::movimento(1530).com("FINAL", "1").grava(t);
        linhas::itemDeMovimento(1, 1530).com("TIPO_ITEM", "4").grava(t);
        linhas::ordemDeEntrega(10, 1530, 1, "12", "JOAO DA SILVA", QDate(2024, 5, 2)).com("FINAL", "1").grava(t);
        linhas::itemDeEntrega(101, 10, "7", "GRANITO PRETO", 2, 300)
            .com("TIPO_ITEM", "1").com("QTDE_SAIDA", 5).com("OS", "S").com("COD_ITEM", 55).grava(t);
        linhas::itemDeEntrega(102, 10, "8", "PIA", 1, 150).com("TIPO_ITEM", "2").grava(t);
        linhas::itemDeEntrega(103, 10, "9", "SOLEIRA", 3, 90).com("TIPO_ITEM", "2").grava(t);
        // Sale 1600, not all delivered, no labour; its delivery order 20.
        linhas::movimento(1600).com("FINAL", "0").grava(t);
        linhas::ordemDeEntrega(20, 1600, 1, "13", "MARIA", QDate(2024, 5, 3)).grava(t);
        linhas::itemDeEntrega(201, 20, "7", "GRANITO", 1, 10).grava(t);
        // Another user's working copy stays out of it.
        linhas::itemDeTrabalho(900, kUsuario + 1, "1", "ALHEIO", 1).grava(t);
    }

    int conta(const QString& sql) { return t.scalar(sql).toInt(); }
    QString texto(const QString& sql) { return t.scalar(sql).toString(); }

    // Runs `op` as one unit: commit at the end, rollback on anything thrown,
    // whose text is returned.
    QString roda(const std::function<void(Transaction&)>& op)
    {
        Transaction tr(&t.db());
        try {
            op(tr);
            tr.commit();
            return {};
        } catch (const std::exception& e) {
            tr.rollback();
            return QString::fromUtf8(e.what());
        }
    }

    // The order as the delivery window loads it: its items into the working
    // copy, what it shows of them and of the header kept.
    void carrega(int codigo)
    {
        ASSERT_EQ(roda([&](Transaction& tr) {
                      esvaziaTrabalho(tr, kUsuario);
                      copiaItensParaTrabalho(tr, codigo, kUsuario);
                      lida = leOrdem(tr, codigo).value_or(OrdemDeEntrega{});
                      lidos = itensDoTrabalho(tr, kUsuario);
                  }),
                  "");
    }
    OrdemDeEntrega lida;
    ItensLidos lidos;

    GravacaoDeEntrega gravacao()
    {
        GravacaoDeEntrega g;
        g.lida = lida;
        g.itensLidos = lidos;
        g.codigo = 10;
        g.usuario = kUsuario;
        g.codcli = "12";
        g.nomcli = "JOAO DA SILVA";
        g.vendedor = "ANA";
        g.repCom = "ANA";
        g.arquiteto = "BEATRIZ";
        g.data = QDate(2024, 6, 1);
        return g;
    }

    // The delivery state of order `codigo` as the search's list reads it now.
    QVariantMap estado(int codigo)
    {
        QVariantMap m;
        kit::test::numaTransacao(t.db(), "select * from MOVENTREGA where CODIGO = :C", {{"C", codigo}},
                                 [&](kit::db::Query& q) {
                                     q.open();
                                     m = data::linhaDe(q, kEstadoDaEntrega);
                                 });
        return m;
    }
    // TIPO and DT_ENTREGA of order `codigo`, "2 03/06/2024" or "1 ".
    QString estadoGravado(int codigo)
    {
        const QVariantList r = t.rows("select TIPO, DT_ENTREGA from MOVENTREGA where CODIGO = :C", {{"C", codigo}}).value(0);
        return r.value(0).toString() + " " + r.value(1).toDate().toString("dd/MM/yyyy");
    }

    // Header and items of delivery order 10 as one text.
    QString ordem10()
    {
        QString s;
        for (const QVariantList& r : t.rows("select CODCLI, VENDEDOR, ARQUITETO, VALOR from MOVENTREGA where CODIGO = 10"))
            for (const QVariant& v : r) s += v.toString() + "|";
        for (const QVariantList& r :
             t.rows("select I_VENDAS, QTDE, TOTAL_VISTA, TIPO_ITEM, QTDE_SAIDA from MOVENTREGA1 where N_VENDAS = 10 "
                    "order by I_VENDAS"))
            for (const QVariant& v : r) s += v.toString() + "|";
        return s;
    }
};

}  // namespace

TEST_F(Entregas, LoadingCopiesTheItemsInOrderIntoTheUsersWorkingCopy)
{
    carrega(10);
    EXPECT_EQ(t.rows("select I_VENDAS, COD_PRODUTO, LINHA, TOTAL_VISTA from X_MOVITEMP where USUARIO = 7 order by COD2"),
              (QList<QVariantList>{{101, "7", "1", 300.0}, {102, "8", "2", 150.0}, {103, "9", "2", 90.0}}));
    carrega(20);
    EXPECT_EQ(conta("select count(*) from X_MOVITEMP where USUARIO = 7"), 1) << "a new load replaces the list";
    EXPECT_EQ(conta("select count(*) from X_MOVITEMP where USUARIO = 8"), 1);
}

TEST_F(Entregas, SavingAnExceptionalOrderRemovesDroppedRowsUpdatesTheRestAndKeepsHiddenColumns)
{
    carrega(10);
    t.exec("delete from X_MOVITEMP where I_VENDAS = 102");
    t.exec("update X_MOVITEMP set QTDE = 4, TOTAL_VISTA = 600 where I_VENDAS = 101");
    double valor = 0;
    ASSERT_EQ(roda([&](Transaction& tr) { valor = gravaExcepcional(tr, gravacao()); }), "");
    EXPECT_DOUBLE_EQ(valor, 690);
    EXPECT_EQ(ordem10(), "12|ANA|BEATRIZ|690|101|4|600|1|5|103|3|90|2||");
    EXPECT_EQ(texto("select OS from MOVENTREGA1 where I_VENDAS = 101"), "S");
    EXPECT_EQ(conta("select COD_ITEM from MOVENTREGA1 where I_VENDAS = 101"), 55);
    EXPECT_EQ(t.scalar("select DATA from MOVENTREGA1 where I_VENDAS = 103").toDate(), QDate(2024, 6, 1));
}

TEST_F(Entregas, AFailedOrRefusedSaveLeavesTheOrderAsItWas)
{
    const QString antes = ordem10();
    // Nothing in the working copy.
    EXPECT_EQ(roda([&](Transaction& tr) { gravaExcepcional(tr, gravacao()); }), kNadaAGravar);
    EXPECT_EQ(ordem10(), antes);

    // The server refuses an item write half-way.
    carrega(10);
    t.exec("delete from X_MOVITEMP where I_VENDAS = 102");
    kit::test::FalhaProvocada falha(t, {{"MOVENTREGA1", "before update", "new.I_VENDAS = 103"}});
    falha.em("MOVENTREGA1");
    EXPECT_TRUE(roda([&](Transaction& tr) { gravaExcepcional(tr, gravacao()); }).contains("falha provocada"));
    EXPECT_EQ(ordem10(), antes);

    // The order deleted by another workstation meanwhile.
    t.exec("delete from MOVENTREGA where CODIGO = 10");
    EXPECT_EQ(roda([&](Transaction& tr) { gravaExcepcional(tr, gravacao()); }), kOrdemNaoEncontrada);
}

// Another workstation changes the order after this one loaded it: an item
// or header column this save changes too, an item it deletes, refuse the
// save whole (nothing written, nothing inserted again); a change to a
// column this save leaves stays beside it.
TEST_F(Entregas, AnExceptionalSaveNeverWritesOverWhatAnotherWorkstationChangedSinceTheLoad)
{
    struct Caso {
        const char* nome;
        const char* la;
        bool recusa;
        const char* depois;   // ordem10() after, the other's change in it
    };
    const Caso casos[] = {
        {"the quantity this save changes", "update MOVENTREGA1 set QTDE = 9 where I_VENDAS = 101", true,
         "12||||101|9|300|1|5|102|1|150|2||103|3|90|2||"},
        {"an item this save keeps, deleted", "delete from MOVENTREGA1 where I_VENDAS = 103", true,
         "12||||101|2|300|1|5|102|1|150|2||"},
        {"the architect this save changes", "update MOVENTREGA set ARQUITETO = 'CARLA' where CODIGO = 10", true,
         "12||CARLA||101|2|300|1|5|102|1|150|2||103|3|90|2||"},
        {"a column this save leaves", "update MOVENTREGA1 set QTDE_SAIDA = 7 where I_VENDAS = 101", false,
         "12|ANA|BEATRIZ|690|101|4|600|1|7|103|3|90|2||"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        t.exec("delete from MOVENTREGA1 where N_VENDAS = 10");
        t.exec("update MOVENTREGA set VENDEDOR = null, ARQUITETO = null, REP_COM = null, VALOR = null where CODIGO = 10");
        linhas::itemDeEntrega(101, 10, "7", "GRANITO PRETO", 2, 300)
            .com("TIPO_ITEM", "1").com("QTDE_SAIDA", 5).com("OS", "S").com("COD_ITEM", 55).grava(t);
        linhas::itemDeEntrega(102, 10, "8", "PIA", 1, 150).com("TIPO_ITEM", "2").grava(t);
        linhas::itemDeEntrega(103, 10, "9", "SOLEIRA", 3, 90).com("TIPO_ITEM", "2").grava(t);
        carrega(10);
        t.exec("delete from X_MOVITEMP where I_VENDAS = 102");
        t.exec("update X_MOVITEMP set QTDE = 4, TOTAL_VISTA = 600 where I_VENDAS = 101");
        t.exec(c.la);
        bool recusada = false;
        try {
            Transaction tr(&t.db());
            try {
                gravaExcepcional(tr, gravacao());
                tr.commit();
            } catch (...) {
                tr.rollback();
                throw;
            }
        } catch (const kit::db::RowChangedElsewhere&) {
            recusada = true;
        }
        EXPECT_EQ(recusada, c.recusa);
        EXPECT_EQ(ordem10(), c.depois);
    }
}

// A header column stored as '' is read as '', not as null: the save that
// writes over it, or leaves it, compares with what is stored and is never
// refused for it.
TEST_F(Entregas, AHeaderColumnStoredEmptyIsComparedAsStored)
{
    struct Caso {
        const char* coluna;
        QString gravado;   // what the window writes (gravacao() gives "ANA" / "BEATRIZ")
        QString depois;
    };
    const Caso casos[] = {{"ARQUITETO", "BEATRIZ", "BEATRIZ"}, {"ARQUITETO", "", ""}, {"VENDEDOR", "ANA", "ANA"},
                          {"VENDEDOR", "", ""}, {"REP_COM", "ANA", "ANA"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.coluna) + " <- '" + c.gravado.toStdString() + "'");
        t.exec("update MOVENTREGA set VENDEDOR = null, ARQUITETO = null, REP_COM = null where CODIGO = 10");
        t.exec(QStringLiteral("update MOVENTREGA set %1 = '' where CODIGO = 10").arg(c.coluna));
        carrega(10);
        GravacaoDeEntrega g = gravacao();
        if (QLatin1String(c.coluna) == QLatin1String("ARQUITETO")) g.arquiteto = c.gravado;
        else if (QLatin1String(c.coluna) == QLatin1String("VENDEDOR")) g.vendedor = c.gravado;
        else g.repCom = c.gravado;
        EXPECT_EQ(roda([&](Transaction& tr) { gravaExcepcional(tr, g); }), "");
        EXPECT_EQ(texto(QStringLiteral("select %1 from MOVENTREGA where CODIGO = 10").arg(c.coluna)), c.depois);
    }
}

TEST_F(Entregas, ConfirmationAndReversal)
{
    struct Caso {
        const char* nome;
        int ordem;
        bool colocacao;          // labour items on the sale
        const char* romaneio;    // the sale's ROMANEIO after
    };
    const Caso casos[] = {
        {"a sale fully delivered, with labour", 10, true, "1"},
        {"a sale not fully delivered", 20, false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        bool colocacao = false;
        const QVariantMap aEntregar = estado(c.ordem);
        ASSERT_EQ(roda([&](Transaction& tr) { colocacao = confirmaEntrega(tr, c.ordem, aEntregar, QDate(2024, 6, 3)); }),
                  "");
        EXPECT_EQ(colocacao, c.colocacao);
        const QVariantMap p{{"C", c.ordem}};
        EXPECT_EQ(t.scalar("select TIPO from MOVENTREGA where CODIGO = :C", p).toString(), "2");
        EXPECT_EQ(t.scalar("select DT_ENTREGA from MOVENTREGA where CODIGO = :C", p).toDate(), QDate(2024, 6, 3));
        EXPECT_EQ(t.scalar("select ROMANEIO from MOVIMENTO where CODIGO = (select N_VENDA from MOVENTREGA "
                           "where CODIGO = :C)", p).toString(), c.romaneio);
        // Already delivered: refused, nothing changes.
        EXPECT_EQ(roda([&](Transaction& tr) { confirmaEntrega(tr, c.ordem, aEntregar, QDate(2024, 7, 1)); }),
                  kJaConfirmada);
        EXPECT_EQ(t.scalar("select DT_ENTREGA from MOVENTREGA where CODIGO = :C", p).toDate(), QDate(2024, 6, 3));

        const QVariantMap entregue = estado(c.ordem);
        ASSERT_EQ(roda([&](Transaction& tr) { estornaEntrega(tr, c.ordem, entregue); }), "");
        EXPECT_EQ(t.scalar("select TIPO from MOVENTREGA where CODIGO = :C", p).toString(), "1");
        EXPECT_TRUE(t.scalar("select DT_ENTREGA from MOVENTREGA where CODIGO = :C", p).isNull());
        EXPECT_EQ(t.scalar("select ROMANEIO from MOVIMENTO where CODIGO = (select N_VENDA from MOVENTREGA "
                           "where CODIGO = :C)", p).toString(), c.romaneio) << "a reversal leaves the sale";
        EXPECT_EQ(roda([&](Transaction& tr) { estornaEntrega(tr, c.ordem, entregue); }), kJaEstornada);
    }
    const QVariantMap nenhuma{{"TIPO", "1"}, {"DT_ENTREGA", QVariant()}};
    EXPECT_EQ(roda([&](Transaction& tr) { confirmaEntrega(tr, 99, nenhuma, QDate(2024, 6, 3)); }), kOrdemNaoEncontrada);
    EXPECT_EQ(roda([&](Transaction& tr) { estornaEntrega(tr, 99, {{"TIPO", "2"}, {"DT_ENTREGA", QDate(2024, 6, 3)}}); }),
              kOrdemNaoEncontrada);
}

// A confirmation or its reversal goes only over the state the list showed.
// Another workstation that redid the delivery with another date since has
// the last word: nothing is written and the user is told; the same state
// written again there, or nothing done, lets the act go.
TEST_F(Entregas, AConfirmationOrReversalGoesOnlyOverTheStateShown)
{
    auto outra = t.connect();
    auto executa = [&](std::initializer_list<const char*> sqls) {
        return [&, sqls] {
            for (const char* sql : sqls)
                kit::test::numaTransacao(*outra, sql, {}, [](kit::db::Query& q) { q.execSql(); });
        };
    };
    struct Caso {
        const char* nome;
        bool estorno;                 // the list showed order 20 delivered on 10/04 (else to deliver)
        std::function<void()> outra;  // committed there after the list read it
        QString recusa;               // what the act is refused with; empty: it goes
        QString depois;               // order 20's TIPO and date afterwards
    };
    const QString mudou = kit::db::kRowChangedElsewhere;
    const Caso casos[] = {
        {"estorno como mostrado", true, [] {}, {}, "1 "},
        {"estornada e baixada de novo la em 12/04", true,
         executa({"update MOVENTREGA set TIPO = '1', DT_ENTREGA = null where CODIGO = 20",
                  "update MOVENTREGA set TIPO = '2', DT_ENTREGA = '2024-04-12' where CODIGO = 20"}),
         mudou, "2 12/04/2024"},
        {"estornada la", true, executa({"update MOVENTREGA set TIPO = '1', DT_ENTREGA = null where CODIGO = 20"}),
         kJaEstornada, "1 "},
        {"estornada e baixada de novo la no mesmo dia", true,
         executa({"update MOVENTREGA set TIPO = '1', DT_ENTREGA = null where CODIGO = 20",
                  "update MOVENTREGA set TIPO = '2', DT_ENTREGA = '2024-04-10' where CODIGO = 20"}),
         {}, "1 "},
        {"baixa como mostrada", false, [] {}, {}, "2 15/04/2024"},
        {"baixada la em 12/04", false,
         executa({"update MOVENTREGA set TIPO = '2', DT_ENTREGA = '2024-04-12' where CODIGO = 20"}), kJaConfirmada,
         "2 12/04/2024"},
        {"baixada e estornada la", false,
         executa({"update MOVENTREGA set TIPO = '2', DT_ENTREGA = '2024-04-12' where CODIGO = 20",
                  "update MOVENTREGA set TIPO = '1', DT_ENTREGA = null where CODIGO = 20"}),
         {}, "2 15/04/2024"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.estorno) t.exec("update MOVENTREGA set TIPO = '2', DT_ENTREGA = '2024-04-10' where CODIGO = 20");
        else t.exec("update MOVENTREGA set TIPO = '1', DT_ENTREGA = null where CODIGO = 20");
        const QVariantMap mostrada = estado(20);
        c.outra();
        EXPECT_EQ(roda([&](Transaction& tr) {
                      if (c.estorno) estornaEntrega(tr, 20, mostrada);
                      else confirmaEntrega(tr, 20, mostrada, QDate(2024, 4, 15));
                  }),
                  c.recusa);
        EXPECT_EQ(estadoGravado(20), c.depois);
    }
}

TEST_F(Entregas, AFailedSaleUpdateLeavesTheOrderUnconfirmed)
{
    kit::test::FalhaProvocada falha(t, {{"MOVIMENTO", "before update"}});
    falha.em("MOVIMENTO");
    const QVariantMap aEntregar = estado(10);
    EXPECT_TRUE(roda([&](Transaction& tr) { confirmaEntrega(tr, 10, aEntregar, QDate(2024, 6, 3)); })
                    .contains("falha provocada"));
    EXPECT_EQ(texto("select TIPO from MOVENTREGA where CODIGO = 10"), "1");
    EXPECT_TRUE(t.scalar("select DT_ENTREGA from MOVENTREGA where CODIGO = 10").isNull());
}

TEST_F(Entregas, TwoWorkstationsConfirmingOneOrderConfirmItOnce)
{
    auto outra = t.connect();
    auto primeira = std::make_unique<Transaction>(&t.db());
    primeira->setParams({"read_committed", "rec_version", "nowait"});
    Transaction segunda(outra.get());
    segunda.setParams({"read_committed", "rec_version", "nowait"});
    const QVariantMap aEntregar = estado(20);
    confirmaEntrega(*primeira, 20, aEntregar, QDate(2024, 6, 3));
    // The second meets the row the first holds and waits; the first ends
    // meanwhile, and the second is told the order is delivered already.
    data::PausaNoEscopo pausa([&](int) {
        if (primeira) primeira->commit();
        primeira.reset();
    });
    try {
        confirmaEntrega(segunda, 20, aEntregar, QDate(2024, 6, 4));
        ADD_FAILURE() << "the second workstation should not confirm";
    } catch (const data::Recusa& r) {
        EXPECT_EQ(r.text(), kJaConfirmada);
    }
    segunda.rollback();
    EXPECT_EQ(primeira, nullptr) << "the second waited for the first";
    EXPECT_EQ(t.scalar("select DT_ENTREGA from MOVENTREGA where CODIGO = 20").toDate(), QDate(2024, 6, 3));
}

TEST_F(Entregas, DeletionTakesTheOrderAndItsItemsTogether)
{
    t.exec("update MOVIMENTO set ROMANEIO = '1' where CODIGO = 1530");
    t.exec("update MOVENTREGA set TIPO = '2' where CODIGO = 10");
    // The header's delete refused: the items stay too.
    kit::test::FalhaProvocada falha(t, {{"MOVENTREGA", "before delete"}});
    falha.em("MOVENTREGA");
    EXPECT_TRUE(roda([&](Transaction& tr) { excluiOrdem(tr, 10, ordemComoMostrada(tr, 10)); }).contains("falha provocada"));
    EXPECT_EQ(conta("select count(*) from MOVENTREGA1 where N_VENDAS = 10"), 3);
    falha.em({});
    // A delivered order goes as readily; the sale stays as it was.
    EXPECT_EQ(roda([&](Transaction& tr) { excluiOrdem(tr, 10, ordemComoMostrada(tr, 10)); }), "");
    EXPECT_EQ(conta("select count(*) from MOVENTREGA where CODIGO = 10"), 0);
    EXPECT_EQ(conta("select count(*) from MOVENTREGA1 where N_VENDAS = 10"), 0);
    EXPECT_EQ(texto("select ROMANEIO from MOVIMENTO where CODIGO = 1530"), "1");
    EXPECT_EQ(conta("select count(*) from MOVENTREGA1 where N_VENDAS = 20"), 1);
    // An order without items: only its header.
    t.exec("delete from MOVENTREGA1 where N_VENDAS = 20");
    EXPECT_EQ(roda([&](Transaction& tr) { excluiOrdem(tr, 20, ordemComoMostrada(tr, 20)); }), "");
    EXPECT_EQ(roda([&](Transaction& tr) { excluiOrdem(tr, 20, ordemComoMostrada(tr, 20)); }), kOrdemNaoEncontrada);
}

// The order goes only as the window showed it: the order or an item changed
// at another workstation since, an item deleted or added there, leaves it
// whole, told as a change elsewhere. Rewritten there as it was, it goes.
TEST_F(Entregas, AnOrderChangedElsewhereSinceItWasShownStaysWhole)
{
    auto outra = t.connect();
    auto executa = [&](const char* sql) {
        return [&, sql] { kit::test::numaTransacao(*outra, sql, {}, [](kit::db::Query& q) { q.execSql(); }); };
    };
    struct Caso {
        const char* nome;
        std::function<void()> outra;   // committed elsewhere after the window read the order
        bool recusa;
    };
    const Caso casos[] = {
        {"ordem mudada la", executa("update MOVENTREGA set NOMCLI = 'MARIA JOSE' where CODIGO = 20"), true},
        {"item mudado la", executa("update MOVENTREGA1 set QTDE = 4 where I_VENDAS = 201"), true},
        {"item excluido la", executa("delete from MOVENTREGA1 where I_VENDAS = 201"), true},
        {"item incluido la", [&] { linhas::itemDeEntrega(202, 20, "9", "SOLEIRA", 1, 90).grava(*outra); }, true},
        {"regravada la como estava", executa("update MOVENTREGA set NOMCLI = NOMCLI where CODIGO = 20"), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        t.exec("delete from MOVENTREGA1 where N_VENDAS = 20");
        t.exec("delete from MOVENTREGA where CODIGO = 20");
        linhas::ordemDeEntrega(20, 1600, 1, "13", "MARIA", QDate(2024, 5, 3)).grava(t);
        linhas::itemDeEntrega(201, 20, "7", "GRANITO", 1, 10).grava(t);
        Transaction le(&t.db());
        const DocumentoMostrado mostrado = ordemComoMostrada(le, 20);
        le.commit();
        c.outra();
        const int itens = conta("select count(*) from MOVENTREGA1 where N_VENDAS = 20");
        Transaction tr(&t.db());
        try {
            excluiOrdem(tr, 20, mostrado);
            tr.commit();
            EXPECT_FALSE(c.recusa) << "deleted over the other workstation's change";
            EXPECT_EQ(conta("select count(*) from MOVENTREGA1 where N_VENDAS = 20"), 0);
            EXPECT_EQ(conta("select count(*) from MOVENTREGA where CODIGO = 20"), 0);
        } catch (const kit::db::RowChangedElsewhere&) {
            tr.rollback();
            EXPECT_TRUE(c.recusa) << "refused an order as it was shown";
            EXPECT_EQ(conta("select count(*) from MOVENTREGA where CODIGO = 20"), 1);
            EXPECT_EQ(conta("select count(*) from MOVENTREGA1 where N_VENDAS = 20"), itens);
        }
    }
}
