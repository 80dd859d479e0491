// The account statement and the cash flow: the figures each mode gathers
// over one small depot, the printouts that lay them out, and the window's
// options, rights and refusals.
#include "finance/relatorios/Extrato.h"
#include "finance/pagar/U_Bpagar.h"
#include "finance/relatorios/U_Extcon.h"
#include "finance/relatorios/U_Situacao.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"
#include "support/TestDb.h"
#include "support/TextosEmOrdem.h"
#include "VendasAPrazo.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using namespace kit::test;
namespace E = extrato;

namespace {

// The month defaults to March 2024, the month of the whole fixture, so most dates below give only
// the day.
QDate dia(int d, int m = 3) { return QDate(2024, m, d); }

// Two accounts with cash-book rows before, inside (10/03 to 20/03) and
// after the period; post-dated cheques; an order, a quote and a slab
// withdrawal without payment terms (no sale) of the first day; a credit
// sale of three instalments (the first due before the period and part paid
// after it), a legacy instalment with no mark, and payables open, part
// paid, paid and with no mark.
void deposito(TestDb& t)
{
    const auto grava = [&](const Linha& l) { l.grava(t); };
    // The stored balances must equal the sum of each account's cash-book rows: 1000 - 300 + 50 +
    // 999 = 1749 for 001 and -200 + 150 = -50 for 002. A row added or changed below needs the same
    // change here, or the modes that read SALDO and those that add up the cash book stop agreeing.
    grava(linhas::conta("001", "BANCO").com("SALDO", 1749.0));
    grava(linhas::conta("002", "CAIXA").com("SALDO", -50.0));
    grava(linhas::caixa(1, "001", dia(5), 1000).com("HIST", "DEPOSITO").com("HIST1", "DEPOSITO"));
    grava(linhas::caixa(2, "002", dia(8), -200).com("HIST", "RETIRADA"));
    grava(linhas::caixa(3, "001", dia(12), -300).com("HIST", "PGTO").com("HIST1", "LUZ").com("N_CHEQUE", "123").com("NUMD", "NF9"));
    grava(linhas::caixa(4, "002", dia(12), 150).com("HIST", "VENDA").com("HIST1", "VENDA"));
    grava(linhas::caixa(5, "001", dia(18), 50).com("HIST", "JUROS"));
    grava(linhas::caixa(6, "001", dia(25), 999).com("HIST", "DEPOIS"));
    // A null BAIXA counts as a cheque still pending, like the one left at the builder's default;
    // the third, marked "1", must stay out of every cheque list.
    grava(linhas::chequePre(1, "001", dia(1), dia(15), 100).com("BAIXA", QVariant()).com("DOCUMENTO", "CH1"));
    grava(linhas::chequePre(2, "002", dia(2), dia(16), 40).com("DOCUMENTO", "CH2"));
    grava(linhas::chequePre(3, "001", dia(2), dia(14), 70).com("BAIXA", "1"));
    grava(linhas::pedido(1, "9", "CLIENTE").com("DATA", dia(10)).com("VALOR", 1234.5));
    grava(linhas::orcamento(2, "9", "CLIENTE").com("DATA", dia(10)).com("VALOR", 99.0));
    grava(linhas::pedido(3, "9", "CLIENTE").com("DATA", dia(10)).com("VALOR", 3528.0).com("TIPO_V", QVariant()));
    // The rows above carry fixed keys 1 to 6, which do not move the generator. Raising it to 100
    // keeps the key drawn by the receipt clear of them.
    gerador(t, "GEN_CAIXA_ID", 100);   // the receipt's cash-book row after the fixture's
    const auto parcelas = vendeAPrazo(t, 1, 9, "CLIENTE", dia(1), {{dia(5), 300}, {dia(10), 200}, {dia(15), 500}});
    // The first instalment keeps 200 of its 300 open. The receipt is dated after the period, so it
    // changes the present balances but not those at 20/03.
    recebe(t, parcelas[0], "002", dia(25), 100);   // 002 goes to 50
    grava(linhas::contaAReceber(50, 0, 1, dia(20), 80).com("HIST_PGTO", QVariant()));
    grava(linhas::contaAPagar(1, "7", "PEDREIRA", dia(1), 400).com("CREDI", 100.0));
    grava(linhas::contaAPagar(2, "7", "PEDREIRA", dia(11), 250));
    grava(linhas::contaAPagar(3, "7", "PEDREIRA", dia(12), 80).com("PC", "1").com("CREDI", 80.0));
    grava(linhas::contaAPagar(4, "7", "PEDREIRA", dia(13), 60).com("PC", QVariant()));
    grava(linhas::contaAPagar(5, "7", "PEDREIRA", dia(15), 200));
}

// The period is fixed at 10/03 to 20/03. The account is set even for the whole cash book, where it
// must have no effect: those cases expect the rows of 002 as well.
E::Opcoes opcoes(bool geral, bool cheques, bool pelaCaixa)
{
    E::Opcoes o;
    o.de = dia(10);
    o.ate = dia(20);
    o.caixaGeral = geral;
    o.conta = "001";
    o.chequesPre = cheques;
    o.saldosPeloCaixa = pelaCaixa;
    return o;
}

// The statement's cash-book rows as its printout reads them, walked twice:
// the second walk must give the same rows and balances as the first.
std::vector<E::Linha> lidas(kit::db::Transaction& tr, const E::Opcoes& o, const E::Extrato& e)
{
    // The running balance is not stored in the rows: it starts from the balance before the period
    // and grows as the rows are walked. Going back to the first row must therefore start it again,
    // or the second walk would begin at the first one's final balance.
    E::Lancamentos l(tr, o, e.saldoAnterior);
    std::vector<E::Linha> v[2];
    for (auto& volta : v)
        for (l.first(); !l.eof(); l.next()) volta.push_back(l.atual());
    const auto chave = [](const E::Linha& x) { return std::make_tuple(x.dtlan, x.historico, x.numd, x.saldo); };
    // The form of std::equal with both ends also fails when the walks differ in length, so a
    // second walk that stops early is caught.
    EXPECT_TRUE(std::equal(v[0].begin(), v[0].end(), v[1].begin(), v[1].end(),
                           [&](const E::Linha& a, const E::Linha& b) { return chave(a) == chave(b); }));
    return v[0];
}

std::vector<double> saldos(const std::vector<E::Linha>& linhas)
{
    std::vector<double> s;
    for (const auto& l : linhas) s.push_back(l.saldo);
    return s;
}

QStringList textos(const kit::report::Document& d, std::map<QString, QColor>* cores = nullptr)
{
    QStringList t;
    for (const auto& p : d.pages)
        for (const auto& item : p.items)
            if (const auto* x = std::get_if<kit::report::TextItem>(&item)) {
                t << x->text;
                // Keyed by the text alone, so when a text is printed more than once the last one's
                // colour stays. The zero result is checked this way: "0,00" appears many times and
                // the result comes after the others.
                if (cores) (*cores)[x->text] = x->color;
            }
    return t;
}

}  // namespace

