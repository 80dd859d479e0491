// Slab states moved by slab documents: only from the state expected, checked
// by the statement that moves them, and a slab taken by another workstation
// named in the refusal.
#include "Documentos.h"
#include "data/Operacao.h"
#include "sales/Reservas.h"
#include "support/BancoNoServidor.h"
#include "support/Linhas.h"

#include <gtest/gtest.h>


using kit::db::Transaction;
using namespace sales;

namespace {

// Four slabs covering the three states: 1 and 2 free ("0"), 3 reserved ("1"), 4 sold ("2"). The
// document items carry the slab's number, and that link is what lets a refusal name the document
// holding it. Slabs 1 and 2 have no item, so a refusal can give only their number.
struct Reservas : ::testing::Test {
    kit::test::TestDb t;
    Reservas()
    {
        chapa(t, 1, "0");
        chapa(t, 2, "0");
        chapa(t, 3, "1");
        chapa(t, 4, "2");
        // Slab 3 is held by quote 12, slab 4 by order 13.
        documento(t, {12});
        item(t, {100, 12, numeroChapa(3)});
        documento(t, {13, "2"});
        item(t, {101, 13, numeroChapa(4)});
    }
    // States in slab order, so the starting point reads "0012".
    QString estados() { return status(t, 1) + status(t, 2) + status(t, 3) + status(t, 4); }
};

}  // namespace

