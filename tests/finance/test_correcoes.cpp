// Balance and cost-centre corrections: the balances the correction leaves,
// a correction while another workstation posts, and the expense codes and
// histories the cost-centre window rewrites.
#include "data/Operacao.h"
#include "finance/contas/Correcoes.h"
#include "finance/contas/Lancamentos.h"
#include "finance/contas/U_Corcentro.h"
#include "finance/contas/U_Corconta.h"
#include "forms/Relatorio.h"
#include "kit/ui/Controls.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/NoServidor.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <atomic>
#include <thread>

using namespace kit::test;
namespace ui = kit::ui;
namespace L = lancamentos;

namespace {

struct Correcoes : FinanceFixture<AppEnv> {
    double saldo(const QString& conta)
    {
        return env.t.scalar("SELECT SALDO FROM CONTAS WHERE CONTA = :C", {{"C", conta}}).toDouble();
    }
};

}  // namespace

TEST_F(Correcoes, ProcessingSetsEveryBalanceToTheCreditsLessTheDebitsOfItsCashBookRows)
{
    const QDate d(2024, 3, 1);
    insere(linhas::conta("A", "BANCO").com("SALDO", 5.0));
    insere(linhas::conta("B", "SEM MOVIMENTO").com("SALDO", 77.0));
    insere(linhas::conta("C", "VAZIOS"));
    insere(linhas::caixa(1, "A", d, 600));
    insere(linhas::caixa(2, "A", d.addYears(-3), 400));
    insere(linhas::caixa(3, "A", d, -200));
    insere(linhas::caixa(4, "A", d, -50).com("PLCON", "0000"));   // a transfer out
    insere(linhas::caixa(5, "C", d, 0).com("CREDI", QVariant()));  // both amounts empty
    insere(linhas::caixa(6, "C", d, 10.1));
    insere(linhas::caixa(7, "C", d, -0.3));
    env.loginWithRights({97});
    env.abre(QStringLiteral("CorreodeSaldos2Click"), F_Corconta, [&](TF_Corconta& f) {
        ui::test::NaTela tela(&f);
        EXPECT_EQ(f.Qy_Caixa.recordCount(), 7) << "the whole cash book at opening";
        f.BitBtn1->click();
        EXPECT_EQ(f.Gauge1->maximum(), 3);
        EXPECT_EQ(f.Gauge1->progress(), 3);
        // Committed at once.
        EXPECT_EQ(saldo("A"), 750.0);
        EXPECT_EQ(saldo("B"), 0.0);
        EXPECT_EQ(L::centavos(saldo("C")), 980);
        f.Qy_Contas.locate("CONTA", "A");
        EXPECT_EQ(f.Qy_Contas.fieldByName("SALDO").asDouble(), 750.0);
    });
}

