// Deleting a row a window showed: it goes only while it holds what was
// shown, and always when it does.
#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Operacao.h"
#include "data/Reintento.h"

#include "kit/db/Db.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// `tr` is declared after `t` because it points at the database inside it: members are destroyed in
// reverse order, so the transaction goes first.
class Exclusao : public ::testing::Test {
protected:
    kit::test::TestDb t;
    kit::db::Transaction tr{&t.db()};
};

}  // namespace

// Each case rebuilds rows 1 and 2, reads row 1 in one transaction, lets a second connection commit
// its change, then deletes in a new transaction. `exclui` reports a mismatch by throwing
// `RowChangedElsewhere`, so a case passes either by no throw or by that throw, as `recusa` says.
TEST_F(Exclusao, ARowGoesOnlyWhileItHoldsWhatTheWindowShowed)
{
    using kit::test::linhas::contaAPagar;
    // These are the columns compared at the deletion. CREDI and NUMD are left out on purpose: a
    // change to CREDI is caught only by the separate condition passed to `exclui`, and one to NUMD
    // is not caught.
    const QStringList colunas{"NOMFOR", "DEBIT", "PRED", "DTLAN", "HIST1"};
    struct Caso {
        const char* nome;
        const char* outra;   // committed at the other workstation after the read; null: nothing
        bool recusa;
    };
    // The comparison is by value, not by whether the row was written: saving 'luz' and 300 again
    // passes. The time counts too: DTLAN going from 10:00:00.1234 to 10:00:00.5 on the same day is
    // refused.
    const Caso casos[] = {
        {"como mostrada", nullptr, false},
        {"regravada la como estava", "update CONTASP set HIST1 = 'luz', DEBIT = 300 where CODIGO = 1", false},
        {"valor mudado la", "update CONTASP set DEBIT = 450 where CODIGO = 1", true},
        {"texto mudado la", "update CONTASP set HIST1 = 'agua' where CODIGO = 1", true},
        {"data mudada la", "update CONTASP set PRED = '2026-12-28' where CODIGO = 1", true},
        {"hora mudada la, no mesmo dia", "update CONTASP set DTLAN = '2026-12-01 10:00:00.5' where CODIGO = 1", true},
        {"de valor a nulo", "update CONTASP set NOMFOR = null where CODIGO = 1", true},
        {"excluida la", "delete from CONTASP where CODIGO = 1", true},
        {"condicao propria", "update CONTASP set CREDI = 300 where CODIGO = 1", true},
        {"outra coluna, que a janela nao mostra", "update CONTASP set NUMD = 'NF 9' where CODIGO = 1", false},
    };
    auto outra = t.connect();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        t.exec("delete from CONTASP");
        contaAPagar(1, "7", "ACME", QDate(2026, 12, 20), 300).com("HIST1", "luz").com("CREDI", 0).grava(t);
        // Stored finer than it is read: still the value read.
        t.exec("update CONTASP set DTLAN = '2026-12-01 10:00:00.1234' where CODIGO = 1");
        // Row 2 has the same supplier, due date and amount, so a deletion that matched on contents
        // instead of the key could take it as well.
        contaAPagar(2, "7", "ACME", QDate(2026, 12, 20), 300).grava(t);
        tr.start();
        const QVariantMap lidos = data::leLinha(tr, "CONTASP", {{"CODIGO", 1}}, colunas);
        tr.commit();
        if (c.outra) kit::test::numaTransacao(*outra, c.outra, {}, [](kit::db::Query& q) { q.execSql(); });
        tr.start();
        try {
            data::exclui(tr, {"CONTASP", {{"CODIGO", 1}}, lidos, "coalesce(CREDI, 0) = 0"});
            EXPECT_FALSE(c.recusa) << "deleted over the other workstation's change";
        } catch (const kit::db::RowChangedElsewhere&) {
            EXPECT_TRUE(c.recusa) << "refused a row as it was shown";
        }
        tr.commit();
        const bool ficou = t.scalar("select count(*) from CONTASP where CODIGO = 1").toInt() == 1;
        // A refused row normally stays. For "excluida la" the refusal comes because the row is
        // already gone, so the expected value is false although `recusa` is true.
        EXPECT_EQ(ficou, c.recusa && QString(c.nome) != "excluida la");
        EXPECT_EQ(t.scalar("select count(*) from CONTASP where CODIGO = 2").toInt(), 1) << "another row went";
    }
}

// The row another workstation is writing right now is waited for, and
// still held, the deletion is refused in Portuguese naming it.
TEST_F(Exclusao, ARowHeldElsewhereIsWaitedForThenRefusedNamingIt)
{
    kit::test::linhas::contaAPagar(1, "7", "ACME", QDate(2026, 12, 20), 300).grava(t);
    tr.start();
    const QVariantMap lidos = data::leLinha(tr, "CONTASP", {{"CODIGO", 1}}, {"DEBIT"});
    tr.commit();
    auto outra = t.connect();
    kit::db::Transaction segura(outra.get());
    segura.setParams({"read_committed", "rec_version", "nowait"});
    kit::db::Query q(outra.get(), &segura);
    // Setting HIST1 to itself changes no value but makes `segura` the row's uncommitted writer,
    // which blocks other writers until its commit below.
    q.setSql("update CONTASP set HIST1 = HIST1 where CODIGO = 1");
    q.execSql();
    int tentativas = 0;
    data::PausaNoEscopo pausa([&](int) { ++tentativas; });
    // With "nowait" the server reports the conflict at once instead of blocking, which leaves the
    // waiting to the retry.
    tr.setParams({"read_committed", "rec_version", "nowait"});
    tr.start();
    const QString ocupado = QStringLiteral("O título 1 está sendo alterado em outra estação.");
    try {
        data::exclui(tr, {"CONTASP", {{"CODIGO", 1}}, lidos, {}, {}, ocupado});
        ADD_FAILURE() << "deleted a row another workstation holds";
    } catch (const data::Recusa& r) {
        EXPECT_EQ(r.text(), data::textoOcupado(ocupado));
    }
    tr.rollback();
    // Pauses fall between tries, so `kTentativas` tries give one pause fewer.
    EXPECT_EQ(tentativas, data::kTentativas - 1);
    segura.commit();
    EXPECT_EQ(t.scalar("select count(*) from CONTASP").toInt(), 1);
}
