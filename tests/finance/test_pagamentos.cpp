// Payments of payable titles: a failure at any write leaves nothing, and
// two workstations paying one title and one account both count.
#include "data/Reintento.h"
#include "data/Operacao.h"
#include "finance/Lancamentos.h"
#include "finance/Pagamentos.h"
#include "kit/db/Db.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

using kit::test::TestDb;
namespace linhas = kit::test::linhas;
namespace P = pagamentos;

namespace {

const QDate kDia(2024, 3, 15);

pagamentos::Titulo le(kit::db::Connection& db, qint64 codigo)
{
    kit::db::Transaction tr(&db);
    kit::db::Query q(&db, &tr);
    q.setSql("SELECT * FROM CONTASP WHERE CODIGO = :C");
    q.setParam("C", codigo);
    q.open();
    return P::le(q);
}

}  // namespace

TEST(Pagamentos, AFailureAtAnyWriteOfAPaymentAReversalOrSeveralTitlesLeavesNothing)
{
    TestDb t;
    linhas::conta("001", "BANCO").com("BANCO", "237").com("SALDO", 1000.0).grava(t);
    linhas::contaAPagar(1, "7", "PEDREIRA", kDia, 300).com("PLCON", "5010").com("CREDI", 100.0).com("BX", "X").grava(t);
    linhas::contaAPagar(2, "7", "PEDREIRA", kDia, 200).com("PLCON", "5020").com("CREDI", 0.0).com("BX", "X").grava(t);
    linhas::chequeRecebido(1, "CLIENTE", kDia, 40).com("PRED", "X").grava(t);
    t.db().executeImmediate("CREATE EXCEPTION TESTE_FALHA 'falha de teste'");
    const char* gatilhos[] = {
        "CREATE TRIGGER TESTE_T FOR CONTASP BEFORE UPDATE AS BEGIN EXCEPTION TESTE_FALHA; END",
        "CREATE TRIGGER TESTE_T FOR CAIXA BEFORE INSERT AS BEGIN EXCEPTION TESTE_FALHA; END",
        "CREATE TRIGGER TESTE_T FOR LANDEB BEFORE INSERT AS BEGIN EXCEPTION TESTE_FALHA; END",
        "CREATE TRIGGER TESTE_T FOR CONTAS BEFORE UPDATE AS BEGIN EXCEPTION TESTE_FALHA; END",
        "CREATE TRIGGER TESTE_T FOR CHEQUES BEFORE UPDATE AS BEGIN EXCEPTION TESTE_FALHA; END",
    };
    const auto retrato = [&] {
        return t.rows("SELECT (SELECT COUNT(*) FROM CAIXA), (SELECT COUNT(*) FROM LANDEB), (SELECT SALDO FROM CONTAS), "
                      "(SELECT LIST(CODIGO || ':' || CREDI || ':' || COALESCE(PC, '') || ':' || COALESCE(BX, '') || ':' || "
                      "COALESCE(NUMD, '')) FROM CONTASP), (SELECT PRED FROM CHEQUES) FROM RDB$DATABASE");
    };
    const auto antes = retrato();
    using Operacao = std::function<void(kit::db::Transaction&)>;
    const std::pair<const char*, Operacao> operacoes[] = {
        {"pagamento", [&](kit::db::Transaction& tr) { P::paga(tr, le(t.db(), 1), "001", 50, kDia, "9", {1}); }},
        {"estorno", [&](kit::db::Transaction& tr) { P::estorna(tr, le(t.db(), 1), "001", 50, kDia, "9"); }},
        {"varios", [&](kit::db::Transaction& tr) { P::pagaVarios(tr, {le(t.db(), 2)}, "001", kDia, "9"); }},
    };
    for (const char* g : gatilhos) {
        t.db().executeImmediate(g);
        for (const auto& [nome, op] : operacoes) {
            // Only a payment writes the received cheques.
            if (QString(g).contains("CHEQUES") && std::string(nome) != "pagamento") continue;
            SCOPED_TRACE(std::string(nome) + " / " + g);
            kit::db::Transaction tr(&t.db());
            EXPECT_THROW(op(tr), std::exception);
            if (tr.active()) tr.rollback();
            EXPECT_EQ(retrato(), antes);
        }
        t.db().executeImmediate("DROP TRIGGER TESTE_T");
    }
    // And without the failure each goes through.
    for (const auto& [nome, op] : operacoes) {
        SCOPED_TRACE(nome);
        kit::db::Transaction tr(&t.db());
        op(tr);
        tr.commit();
    }
    EXPECT_NE(retrato(), antes);
}