TEST_F(Correcoes, TheCostCentreWindowRecodesCashBookAndPayablesRows)
{
    const QDate d(2024, 3, 10);
    insere(linhas::despesa(1, "5010", "ALUGUEL"));
    insere(linhas::despesa(2, "5020", "ENERGIA"));
    insere(linhas::caixa(1, "A", d, -10).com("PLCON", "5010").com("HIST", "LUZ").com("HIST1", "LUZ"));
    insere(linhas::caixa(2, "A", d, -20).com("PLCON", "5015").com("HIST", "AGUA"));
    // Payables: two in the period, one before it, one with a code not in the chart.
    insere(linhas::contaAPagar(1, "1", "CEMIG", d, 50).com("DTLAN", d).com("PLCON", "5020").com("HIST", "conta de luz"));
    insere(linhas::contaAPagar(2, "1", "X", d, 50).com("DTLAN", d).com("PLCON", "5010").com("HIST", "OUTRA"));
    insere(linhas::contaAPagar(3, "1", "X", d, 50).com("DTLAN", d.addDays(-20)).com("PLCON", "5010").com("HIST", "VELHA"));
    insere(linhas::contaAPagar(4, "1", "X", d, 50).com("DTLAN", d).com("PLCON", "5999").com("HIST", "SEM PLANO"));
    env.loginWithRights({77});
    env.abre(QStringLiteral("CorreodoCentrodeCusto1Click"), F_Corcentro, [&](TF_Corcentro& f) {
        ui::test::NaTela tela(&f);
        EXPECT_FALSE(f.Button1->isEnabled());
        // "X" on the cash book: the expense ENERGIA to the first row, then the next.
        f.Qy_Tabdes.locate("PLCON", "5020");
        f.Qy_Caixa.locate("CODIGO", 1);
        f.SpeedButton1->click();
        EXPECT_EQ(f.Qy_Caixa.fieldByName("CODIGO").asInteger(), 2) << "moved on to the next row";
        f.SpeedButton1->click();
        EXPECT_EQ(env.t.rows("SELECT CODIGO, PLCON, HIST, HIST1 FROM CAIXA ORDER BY CODIGO"),
                  (QList<QVariantList>{{1, "5020", "LUZ", "LUZ"}, {2, "5020", "AGUA", QVariant()}}));

        // The payables: a history search in any case.
        tela.clica(f.CheckBox1);
        tela.tecla(Qt::Key_Space);
        EXPECT_TRUE(f.Button1->isEnabled());
        tela.clica(f.Edit1);
        tela.digita("luz");
        ASSERT_EQ(f.Qy_Contasp.recordCount(), 1);
        EXPECT_EQ(f.Qy_Contasp.fieldByName("CODIGO").asInteger(), 1);
        // "X" there sets the code and the expense's name.
        f.Qy_Tabdes.locate("PLCON", "5010");
        f.SpeedButton1->click();
        EXPECT_EQ(env.t.rows("SELECT PLCON, HIST FROM CONTASP WHERE CODIGO = 1"), (QList<QVariantList>{{"5010", "ALUGUEL"}}));

        // A period, then the titles rewritten from the chart: only that
        // period's rows whose code is in the chart.
        f.Edit1->clear();
        env.seams.prompts.clearShown();
        tela.clica(f.MaskEdit1);
        tela.tecla(Qt::Key_Home);
        tela.digita("01032024\t10032024\t");
        EXPECT_EQ(f.Qy_Contasp.recordCount(), 3);
        f.Button1->click();
        EXPECT_EQ(env.t.rows("SELECT CODIGO, PLCON, HIST FROM CONTASP ORDER BY CODIGO"),
                  (QList<QVariantList>{{1, "5010", "ALUGUEL"},
                                       {2, "5010", "ALUGUEL"},
                                       {3, "5010", "VELHA"},
                                       {4, "5999", "SEM PLANO"}}));
    });
}

// A history many cash-book rows hold is listed by walking the codes' index;
// one few hold, by reading the rows as stored and sorting them: the same
// order either way, rows of one code in the order they were entered.
TEST_F(Correcoes, TheHistorySearchListsByCodeWhetherManyOrFewRowsHoldTheText)
{
    const QDate d(2024, 3, 10);
    for (int c = 1; c <= 40; ++c)
        insere(linhas::caixa(c, "A", d, -10).com("PLCON", QString::number(5050 - 10 * (c / 3))).com("HIST", QString("LUZ %1").arg(c)));
    const auto esperado = [&](const QString& texto) {
        QList<qint64> c;
        for (const QVariantList& r : env.t.rows("SELECT CODIGO, HIST FROM CAIXA ORDER BY PLCON, CODIGO"))
            if (r.value(1).toString().contains(texto)) c << r.value(0).toLongLong();
        return c;
    };
    env.loginWithRights({77});
    env.abre(QStringLiteral("CorreodoCentrodeCusto1Click"), F_Corcentro, [&](TF_Corcentro& f) {
        const auto lista = [&f] {
            QList<qint64> c;
            for (f.Qy_Caixa.first(); !f.Qy_Caixa.eof(); f.Qy_Caixa.next()) c << f.Qy_Caixa.fieldByName("CODIGO").asInteger();
            return c;
        };
        ui::test::NaTela tela(&f);
        tela.clica(f.Edit1);
        tela.digita("luz");   // every row
        EXPECT_EQ(lista(), esperado("LUZ"));
        tela.digita(" 1");    // eleven of them
        EXPECT_EQ(lista(), esperado("LUZ 1"));
        EXPECT_EQ(lista().size(), 11);
    });
}

