// Payments of payable titles: a failure at any write leaves nothing, a
// title is paid only as the list showed it, so workstations paying the
// same bills at once pay each once, and amounts below a cent or beyond the
// column are refused.
#include "data/Exclusao.h"
#include "data/Reintento.h"
#include "data/Operacao.h"
#include "finance/contas/Lancamentos.h"
#include "finance/pagar/Pagamentos.h"
#include "kit/db/Db.h"
#include "support/FalhaProvocada.h"
#include "support/Linhas.h"
#include "support/NoServidor.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <barrier>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

using kit::test::TestDb;
namespace linhas = kit::test::linhas;
namespace P = pagamentos;

namespace {

const QDate kDia(2024, 3, 15);

// Row `codigo` of `tabela` read whole, as the payables window lists it,
// and taken by `de`.
template <class De>
auto leLinha(kit::db::Connection& db, const char* tabela, qint64 codigo, De de)
{
    kit::db::Transaction tr(&db);
    kit::db::Query q(&db, &tr);
    q.setSql(QStringLiteral("SELECT * FROM %1 WHERE CODIGO = :C").arg(QLatin1String(tabela)));
    q.setParam("C", codigo);
    q.open();
    return de(q);
}

pagamentos::Titulo le(kit::db::Connection& db, qint64 codigo) { return leLinha(db, "CONTASP", codigo, P::le); }

// Received cheque `codigo` as the payables window's panel reads it.
P::ChequeRecebido leCheque(kit::db::Connection& db, qint64 codigo)
{
    return leLinha(db, "CHEQUES", codigo,
                   [](kit::db::Query& q) { return P::chequeRecebido(data::linhaComoLida(q)); });
}

}  // namespace

TEST(Pagamentos, AFailureAtAnyWriteOfAPaymentAReversalOrSeveralTitlesLeavesNothing)
{
    TestDb t;
    linhas::conta("001", "BANCO").com("BANCO", "237").com("SALDO", 1000.0).grava(t);
    linhas::contaAPagar(1, "7", "PEDREIRA", kDia, 300).com("PLCON", "5010").com("CREDI", 100.0).com("BX", "X").grava(t);
    linhas::contaAPagar(2, "7", "PEDREIRA", kDia, 200).com("PLCON", "5020").com("CREDI", 0.0).com("BX", "X").grava(t);
    linhas::chequeRecebido(1, "CLIENTE", kDia, 40).com("PRED", "X").grava(t);
    const QList<kit::test::PontoDeFalha> pontos = {{"CONTASP", "before update"},
                                                   {"CAIXA", "before insert"},
                                                   {"LANDEB", "before insert"},
                                                   {"CONTAS", "before update"},
                                                   {"CHEQUES", "before update"}};
    kit::test::FalhaProvocada falhas(t, pontos);
    const auto retrato = [&] {
        return t.rows("SELECT (SELECT COUNT(*) FROM CAIXA), (SELECT COUNT(*) FROM LANDEB), (SELECT SALDO FROM CONTAS), "
                      "(SELECT LIST(CODIGO || ':' || CREDI || ':' || COALESCE(PC, '') || ':' || COALESCE(BX, '') || ':' || "
                      "COALESCE(NUMD, '')) FROM CONTASP), (SELECT PRED FROM CHEQUES) FROM RDB$DATABASE");
    };
    const auto antes = retrato();
    using Operacao = std::function<void(kit::db::Transaction&)>;
    const std::pair<const char*, Operacao> operacoes[] = {
        {"pagamento", [&](kit::db::Transaction& tr) { P::paga(tr, le(t.db(), 1), "001", 50, kDia, "9", {leCheque(t.db(), 1)}); }},
        {"estorno", [&](kit::db::Transaction& tr) { P::estorna(tr, le(t.db(), 1), "001", 50, kDia, "9"); }},
        {"varios", [&](kit::db::Transaction& tr) { P::pagaVarios(tr, {le(t.db(), 2)}, "001", kDia, "9"); }},
    };
    for (const kit::test::PontoDeFalha& ponto : pontos) {
        falhas.em(ponto.tabela);
        for (const auto& [nome, op] : operacoes) {
            // Only a payment writes the received cheques.
            if (ponto.tabela == "CHEQUES" && std::string(nome) != "pagamento") continue;
            SCOPED_TRACE(std::string(nome) + " / " + ponto.tabela.toStdString());
            kit::db::Transaction tr(&t.db());
            EXPECT_THROW(op(tr), std::exception);
            if (tr.active()) tr.rollback();
            EXPECT_EQ(retrato(), antes);
        }
    }
    falhas.em({});
    // And without the failure each goes through.
    for (const auto& [nome, op] : operacoes) {
        SCOPED_TRACE(nome);
        kit::db::Transaction tr(&t.db());
        op(tr);
        tr.commit();
    }
    EXPECT_NE(retrato(), antes);
}

