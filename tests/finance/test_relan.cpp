// The listing of credit and debit entries: what each condition and filter
// gathers into the user's work rows, and the printout's lines and totals.
#include "finance/contas/RelacaoLancamentos.h"
#include "finance/contas/U_Relan.h"
#include "finance/contas/U_Relan1.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

// Tests the listing at two levels: relan::grava called directly on a transaction, and the window
// opened through the handler named here and driven by keys and clicks. Both start from the same
// six entries, which the fixture inserts before each test. The direct test reads the work rows
// back after each commit; the window test reads the texts of the captured preview pages. The
// window test is one long sequence, so each printout depends on the period, condition and filter
// left by the steps before it.
const QString kAbridor = QStringLiteral("RelaodeDbitoeCrdito1Click");

struct Relan : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        // The window takes its initial dates from this clock, which is why the date field is later
        // expected to read 15/03/2024.
        env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
        const QDate d(2024, 3, 10);
        insere(linhas::cliente(5, "ANA PEDRA"));
        insere(linhas::cliente(6, "BETO"));
        insere(linhas::fornecedor(9, "PEDREIRA SUL"));
        insere(linhas::lancamentoDeCredito(1, "001", d, 100, "PEDIDO 1").com("CODFOR", 5).com("N_CHEQUE", "111"));
        insere(linhas::lancamentoDeCredito(2, "001", d.addDays(-1), 50, "PEDIDO 2").com("CODFOR", 6));
        // Dated 20/03, past the end of every period used below, so its 999 would stand out in the
        // rows or totals if the period were ignored.
        insere(linhas::lancamentoDeCredito(3, "001", d.addDays(10), 999, "FORA"));
        insere(linhas::lancamentoDeDebito(1, "002", d, 30, "PEDRA").com("CODFOR", 9).com("N_CHEQUE", "777"));
        // A reversal is a debit with a negative value: with entry 1 it brings supplier 9 to 30 -
        // 30 = 0.
        insere(linhas::lancamentoDeDebito(2, "002", d.addDays(1), -30, "ESTORNO DE LANÇAMENTO").com("CODFOR", 9));
        // Belongs to no registered supplier, so it appears among all debits but drops out once
        // supplier 9 is chosen.
        insere(linhas::lancamentoDeDebito(3, "002", d, 12, "DIVERSOS").com("CODFOR", 0));
    }
};

}  // namespace

TEST_F(Relan, EachConditionGathersItsEntriesCreditsFirstThenDebitsEachByDate)
{
    struct Caso {
        const char* nome;
        relan::Opcoes o;
        QList<QVariantList> linhas;   // C_VENDA, HIST1, FORNEC, VALOR_PA, VALOR_PG
    };
    const QDate de(2024, 3, 1), ate(2024, 3, 11);
    using C = relan::Condicao;
    // A null marks the column that does not apply: credits fill VALOR_PA and leave VALOR_PG null,
    // debits the reverse.
    const QVariant n;
    // The first case passes client 5 and supplier 9 but still expects credit 2 and debit 3, which
    // belong to neither: with both journals chosen the filters have no effect.
    const Caso casos[] = {
        {"créditos e débitos",
         {de, ate, C::CreditoDebito, 5, 9},
         {{2, "001", "PEDIDO 2", 50.0, n}, {1, "001", "PEDIDO 1", 100.0, n}, {1, "002", "PEDRA", n, 30.0},
          {3, "002", "DIVERSOS", n, 12.0}, {2, "002", QString::fromUtf8("ESTORNO DE LANÇAMENTO"), n, -30.0}}},
        {"créditos de um cliente", {de, ate, C::Credito, 5, {}}, {{1, "001", "PEDIDO 1", 100.0, n}}},
        {"créditos de todos", {de, ate, C::Credito, {}, {}}, {{2, "001", "PEDIDO 2", 50.0, n}, {1, "001", "PEDIDO 1", 100.0, n}}},
        {"débitos de um fornecedor",
         {de, ate, C::Debito, {}, 9},
         {{1, "002", "PEDRA", n, 30.0}, {2, "002", QString::fromUtf8("ESTORNO DE LANÇAMENTO"), n, -30.0}}},
        {"o último dia entra", {de, QDate(2024, 3, 10), C::Debito, {}, {}}, {{1, "002", "PEDRA", n, 30.0}, {3, "002", "DIVERSOS", n, 12.0}}},
        {"nada", {QDate(2023, 1, 1), QDate(2023, 1, 2), C::CreditoDebito, {}, {}}, {}},
    };
    // A row of user 2 that must survive every call made for user 1.
    Linha("X_RECTEMP").com("COD1", 999).com("USUARIO", 2).com("HIST1", "OUTRO").grava(env.t);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        kit::db::Transaction tr(&env.t.db());
        // Each call replaces the rows of the case before. The last case finds nothing, so it must
        // return 0 and still leave user 1 with no rows.
        EXPECT_EQ(relan::grava(tr, 1, c.o), c.linhas.size());
        tr.commit();
        EXPECT_EQ(env.t.rows("SELECT C_VENDA, HIST1, FORNEC, VALOR_PA, VALOR_PG FROM X_RECTEMP WHERE USUARIO = 1 ORDER BY COD1"),
                  c.linhas);
        EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM X_RECTEMP WHERE USUARIO = 2").toInt(), 1) << "another user's rows stay";
    }
}

