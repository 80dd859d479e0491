// Release of a quote and return of an order to reservation: one unit each,
// acting only on the document given and on the slabs it holds.
#include "Documentos.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Liberacao.h"

#include <gtest/gtest.h>

using kit::db::Transaction;
using namespace sales;
namespace linhas = kit::test::linhas;

namespace {

// Fixture with five slabs and two documents: quote 10 holds slabs 1 to 3 in state "1", order 20
// holds slabs 4 and 5 in state "2". The tests run an operation through `roda`, which gives back
// the refusal text or nothing, and then compare the slab states and row counts.
struct Liberacao : ::testing::Test {
    kit::test::TestDb t;

    Liberacao()
    {
        for (int c = 1; c <= 3; ++c) chapa(t, c, "1");
        chapa(t, 4, "2");
        chapa(t, 5, "2");
        // Quote 10 holds slabs 1 to 3 (and lists a slab no longer in stock).
        documento(t, {10});
        for (int c = 1; c <= 3; ++c) item(t, {100 + c, 10, numeroChapa(c)});
        item(t, {104, 10, numeroChapa(99)});
        // Order 20 holds slabs 4 and 5, with receivables and commissions.
        documento(t, {20, "2"});
        item(t, {201, 20, numeroChapa(4)});
        item(t, {202, 20, numeroChapa(5)});
        for (int p = 1; p <= 2; ++p) {
            // Both receivables start with nothing paid, so the order may be returned unless a test
            // records a payment.
            linhas::recebivel(p, 20, 50).com("SEQU", p).com("VALOR_PG", 0).grava(t);
            kit::test::Linha("COMISSOES").com("CODIGO", p).com("C_VENDA", 20).grava(t);
            kit::test::Linha("COMIARQ").com("CODIGO", p).com("C_VENDA", 20).grava(t);
        }
        // Work rows of two users.
        linhas::itemDeTrabalho(1, 1, "7", "GRANITO", 1).com("N_FABRICANTE", numeroChapa(1)).grava(t);
        linhas::itemDeTrabalho(2, 2, "7", "GRANITO", 1).com("N_FABRICANTE", numeroChapa(4)).grava(t);
    }
    // The session is shared by the whole process, so what a test sets in it is dropped here and
    // does not leak into the next one.
    ~Liberacao() override { data::encerraSessao(); }

    int conta(const QString& sql) { return t.scalar(sql).toInt(); }
    // The header's change stamp as a window would have read it now.
    qint64 versao(int codigo)
    {
        // Read in a transaction of its own that ends here, so a later change by another statement
        // falls between this reading and the operation, as it would with an open window.
        Transaction tr(&t.db());
        const qint64 v = versaoDoDocumento(tr, codigo);
        tr.commit();
        return v;
    }
    QString estados()
    {
        // One digit per slab, in the order 1 to 5: the fixture starts as "11122", and a freed slab
        // shows as 0.
        QString s;
        for (int c = 1; c <= 5; ++c) s += status(t, c);
        return s;
    }
    // Runs `op` in one transaction as the window does: commit at the end,
    // rollback on a refusal, whose text is returned.
    template <class F>
    QString roda(F op)
    {
        Transaction tr(&t.db());
        try {
            op(tr);
            tr.commit();
            return {};
        } catch (const data::Recusa& r) {
            // Rolled back before returning, so the checks that follow read the tables as the
            // refusal left them.
            tr.rollback();
            return r.text();
        } catch (const kit::db::RowChangedElsewhere&) {
            tr.rollback();
            // This exception is turned into its fixed message, so the tests compare both kinds of
            // refusal as text.
            return kit::db::kRowChangedElsewhere;
        }
    }
};

}  // namespace