// A reversal gives back no more than the title has paid, as read and
// still so when the reversal is written.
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
    // Read before another workstation gave back 60: 50 more is refused,
    // the title no longer as read.
    t.exec("UPDATE CONTASP SET CREDI = 40 WHERE CODIGO = 1");
    kit::db::Transaction tr(&t.db());
    EXPECT_THROW(P::estorna(tr, lido, "001", 50, kDia, ""), kit::db::RowChangedElsewhere);
    if (tr.active()) tr.rollback();
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM CAIXA").toInt(), 0);
}

// A title read into a list, then paid, reversed and paid again, altered or
// deleted at another workstation: paying it, reversing it or paying it
// among several from that list is refused as a row changed elsewhere and
// writes nothing.
TEST(Pagamentos, ATitleChangedSinceTheListWasReadRefusesThePostingWhole)
{
    TestDb t;
    linhas::conta("001", "BANCO").com("SALDO", 1000.0).grava(t);
    linhas::conta("002", "CAIXA").com("SALDO", 1000.0).grava(t);
    struct Mudanca {
        const char* nome;
        const char* sql;
    };
    const Mudanca mudancas[] = {
        {"paga em outra estacao", "UPDATE CONTASP SET CREDI = 300, PC = '1' WHERE CODIGO = 1"},
        {"parte paga em outra estacao", "UPDATE CONTASP SET CREDI = COALESCE(CREDI, 0) + 50 WHERE CODIGO = 1"},
        // The same amount, given back and paid again from another account
        // on another day.
        {"estornada e paga de novo", "UPDATE CONTASP SET CONTA = '002', DTPAG = '2024-03-18' WHERE CODIGO = 1"},
        {"valor alterado", "UPDATE CONTASP SET DEBIT = 350 WHERE CODIGO = 1"},
        {"historico redigitado", "UPDATE CONTASP SET HIST1 = 'AREIA FINA' WHERE CODIGO = 1"},
        {"documento redigitado", "UPDATE CONTASP SET NUMD = 'NF 99' WHERE CODIGO = 1"},
        {"excluida", "DELETE FROM CONTASP WHERE CODIGO = 1"},
    };
    using Operacao = std::function<void(kit::db::Transaction&, const P::Titulo&)>;
    struct Ato {
        const char* nome;
        double pago;   // what the title had paid, from 001 on kDia, when the list read it
        Operacao op;
    };
    const Ato atos[] = {
        {"pagamento", 100, [](kit::db::Transaction& tr, const P::Titulo& ti) { P::paga(tr, ti, "001", 50, kDia, ""); }},
        {"estorno", 100, [](kit::db::Transaction& tr, const P::Titulo& ti) { P::estorna(tr, ti, ti.conta, 50, kDia, ""); }},
        {"varios", 0, [](kit::db::Transaction& tr, const P::Titulo& ti) { P::pagaVarios(tr, {ti}, "001", kDia, ""); }},
    };
    const auto retrato = [&] {
        return t.rows("SELECT (SELECT COUNT(*) FROM CAIXA), (SELECT COUNT(*) FROM LANDEB), "
                      "(SELECT LIST(CONTA || ':' || SALDO) FROM CONTAS), (SELECT LIST(CREDI || PC || DEBIT || CONTA || "
                      "COALESCE(DTPAG, '') || HIST1 || NUMD || COALESCE(BX, '')) FROM CONTASP) FROM RDB$DATABASE");
    };
    for (const Ato& a : atos) {
        for (const Mudanca& m : mudancas) {
            SCOPED_TRACE(std::string(a.nome) + " / " + m.nome);
            t.exec("DELETE FROM CONTASP");
            auto titulo = linhas::contaAPagar(1, "7", "PEDREIRA", kDia, 300)
                              .com("CREDI", a.pago)
                              .com("HIST1", "AREIA")
                              .com("NUMD", "NF 1")
                              .com("CONTA", a.pago ? QVariant("001") : QVariant(" "))
                              .com("BX", "X");
            if (a.pago) titulo.com("DTPAG", kDia);
            titulo.grava(t);
            const P::Titulo lido = le(t.db(), 1);
            t.exec(m.sql);
            const auto antes = retrato();
            kit::db::Transaction tr(&t.db());
            tr.setParams({"read_committed", "rec_version", "nowait"});
            EXPECT_THROW(a.op(tr, lido), kit::db::RowChangedElsewhere);
            if (tr.active()) tr.rollback();
            EXPECT_EQ(retrato(), antes);
        }
    }
}