TEST_F(Relan, ThePrintoutShowsEachLineWithItsOwnTextsAndTotalsBothColumns)
{
    kit::report::TestPreviewHost previews;
    env.loginWithRights({133});
    env.abre(kAbridor, F_Relan, [&](TF_Relan& f) {
        ui::test::NaTela tela(&f);
        EXPECT_EQ(f.MaskEdit1->text(), "15/03/2024");
        EXPECT_FALSE(f.GroupBox1->isEnabled());
        // The field already holds a date, so Home puts the cursor at its start before the digits
        // are typed; the return moves on to the second date.
        tela.tecla(Qt::Key_Home);
        tela.digita("01032024\r");
        tela.tecla(Qt::Key_Home);
        tela.digita("11032024\r");
        f.RadioButton2->click();
        EXPECT_TRUE(f.GroupBox2->isEnabled());
        EXPECT_FALSE(f.GroupBox1->isEnabled());
        f.CheckBox2->click();
        EXPECT_TRUE(f.Edit2->isEnabled());
        tela.clica(f.Edit2);
        // Part of the name is enough to find supplier 9, PEDREIRA SUL, as the printed heading
        // shows.
        tela.digita("sul");
        f.BitBtn1->click();
        ASSERT_EQ(previews.count(), 1);
        const QStringList t = kit::report::pageTexts(previews.last(), 0);
        EXPECT_EQ(t.value(0), QString::fromUtf8("Relação de Lançamentos de Débitos no Período de: 01/03/2024 Até 11/03/2024"));
        EXPECT_TRUE(t.contains("Fornecedor : 9 - PEDREIRA SUL"));
        const int i = static_cast<int>(t.indexOf("10/03/2024"));
        ASSERT_GE(i, 0);
        // Compares everything from the first line to the end of the page. The reversal has no
        // cheque number, so no text stands between its account and value, and the debits total 30
        // - 30 = 0.
        EXPECT_EQ(t.mid(i), (QStringList{"10/03/2024", "PEDRA", "002", "777", "30,00", "11/03/2024",
                                         QString::fromUtf8("ESTORNO DE LANÇAMENTO"), "002", "-30,00", "Totais:", "0,00",
                                         "0,00"}));

        // Both journals without filters: the credits first, their totals apart.
        f.RadioButton3->click();
        // Going back to both journals clears the supplier filter, so debit 3 is printed again.
        EXPECT_FALSE(f.CheckBox2->isChecked());
        f.BitBtn1->click();
        const QStringList s = kit::report::pageTexts(previews.last(), 0);
        // Credits are 100 + 50 = 150 and debits 30 - 30 + 12 = 12.
        EXPECT_EQ(s.mid(s.indexOf("Totais:")), (QStringList{"Totais:", "150,00", "12,00"}));
        EXPECT_LT(s.indexOf("PEDIDO 1"), s.indexOf("PEDRA"));
        // The preview lays the pages out again: the entries are read again.
        {
            kit::db::Transaction tr(&env.t.db());
            TF_Relan1 r(tr, {QDate(2024, 3, 1), QDate(2024, 3, 11), relan::Condicao::CreditoDebito, {}, {}}, "T", QString());
            const QStringList uma = kit::report::pageTexts(r.QuickRep1.generate(), 0);
            EXPECT_EQ(uma.mid(uma.indexOf("Totais:")), (QStringList{"Totais:", "150,00", "12,00"}));
            // Totals carried over from the first layout would read 300,00 and 24,00 here.
            EXPECT_EQ(kit::report::pageTexts(r.QuickRep1.generate(), 0), uma);
        }

        // An empty period: the message and no printout.
        tela.clica(f.MaskEdit1);
        tela.tecla(Qt::Key_Home);
        tela.digita("01012020\r");
        tela.tecla(Qt::Key_Home);
        tela.digita("02012020\r");
        f.BitBtn1->click();
        env.seams.prompts.expectShown(relan::kSemDados);
        // Still the two printouts made earlier; the empty period added none.
        EXPECT_EQ(previews.count(), 2);
        EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM X_RECTEMP").toInt(), 0);
    });
}