TEST_F(Correcoes, ThePeriodListsKeepOnlyExpenseCodesAndAnIncompleteDateIsRefused)
{
    const QDate d(2024, 3, 10);
    insere(linhas::caixa(1, "A", d, -10).com("PLCON", "5010"));
    insere(linhas::caixa(2, "A", d, -10).com("PLCON", "0000"));
    insere(linhas::caixa(3, "A", d, 10).com("PLCON", "1010"));
    insere(linhas::caixa(4, "A", d.addDays(1), -10).com("PLCON", "5010"));
    env.loginWithRights({77});
    env.abre(QStringLiteral("CorreodoCentrodeCusto1Click"), F_Corcentro, [&](TF_Corcentro& f) {
        ui::test::NaTela tela(&f);
        tela.clica(f.MaskEdit1);
        tela.tecla(Qt::Key_Home);
        tela.digita("10032024\t10032024\t");
        ASSERT_EQ(f.Qy_Caixa.recordCount(), 1);
        EXPECT_EQ(f.Qy_Caixa.fieldByName("CODIGO").asInteger(), 1);
        tela.clica(f.MaskEdit2);
        tela.tecla(Qt::Key_End);
        tela.digita("\b\b\b\b\t");
        env.seams.prompts.expectShown(relatorio::kPeriodoInvalido);
        EXPECT_EQ(f.Qy_Caixa.recordCount(), 1) << "the list stays as it was";
    });
}

// One workstation posts credits and debits on an account while the other
// corrects its balance again and again: a correction either counts a
// posting or is refused while it is under way; the balance never loses one.
TEST(CorrecoesDuasEstacoes, ACorrectionWhileAnotherWorkstationPostsLosesNothing)
{
    NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    DataEnv env(Start::Nothing);
    linhas::conta("001", "BANCO").com("SALDO", 0.0).grava(env.t);
    servidor.recebe(env);
    std::unique_ptr<kit::db::Connection> estacoes[] = {servidor.conecta(), servidor.conecta()};
    std::atomic<bool> fim{false};
    std::atomic<int> correcoes{0};
    QString erro;
    std::thread corrige([&] {
        while (!fim) {
            kit::db::Transaction tr(estacoes[1].get());
            tr.setParams({"read_committed", "rec_version", "nowait"});
            try {
                correcoes::corrigeSaldo(tr, "001");
                tr.commit();
                ++correcoes;
            } catch (const data::Recusa&) {
                if (tr.active()) tr.rollback();   // told as a conflict: nothing written
            }
        }
    });
    try {
        for (int i = 0; i < 60; ++i) {
            kit::db::Transaction tr(estacoes[0].get());
            tr.setParams({"read_committed", "rec_version", "nowait"});
            L::Lancamento l = L::credito("001", 10 + i, QDate(2024, 3, 15), "C", "1010", "");
            if (i % 3 == 0) l = L::debito("001", 3, QDate(2024, 3, 15), "D", "5010", "");
            L::lanca(tr, l);
            tr.commit();
        }
    } catch (const std::exception& x) {
        erro = QString::fromUtf8(x.what());
    }
    fim = true;
    corrige.join();
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    EXPECT_GT(correcoes.load(), 0);
    EXPECT_EQ(L::centavos(servidor.linha("SELECT SALDO FROM CONTAS").toDouble()),
              L::centavos(servidor.linha("SELECT SUM(COALESCE(CREDI, 0)) - SUM(COALESCE(DEBIT, 0)) FROM CAIXA").toDouble()));
}
