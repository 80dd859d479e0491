// The financial situation: its figures over a small depot against a fixed
// today (due today is to come, interest per day late, a mark left empty
// counted as open), the window opened from the statement with its period,
// its colours and its printout.
#include "finance/relatorios/PainelSituacao.h"
#include "finance/relatorios/Situacao.h"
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

#include <QLabel>
#include <QPushButton>

using namespace kit::test;
namespace S = situacao;

namespace {

// The day comes first and the month defaults to March, so dia(20) is 20 March 2024 and dia(5, 4)
// is 5 April.
QDate dia(int d, int m = 3) { return QDate(2024, m, d); }
const QDate kHoje = dia(20);

// Receivables: 1.000,00 due ten days ago with 200,00 received; 300,00 due
// today; 400,00 and 600,00 to come (the last after the period); 250,00 due
// in the period, settled with 50,00 of discount, 5,00 of fee and 7,00 of
// fine; a legacy 100,00 with no mark due before the period. Payables: one
// overdue, one due today, one after the period, two paid (one inside the
// period, one before it). One account.
void deposito(TestDb& t)
{
    const auto grava = [&](const Linha& l) { l.grava(t); };
    // The rate is a percentage per day late: 800,00 open for ten days at 0.5 gives 40,00 of
    // interest.
    altera(t, "PARAM", {{"JUROS", 0.5}});
    grava(linhas::conta("001", "BANCO").com("SALDO", 1000.0));
    // The instalments come back in the order given, so a[0] is the 1.000,00 due on the 10th, which
    // the next receipt leaves with 800,00 open.
    const auto a = vendeAPrazo(t, 1, 9, "CLIENTE", dia(1), {{dia(10), 1000}, {dia(20), 300}, {dia(25), 400}, {dia(5, 4), 600}});
    recebe(t, a[0], "001", dia(18), 200);
    const auto b = vendeAPrazo(t, 2, 9, "CLIENTE", dia(1), {{dia(15), 250}});
    // The 200 received and the 50 of discount together settle the 250. The account gains just the
    // 200, so after both receipts its balance is 1000 + 200 + 200 = 1400.
    recebe(t, b[0], "001", dia(15), 200, 50, 5, 7);
    // Due on 1 March, this title falls outside a period starting on the 10th and shows up in the
    // overall figures alone, 19 days late.
    grava(linhas::contaAReceber(50, 0, 1, dia(1), 100).com("HIST_PGTO", QVariant()));
    grava(linhas::contaAPagar(1, "7", "PEDREIRA", dia(12), 500));
    grava(linhas::contaAPagar(2, "7", "PEDREIRA", dia(20), 300));
    // Due before the period but paid inside it, so it shows that paid titles are placed by DTPAG
    // and not by their due date.
    grava(linhas::contaAPagar(3, "7", "PEDREIRA", dia(1), 150).com("PC", "1").com("CREDI", 150.0).com("DTPAG", dia(15)));
    grava(linhas::contaAPagar(4, "7", "PEDREIRA", dia(1, 2), 90).com("PC", "1").com("CREDI", 90.0).com("DTPAG", dia(1, 2)));
    grava(linhas::contaAPagar(5, "7", "PEDREIRA", dia(10, 4), 1000));
}

// Collects the texts in page and item order, which the order check on the printout relies on. When
// cores is given it also keeps the colour of each text; a text printed more than once keeps the
// colour of its last occurrence.
QStringList textos(const kit::report::Document& d, std::map<QString, QColor>* cores = nullptr)
{
    QStringList t;
    for (const auto& p : d.pages)
        for (const auto& item : p.items)
            if (const auto* x = std::get_if<kit::report::TextItem>(&item)) {
                t << x->text;
                if (cores) (*cores)[x->text] = x->color;
            }
    return t;
}

}  // namespace

