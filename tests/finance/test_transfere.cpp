// Transfers between accounts: the rows and balances a transfer leaves, what
// is refused without writing, the window typed by keys, and two
// workstations moving money into one account at once.
#include "data/Operacao.h"
#include "finance/contas/Transferencias.h"
#include "finance/contas/U_Trasnfere.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/NoServidor.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <mutex>
#include <thread>

using namespace kit::test;
namespace ui = kit::ui;
namespace L = lancamentos;

namespace {

const QString kAbridor = QStringLiteral("ransferncias1Click");

// Two accounts with known balances, 1000 and 50, and a fixed clock, from which the window takes
// the date it proposes. The helpers read the database and not the window, so they show what was
// really stored.
struct Transferencias : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
        insere(linhas::conta("001", "BANCO DO BRASIL").com("BANCO", "001").com("SALDO", 1000.0));
        insere(linhas::conta("002", "CAIXA").com("BANCO", "000").com("SALDO", 50.0));
    }
    double saldo(const QString& conta)
    {
        // A balance stored as NULL reads as zero.
        return env.t.scalar("SELECT COALESCE(SALDO, 0) FROM CONTAS WHERE CONTA = :C", {{"C", conta}}).toDouble();
    }
    int linhasCaixa() { return env.t.scalar("SELECT COUNT(*) FROM CAIXA").toInt(); }
};

}  // namespace

// Calls the transfer directly, without the window. The refused cases spoil one thing at a time, so
// the message shows which rule stopped them. The cases share one database, and the checks
// therefore compare with the state just before each transfer.
TEST_F(Transferencias, ATransferWritesTwoRowsAndMovesBothBalancesOrIsRefusedWithNothingWritten)
{
    struct Caso {
        const char* nome;
        L::Transferencia t;
        QString recusa;   // "" written
    };
    const QDate dia(2024, 3, 10);
    // Amounts are judged after rounding to cents: 0.004 becomes zero and is refused with the same
    // message as 0 and -10, while 0.105 is accepted and stored in whole cents.
    const Caso casos[] = {
        {"cem reais", {"001", "002", 100, dia, "TRANSF", "9"}, ""},
        {"centavos arredondados", {"002", "001", 0.105, dia, "", ""}, ""},
        {"valor zero", {"001", "002", 0, dia, "X", ""}, transferencias::kValorZero},
        {"menos de um centavo", {"001", "002", 0.004, dia, "X", ""}, transferencias::kValorZero},
        {"valor negativo", {"001", "002", -10, dia, "X", ""}, transferencias::kValorZero},
        {"alem da coluna", {"001", "002", 12345678901234.0, dia, "X", ""}, L::valorAlemDoCampo("Valor")},
        {"mesma conta", {"001", "001", 10, dia, "X", ""}, transferencias::kMesmaConta},
        {"destino inexistente", {"001", "999", 10, dia, "X", ""}, L::kContaInexistente},
        {"origem inexistente", {"999", "001", 10, dia, "X", ""}, L::kContaInexistente},
        {"sem destino", {"001", "", 10, dia, "X", ""}, L::kContaInexistente},
        {"data invalida", {"001", "002", 10, QDate(), "X", ""}, transferencias::kDataInvalida},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const double o = saldo(c.t.origem), d = saldo(c.t.destino);
        const int antes = linhasCaixa();
        kit::db::Transaction tr(&env.t.db());
        QString recusa;
        // The caller owns the transaction: it commits when the transfer returns and rolls back
        // when a refusal is thrown, so the next case starts with none left open.
        try {
            transferencias::transfere(tr, c.t);
            tr.commit();
        } catch (const data::Recusa& r) {
            recusa = r.text();
            if (tr.active()) tr.rollback();
        }
        EXPECT_EQ(recusa, c.recusa);
        if (!c.recusa.isEmpty()) {
            EXPECT_EQ(linhasCaixa(), antes);
            continue;
        }
        const qint64 v = L::centavos(c.t.valor);
        // The same number of cents leaves the origin and enters the destination, so the sum of the
        // two balances does not change.
        EXPECT_EQ(L::centavos(saldo(c.t.origem)), L::centavos(o) - v);
        EXPECT_EQ(L::centavos(saldo(c.t.destino)), L::centavos(d) + v);
        // Picks the two newest rows: with a highest code of 4 it takes 3 and 4. The order by code
        // matters, as the origin's row is written first.
        const auto linhas = env.t.rows("SELECT CONTA, BANCO, DEBIT, CREDI, PLCON, HIST, HIST1, NUMD, DTLAN FROM CAIXA "
                                       "WHERE CODIGO > (SELECT MAX(CODIGO) - 2 FROM CAIXA) ORDER BY CODIGO");
        ASSERT_EQ(linhas.size(), 2);
        // An empty history or document number is stored as NULL, not as an empty string; the
        // second case covers this.
        const QVariant h = c.t.hist.isEmpty() ? QVariant() : QVariant(c.t.hist);
        const QVariant n = c.t.numd.isEmpty() ? QVariant() : QVariant(c.t.numd);
        // An invalid time next to a valid date makes Qt use midnight, which is how the posting
        // date is expected back.
        const QVariant data = QDateTime(dia, QTime());
        const double reais = v / 100.0;
        const QVariant bancoO = c.t.origem == "001" ? "001" : "000", bancoD = c.t.destino == "001" ? "001" : "000";
        // The origin has its amount in DEBIT and NULL in CREDI, and the destination the reverse.
        // The history goes into both HIST and HIST1.
        EXPECT_EQ(linhas[0], (QVariantList{c.t.origem, bancoO, reais, QVariant(), "0000", h, h, n, data}));
        EXPECT_EQ(linhas[1], (QVariantList{c.t.destino, bancoD, QVariant(), reais, "0000", h, h, n, data}));
    }
    // A transfer leaves its rows in CAIXA alone; the tables of single credits and debits stay
    // empty.
    EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM LANCRE").toInt() + env.t.scalar("SELECT COUNT(*) FROM LANDEB").toInt(), 0);
}