// Each case gathers the statement in one mode and compares every figure with values worked out
// from the fixture. Before the period the accounts hold 1000 - 200 = 800; the rows inside it bring
// that to 500, 650 and 700. Cheques continue from the final balance, giving 800 and 840. The
// equality is exact because the figures are whole numbers or end in .5, which a double holds
// without rounding.
TEST(Extrato, EachModeGathersItsBalancesLinesChequesAccountsAndSummary)
{
    TestDb t;
    deposito(t);
    struct Caso {
        const char* nome;
        E::Opcoes o;
        double anterior;
        std::vector<double> saldos;
        double debitos, creditos;
        std::vector<double> cheques;                                  // running balance with each cheque
        std::vector<std::tuple<QString, double, double, double>> contas;   // conta, debito, credito, saldo
        // Receivables to come and overdue, less payables to come and overdue, give 780 + 200 - 510
        // - 300 = 170. The whole cash book adds the accounts: 1799 at present or 700 at the end
        // date, for 1969 or 870. A single account adds none and stays at 170.
        double resultado;
    };
    const Caso casos[] = {
        {"whole cash book, present balances", opcoes(true, false, false), 800, {500, 650, 700}, 300, 200, {},
         {{"001", 0, 0, 1749}, {"002", 0, 0, 50}}, 780 + 200 - 510 - 300 + 1799},
        {"whole cash book with post-dated cheques", opcoes(true, true, false), 800, {500, 650, 700}, 300, 200, {800, 840},
         {{"001", 0, 0, 1749}, {"002", 0, 0, 50}}, 780 + 200 - 510 - 300 + 1799},
        {"balances at the end date from the cash book", opcoes(true, false, true), 800, {500, 650, 700}, 300, 200, {},
         {{"001", 300, 50, 750}, {"002", 0, 150, -50}}, 780 + 200 - 510 - 300 + 700},
        {"one account with its cheques", opcoes(false, true, false), 1000, {700, 750}, 300, 50, {850}, {},
         780 + 200 - 510 - 300},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        kit::db::Transaction tr(&t.db());
        const E::Extrato e = E::reuneExtrato(tr, c.o);
        // The rows are read through the same transaction that gathered the totals, so this must
        // come before the rollback. The totals in the statement are plain values and are compared
        // after it.
        const std::vector<double> s = saldos(lidas(tr, c.o, e));
        tr.rollback();
        EXPECT_EQ(e.saldoAnterior, c.anterior);
        EXPECT_EQ(s, c.saldos);
        EXPECT_EQ(e.totalDebitos, c.debitos);
        EXPECT_EQ(e.totalCreditos, c.creditos);
        EXPECT_EQ(e.saldoFinal, c.saldos.back());
        std::vector<double> cheques;
        for (const auto& ch : e.cheques) cheques.push_back(ch.saldo);
        EXPECT_EQ(cheques, c.cheques);
        std::vector<std::tuple<QString, double, double, double>> contas;
        for (const auto& ct : e.contas) contas.emplace_back(ct.conta, ct.debito, ct.credito, ct.saldo);
        EXPECT_EQ(contas, c.contas);
        EXPECT_EQ(e.resultado, c.resultado);
    }

    // The summary: the first day's orders; a part-paid instalment due
    // before the period counts its open 200,00 as overdue; an instalment
    // and a title with no mark count as open.
    kit::db::Transaction tr(&t.db());
    // Only the first day is passed, and it divides the titles: one due on 10/03 is still to come,
    // one due earlier is overdue. To come are 200 + 500 + 80 receivable and 250 + 60 + 200
    // payable; the payable marked as paid is left out.
    const E::Resumo r = E::resumo(tr, dia(10));
    EXPECT_EQ(r.vendasDoDia, 1234.5);
    EXPECT_EQ(r.receberAVencer, 780);
    EXPECT_EQ(r.receberVencidas, 200);
    EXPECT_EQ(r.pagarAVencer, 510);
    EXPECT_EQ(r.pagarVencidas, 300);
    const E::Extrato e = E::reuneExtrato(tr, opcoes(true, true, false));
    const std::vector<E::Linha> l = lidas(tr, opcoes(true, true, false), e);
    ASSERT_EQ(l.size(), 3u);
    // The two history texts are joined with a dash, except when they are equal: PGTO and LUZ give
    // "PGTO - LUZ", while VENDA twice gives one "VENDA".
    EXPECT_EQ(l[0].historico, "PGTO - LUZ");
    EXPECT_EQ(l[1].historico, "VENDA");
    EXPECT_EQ(l[0].nCheque, "123");
    EXPECT_EQ(std::make_tuple(l[0].conta, l[0].numd, l[0].debito, l[0].credito),
              std::make_tuple(QString("001"), QString("NF9"), 300.0, 0.0));
    EXPECT_EQ(e.cheques[0].documento, "CH1");
    EXPECT_EQ(e.totalCheques, 140);

    // Balances from the cash book: the gauge is told the rows up to the end
    // date (all but the one of 25/03) before they are walked, and fills.
    kit::ui::GaugeBar gauge;
    relatorio::Progresso progresso(&gauge);
    E::reuneExtrato(tr, opcoes(true, false, true), &progresso);
    // Rows 1 to 5 are dated from 05/03 to 18/03, so both figures are 5. The rows before the period
    // count too, since balances from the cash book need them.
    EXPECT_EQ(std::make_pair(gauge.maximum(), gauge.progress()), std::make_pair(5, 5));

    // The accounts band replaces the user's rows only.
    E::gravaContas(tr, 7, e.contas);
    E::gravaContas(tr, 8, {e.contas[0]});
    E::gravaContas(tr, 7, e.contas);
    tr.commit();
    EXPECT_EQ(t.rows("SELECT HIST1, VALOR_PA FROM X_RECTEMP WHERE USUARIO = 7 ORDER BY HIST1"),
              (QList<QVariantList>{{"001", 1749.0}, {"002", 50.0}}));
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM X_RECTEMP WHERE USUARIO = 8").toInt(), 1);
}