// Interest is simple: open amount times rate over 100 times days late, so 100 at 0.5 for one day
// gives 0.5. A due date of today, a later one, a rate of zero and a null date give zero. A result
// of zero still counts as blue, and one cent below it turns red.
TEST(Situacao, InterestPerDayLateAndNothingBeforeTheDueDate)
{
    struct Caso {
        double aberto, taxa;
        QDate vencimento;
        double juros;
    } casos[] = {
        {800, 0.5, kHoje.addDays(-10), 40},
        {800, 0.5, kHoje, 0},
        {800, 0.5, kHoje.addDays(3), 0},
        {100, 0.5, kHoje.addDays(-1), 0.5},
        {800, 0, kHoje.addDays(-10), 0},
        {800, 0.5, QDate(), 0},
    };
    for (const Caso& c : casos) EXPECT_DOUBLE_EQ(S::juros(c.aberto, c.taxa, c.vencimento, kHoje), c.juros);
    EXPECT_EQ(S::corDoResultado(0), QColor(Qt::blue));
    EXPECT_EQ(S::corDoResultado(-0.01), QColor(Qt::red));
}

TEST(Situacao, FiguresOfThePeriodAndOverall)
{
    TestDb t;
    deposito(t);
    // Both calculations read through this one transaction, so they see the same depot; nothing is
    // written in it.
    kit::db::Transaction tr(&t.db());
    const S::Figuras f = S::calcula(tr, {dia(10), dia(31)}, kHoje);
    // Flattens the figures in a fixed order so that one comparison covers the whole block; the
    // expected lists below must keep that order.
    const auto receber = [](const S::Receber& r) {
        return std::vector<double>{r.aVencer, r.vencidas, r.aberto, r.juros, r.cartorio, r.tarifas, r.multas, r.recebidas, r.total};
    };
    // To come is 300 + 400, overdue is 1000 - 200, and the total is 1500 open + 40 interest + 50 +
    // 5 = 1595. The fine of 7 and the 200 received are reported but stay out of the total.
    EXPECT_EQ(receber(f.receberPeriodo), (std::vector<double>{700, 800, 1500, 40, 50, 5, 7, 200, 1595}));
    // Over the whole depot the 600 of April and the legacy 100 join in. Interest is 40 + 100 x
    // 0.5% x 19 days = 49.5, and the total is 2200 + 49.5 + 50 + 5.
    EXPECT_EQ(receber(f.receberGeral), (std::vector<double>{1300, 900, 2200, 49.5, 50, 5, 7, 200, 2304.5}));
    const auto pagar = [](const S::Pagar& p) { return std::vector<double>{p.aVencer, p.vencidas, p.pagas, p.total}; };
    // The total is what is still owed, 300 + 500; the 150 paid is not part of it.
    EXPECT_EQ(pagar(f.pagarPeriodo), (std::vector<double>{300, 500, 150, 800}));
    EXPECT_EQ(pagar(f.pagarGeral), (std::vector<double>{1300, 500, 240, 1800}));
    EXPECT_EQ(f.periodo.saldoContas, 1400);
    // The result is open receivables less open payables plus the account balance, here 2100.
    // Interest, fees and fines do not enter it.
    EXPECT_EQ(f.periodo.valor, 700 + 800 - 300 - 500 + 1400);
    EXPECT_EQ(f.geral.valor, 1300 + 900 - 1300 - 500 + 1400);

    // The overall figures do not depend on the period.
    const S::Figuras outro = S::calcula(tr, {dia(1, 1), dia(2, 1)}, kHoje);
    EXPECT_EQ(receber(outro.receberGeral), receber(f.receberGeral));
    EXPECT_EQ(pagar(outro.pagarGeral), pagar(f.pagarGeral));
    // No title of the depot falls in these two January days, so the nine receivable figures are
    // zero.
    EXPECT_EQ(receber(outro.receberPeriodo), (std::vector<double>(9, 0.0)));
}

using JanelaDaSituacao = FinanceFixture<AppEnv>;

