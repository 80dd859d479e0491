// Payment terms: the instalment plan generator, the user's plan rows and
// the redoing of a saved order's receivables.
#include "data/Operacao.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Liberacao.h"
#include "sales/Parcelas.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace sales;

namespace {

// An order's terms are redone only over the order as a window read it:
// nothing takes its code alone, so no window can replace another
// workstation's terms or receivables unseen.
template <class Forma>
concept RefazPorCodigo = requires(kit::db::Transaction& tr, const Forma& f) { sales::refazFormaDePagamento(tr, 7, f); };
// The concept is a template over the terms' type so that a missing overload makes it false; the
// same invalid call tested outside a template would not compile at all.
static_assert(!RefazPorCodigo<FormaDePagamento>, "a redo of the terms by the order's code alone");

// Today is fixed and passed in as a value, so the due dates and interest days below do not depend
// on the day the tests run.
const QDate kHoje(2026, 12, 12);

// Takes day, month, year, the reverse of QDate's own order.
QDate d(int dia, int mes, int ano) { return QDate(ano, mes, dia); }

}  // namespace

// Runs one table of requests through geraPlano. In the plain case 1000 in 3 gives 333,33, rounded
// to 333; the later two take 666 and the first takes the remaining 334.
TEST(GeraPlano, AmountsRoundToWholeReaisWithTheRestOnTheFirstAndDueDatesKeepTheirDay)
{
    struct Caso {
        const char* nome;
        double total, entrada;
        int n;
        QDate primeiro;
        // par1 is handed over as the daily interest in percent and par2 as the days free of
        // interest.
        double par1, par2;
        // Its length is also the number of instalments the plan must have.
        std::vector<double> valores;
        std::vector<QDate> vencimentos;   // empty: not checked
    };
    // The interest cases count 30 days for each instalment after the first. With 3 instalments the
    // term is 30 + 60 = 90 days, less 30 free is 60, so 6 % makes 1060: 353 twice and 354 first.
    // With 12 it is 360 days, 3,6 %, 1243,20: eleven of 104 leave 99,20. With 13 the term counts
    // as zero, yet -10 free days still add 10 days, 1 %, hence 1313 in thirteen of 101.
    const Caso casos[] = {
        {"a third rounds down, the first takes 1,00", 1000, 0, 3, d(15, 1, 2027), 0, 0, {334, 333, 333},
         {d(15, 1, 2027), d(15, 2, 2027), d(15, 3, 2027)}},
        {"cents go to the first", 1000.50, 0, 2, d(15, 1, 2027), 0, 0, {500.50, 500}, {}},
        {"a half goes to the even real", 100, 0, 8, d(15, 1, 2027), 0, 0, {16, 12, 12, 12, 12, 12, 12, 12}, {}},
        {"13,5 goes up to the even 14", 27, 0, 2, d(15, 1, 2027), 0, 0, {13, 14}, {}},
        {"the down payment is not financed", 1500, 500, 3, d(15, 1, 2027), 0, 0, {334, 333, 333}, {}},
        {"a 31st falls on the last day of short months", 300, 0, 3, d(31, 1, 2027), 0, 0, {100, 100, 100},
         {d(31, 1, 2027), d(28, 2, 2027), d(31, 3, 2027)}},
        {"April has 30 days", 200, 0, 2, d(31, 3, 2027), 0, 0, {100, 100}, {d(31, 3, 2027), d(30, 4, 2027)}},
        {"February stops at 28 in a leap year too", 200, 0, 2, d(29, 1, 2028), 0, 0, {100, 100},
         {d(29, 1, 2028), d(28, 2, 2028)}},
        {"the year changes after December", 300, 0, 3, d(15, 11, 2027), 0, 0, {100, 100, 100},
         {d(15, 11, 2027), d(15, 12, 2027), d(15, 1, 2028)}},
        {"30 days to the first, 3 instalments, 30 free: 60 days at 0,1 %", 1000, 0, 3, kHoje.addDays(30), 0.1, 30,
         {354, 353, 353}, {}},
        {"12 instalments still carry interest: 360 days at 0,01 %", 1200, 0, 12, kHoje.addDays(30), 0.01, 0,
         {99.20, 104, 104, 104, 104, 104, 104, 104, 104, 104, 104, 104}, {}},
        {"13 instalments carry none", 1300, 0, 13, kHoje.addDays(30), 0.1, 0,
         std::vector<double>(13, 100), {}},
        {"...unless the free days are negative", 1300, 0, 13, kHoje.addDays(30), 0.1, -10,
         std::vector<double>(13, 101), {}},
        {"free days beyond the term leave the amount", 1000, 0, 2, kHoje.addDays(10), 0.1, 60, {500, 500}, {}},
        {"24 instalments", 2400, 0, 24, d(10, 1, 2027), 0, 0, std::vector<double>(24, 100), {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        PedidoPlano p;
        p.totalGeral = k.total;
        p.entrada = k.entrada;
        p.quantidade = k.n;
        p.primeiroVencimento = k.primeiro;
        p.hoje = kHoje;
        p.jurosDia = k.par1;
        p.diasSemJuros = k.par2;
        const Plano plano = geraPlano(p);
        // Must stop the test on a mismatch, since the loop below indexes the plan by the expected
        // count.
        ASSERT_EQ(plano.parcelas.size(), k.valores.size());
        double soma = 0;
        for (size_t i = 0; i < k.valores.size(); ++i) {
            // Instalment numbers are text and start at 1.
            EXPECT_EQ(plano.parcelas[i].parcela, QString::number(i + 1));
            EXPECT_DOUBLE_EQ(plano.parcelas[i].valor, k.valores[i]) << "instalment " << i + 1;
            if (!k.vencimentos.empty()) {
                // Each date is reckoned from the first due date, not from the one before: after
                // 31/01 and 28/02 comes 31/03, where stepping from February would give 28/03.
                EXPECT_EQ(plano.parcelas[i].vencimento, k.vencimentos[i]) << i + 1;
            }
            soma += k.valores[i];
        }
        // Both totals are the sum of the rounded instalments, so they include interest and leave
        // the down payment out: 1500 with 500 down gives 1000 in each.
        EXPECT_NEAR(plano.total, soma, 1e-9);
        EXPECT_NEAR(plano.financiado, soma, 1e-9);
    }
    // The last due date of a 24-instalment plan is two years on.
    PedidoPlano longo{2400, 0, 24, d(10, 1, 2027), kHoje, 0, 0};
    // Instalment 24 falls 23 months after the first, so January 2027 leads to December 2028.
    EXPECT_EQ(geraPlano(longo).parcelas.back().vencimento, d(10, 12, 2028));
}

// Two kinds of bad request are told apart: a count out of range returns an empty plan without
// throwing, while nothing to finance or a missing first date throws data::Recusa with its text.
TEST(GeraPlano, CountsOutsideOneToTwentyFourGiveNoPlanAndNothingLeftToFinanceIsRefused)
{
    for (int n : {-1, 0, 25, 100}) {
        EXPECT_FALSE(quantidadeDeParcelasValida(n)) << n;
        EXPECT_TRUE(geraPlano({1000, 0, n, d(15, 1, 2027), kHoje, 0, 0}).parcelas.empty()) << n;
    }
    for (int n : {1, 24}) EXPECT_TRUE(quantidadeDeParcelasValida(n)) << n;
    // A down payment that covers the total leaves no instalment of 0 or
    // less, and an empty first due date gives no rows without a date.
    const std::pair<PedidoPlano, QString> recusados[] = {
        {{1000, 1000, 3, d(15, 1, 2027), kHoje, 0, 0}, kSemValorAParcelar},
        {{1000, 1200, 3, d(15, 1, 2027), kHoje, 0, 0}, kSemValorAParcelar},
        {{1000, 0, 3, QDate(), kHoje, 0, 0}, kVencimentoInvalido},
    };
    for (const auto& [pedido, texto] : recusados) {
        try {
            geraPlano(pedido);
            // Reached only if geraPlano returned normally; an exception of another type is not
            // caught here and fails the test too.
            ADD_FAILURE() << "generated: " << texto.toStdString();
        } catch (const data::Recusa& r) {
            EXPECT_EQ(r.text(), texto);
        }
    }
}

TEST(GeraPlano, TheDownPaymentNeedsItsFormAndConfirmingNeedsThePlanAndTheCreditForm)
{
    // These checks return the message to show, and an empty string means accepted. The form is
    // required only when there is a down payment, so 0 passes without one.
    EXPECT_EQ(saidaFormaDaEntrada(100, ""), kObrigatorioFormaEntrada);
    EXPECT_EQ(saidaFormaDaEntrada(100, "Cheque"), "");
    EXPECT_EQ(saidaFormaDaEntrada(0, ""), "");
    EXPECT_EQ(confirmaParcelas(false, "BOLETO"), kObrigatorioGerarParcelas);
    EXPECT_EQ(confirmaParcelas(true, ""), kObrigatorioFormaPagamento);
    EXPECT_EQ(confirmaParcelas(true, "BOLETO"), "");
}

TEST(GeraPlano, AFirstDueDateBeforeTodayIsRefusedUnlessTheTermsOfAnOrderAreRedoneAndMonthsStayWithinSix)
{
    // Today itself is accepted. The last argument says an existing order's terms are being redone,
    // and then yesterday passes as well.
    EXPECT_TRUE(vencimentoAceito(kHoje, kHoje, false));
    EXPECT_FALSE(vencimentoAceito(kHoje.addDays(-1), kHoje, false));
    EXPECT_TRUE(vencimentoAceito(kHoje.addDays(-1), kHoje, true));
    // The range includes both ends, and 0 months is valid.
    for (int m : {0, 6}) EXPECT_TRUE(mesesDeFinanciamentoValidos(m)) << m;
    for (int m : {-1, 7}) EXPECT_FALSE(mesesDeFinanciamentoValidos(m)) << m;
}

namespace {

// Shared ground for the tests that touch the database. Each test gets its own fixture object:
// pedido() writes order 7, lido() takes the reading a window would hold, refaz() redoes the terms
// over such a reading, and recebiveis() shows what is left.
class PlanoGravado : public ::testing::Test {
protected:
    kit::test::TestDb t;

    std::vector<Parcela> plano(int n, double valor = 100)
    {
        std::vector<Parcela> p;
        // Instalment 1 falls on the base date itself, 10/01/2027, so instalment 3 falls on
        // 10/03/2027.
        for (int k = 1; k <= n; ++k) p.push_back({QString::number(k), vencimentoDaParcela(d(10, 1, 2027), k), valor});
        return p;
    }

    // An order of client 25 worth 1000 with an unpaid down payment and two
    // unpaid instalments, and another sale's receivable.
    void pedido(const QString& tipo = "2")
    {
        // Payment type 3 differs from the 5 the tests ask for, so a redo that went through can be
        // told from one that was refused.
        kit::test::linhas::documento(7, tipo, "25", "ANA").com("TIPO_PGTO", "3").com("VALOR", 1000).grava(t);
        // Sequence 0 is the down payment; instalments count from 1.
        receber(1, 7, 0, 200, 0);
        receber(2, 7, 1, 400, 0);
        receber(3, 7, 2, 400, 0);
        receber(4, 8, 1, 50, 0);
    }
    void receber(int codigo, int venda, int sequ, double valor, double pago)
    {
        // The row's key is 900 plus the number given, so instalment 2 of order 7, written with 3,
        // is row 903.
        kit::test::linhas::recebivel(900 + codigo, venda, valor)
            .com("SEQU", sequ)
            .com("VALOR_PG", pago)
            .com("DTVEN", QDate(2027, 1, 10))
            .grava(t);
    }
    QList<QVariantList> recebiveis(int venda)
    {
        // Callers read the columns by position, and the sorting puts the down payment at index 0,
        // so that index k is instalment k while there is one.
        return t.rows("select SEQU, VALOR_PA, DTVEN, C_CLIENTE, CLIENTE, FPGTO, HIST_PGTO, VALOR_PG from CONTASR "
                      "where C_VENDA = :V order by SEQU",
                      {{"V", venda}});
    }
    // Order 7 as a window reads and shows it.
    PedidoLido lido()
    {
        kit::db::Transaction tr(&t.db());
        // The document's version and the receivables' stamp are taken in one transaction, so
        // together they describe one reading of the order.
        PedidoLido l{versaoDoDocumento(tr, 7), carimboDosRecebiveis(tr, 7)};
        tr.commit();
        return l;
    }
    // Runs the redo as one operation, as the window does, over the order as
    // the window read it (`mostrado`; by default as it stands now).
    QString refaz(const FormaDePagamento& f, std::optional<PedidoLido> mostrado = std::nullopt)
    {
        // lido() opens and commits a transaction of its own, so the default reading is taken
        // before the redo's transaction begins.
        if (!mostrado) mostrado = lido();
        kit::db::Transaction tr(&t.db());
        try {
            refazFormaDePagamento(tr, 7, *mostrado, f);
            tr.commit();
            // Empty means the redo was committed; a refusal comes back as its text, so tests
            // compare plain strings.
            return {};
        } catch (const data::Recusa& r) {
            // The transaction may already have ended when the exception arrives, so it is rolled
            // back only while active.
            if (tr.active()) tr.rollback();
            return r.text();
        } catch (const kit::db::RowChangedElsewhere&) {
            if (tr.active()) tr.rollback();
            return kit::db::kRowChangedElsewhere;
        }
    }
};

}  // namespace

TEST_F(PlanoGravado, EachUserHasHisOwnRowsReadInTheOrderOfTheirNumbers)
{
    kit::db::Transaction tr(&t.db());
    // Eleven rows are needed to show numeric order: sorted as text, 10 and 11 would come before 2.
    gravaPlano(tr, 1, plano(11));
    gravaPlano(tr, 2, plano(2, 50));
    tr.commit();
    QStringList numeros;
    for (const Parcela& p : lePlano(tr, 1)) numeros << p.parcela;
    EXPECT_EQ(numeros, QString("1 2 3 4 5 6 7 8 9 10 11").split(' '));
    // Generating again replaces only that user's plan.
    gravaPlano(tr, 1, plano(3, 70));
    const auto um = lePlano(tr, 1);
    // A plan of 3 over one of 11 shows that the old rows go: leftovers would raise this count.
    ASSERT_EQ(um.size(), 3u);
    EXPECT_EQ(um[2].vencimento, d(10, 3, 2027));
    EXPECT_DOUBLE_EQ(um[2].valor, 70);
    EXPECT_EQ(lePlano(tr, 2).size(), 2u);
    apagaPlano(tr, 1);
    EXPECT_TRUE(lePlano(tr, 1).empty());
    EXPECT_EQ(lePlano(tr, 2).size(), 2u);
    tr.commit();
}

// The document keeps its plan in the order the rows are read in: by number
// as a number, rows of one number as they came; an instalment with no due
// date is written and read back without one.
TEST_F(PlanoGravado, TheDocumentsPlanIsKeptAndWrittenInTheOrderOfItsNumbers)
{
    // The two rows numbered 2 carry different amounts, 2 and 3, which makes their relative order
    // visible after sorting.
    const std::vector<Parcela> dado{
        {"10", d(10, 10, 2027), 10}, {"2", QDate(), 2}, {"1", d(10, 1, 2027), 1}, {"2", d(10, 3, 2027), 3}};
    const std::vector<Parcela> emOrdem = emOrdemDeNumero(dado);
    QStringList numeros;
    for (const Parcela& p : emOrdem) numeros << p.parcela + "=" + QString::number(p.valor);
    EXPECT_EQ(numeros, QString("1=1 2=2 2=3 10=10").split(' '));
    // The total is taken over the unsorted rows: 10 + 2 + 1 + 3.
    EXPECT_DOUBLE_EQ(totalDoPlano(dado), 16);

    kit::db::Transaction tr(&t.db());
    gravaPlano(tr, 1, emOrdem);
    tr.commit();
    // This local hides the fixture's lido() for the rest of the test.
    const auto lido = lePlano(tr, 1);
    ASSERT_EQ(lido.size(), emOrdem.size());
    for (size_t i = 0; i < lido.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lido[i].parcela, emOrdem[i].parcela);
        EXPECT_EQ(lido[i].vencimento, emOrdem[i].vencimento);
        EXPECT_DOUBLE_EQ(lido[i].valor, emOrdem[i].valor);
    }
    // Checks in the table itself that the missing date is stored as null.
    EXPECT_EQ(t.scalar("select count(*) from X_PARCETEMP where VENCIMENTO is null").toInt(), 1);
    tr.commit();
}

TEST_F(PlanoGravado, RedoingTheTermsReplacesTheOrdersReceivablesAndLeavesOtherSalesAlone)
{
    pedido();
    // The four receivables expected below are the down payment of 200 and three instalments of
    // 350.
    FormaDePagamento f{"2", "5", 200, plano(3, 350), d(12, 12, 2026)};
    EXPECT_EQ(refaz(f), "");
    const auto r = recebiveis(7);
    ASSERT_EQ(r.size(), 4);
    EXPECT_DOUBLE_EQ(r[0][1].toDouble(), 200);   // the down payment the window holds
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(r[k][0].toInt(), k);
        EXPECT_DOUBLE_EQ(r[k][1].toDouble(), 350);
        EXPECT_EQ(r[k][2].toDate(), vencimentoDaParcela(d(10, 1, 2027), k));
        EXPECT_EQ(r[k][3].toInt(), 25);
        EXPECT_EQ(r[k][4].toString(), "ANA");
        EXPECT_EQ(r[k][5].toString(), "5");
        EXPECT_EQ(r[k][6].toString(), "0");
        EXPECT_DOUBLE_EQ(r[k][7].toDouble(), 0);
    }
    EXPECT_EQ(recebiveis(8).size(), 1);
    const auto h = t.rows("select TIPO_V, TIPO_PGTO, CF from MOVIMENTO where CODIGO = 7");
    EXPECT_EQ(h[0][0].toString(), "2");
    EXPECT_EQ(h[0][1].toString(), "5");
    EXPECT_DOUBLE_EQ(h[0][2].toDouble(), 50);   // 1050 of instalments less the order's 1000

    // A new down payment replaces the old one.
    f.entrada = 300;
    f.parcelas = plano(2, 350);
    // With no reading passed, refaz() reads the order afresh, after the first redo has changed it.
    EXPECT_EQ(refaz(f), "");
    const auto r2 = recebiveis(7);
    // One down payment and two instalments: the third instalment of the earlier plan must be gone.
    ASSERT_EQ(r2.size(), 3);
    EXPECT_EQ(r2[0][0].toInt(), 0);
    EXPECT_DOUBLE_EQ(r2[0][1].toDouble(), 300);
}