// The flow starts from the present balances, 1799, and adds or takes each open title on its due
// date. The day's subtotal starts again at each date while the running balance goes on. Dates with
// nothing open give no day: 12/03 has only a paid title.
TEST(FluxoDeCaixa, DaysLinesDailyBalancesAndWhatFellDueBefore)
{
    TestDb t;
    deposito(t);
    kit::db::Transaction tr(&t.db());
    const E::Fluxo f = E::reuneFluxo(tr, dia(10), dia(20));
    EXPECT_EQ(f.saldoContas, 1799);
    using T = E::Tipo;
    // date, (kind, amount, day so far, running)..., day's balance
    struct Esperado {
        QDate data;
        std::vector<std::tuple<T, double, double, double>> linhas;
        double saldo;
    };
    const std::vector<Esperado> esperados = {
        {dia(10), {{T::Receber, 200, 200, 1999}}, 1999},
        {dia(11), {{T::Pagar, 250, -250, 1749}}, 1749},
        {dia(13), {{T::Pagar, 60, -60, 1689}}, 1689},
        {dia(15), {{T::Receber, 500, 500, 2189}, {T::Pagar, 200, 300, 1989}}, 1989},
        {dia(20), {{T::Receber, 80, 80, 2069}}, 2069},
    };
    // Stops the test here if the number of days differs, since the loop indexes both lists by the
    // same position.
    ASSERT_EQ(f.dias.size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.dias[i].data, esperados[i].data);
        std::vector<std::tuple<T, double, double, double>> linhas;
        for (const auto& l : f.dias[i].linhas) linhas.emplace_back(l.tipo, l.valor, l.saldoDoDia, l.saldo);
        EXPECT_EQ(linhas, esperados[i].linhas);
        EXPECT_EQ(f.dias[i].saldo, esperados[i].saldo);
    }
    EXPECT_EQ(f.receberAntes, 200);
    EXPECT_EQ(f.pagarAntes, 300);
    // What fell due before the period stays out of the daily balances and enters only here: 2069 +
    // 200 - 300 = 1969, the same figure as the statement's result with present balances.
    EXPECT_EQ(f.saldoFinal, 2069 + 200 - 300);

    E::gravaFluxo(tr, 7, f);
    tr.commit();
    // X_RECTEMP gets one row for each of the five days, while X_MOVITEMP gets one for each title,
    // as the two of 15/03 show.
    EXPECT_EQ(t.scalar("SELECT COUNT(*) FROM X_RECTEMP WHERE USUARIO = 7").toInt(), 5);
    EXPECT_EQ(t.rows("SELECT DESCRICAO, N_VENDAS, TOTAL_VISTA FROM X_MOVITEMP WHERE USUARIO = 7 AND DATA = :D ORDER BY N_VENDAS",
                     {{"D", QDateTime(dia(15), QTime(0, 0))}}),
              (QList<QVariantList>{{"Contas a Receber", 1, 500.0}, {"Contas a Pagar", 2, 200.0}}));
}