// The quote also lists a slab that is not in stock, and this does not hold up the release.
TEST_F(Liberacao, ReleasingAQuoteDeletesItAndFreesEverySlabItHolds)
{
    const qint64 lida = versao(10);
    // The last argument is the user whose work rows are cleared, here user 1.
    EXPECT_EQ(roda([&](Transaction& tr) { cancelaReserva(tr, 10, lida, 1); }), "");
    // Slabs 1 to 3 become free, while 4 and 5, held by order 20, keep their state.
    EXPECT_EQ(estados(), "00022");
    EXPECT_EQ(conta("select count(*) from MOVIMENTO where CODIGO = 10"), 0);
    EXPECT_EQ(conta("select count(*) from MOVIMENTO1 where N_VENDAS = 10"), 0);
    EXPECT_EQ(conta("select count(*) from X_MOVITEMP where USUARIO = 1"), 0);
    EXPECT_EQ(conta("select count(*) from X_MOVITEMP where USUARIO = 2"), 1) << "another user's list stays";
    EXPECT_EQ(conta("select count(*) from MOVIMENTO1 where N_VENDAS = 20"), 2);
}

// The cases run one after another on the same database, so what one changes is still there for the
// next: document 11 goes on holding slab 2 in the last two cases.
TEST_F(Liberacao, ReleaseRefusalsLeaveEverythingAsItWas)
{
    struct Caso {
        const char* nome;
        int documento;
        std::function<void()> antes;   // before the window reads the document
        std::function<void()> depois;  // at another workstation, after it read it
        QString mensagem;
    };
    const Caso casos[] = {
        {"an order is no reservation", 20, [] {}, [] {}, kNaoEReserva},
        {"a product document is no slab reservation", 30,
         [this] { documento(t, {30, "1", "ANA", "X", 10, QDate(2024, 3, 1), QVariant()}); }, [] {}, kNaoEReserva},
        {"a quote saved again meanwhile", 10, [] {}, [this] { t.exec("update MOVIMENTO set OBS = 'B' where CODIGO = 10"); },
         kit::db::kRowChangedElsewhere},
        {"a slab of the quote taken by another document", 10,
         [this] {
             // Document 11 lists slab 2, which quote 10 also lists; the refusal has to name both
             // the slab and this document.
             documento(t, {11});
             item(t, {111, 11, numeroChapa(2)});
         },
         [] {}, numeroChapa(2) + " (documento 11)"},
        {"a quote turned into an order meanwhile", 10, [] {},
         [this] { t.exec("update MOVIMENTO set TIPO = '2' where CODIGO = 10"); }, kit::db::kRowChangedElsewhere},
        {"a document deleted meanwhile", 10, [] {},
         [this] {
             t.exec("delete from MOVIMENTO1 where N_VENDAS = 10");
             t.exec("delete from MOVIMENTO where CODIGO = 10");
         },
         kit::db::kRowChangedElsewhere},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.antes();
        // Taken after `antes` and before `depois`: the first change is part of what the window
        // read, the second makes the stamp out of date.
        const qint64 lida = versao(c.documento);
        const QString antes = estados();
        c.depois();
        // Counted after `depois`, because the last case deletes items itself and only the
        // operation's own effect is of interest.
        const int itens = conta("select count(*) from MOVIMENTO1");
        const QString texto = roda([&](Transaction& tr) { cancelaReserva(tr, c.documento, lida, 1); });
        // Looks for a part of the text, since the slab case gives only the number and the
        // document, not the whole message.
        EXPECT_TRUE(texto.contains(c.mensagem)) << texto.toStdString();
        EXPECT_EQ(estados(), antes);
        EXPECT_EQ(conta("select count(*) from MOVIMENTO1"), itens);
        EXPECT_EQ(conta("select count(*) from X_MOVITEMP"), 2);
    }
}

TEST_F(Liberacao, ReturningAnOrderDeletesItsReceivablesAndCommissionsAndReservesItsSlabs)
{
    // Both stamps, of the header and of the receivables, are read in the same transaction as the
    // return, so they are current and no change elsewhere is reported.
    EXPECT_EQ(roda([](Transaction& tr) { retornaParaReserva(tr, 20, {versaoDoDocumento(tr, 20), carimboDosRecebiveis(tr, 20)}); }), "");
    EXPECT_EQ(t.scalar("select TIPO from MOVIMENTO where CODIGO = 20").toString(), "1");
    // Slabs 4 and 5 go from "2" back to "1", which makes all five reserved.
    EXPECT_EQ(estados(), "11111");
    EXPECT_EQ(conta("select count(*) from CONTASR where C_VENDA = 20"), 0);
    EXPECT_EQ(conta("select count(*) from COMISSOES where C_VENDA = 20"), 0);
    EXPECT_EQ(conta("select count(*) from COMIARQ where C_VENDA = 20"), 0);
    EXPECT_EQ(conta("select count(*) from MOVIMENTO1 where N_VENDAS = 20"), 2) << "the items stay";

    // The quote it is now can be released like any other.
    const qint64 lida = versao(20);
    EXPECT_EQ(roda([&](Transaction& tr) { cancelaReserva(tr, 20, lida, 2); }), "");
    // Only the slabs of document 20 are freed; 1 to 3 still belong to quote 10.
    EXPECT_EQ(estados(), "11100");
}