// Two received cheques marked for a payment and read by the panel, then
// one changed or deleted at another workstation: the whole payment is
// refused naming that cheque as the panel showed it, and neither cheque,
// the title nor the balance moves. Read again, both go out with it.
TEST(Pagamentos, AReceivedChequeChangedSinceThePanelReadItRefusesThePaymentWhole)
{
    TestDb t;
    linhas::conta("001", "BANCO").com("SALDO", 2000.0).grava(t);
    linhas::contaAPagar(1, "7", "PEDREIRA", kDia, 1500).com("CREDI", 0.0).grava(t);
    const auto cheques = [&] {
        t.exec("DELETE FROM CHEQUES");
        linhas::chequeRecebido(1, "JOAO DA SILVA", kDia, 80).com("DOCUMENTO", "000123").com("PRED", "X").grava(t);
        linhas::chequeRecebido(2, "MARIA SOUZA", kDia, 1234.5).com("PRED", "X").grava(t);
    };
    const QString joao = QString::fromUtf8(
        "O cheque 000123 de JOAO DA SILVA, de R$ 80,00, foi alterado ou excluído em outra estação. Nada foi gravado.");
    struct Mudanca {
        const char* nome;
        const char* sql;
        QString recusa;
    };
    const Mudanca mudancas[] = {
        {"valor corrigido", "UPDATE CHEQUES SET VALOR = 90 WHERE CODIGO = 1", joao},
        {"destinado", "UPDATE CHEQUES SET DESTINO = 'DEPOSITO BRADESCO' WHERE CODIGO = 1", joao},
        {"baixado com data", "UPDATE CHEQUES SET DTBX = '2024-03-16' WHERE CODIGO = 1", joao},
        {"repassado", "UPDATE CHEQUES SET PRED = '1' WHERE CODIGO = 1", joao},
        {"desmarcado", "UPDATE CHEQUES SET PRED = NULL WHERE CODIGO = 1", joao},
        {"banco corrigido", "UPDATE CHEQUES SET BANCO = '341' WHERE CODIGO = 1", joao},
        {"excluido", "DELETE FROM CHEQUES WHERE CODIGO = 1", joao},
        // Without a number it is named by its issuer.
        {"vencimento do outro", "UPDATE CHEQUES SET DTVEN = '2024-05-15' WHERE CODIGO = 2",
         QString::fromUtf8("O cheque de MARIA SOUZA, de R$ 1.234,50, foi alterado ou excluído em outra estação. "
                           "Nada foi gravado.")},
    };
    const auto retrato = [&] {
        return t.rows("SELECT (SELECT COUNT(*) FROM CAIXA), (SELECT COUNT(*) FROM LANDEB), (SELECT SALDO FROM CONTAS), "
                      "(SELECT CREDI || PC FROM CONTASP), (SELECT LIST(CODIGO || ':' || VALOR || ':' || COALESCE(PRED, '') "
                      "|| ':' || COALESCE(DESTINO, '') || ':' || COALESCE(DTBX, '')) FROM CHEQUES) FROM RDB$DATABASE");
    };
    for (const Mudanca& m : mudancas) {
        SCOPED_TRACE(m.nome);
        cheques();
        const std::vector<P::ChequeRecebido> lidos = {leCheque(t.db(), 1), leCheque(t.db(), 2)};
        t.exec(m.sql);
        const auto antes = retrato();
        kit::db::Transaction tr(&t.db());
        try {
            P::paga(tr, le(t.db(), 1), "001", 1314.5, kDia, "", lidos);
            ADD_FAILURE() << "paid";
        } catch (const data::Recusa& r) {
            EXPECT_EQ(r.text(), m.recusa);
        }
        if (tr.active()) tr.rollback();
        EXPECT_EQ(retrato(), antes);
    }
    cheques();
    kit::db::Transaction tr(&t.db());
    P::paga(tr, le(t.db(), 1), "001", 1314.5, kDia, "", {leCheque(t.db(), 1), leCheque(t.db(), 2)});
    tr.commit();
    EXPECT_EQ(t.rows("SELECT CODIGO, PRED, DESTINO FROM CHEQUES ORDER BY CODIGO"),
              (QList<QVariantList>{{1, "1", "Pgto de PEDREIRA"}, {2, "1", "Pgto de PEDREIRA"}}));
    EXPECT_EQ(t.rows("SELECT CREDI, PC FROM CONTASP"), (QList<QVariantList>{{1314.5, "0"}}));
}