namespace {

// Opens the real windows over the same depot and catches the printouts in the preview host, so the
// tests read the printed text instead of a screen.
struct JanelaDoExtrato : FinanceFixture<AppEnv> {
    kit::report::TestPreviewHost previews;

    void SetUp() override
    {
        // Today is the period's first day. The windows take their starting dates from this clock,
        // so the tests can expect 10/03/2024 before anything is typed.
        env.seams.clock.set(QDateTime(dia(10), QTime(9, 0)));
        deposito(env.t);
    }
    void entraCom(std::initializer_list<int> posicoes)
    {
        env.loginWithRights(posicoes);
        // Set in the session after the login; the printout's heading is expected to carry this
        // name.
        data::sessao().empresa["NOME"] = "MARMORARIA PEDRA BELA";
    }
    // Types the period as a person does, from the first field.
    static void periodo(TF_Extcon& f, const QString& de, const QString& ate)
    {
        // Only digits are typed, since the field's mask supplies the slashes. The Enter after the
        // first date must move the focus to the second field, or the end date would be typed over
        // the start date.
        kit::ui::test::NaTela tela(&f);
        tela.clica(f.MaskEdit1);
        tela.digita(de + "\r" + ate + "\r");
    }
};

}  // namespace

// Prints four times from one open window, so it also shows that options changed between prints
// leave nothing behind from the one before. Position 67 opens the window and 87 enables its
// situation button.
TEST_F(JanelaDoExtrato, StatementOfTheCashBookAndOfOneAccountAndTheCashFlow)
{
    entraCom({67, 87});
    env.abre(QStringLiteral("ExtratosdeContasCorrentes1Click"), F_Extcon, [&](TF_Extcon& f) {
        EXPECT_EQ(f.MaskEdit1->text(), "10/03/2024");
        EXPECT_TRUE(f.ck_CaixaGeral->isChecked());
        // The account list is of use only for a single account, so it stays disabled while the
        // whole cash book is ticked, as it is on opening.
        EXPECT_FALSE(f.cb_Conta->isEnabled());
        EXPECT_TRUE(f.bt_Situacao->isEnabled());
        periodo(f, "10032024", "20032024");
        f.ck_ChequePre->click();
        f.bt_Imprimir->click();
        // Has to stop the callback when nothing was printed, because the next lines read the last
        // preview.
        ASSERT_EQ(previews.count(), 1);
        std::map<QString, QColor> cores;
        const QStringList t = textos(previews.last(), &cores);
        // The texts must appear in this order, with others allowed between them. Order matters
        // because amounts repeat: "800,00" is first the balance before the period and later the
        // balance with the first cheque.
        EXPECT_TRUE(emOrdem(t, {"MARMORARIA PEDRA BELA", "MOVIMENTO DE CAIXA NO PERÍODO DE:   10/03/2024   ATÉ   20/03/2024",
                                "Saldo Anterior..............", "800,00",
                                "12/03/2024", "PGTO - LUZ", "001", "123", "NF9", "300,00", "500,00",
                                "12/03/2024", "VENDA", "002", "150,00", "650,00", "18/03/2024", "JUROS - ", "50,00", "700,00",
                                "TOTAIS................:", "300,00", "200,00", "700,00",
                                "Conta: 001", "Venc.: 15/03/2024", "Data : 01/03/2024", "Doc. : CH1", "100,00", "800,00",
                                "Conta: 002", "40,00", "840,00",
                                "Conta.:  001", "1.749,00", "Conta.:  002", "50,00",
                                "Total de Vendas do Dia:", "1.234,50", "(+) Receber a Vencer....:", "780,00",
                                "(+) Receber Vencidas...:", "200,00", "(+) Saldo das Contas....:", "1.799,00", "+ Pré:", "140,00",
                                "(-) Pagar a Vencer........:", "510,00", "(-) Pagar Vencidas.......:", "300,00",
                                "Resultado....................:", "1.969,00"}));
        EXPECT_EQ(cores["1.969,00"], QColor(Qt::blue));
        EXPECT_FALSE(t.contains("Debito:")) << "the period's movement shows only with balances from the cash book";
        // The accounts band is stored under the session's number, one row for each of the two
        // accounts.
        EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM X_RECTEMP WHERE USUARIO = :U", {{"U", data::sessao().copia}}).toInt(), 2);
        EXPECT_TRUE(f.bt_Imprimir->isEnabled());
        EXPECT_TRUE(f.bt_Situacao->isEnabled());

        // Unticked without a choice: the first account, no account text.
        f.ck_ChequePre->click();
        f.ck_CaixaGeral->click();
        EXPECT_TRUE(f.cb_Conta->isEnabled());
        f.bt_Imprimir->click();
        const QStringList u = textos(previews.last());
        EXPECT_TRUE(emOrdem(u, {"EXTRATO DA CONTA   NO PERÍODO DE:   10/03/2024   ATÉ   20/03/2024", "1.000,00", "PGTO - LUZ",
                                "700,00", "JUROS - ", "750,00", "TOTAIS................:", "300,00", "50,00", "750,00"}));
        // "VENDA" is a row of 002, and the summary and the accounts band belong to the whole cash
        // book, so none of them may show on the statement of 001.
        EXPECT_FALSE(u.contains("VENDA") || u.contains("Resultado....................:") || u.contains("Conta.:  001"));

        // The second account chosen, then the whole cash book again.
        f.cb_Conta->setCurrentIndex(1);
        // In Qt, changing the index from code does not emit activated, which is kept for a choice
        // made by the user. It is emitted by hand so that the window's handler runs.
        emit f.cb_Conta->activated(1);
        f.bt_Imprimir->click();
        EXPECT_TRUE(emOrdem(textos(previews.last()), {"EXTRATO DA CONTA 002  CAIXA  NO PERÍODO DE:   10/03/2024   ATÉ   20/03/2024",
                                                     "-200,00", "VENDA", "-50,00"}));
        f.ck_CaixaGeral->click();
        // Going back to the whole cash book also drops the chosen account, so a later untick
        // starts without a choice.
        EXPECT_EQ(f.cb_Conta->currentIndex(), -1);

        // The cash flow.
        f.ck_Fluxo->click();
        f.bt_Imprimir->click();
        // The days 11/03 and 13/03 are printed too but not listed here; their amounts show in the
        // balances that follow, such as 1.989,00 on 15/03.
        EXPECT_TRUE(emOrdem(textos(previews.last()),
                            {"FLUXO DE CAIXA DO PERIODO:   10/03/2024   ATÉ   20/03/2024", "Saldo das Contas", "1.799,00",
                             "10/03/2024", "Contas a Receber", "200,00", "0,00", "200,00", "Saldo do Dia", "1.999,00",
                             "15/03/2024", "Receber", "Pagar", "Saldo", "Contas a Receber", "500,00", "0,00", "500,00",
                             "Contas a Pagar", "0,00", "200,00", "300,00", "Saldo do Dia", "1.989,00",
                             "20/03/2024", "Contas a Receber", "80,00", "Saldo do Dia", "2.069,00",
                             "Contas a receber antes do periodo:", "200,00", "Contas a pagar antes do período", "300,00",
                             "Saldo Final", "1.969,00"}));
        // One row per title: one each on 10/03, 11/03, 13/03 and 20/03, and two on 15/03.
        EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM X_MOVITEMP WHERE USUARIO = :U", {{"U", data::sessao().copia}}).toInt(), 6);

        // A date that cannot be read stops before anything runs.
        f.MaskEdit2->clear();
        f.bt_Imprimir->click();
        env.seams.prompts.expectShown(E::kDataInvalida);
        // Still the four earlier prints: the whole cash book, the first account, the second
        // account and the cash flow. The refused one added none and must leave the button enabled
        // for another try.
        EXPECT_EQ(previews.count(), 4);
        EXPECT_TRUE(f.bt_Imprimir->isEnabled());
        f.bt_Sair->click();
    });
}