// Each obstacle is set up alone and undone before the next, so each refusal has a single cause.
TEST_F(PlanoGravado, AReceivedInstalmentOrAQuoteRefusesTheRedoAndNothingChanges)
{
    pedido();
    // Marks instalment 2 as received in full.
    t.exec("update CONTASR set VALOR_PG = 400 where CODIGO = 903");
    const auto antes = recebiveis(7);
    EXPECT_EQ(refaz({"2", "5", 100.0, plano(5), d(12, 12, 2026)}), kPossuiPagamento);
    // Whole rows are compared, so a change to an amount, date or client would show as well as a
    // lost row.
    EXPECT_EQ(recebiveis(7), antes);
    EXPECT_EQ(t.scalar("select TIPO_PGTO from MOVIMENTO where CODIGO = 7").toString(), "3");

    t.exec("update CONTASR set VALOR_PG = 0 where CODIGO = 903");
    t.exec("update MOVIMENTO set TIPO = '1' where CODIGO = 7");
    EXPECT_EQ(refaz({"2", "5", 0, plano(5), d(12, 12, 2026)}), kNaoEPedido);
    EXPECT_EQ(recebiveis(7).size(), 3);
    t.exec("update MOVIMENTO set TIPO = '2' where CODIGO = 7");
    EXPECT_EQ(refaz({"2", "5", 0, {}, d(12, 12, 2026)}), kObrigatorioGerarParcelas);
    EXPECT_EQ(recebiveis(7).size(), 3);
    // Shown, then deleted at another workstation: told as a row gone.
    const PedidoLido mostrado = lido();
    t.exec("delete from MOVIMENTO");
    EXPECT_EQ(refaz({"2", "5", 0, plano(5), d(12, 12, 2026)}, mostrado), kit::db::kRowChangedElsewhere);
}