TEST_F(JanelaDaSituacao, OpensFromTheStatementOverItsPeriodAndPrintsItsFigures)
{
    // The clock is pinned before the window opens, so that its figures match those calculated
    // against kHoje in the test above.
    env.seams.clock.set(QDateTime(kHoje, QTime(9, 0)));
    deposito(env.t);
    env.loginWithRights({67, 87});
    data::sessao().empresa["NOME"] = "MARMORARIA PEDRA BELA";
    kit::report::TestPreviewHost previews;
    env.abre(QStringLiteral("ExtratosdeContasCorrentes1Click"), F_Extcon, [&](TF_Extcon& e) {
        // These two dates travel from the statement into the title of the situation window and
        // into its period figures.
        e.MaskEdit1->setDate(dia(10));
        e.MaskEdit2->setDate(dia(31));
        abreDialogo<TF_Situacao>(env.seams, e.bt_Situacao, [&](TF_Situacao& s) {
            EXPECT_EQ(s.windowTitle(), "Situação Financeira  de: 10/03/2024 Até 31/03/2024");
            // Before "Processar" the printout carries the zeros.
            s.bt_Imprimir->click();
            EXPECT_FALSE(textos(previews.last()).contains("1.595,00"));
            EXPECT_TRUE(textos(previews.last()).contains("0,00"));

            s.bt_Processar->click();
            // The keys end in P for the period and in G for the overall figures.
            const auto r = [&](const char* k) { return s.pn_Receber->valor(k)->text(); };
            const auto p = [&](const char* k) { return s.pn_Pagar->valor(k)->text(); };
            EXPECT_EQ(QStringList({r("AVencerP"), r("VencidasP"), r("JurosP"), r("CartorioP"), r("TarifasP"), r("MultasP"),
                                   r("RecebidasP"), r("TotalP")}),
                      QStringList({"700,00", "800,00", "40,00", "50,00", "5,00", "7,00", "200,00", "1.595,00"}));
            EXPECT_EQ(r("JurosG"), "49,50");
            EXPECT_EQ(r("TotalG"), "2.304,50");
            EXPECT_EQ(QStringList({p("AVencerP"), p("VencidasP"), p("PagasP"), p("TotalP"), p("PagasG"), p("TotalG")}),
                      QStringList({"300,00", "500,00", "150,00", "800,00", "240,00", "1.800,00"}));
            // Three receivables of the period are open: the 800 left of the first, the 300 and the
            // 400. The settled 250 is not counted, and progress equal to the maximum means the bar
            // has run to its end.
            EXPECT_EQ(s.pn_Receber->gauge("AVencerP")->maximum(), 3) << "the period's open rows";
            EXPECT_EQ(s.pn_Receber->gauge("AVencerP")->progress(), 3);
            EXPECT_EQ(s.resultados.at("ResultadoP")->text(), "2.100,00");
            EXPECT_EQ(s.resultados.at("ResultadoG")->text(), "1.800,00");
            EXPECT_EQ(s.resultados.at("SaldoContasG")->text(), "1.400,00");
            EXPECT_EQ(s.resultados.at("ResultadoP")->palette().color(QPalette::WindowText), QColor(Qt::blue));

            // A new title due today turns the period's result negative.
            linhas::contaAPagar(6, "7", "PEDREIRA", kHoje, 5000).grava(env.t);
            // The figures are read again on this click. The 5000 due today counts as to come, so
            // payables go from 300 to 5300 and the result from 2100 to -2900.
            s.bt_Processar->click();
            EXPECT_EQ(s.resultados.at("ResultadoP")->text(), "-2.900,00");
            EXPECT_EQ(s.resultados.at("ResultadoP")->palette().color(QPalette::WindowText), QColor(Qt::red));
            s.bt_Imprimir->click();
            std::map<QString, QColor> cores;
            // The same captions are printed for the period and for the overall figures, so it is
            // the order that ties 1.300,00 and 2.304,50 to the second block. The overall result is
            // 1800 - 5000 = -3200.
            EXPECT_TRUE(emOrdem(textos(previews.last(), &cores),
                                {"MARMORARIA PEDRA BELA", "Situação Financeira  de: 10/03/2024 Até 31/03/2024", "A RECEBER",
                                 "Por Período:", "Geral", "A Vencer no Período:", "700,00", "Juros no Período:", "40,00",
                                 "Total a Receber:", "1.595,00", "A Vencer no Período:", "1.300,00", "Total a Receber:", "2.304,50",
                                 "A PAGAR", "A Vencer no Período:", "5.300,00", "Pagas no Período:", "150,00", "Total a Pagar:",
                                 "5.800,00", "Total a Vencer:", "6.300,00", "Total Geral:", "6.800,00", "RESULTADO",
                                 "Receber a vencer (+)", "700,00", "Saldo das Contas (+)", "1.400,00", "Valor Apurado", "-2.900,00",
                                 "Valor Apurado", "-3.200,00"}));
            EXPECT_EQ(cores["-2.900,00"], QColor(Qt::red));
        });
        e.bt_Sair->click();
    });
}