TEST_F(Reservas, EachMoveChangesOnlySlabsInTheExpectedStateAndRefusesTheRestByNumber)
{
    using Move = Movidas (*)(Transaction&, const QStringList&, int);
    // Accepts two starting states at once, but the state alone is not enough: slab 3, reserved by
    // quote 12, is sold for document 12 and refused for document 14.
    Move vendeDaLista = [](Transaction& tr, const QStringList& n, int doc) {
        return mudaSituacao(tr, n, {Situacao::Livre, Situacao::Reservada}, Situacao::Vendida, doc);
    };
    // A case expects either success, with depois filled and nomeada empty, or a refusal, the other
    // way round. movidas and semChapa are looked at only on success.
    struct Caso {
        const char* nome;
        Move move;
        QList<int> chapas;   // slab codes; 0 is an item with no number (a service)
        int documento;
        QString depois;   // states of slabs 1-4 after commit ("" = refused, nothing changed)
        QString nomeada;  // text the refusal must carry
        int movidas = 0;            // slabs the move reports changed
        QList<int> semChapa = {};   // numbers it reports no slab has
    };
    const Caso casos[] = {
        {"reserve free slabs", reserva, {1, 2}, 0, "1112", {}, 2},
        {"reserve a slab held by a quote", reserva, {1, 3}, 0, "", numeroChapa(3) + " (documento 12)"},
        {"reserve a sold slab", reserva, {4}, 0, "", numeroChapa(4) + " (documento 13)"},
        {"sell a reserved slab", vende, {3}, 12, "0022", {}, 1},
        {"sell a free slab", vende, {1}, 0, "", numeroChapa(1)},
        {"free the slabs of their documents", libera, {3}, 12, "0002", {}, 1},
        {"free a sold slab", libera, {4}, 13, "0010", {}, 1},
        {"free another document's slab", libera, {3}, 99, "", numeroChapa(3) + " (documento 12)"},
        {"free a free slab", libera, {2}, 0, "", numeroChapa(2)},
        {"numbers of no slab are skipped and named", reserva, {1, 77}, 0, "1012", {}, 1, {77}},
        {"a move of no slab at all says it moved none", reserva, {77, 0, 78}, 0, "0012", {}, 0, {77, 78}},
        // An order saved from a quote: its reserved slabs and those added since.
        {"sell reserved and free slabs of the document", vendeDaLista, {1, 3}, 12, "2022", {}, 2},
        {"sell a slab another document reserved", vendeDaLista, {1, 3}, 14, "", numeroChapa(3) + " (documento 12)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Successful cases commit, so each case has to put the four states back before it starts.
        // The documents and their items stay as the fixture made them.
        t.exec("update CHAPA set STATUS = case CODIGO when 1 then '0' when 2 then '0' when 3 then '1' else '2' end");
        QStringList numeros;
        // Code 0 becomes an empty number, as a service item has. The move passes over it without
        // reporting it: {77, 0, 78} moves nothing and names just 77 and 78 as having no slab.
        for (int n : c.chapas) numeros << (n ? numeroChapa(n) : QString());
        QStringList semChapa;
        for (int n : c.semChapa) semChapa << numeroChapa(n);
        Transaction tr(&t.db());
        try {
            const Movidas m = c.move(tr, numeros, c.documento);
            // Committed before the states are read, so the check sees what was stored and not
            // merely what the move reported.
            tr.commit();
            EXPECT_TRUE(c.nomeada.isEmpty()) << "expected a refusal";
            EXPECT_EQ(estados(), c.depois);
            EXPECT_EQ(m.chapas, c.movidas);
            EXPECT_EQ(m.semChapa, semChapa);
        } catch (const data::Recusa& r) {
            // The move throws without undoing its own work, so the caller must roll back. In the
            // case {1, 3} slab 1 is free and may already be reserved when 3 is refused; "0012"
            // shows that it went back.
            tr.rollback();
            EXPECT_FALSE(c.nomeada.isEmpty()) << r.text().toStdString();
            EXPECT_TRUE(r.text().contains(c.nomeada)) << r.text().toStdString();
            EXPECT_TRUE(r.text().contains("Nada foi gravado")) << r.text().toStdString();
            EXPECT_EQ(estados(), "0012") << "a refused move changes nothing";
        }
    }
}

// Free and taken slabs alternate in the list, so a move that stopped at the first refusal would
// name slab 3 and miss slab 4. The text lists both in the order they were given, each with its own
// document.
TEST_F(Reservas, ARefusalNamesEverySlabTakenAndTheRollbackUndoesTheOnesMoved)
{
    Transaction tr(&t.db());
    try {
        reserva(tr, {numeroChapa(1), numeroChapa(3), numeroChapa(2), numeroChapa(4)});
        FAIL() << "two of the slabs are taken";
    } catch (const data::Recusa& r) {
        EXPECT_EQ(r.text(), QString("As chapas %1 (documento 12), %2 (documento 13) não estão mais disponíveis para "
                                    "este documento: foram reservadas, vendidas ou liberadas em outra estação. Nada "
                                    "foi gravado.")
                                .arg(numeroChapa(3), numeroChapa(4)));
    }
    // FAIL leaves the test at once, so this point is reached only after a refusal.
    tr.rollback();
    EXPECT_EQ(estados(), "0012");
}

// Two workstations over the shared server reserve the same free slab.
TEST(ReservasEntreEstacoes, TwoSellersReserveTheSameSlabOnlyOneWinsAndTheOtherIsToldTheNumber)
{
    // The race needs two connections to one database, which the server provides; without it the
    // test is skipped.
    kit::test::BancoNoServidor banco;
    if (!banco.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    auto a = banco.cria();
    kit::test::linhas::chapa(41, 7, "GRANITO").grava(*a);
    kit::test::linhas::chapa(42, 7, "GRANITO").grava(*a);
    auto b = banco.conecta();
    // With nowait a conflict with a row held by the other transaction fails immediately. Both
    // stations run on this one thread, so a waiting B would never return: A commits only after B
    // has been answered.
    const QStringList nowait{"read_committed", "rec_version", "nowait"};

    // Interleaving 1: A reserves and has not committed when B tries.
    {
        Transaction ta(a.get()), tb(b.get());
        ta.setParams(nowait);
        tb.setParams(nowait);
        // Left uncommitted on purpose, so that B meets a row still held and not one already
        // changed.
        reserva(ta, {"000000041"});
        try {
            // Slab 42 is free and comes first, so B has work to lose when 41 is refused. No
            // document is expected in the text, since A has written no item yet.
            reserva(tb, {"000000042", "000000041"});
            FAIL() << "the slab is being reserved at the other workstation";
        } catch (const data::Recusa& r) {
            EXPECT_TRUE(r.text().contains("A chapa 000000041")) << r.text().toStdString();
        }
        // Gives slab 42 back as free, which the second interleaving needs in order to reserve it
        // from A.
        tb.rollback();
        ta.commit();
    }
    // Interleaving 2: A's quote is committed before B tries.
    {
        Transaction ta(a.get()), tb(b.get());
        ta.setParams(nowait);
        tb.setParams(nowait);
        reserva(ta, {"000000042"});
        // Written in the same transaction as the reservation, so both become visible together and
        // B can be told that document 7 has the slab.
        kit::test::linhas::itemDeMovimento(1, 7).com("N_FABRICANTE", "000000042").com("ID", "1").grava(ta);
        ta.commit();
        try {
            // Nothing is held any more: under read_committed B finds the state already changed,
            // and the refusal comes from the state check instead of a lock conflict.
            reserva(tb, {"000000042"});
            FAIL() << "the slab was reserved by the other workstation";
        } catch (const data::Recusa& r) {
            EXPECT_TRUE(r.text().contains("000000042 (documento 7)")) << r.text().toStdString();
        }
        tb.rollback();
    }
    // Read through B's connection, so the result is what the losing station sees: 41 and 42 each
    // reserved, both by A.
    Transaction tc(b.get());
    kit::db::Query q(b.get(), &tc);
    q.setSql("select NUMERO, STATUS from CHAPA order by NUMERO");
    q.open();
    EXPECT_EQ(q.fieldByName("STATUS").asString(), "1");
    q.next();
    EXPECT_EQ(q.fieldByName("STATUS").asString(), "1");
    // The query and its transaction are still in scope when the connections close, so both are
    // ended first.
    q.close();
    tc.commit();
    b->close();
    a->close();
}