// Follows one user through the window: a wrong account, the right ones, a saved transfer, a
// refused one and a pick from the grid. The steps depend on each other, as later balances come
// from the transfer saved earlier.
TEST_F(Transferencias, TheWindowTypedByKeysLooksUpTheAccountsProposesTheHistoryAndCommitsEachTransfer)
{
    env.loginWithRights({86});
    env.abre(kAbridor, F_Transfere, [&](TF_Transfere& f) {
        ui::test::NaTela tela(&f);
        EXPECT_EQ(f.caption(), QString::fromUtf8("Lançamento de Transferências"));
        // There is nothing to save until an entry has been started, so the button stays disabled
        // even while accounts are typed.
        EXPECT_FALSE(f.BitBtn3->isEnabled());
        EXPECT_FALSE(f.BitBtn2->isEnabled());
        EXPECT_TRUE(f.DBGrid1->isHidden());
        EXPECT_EQ(tela.foco(), f.Edit1);
        tela.digita("003\r");
        env.seams.prompts.expectShown(transferencias::kContaNaoExiste);
        env.seams.prompts.clearShown();
        tela.clica(f.Edit1);
        // Three backspaces remove the 003 still in the field before the right account is typed.
        tela.digita("\b\b\b001\r");
        EXPECT_EQ(f.Label_Descri1->text(), "BANCO DO BRASIL");
        EXPECT_EQ(f.Label_Saldo1->text(), "1.000,00");
        EXPECT_EQ(tela.foco(), f.Edit2);
        tela.digita("002\r");
        EXPECT_EQ(f.Label_Saldo2->text(), "50,00");

        f.BitBtn1->click();
        // Starting the entry moves to the date, proposes the day of the fixed clock and a history
        // built from the two accounts, and enables saving.
        EXPECT_EQ(tela.foco(), f.MaskEdit1);
        EXPECT_EQ(f.MaskEdit1->text(), "15/03/2024");
        EXPECT_EQ(f.Edit3->text(), "Transf. da C/ 001 P/ C/: 002");
        EXPECT_TRUE(f.BitBtn3->isEnabled());
        tela.digita("\r");
        EXPECT_EQ(tela.foco(), f.Edit3);
        // The first Enter accepts the proposed history, then come the document and the amount; the
        // last Enter must land on the saving button.
        tela.digita("\rdoc7\r100\r");
        EXPECT_EQ(tela.foco(), f.BitBtn3);
        f.BitBtn3->click();

        // Committed at once: another connection sees it while the window is open.
        EXPECT_EQ(saldo("001"), 900.0);
        EXPECT_EQ(saldo("002"), 150.0);
        EXPECT_EQ(env.t.rows("SELECT CONTA, DEBIT, CREDI, HIST, NUMD FROM CAIXA ORDER BY CODIGO"),
                  (QList<QVariantList>{{"001", 100.0, QVariant(), "Transf. da C/ 001 P/ C/: 002", "doc7"},
                                       {"002", QVariant(), 100.0, "Transf. da C/ 001 P/ C/: 002", "doc7"}}));
        // The labels are refreshed after saving: 1000 - 100 and 50 + 100.
        EXPECT_EQ(f.Label_Saldo1->text(), "900,00");
        EXPECT_EQ(f.Label_Saldo2->text(), "150,00");
        EXPECT_TRUE(f.BitBtn1->isEnabled());
        EXPECT_FALSE(f.BitBtn3->isEnabled());
        // History and amount are cleared for the next entry, while the origin account stays
        // chosen.
        EXPECT_EQ(f.Edit3->text(), "");
        EXPECT_EQ(f.RealEdit1->value(), 0.0);
        EXPECT_EQ(f.Edit1->text(), "001");

        // An amount left at 0,00 is refused and the entry stays.
        f.BitBtn1->click();
        f.BitBtn3->click();
        env.seams.prompts.expectShown(transferencias::kValorZero);
        EXPECT_TRUE(f.BitBtn3->isEnabled());
        // Still the two rows of the first transfer.
        EXPECT_EQ(linhasCaixa(), 2);

        // The destination picked from its grid.
        f.BitBtn2->click();
        f.SpeedButton2->click();
        EXPECT_FALSE(f.DBGrid2->isHidden());
        // Moves the grid's record to account 001 and then calls the double-click handler directly,
        // in place of a mouse action.
        f.Qy_Contas.locate("CONTA", "001");
        f.DBGrid2DblClick();
        EXPECT_TRUE(f.DBGrid2->isHidden());
        EXPECT_EQ(f.Edit2->text(), "001");
        // The balance shown is the one after the first transfer, 900, not the opening 1000.
        EXPECT_EQ(f.Label_Saldo2->text(), "900,00");
    });
}

