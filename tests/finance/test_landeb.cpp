// Debit entries: the posting a confirmed debit makes (cash book, debit
// journal, balance and the paid payable), typed by keys; what is refused;
// a failure at any of its writes.
#include "data/Commit.h"
#include "data/Operacao.h"
#include "finance/contas/Debitos.h"
#include "finance/contas/U_Landeb.h"
#include "kit/ui/Controls.h"
#include "support/AppEnv.h"
#include "support/FalhaProvocada.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

const QString kAbridor = QStringLiteral("LanamentosdeDbito1Click");

// Opening state for the three tests: account 001 holds 1000.0 and 002 holds 500.0, the figures the
// later balance checks start from. CAIXA, LANDEB and CONTASP get no rows here, so a count over
// them shows what the postings themselves wrote.
struct Debitos : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        // The clock is set before any window opens, because the date box starts from it: the typed
        // test expects 15/03/2024 there and the same day in the payable.
        env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
        insere(linhas::conta("001", "BANCO DO BRASIL").com("BANCO", "001").com("SALDO", 1000.0).com("RECUR", "PROPRIO"));
        insere(linhas::conta("002", "CAIXA").com("BANCO", "000").com("SALDO", 500.0));
        insere(linhas::despesa(1, "5010", "ALUGUEL"));
        insere(linhas::despesa(2, "5020", "ENERGIA"));
    }

    static void mostra(TF_Landeb& f)
    {
        f.show();
        f.activateWindow();
        QApplication::processEvents();
    }

    // Types into whatever widget has the focus, so a run of calls follows the window's own focus
    // moves, and a changed tab order would send text to the wrong box. Empty text presses Return
    // alone and keeps what the box holds. A failed ASSERT_NE leaves only this helper; the calling
    // test goes on.
    static void digitaEnter(const QString& texto)
    {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        if (!texto.isEmpty()) ui::test::type(w, texto);
        ui::test::pressKey(w, Qt::Key_Return);
    }

    int linhasDe(const QString& tabela) { return env.t.scalar("SELECT COUNT(*) FROM " + tabela).toInt(); }
    // One full posting adds a row to each of the three tables, so it raises this sum by 3. The
    // balance is an update in CONTAS and adds no row, which is why the tests check saldo
    // separately.
    int escritas() { return linhasDe("CAIXA") + linhasDe("LANDEB") + linhasDe("CONTASP"); }
    double saldo(const QString& conta)
    {
        return env.t.scalar("SELECT COALESCE(SALDO, 0) FROM CONTAS WHERE CONTA = :C", {{"C", conta}}).toDouble();
    }
};

}  // namespace