// A receipt reversed in older data can leave a float remainder, no payment:
// money is compared to the cent.
TEST_F(Liberacao, ARemainderBelowACentIsNoPaymentAndTheOrderReturns)
{
    t.exec("update CONTASR set VALOR_PG = 5.55e-17 where CODIGO = 1");
    // The other sign is covered too, so a test for anything other than zero would fail as surely
    // as a test for more than zero.
    t.exec("update CONTASR set VALOR_PG = -5.55e-17 where CODIGO = 2");
    Transaction tr(&t.db());
    EXPECT_FALSE(possuiPagamento(tr, 20));
    tr.commit();
    // The return has to apply the same comparison as the query above, or it would refuse an order
    // just reported as unpaid.
    EXPECT_EQ(roda([](Transaction& tr) { retornaParaReserva(tr, 20, {versaoDoDocumento(tr, 20), carimboDosRecebiveis(tr, 20)}); }), "");
    EXPECT_EQ(conta("select count(*) from CONTASR where C_VENDA = 20"), 0);
}

TEST_F(Liberacao, AReceivableWithAPaymentStopsTheReturnAndNothingIsDeleted)
{
    // One paid instalment of the two is enough to stop the return of the whole order.
    t.exec("update CONTASR set VALOR_PG = 50 where CODIGO = 2");
    Transaction tr(&t.db());
    EXPECT_TRUE(possuiPagamento(tr, 20));
    // Quote 10 has no receivables at all, which counts as no payment.
    EXPECT_FALSE(possuiPagamento(tr, 10));
    tr.commit();
    EXPECT_EQ(roda([](Transaction& tr) { retornaParaReserva(tr, 20, {versaoDoDocumento(tr, 20), carimboDosRecebiveis(tr, 20)}); }), kPossuiPagamento);
    EXPECT_EQ(t.scalar("select TIPO from MOVIMENTO where CODIGO = 20").toString(), "2");
    EXPECT_EQ(estados(), "11122");
    // The unpaid instalment stays as well: nothing is deleted ahead of the refusal.
    EXPECT_EQ(conta("select count(*) from CONTASR where C_VENDA = 20"), 2);
    EXPECT_EQ(conta("select count(*) from COMISSOES where C_VENDA = 20"), 2);
    EXPECT_EQ(conta("select count(*) from COMIARQ where C_VENDA = 20"), 2);
}

TEST_F(Liberacao, ReturnIsAllowedByPosition139OrTheMasterFlag)
{
    struct Caso {
        QString libera;
        bool master;
        bool pode;
    };
    // Positions count from 1, so 138 letters N put the S at position 139, the last character of
    // the text.
    const QString s139 = QString(138, 'N') + "S";
    // The remaining cases set the limits: the master flag is enough alone, a text shorter than 139
    // characters grants nothing, and a lower-case s is not an S.
    const Caso casos[] = {{s139, false, true}, {QString(140, 'N'), true, true}, {QString(140, 'N'), false, false},
                          {"SSS", false, false}, {QString(139, 's'), false, false}};
    // Set once for all cases, so only the rights text and the master flag vary between them.
    data::sessao().logado = true;
    for (const Caso& c : casos) {
        data::sessao().usuario.libera = c.libera;
        data::sessao().usuario.master = c.master;
        EXPECT_EQ(podeRetornarParaReserva(), c.pode) << c.libera.toStdString() << c.master;
    }
}