// "&Incluir" pressed before the accounts are chosen: the history it
// proposed follows the accounts chosen after it and names them as stored;
// a history the user typed is saved as typed.
TEST_F(Transferencias, TheProposedHistoryNamesTheAccountsChosenAfterIncluir)
{
    insere(linhas::conta("CX1", "CAIXA DA LOJA").com("SALDO", 10.0));
    env.loginWithRights({86});
    env.abre(kAbridor, F_Transfere, [&](TF_Transfere& f) {
        ui::test::NaTela tela(&f);
        f.BitBtn1->click();
        // With no account chosen the proposal is made all the same, with the places of both codes
        // left blank.
        EXPECT_EQ(f.Edit3->text(), "Transf. da C/  P/ C/: ");
        EXPECT_EQ(tela.foco(), f.MaskEdit1);
        tela.clica(f.Edit1);
        tela.digita("001\r002\r");
        EXPECT_EQ(f.Edit3->text(), "Transf. da C/ 001 P/ C/: 002") << "shown as it will be saved";
        // The two Enters pass over the date and the proposed history without changing them, so the
        // history still counts as proposed when it is saved.
        tela.digita("\r\rdoc1\r10\r");
        EXPECT_EQ(tela.foco(), f.BitBtn3);
        // The space bar presses the focused button, which saves the transfer.
        tela.digita(" ");
        EXPECT_EQ(env.t.rows("SELECT CONTA, HIST, HIST1 FROM CAIXA ORDER BY CODIGO"),
                  (QList<QVariantList>{{"001", "Transf. da C/ 001 P/ C/: 002", "Transf. da C/ 001 P/ C/: 002"},
                                       {"002", "Transf. da C/ 001 P/ C/: 002", "Transf. da C/ 001 P/ C/: 002"}}));

        // The destination picked from its grid after "&Incluir".
        f.BitBtn1->click();
        // The accounts are kept from the transfer just saved, so the new proposal names them at
        // once.
        EXPECT_EQ(f.Edit3->text(), "Transf. da C/ 001 P/ C/: 002");
        f.SpeedButton2->click();
        f.Qy_Contas.locate("CONTA", "CX1");
        f.DBGrid2DblClick();
        // Picking from the grid updates the proposal just as typing the code does.
        EXPECT_EQ(f.Edit3->text(), "Transf. da C/ 001 P/ C/: CX1");
        ui::test::type(f.RealEdit1, "5");
        f.BitBtn3->click();
        EXPECT_EQ(env.t.scalar("SELECT HIST FROM CAIXA WHERE CONTA = 'CX1'").toString(), "Transf. da C/ 001 P/ C/: CX1");

        // A history of the user's own stays, whatever account follows.
        f.BitBtn1->click();
        ui::test::type(f.Edit3, "acerto de caixa");
        tela.clica(f.Edit2);
        // Replaces CX1 by 002 after the history was typed. A proposal would have been rewritten
        // here; the user's own text must not be.
        tela.digita("\b\b\b002\r");
        // The field turns what is typed into capitals, and that is the text saved.
        EXPECT_EQ(f.Edit3->text(), "ACERTO DE CAIXA");
        ui::test::type(f.RealEdit1, "1");
        f.BitBtn3->click();
        EXPECT_EQ(env.t.scalar("SELECT HIST FROM CAIXA WHERE CODIGO = (SELECT MAX(CODIGO) FROM CAIXA)").toString(),
                  "ACERTO DE CAIXA");
    });
}