// First prints with balances worked out at the end date, then with a period older than any row,
// where every figure must come out as zero.
TEST_F(JanelaDoExtrato, BalancesAtTheEndDateAndAnEmptyPeriodWithAResultOfZeroInRed)
{
    // The "V" in the 28th place of CONTROLE is what turns on balances from the cash book in this
    // test. It is written both to the table and, after the login, to the session.
    altera(env.t, "PARAM", {{"CONTROLE", QString(27, 'F') + "V"}});
    entraCom({67});
    data::sessao().parametros["CONTROLE"] = QString(27, 'F') + "V";
    env.abre(QStringLiteral("ExtratosdeContasCorrentes1Click"), F_Extcon, [&](TF_Extcon& f) {
        EXPECT_FALSE(f.bt_Situacao->isEnabled()) << "without position 87";
        periodo(f, "10032024", "20032024");
        f.bt_Imprimir->click();
        // The accounts show what they held on 20/03: 1000 - 300 + 50 = 750 and -200 + 150 = -50.
        // Their sum of 700 replaces the present 1.799,00 and brings the result to 870,00.
        EXPECT_TRUE(emOrdem(textos(previews.last()), {"Conta.:  001", "Debito:", "300,00", "Crédito:", "50,00", "Saldo:", "750,00",
                                                     "Conta.:  002", "0,00", "150,00", "-50,00", "(+) Saldo das Contas....:", "700,00",
                                                     "Resultado....................:", "870,00"}));
        EXPECT_FALSE(f.bt_Situacao->isEnabled()) << "still without position 87 after printing";

        // A period before everything: nothing moved, every figure 0.
        env.t.exec("DELETE FROM CONTASR");
        env.t.exec("DELETE FROM CONTASP");
        env.t.exec("DELETE FROM MOVIMENTO");
        f.MaskEdit1->setDate(QDate(1990, 1, 1));
        f.MaskEdit2->setDate(QDate(1990, 1, 31));
        f.bt_Imprimir->click();
        std::map<QString, QColor> cores;
        const QStringList t = textos(previews.last(), &cores);
        EXPECT_TRUE(emOrdem(t, {"Saldo Anterior..............", "0,00", "TOTAIS................:", "0,00", "0,00", "0,00",
                                "Resultado....................:", "0,00"}));
        EXPECT_FALSE(t.contains("Conta.:  001")) << "no cash-book row up to the end date";
        // The result is blue only when above zero, as 1.969,00 was in the other test; this checks
        // the boundary.
        EXPECT_EQ(cores["0,00"], QColor(Qt::red)) << "a result of zero is not above zero";
        f.bt_Sair->click();
    });
}

// Position 3 opens the payment window and 67 allows the statement, so the user needs both to get
// through the pop-up entry.
TEST_F(JanelaDoExtrato, OpensFromThePaymentWindowsPopUpEntry)
{
    entraCom({3, 67});
    env.abre(QStringLiteral("BaixadeContasaPagar1Click"), F_Bpagar, [&](TF_Bpagar& f) {
        bool aberto = false;
        // The handler is registered before the trigger, which opens the statement as a modal
        // window. The flag is checked afterwards because, if no window opened, the expectation
        // inside the handler would not run and the test would pass without proving anything.
        env.seams.modals.once<TF_Extcon>([&](TF_Extcon& e) {
            aberto = true;
            EXPECT_EQ(e.MaskEdit2->date(), dia(10));
            return kit::ui::mrNone;
        });
        f.act_Extcon->trigger();
        EXPECT_TRUE(aberto);
        f.bt_Sair->click();
    });
}