// The issue as the depot met it: A pays title 7 from 001 and lists it; B
// reverses that payment and pays the title again from 002. A's reversal of
// "the payment from 001" is refused: no account moves and B's payment
// stands. Read again, as after its own payment, A's reversal goes through.
TEST(Pagamentos, AReversalOfAPaymentRedoneFromAnotherAccountMovesNoAccount)
{
    TestDb t;
    linhas::conta("001", "BANCO").com("SALDO", 1000.0).grava(t);
    linhas::conta("002", "CAIXA").com("SALDO", 1000.0).grava(t);
    linhas::contaAPagar(7, "7", "PEDREIRA", QDate(2024, 4, 10), 100).com("CREDI", 0.0).com("PLCON", "5010").grava(t);
    const auto posta = [&](const std::function<void(kit::db::Transaction&)>& op) {
        kit::db::Transaction tr(&t.db());
        op(tr);
        tr.commit();
    };
    const QDate dia10(2024, 4, 10), dia12(2024, 4, 12), dia13(2024, 4, 13);
    posta([&](kit::db::Transaction& tr) { P::paga(tr, le(t.db(), 7), "001", 100, dia10, ""); });
    // A's list, right after its own payment.
    const P::Titulo listaDeA = le(t.db(), 7);
    posta([&](kit::db::Transaction& tr) { P::estorna(tr, le(t.db(), 7), "001", 100, dia12, ""); });
    posta([&](kit::db::Transaction& tr) { P::paga(tr, le(t.db(), 7), "002", 100, dia12, ""); });
    const auto estado = [&] {
        return t.rows("SELECT (SELECT LIST(CONTA || ':' || SALDO) FROM CONTAS), CREDI, PC, CONTA, DTPAG, "
                      "(SELECT COUNT(*) FROM CAIXA) FROM CONTASP WHERE CODIGO = 7");
    };
    const auto deB = estado();
    ASSERT_EQ(deB.value(0).value(2).toString(), "1");
    {
        kit::db::Transaction tr(&t.db());
        EXPECT_THROW(P::estorna(tr, listaDeA, listaDeA.conta, 100, dia13, ""), kit::db::RowChangedElsewhere);
        if (tr.active()) tr.rollback();
    }
    EXPECT_EQ(estado(), deB);
    EXPECT_EQ(t.scalar("SELECT SALDO FROM CONTAS WHERE CONTA = '001'").toDouble(), 1000.0);
    EXPECT_EQ(t.scalar("SELECT SALDO FROM CONTAS WHERE CONTA = '002'").toDouble(), 900.0);

    // Read again: A now reverses B's payment, on 002, as it shows it.
    const P::Titulo relido = le(t.db(), 7);
    posta([&](kit::db::Transaction& tr) { P::estorna(tr, relido, relido.conta, 100, dia13, ""); });
    EXPECT_EQ(t.rows("SELECT CREDI, PC, DTPAG FROM CONTASP WHERE CODIGO = 7"),
              (QList<QVariantList>{{0.0, "0", QVariant()}}));
    EXPECT_EQ(t.scalar("SELECT SALDO FROM CONTAS WHERE CONTA = '002'").toDouble(), 1000.0);
}