// Two workstations: one moves money from A into B while the other moves
// money from C into B; B ends with exactly what both moved in.
TEST(TransferenciasDuasEstacoes, TwoWorkstationsTransferringIntoOneAccountKeepEveryBalance)
{
    // The test needs a real Firebird server for two separate connections, and is skipped when none
    // was started for the run.
    NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    DataEnv env(Start::Nothing);
    // The accounts are seeded before the server takes over the database, so both workstations
    // start from 1000 in each.
    for (const char* c : {"A", "B", "C"}) linhas::conta(c, c).com("SALDO", 1000.0).grava(env.t);
    servidor.recebe(env);
    // One connection per thread, so the two workers share nothing but the database and the error
    // list.
    std::unique_ptr<kit::db::Connection> estacoes[] = {servidor.conecta(), servidor.conecta()};
    constexpr int n = 25;
    // Guards erros, which both threads may write to. The workers just collect errors there, and
    // the main thread judges them after both have ended.
    std::mutex m;
    QStringList erros;
    auto transfere = [&](int e) {
        try {
            for (int i = 0; i < n; ++i) {
                // A new transaction for each transfer, committed before the next begins, so the
                // two workers interleave as two users would.
                kit::db::Transaction tr(estacoes[e].get());
                // With nowait, Firebird reports a lock conflict at once instead of waiting for the
                // other transaction. A clash over account B that the transfer does not get past
                // would therefore throw, end that worker's loop and fail the test.
                tr.setParams({"read_committed", "rec_version", "nowait"});
                // Worker 0 moves 1.50 from A and worker 1 moves 2.50 from C, so the final balances
                // show whose transfers went missing, if some did.
                transferencias::transfere(tr, {e == 0 ? "A" : "C", "B", 1.5 + e, QDate(2024, 3, 15), "T", ""});
                tr.commit();
            }
        } catch (const std::exception& x) {
            std::lock_guard<std::mutex> g(m);
            erros << QString::fromUtf8(x.what());
        }
    };
    std::thread a(transfere, 0), b(transfere, 1);
    // Both threads must have ended before erros is read without the lock and the balances are
    // compared.
    a.join();
    b.join();
    ASSERT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
    auto saldo = [&](const char* c) { return L::centavos(servidor.linha("SELECT SALDO FROM CONTAS WHERE CONTA = :C", {{"C", QString(c)}}).toDouble()); };
    EXPECT_EQ(saldo("A"), L::centavos(1000 - n * 1.5));
    EXPECT_EQ(saldo("C"), L::centavos(1000 - n * 2.5));
    // B receives 25 x (1.50 + 2.50) = 100 and must end at 1100; an update overwritten by the other
    // workstation would leave it lower. A ends at 962.50 and C at 937.50.
    EXPECT_EQ(saldo("B"), L::centavos(1000 + n * 4.0));
    // Two workers, 25 transfers each and two rows per transfer make 100 rows.
    EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM CAIXA").toInt(), 4 * n);
}