TEST_F(Debitos, ADebitTypedByKeysReachesTheCashBookTheJournalTheBalanceAndThePayables)
{
    env.loginWithRights({84});
    env.abre(kAbridor, F_Landeb, [&](TF_Landeb& f) {
        mostra(f);
        EXPECT_EQ(f.caption(), QString::fromUtf8("Lançamento de Débitos"));
        EXPECT_EQ(f.MaskEdit1->text(), "15/03/2024");
        EXPECT_FALSE(f.BitBtn1->isEnabled()) << "until the account list is left";
        EXPECT_EQ(QApplication::focusWidget(), f.DBLookupComboBox1);

        // Return takes the focus off the account list, and that is what enables BitBtn1.
        digitaEnter("001");
        EXPECT_TRUE(f.BitBtn1->isEnabled());
        // The first letters are enough to pick the expense: ENE selects ENERGIA, whose code 5020
        // is what gets written.
        digitaEnter("ENE");
        EXPECT_EQ(f.DBLookupComboBox2->currentText(), "ENERGIA");
        EXPECT_EQ(QApplication::focusWidget(), f.MaskEdit1);
        // Return alone accepts the date already in the box and moves on to the amount.
        digitaEnter("");
        digitaEnter("150");
        digitaEnter("77");
        // 70 characters: the lines hold 50.
        digitaEnter(QString(60, 'A') + QString(10, 'B'));
        EXPECT_EQ(QApplication::focusWidget(), f.BitBtn1);
        // The answer must be in place before the key press, since the question comes up while the
        // press is being handled.
        env.seams.prompts.answerYes(debitos::kConfirma);
        ui::test::pressKey(f.BitBtn1, Qt::Key_Space);

        // Of the 60 A and 10 B typed, the first 50 characters remain, all A. A B in the stored
        // text would mean that the wrong end was cut.
        const QString h(50, 'A');
        const QVariantList cols{"001", "001", 150.0, "5020", h, h, "77", "77"};
        // The whole result is compared with a list of one row, so a duplicate posting fails as
        // surely as a missing one. The document 77 lands in both NUMD and N_CHEQUE.
        EXPECT_EQ(env.t.rows("SELECT CONTA, BANCO, DEBIT, PLCON, HIST, HIST1, NUMD, N_CHEQUE FROM CAIXA WHERE CREDI IS NULL "
                             "AND TITUL IS NULL AND RECUR IS NULL"),
                  QList<QVariantList>{cols});
        EXPECT_EQ(env.t.rows("SELECT CONTA, BANCO, DEBIT, PLCON, HIST, HIST1, NUMD, N_CHEQUE FROM LANDEB WHERE CODFOR = 0 "
                             "AND NOMFOR IS NULL AND CREDI IS NULL AND TITUL IS NULL"),
                  QList<QVariantList>{cols});
        // The payable is born paid, with DEBIT and CREDI both 150. Unlike the cash book and the
        // journal, it keeps the expense's name in HIST and the typed text in HIST1, carries a
        // single blank as its account, and names supplier 99999 where the journal has 0.
        EXPECT_EQ(env.t.rows("SELECT CONTA, CODFOR, NOMFOR, TITUL, RECUR, PLCON, HIST, HIST1, DEBIT, CREDI, NUMD, PC, "
                             "BANCO, DATAD, MULTA FROM CONTASP"),
                  (QList<QVariantList>{{" ", "99999", QString::fromUtf8("Fornecedor Não Informado"),
                                        QString::fromUtf8("Fornecedor Não Informado"), "PROPRIO", "5020", "ENERGIA", h,
                                        150.0, 150.0, "77", "1", QVariant(), QVariant(), QVariant()}}));
        const QDate dia(2024, 3, 15);
        // A QDateTime built from a valid date and a null QTime stands at midnight, so the three
        // columns must hold the day with no time of day.
        EXPECT_EQ(env.t.rows("SELECT DTLAN, DTPAG, PRED FROM CONTASP").value(0),
                  (QVariantList{QDateTime(dia, QTime()), QDateTime(dia, QTime()), QDateTime(dia, QTime())}));
        // 1000.0 less the debit of 150.
        EXPECT_EQ(saldo("001"), 850.0);
        // GEN_ID with a step of 0 reads the generator without advancing it. Equality shows that
        // the journal row's code is the generator's current value, so the next insert cannot
        // collide with it.
        EXPECT_EQ(env.t.scalar("SELECT MAX(CODIGO) FROM LANDEB").toLongLong(),
                  env.t.scalar("SELECT GEN_ID(GEN_LANDEB_ID, 0) FROM RDB$DATABASE").toLongLong());

        // Afresh, both choices to make again and the button still enabled.
        EXPECT_EQ(f.DBLookupComboBox1->currentIndex(), -1);
        EXPECT_EQ(f.DBLookupComboBox2->currentIndex(), -1);
        EXPECT_EQ(f.RealEdit1->value(), 0.0);
        EXPECT_EQ(f.Edit1->text(), "");
        EXPECT_EQ(f.Edit2->text(), "");
        EXPECT_TRUE(f.BitBtn1->isEnabled());
        f.BitBtn2->click();
    });
}