// Among several titles each is paid in full: one the list read with a
// payment (paid elsewhere while marked here) is refused, not paid twice.
TEST(Pagamentos, ATitleReadWithAPaymentIsNotPaidAgainAmongSeveral)
{
    TestDb t;
    linhas::conta("001", "BANCO").com("SALDO", 1000.0).grava(t);
    linhas::contaAPagar(1, "7", "PEDREIRA", kDia, 300).com("CREDI", 0.0).com("BX", "X").grava(t);
    linhas::contaAPagar(2, "7", "PEDREIRA", kDia, 200).com("CREDI", 200.0).com("PC", "1").com("BX", "X").grava(t);
    kit::db::Transaction tr(&t.db());
    try {
        P::pagaVarios(tr, {le(t.db(), 1), le(t.db(), 2)}, "001", kDia, "");
        ADD_FAILURE() << "paid";
    } catch (const data::Recusa& r) {
        EXPECT_EQ(r.text(), P::kVariosComPagamento.arg(2));
    }
    if (tr.active()) tr.rollback();
    EXPECT_EQ(t.rows("SELECT (SELECT COUNT(*) FROM LANDEB), (SELECT SALDO FROM CONTAS), (SELECT SUM(CREDI) FROM CONTASP) "
                     "FROM RDB$DATABASE"),
              (QList<QVariantList>{{0, 1000.0, 200.0}}));
}

// The amount of a payment at the service, whatever the window checked:
// negative, zero, below a cent and beyond the column are refused with
// nothing written; above what is open goes through (the window asks
// first) and settles the title.
TEST(Pagamentos, APaymentBelowOneCentOrBeyondTheColumnIsRefused)
{
    TestDb t;
    linhas::conta("001", "BANCO").com("SALDO", 1000.0).grava(t);
    linhas::contaAPagar(1, "7", "PEDREIRA", kDia, 300).com("CREDI", 100.0).grava(t);
    struct Caso {
        const char* nome;
        double valor;
        QString recusa;
    };
    const Caso casos[] = {
        {"negativo", -50, lancamentos::kValorNegativo},
        {"zero", 0, lancamentos::kValorMinimo},
        {"abaixo de um centavo", 0.004, lancamentos::kValorMinimo},
        {"alem da coluna", 99999999999999.0, lancamentos::valorAlemDoCampo("Valor")},
    };
    const auto retrato = [&] {
        return t.rows("SELECT (SELECT COUNT(*) FROM CAIXA), (SELECT COUNT(*) FROM LANDEB), (SELECT SALDO FROM CONTAS), "
                      "(SELECT CREDI || PC FROM CONTASP) FROM RDB$DATABASE");
    };
    const auto antes = retrato();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        kit::db::Transaction tr(&t.db());
        try {
            P::paga(tr, le(t.db(), 1), "001", c.valor, kDia, "");
            ADD_FAILURE() << "paid";
        } catch (const data::Recusa& r) {
            EXPECT_EQ(r.text(), c.recusa);
        }
        if (tr.active()) tr.rollback();
        EXPECT_EQ(retrato(), antes);
    }
    kit::db::Transaction tr(&t.db());
    P::paga(tr, le(t.db(), 1), "001", 250, kDia, "");
    tr.commit();
    EXPECT_EQ(t.rows("SELECT CREDI, PC FROM CONTASP"), (QList<QVariantList>{{350.0, "1"}}));
    EXPECT_EQ(t.scalar("SELECT SALDO FROM CONTAS").toDouble(), 750.0);
}

// One workstation pays a title while another's payment of it, from a list
// read before, is still open: the second waits for the first to end, then
// finds the title paid and is refused as changed elsewhere; only the first
// stands.
TEST(PagamentosDuasEstacoes, ASecondPaymentFromAListReadBeforeIsRefused)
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
        EXPECT_THROW(P::paga(tr, lidoB, "001", 1000, kDia, ""), kit::db::RowChangedElsewhere)
            << "paid over the other payment";
        if (tr.active()) tr.rollback();
    }
    data::definePausaReintento(anterior);
    EXPECT_EQ(aberta, nullptr) << "the second payment waited for the first";
    EXPECT_EQ(servidor.linha("SELECT CREDI, PC FROM CONTASP"), "400 | 0");
    EXPECT_EQ(lancamentos::centavos(servidor.linha("SELECT SALDO FROM CONTAS").toDouble()), 160000);
    EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM CAIXA"), "1");
    EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM LANDEB"), "1");
}