// A reversal gives back no more than the title has paid, as the server
// counts it when the reversal is written.
TEST(Pagamentos, AReversalAboveWhatWasPaidIsRefused)
{
    TestDb t;
    linhas::conta("001", "BANCO").com("SALDO", 0.0).grava(t);
    linhas::contaAPagar(1, "7", "PEDREIRA", kDia, 300).com("CREDI", 100.0).com("PC", "0").grava(t);
    const P::Titulo lido = le(t.db(), 1);
    struct Caso {
        const char* nome;
        double valor;
        QString recusa;
    };
    const Caso casos[] = {{"zero", 0, P::kEstornoZero}, {"negativo", -5, P::kEstornoZero}, {"acima do pago", 100.01, P::kEstornoAcima}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        kit::db::Transaction tr(&t.db());
        try {
            P::estorna(tr, lido, "001", c.valor, kDia, "");
            ADD_FAILURE() << "not refused";
        } catch (const data::Recusa& r) {
            EXPECT_EQ(QString::fromUtf8(r.what()), c.recusa);
        }
        if (tr.active()) tr.rollback();
    }
    // Read before another workstation gave back 60: 50 more is refused.
    t.exec("UPDATE CONTASP SET CREDI = 40 WHERE CODIGO = 1");
    kit::db::Transaction tr(&t.db());
    EXPECT_THROW(P::estorna(tr, lido, "001", 50, kDia, ""), data::Recusa);
    if (tr.active()) tr.rollback();
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM CAIXA").toInt(), 0);
}

// Each pays while the other's payment of the same title from the same
// account is still open: both amounts reach the title and the balance.
TEST(PagamentosDuasEstacoes, TwoPaymentsOfOneTitleAtOnceBothCount)
{
    kit::test::NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    kit::test::DataEnv env(kit::test::Start::Nothing);
    linhas::conta("001", "BANCO").com("BANCO", "237").com("SALDO", 2000.0).grava(env.t);
    linhas::contaAPagar(1, "7", "PEDREIRA", kDia, 1000).com("CREDI", 0.0).com("PLCON", "5010").grava(env.t);
    servidor.recebe(env);
    auto a = servidor.conecta();
    auto b = servidor.conecta();
    const P::Titulo lidoA = le(*a, 1), lidoB = le(*b, 1);

    auto aberta = std::make_unique<kit::db::Transaction>(a.get());
    aberta->setParams({"read_committed", "rec_version", "nowait"});
    P::paga(*aberta, lidoA, "001", 400, kDia, "");
    const data::PausaReintento anterior = data::definePausaReintento([&](int) {
        if (aberta) aberta->commit();
        aberta.reset();
    });
    {
        kit::db::Transaction tr(b.get());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        P::paga(tr, lidoB, "001", 700, kDia, "");
        tr.commit();
    }
    data::definePausaReintento(anterior);
    EXPECT_EQ(aberta, nullptr) << "the second payment waited for the first";
    EXPECT_EQ(lancamentos::centavos(servidor.linha("SELECT CREDI FROM CONTASP").toDouble()), 110000);
    EXPECT_EQ(servidor.linha("SELECT PC FROM CONTASP"), "1");
    EXPECT_EQ(lancamentos::centavos(servidor.linha("SELECT SALDO FROM CONTAS").toDouble()), 90000);
    EXPECT_EQ(lancamentos::centavos(servidor.linha("SELECT SUM(DEBIT) FROM CAIXA").toDouble()), 110000);
    EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM LANDEB"), "2");
}