// The domain function over amounts, dates and documents, and what it
// refuses without writing.
TEST_F(Debitos, ThePostingOfADebitAndItsRefusals)
{
    // An empty recusa marks a case that must post; otherwise it is the exact text of the refusal.
    struct Caso {
        const char* nome;
        debitos::Debito d;
        QString recusa;   // "" posted
    };
    const QDate d1(2024, 1, 31);
    // 0.004 is above zero but comes to 0 cents, so it is refused with the same text as -50. The
    // twelve-digit document is accepted and cut, not refused.
    const Caso casos[] = {
        {"centavos", {"002", "5010", 0.105, d1, "", ""}, ""},
        {"documento longo", {"002", "5010", 10, d1, "123456789012", "X"}, ""},
        {"sem conta", {"", "5010", 10, d1, "1", "X"}, debitos::kInformeConta},
        {"sem despesa", {"002", "", 10, d1, "1", "X"}, debitos::kInformeDespesa},
        {"despesa inexistente", {"002", "5999", 10, d1, "1", "X"}, debitos::kDespesaInexistente},
        {"conta inexistente", {"999", "5010", 10, d1, "1", "X"}, lancamentos::kContaInexistente},
        {"valor zero", {"002", "5010", 0.004, d1, "1", "X"}, debitos::kValorZero},
        {"valor negativo", {"002", "5010", -50, d1, "1", "X"}, debitos::kValorZero},
        {"data invalida", {"002", "5010", 10, QDate(), "1", "X"}, QString::fromUtf8("Data do lançamento inválida.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Taken afresh for each case, because the cases share one database and the accepted ones
        // add up: 500.00, then 499.89, then 489.89.
        const double antes = saldo("002");
        const int escritasAntes = escritas();
        // The caller owns the transaction: lancaDebito works inside it, and the commit or rollback
        // happens here.
        kit::db::Transaction tr(&env.t.db());
        tr.start();
        try {
            debitos::lancaDebito(tr, c.d);
            tr.commit();
            // Reached only when nothing was refused, so a case that expected a refusal fails here.
            EXPECT_TRUE(c.recusa.isEmpty());
        } catch (const data::Recusa& r) {
            tr.rollback();
            EXPECT_EQ(r.text(), c.recusa);
        }
        if (c.recusa.isEmpty()) {
            // The expected value is rounded to cents: 0.105 times 100 gives 10.5, which rounds to
            // 11, so 0.11 is posted.
            const double valor = std::round(c.d.valor * 100) / 100;
            EXPECT_EQ(escritas(), escritasAntes + 3);
            EXPECT_DOUBLE_EQ(saldo("002"), antes - valor);
            // The highest CODIGO is the row just written. NUMD keeps the first 10 characters,
            // 1234567890 of 123456789012, and an empty document is stored as null.
            EXPECT_EQ(env.t.rows("SELECT FIRST 1 DEBIT, NUMD FROM CAIXA ORDER BY CODIGO DESC").value(0),
                      (QVariantList{valor, c.d.documento.left(10).isEmpty() ? QVariant() : QVariant(c.d.documento.left(10))}));
            EXPECT_EQ(env.t.scalar("SELECT FIRST 1 CREDI FROM CONTASP ORDER BY CODIGO DESC").toDouble(), valor);
        } else {
            EXPECT_EQ(escritas(), escritasAntes);
            EXPECT_EQ(saldo("002"), antes);
        }
    }
}

// Refused by the window before the question, or refused by the server at
// any one of its writes: nothing written, the window as it was.
TEST_F(Debitos, RefusalsAndAFailureAtEachWriteLeaveNothingAndTheScreenAsTyped)
{
    env.loginWithRights({84});
    struct Caso {
        const char* nome;
        const char* conta;
        const char* despesa;
        const char* valor;
        const char* falhaEm;   // the table whose write fails on the server; "" none
        QString mensagem;      // "" only the question, answered No
    };
    const Caso casos[] = {
        {"sem conta", "", "ALU", "10", "", debitos::kInformeConta},
        {"sem despesa", "002", "", "10", "", debitos::kInformeDespesa},
        {"valor zero", "002", "ALU", "0", "", debitos::kValorZero},
        {"nao confirmado", "002", "ALU", "10", "", ""},
        {"falha no caixa", "002", "ALU", "10", "CAIXA", data::kErroGravacao},
        {"falha no diario", "002", "ALU", "10", "LANDEB", data::kErroGravacao},
        {"falha no saldo", "002", "ALU", "10", "CONTAS", data::kErroGravacao},
        {"falha no titulo", "002", "ALU", "10", "CONTASP", data::kErroGravacao},
    };
    // CONTAS fails on update because a posting only changes the balance of an existing account;
    // the other three tables receive new rows.
    kit::test::FalhaProvocada falhas(env.t, {{"CAIXA", "before insert"},
                                             {"LANDEB", "before insert"},
                                             {"CONTAS", "before update"},
                                             {"CONTASP", "before insert"}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The first character of an empty string is the terminating zero, so this is true only
        // when a table is named.
        const bool falha = *c.falhaEm;
        falhas.em(c.falhaEm);
        env.abre(kAbridor, F_Landeb, [&](TF_Landeb& f) {
            mostra(f);
            if (*c.conta) ui::test::type(f.DBLookupComboBox1, c.conta);
            // The list is left even when no account was typed: leaving it enables the button, and
            // a click on a disabled button would do nothing and show no prompt.
            ui::test::leave(f.DBLookupComboBox1);
            if (*c.despesa) ui::test::type(f.DBLookupComboBox2, c.despesa);
            ui::test::type(f.RealEdit1, c.valor);
            ui::test::type(f.Edit1, "9");
            ui::test::type(f.Edit2, "TESTE");
            // Only cases that reach the question get an answer: No for the unconfirmed one, Yes
            // for those failing on the server. The window's own refusals come before the question.
            if (c.mensagem.isEmpty()) {
                env.seams.prompts.answerNo(debitos::kConfirma);
            } else if (falha) {
                env.seams.prompts.answerYes(debitos::kConfirma);
            }
            f.BitBtn1->click();
            const QStringList vistos = env.seams.prompts.texts();
            // Guards the calls to last() below, which need a non-empty list.
            ASSERT_FALSE(vistos.isEmpty());
            if (c.mensagem.isEmpty()) {
                EXPECT_EQ(vistos, QStringList{debitos::kConfirma});
            } else {
                // Only the beginning is compared, because the server's own message follows the
                // fixed text.
                EXPECT_TRUE(vistos.last().startsWith(c.mensagem)) << vistos.last().toStdString();
                if (falha) {
                    EXPECT_NE(vistos.last().indexOf("falha provocada"), -1) << "the server's message";
                }
            }
            // Emptied so that the next case sees only its own prompts.
            env.seams.prompts.clearShown();
            // The cases share the database, so zero rows and a balance of 500.0 hold only if no
            // earlier case left anything behind either.
            EXPECT_EQ(escritas(), 0);
            EXPECT_EQ(saldo("002"), 500.0);
            EXPECT_EQ(f.DBLookupComboBox1->currentText(), *c.conta ? "002  CAIXA" : "");
            EXPECT_EQ(f.DBLookupComboBox2->currentText(), *c.despesa ? "ALUGUEL" : "");
            EXPECT_EQ(f.RealEdit1->value(), QString(c.valor).toDouble());
            EXPECT_EQ(f.Edit1->text(), "9");
            EXPECT_EQ(f.Edit2->text(), "TESTE");
            EXPECT_TRUE(f.BitBtn1->isEnabled());
            f.BitBtn2->click();
        });
    }
}