// Two, then four workstations pay the same bills at the same moment, each
// from a list that showed the bill open (60 rounds): every bill is paid
// once, every other workstation is told the title changed elsewhere and
// writes nothing, and the balance is the opening one plus the cash book.
TEST(PagamentosDuasEstacoes, WorkstationsPayingTheSameBillsAtOncePayEachOnce)
{
    if (!kit::test::NoServidor().disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    constexpr int rodadas = 60;
    for (int estacoes : {2, 4}) {
        SCOPED_TRACE(estacoes);
        kit::test::NoServidor neste;
        kit::test::DataEnv env(kit::test::Start::Nothing);
        linhas::conta("001", "BANCO").com("SALDO", 100000.0).grava(env.t);
        qint64 contas = 0;
        for (int r = 1; r <= rodadas; ++r) {
            const double valor = (1000 + r * 137) / 100.0;
            linhas::contaAPagar(r, "7", "PEDREIRA", kDia, valor).com("CREDI", 0.0).com("PLCON", "5010").grava(env.t);
            contas += lancamentos::centavos(valor);
        }
        neste.recebe(env);
        std::vector<std::unique_ptr<kit::db::Connection>> conexoes;
        for (int e = 0; e < estacoes; ++e) conexoes.push_back(neste.conecta());

        std::barrier todasLeram(estacoes);
        std::mutex m;
        std::map<int, int> pagas;          // bill -> payments that stood
        QStringList recusas, erros;
        auto paga = [&](int e) {
            for (int r = 1; r <= rodadas; ++r) {
                const P::Titulo lido = le(*conexoes[e], r);
                todasLeram.arrive_and_wait();
                kit::db::Transaction tr(conexoes[e].get());
                tr.setParams({"read_committed", "rec_version", "nowait"});
                try {
                    P::paga(tr, lido, "001", lido.debit - lido.credi, kDia, "");
                    tr.commit();
                    std::lock_guard<std::mutex> g(m);
                    ++pagas[r];
                } catch (const kit::db::RowChangedElsewhere&) {
                    if (tr.active()) tr.rollback();
                    std::lock_guard<std::mutex> g(m);
                    recusas << kit::db::kRowChangedElsewhere;
                } catch (const data::Recusa& x) {
                    tr.rollback();
                    std::lock_guard<std::mutex> g(m);
                    recusas << x.text();
                } catch (const std::exception& x) {
                    if (tr.active()) tr.rollback();
                    std::lock_guard<std::mutex> g(m);
                    erros << QString::fromUtf8(x.what());
                }
            }
        };
        std::vector<std::thread> fios;
        for (int e = 0; e < estacoes; ++e) fios.emplace_back(paga, e);
        for (std::thread& f : fios) f.join();

        EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
        EXPECT_EQ(static_cast<int>(pagas.size()), rodadas);
        for (const auto& [r, n] : pagas) EXPECT_EQ(n, 1) << "bill " << r;
        EXPECT_EQ(recusas.size(), rodadas * (estacoes - 1));
        EXPECT_EQ(recusas.count(kit::db::kRowChangedElsewhere), recusas.size()) << recusas.join("\n").toStdString();
        EXPECT_EQ(neste.linha("SELECT COUNT(*) FROM LANDEB"), QString::number(rodadas));
        EXPECT_EQ(neste.linha("SELECT COUNT(*) FROM CONTASP WHERE PC = '1' AND CREDI = DEBIT"), QString::number(rodadas));
        EXPECT_EQ(neste.linha("SELECT COUNT(*) FROM CAIXA"), QString::number(rodadas));
        const qint64 saldo = lancamentos::centavos(neste.linha("SELECT SALDO FROM CONTAS").toDouble());
        EXPECT_EQ(saldo, 10000000 - contas);
        EXPECT_EQ(lancamentos::centavos(neste.linha("SELECT 100000 + COALESCE(SUM(CREDI), 0) - SUM(DEBIT) FROM CAIXA").toDouble()),
                  saldo);
    }
}
