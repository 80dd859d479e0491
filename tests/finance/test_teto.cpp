// The ceiling of the postings typed by hand: a credit, a debit, a labour
// payment or a transfer above it is asked about before anything is
// written; at the ceiling nothing is asked.
#include "finance/contas/Debitos.h"
#include "finance/contas/Lancamentos.h"
#include "finance/contas/U_Landeb.h"
#include "finance/contas/U_Lancre.h"
#include "finance/contas/U_Pginstal.h"
#include "finance/contas/U_Trasnfere.h"
#include "kit/ui/Controls.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using namespace kit::test;
namespace ui = kit::ui;
namespace L = lancamentos;

namespace {

// Seeds what the four windows look up by typing: two accounts, a revenue, an expense and a worker.
// The clock is fixed and the rights are granted before a window is opened.
struct Teto : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
        insere(linhas::conta("001", "BANCO DO BRASIL").com("BANCO", "001").com("SALDO", 500000.0));
        insere(linhas::conta("002", "CAIXA").com("BANCO", "000"));
        insere(linhas::receita(1, "1010", "RECEBIMENTOS"));
        insere(linhas::despesa(1, "5010", "MAO DE OBRA"));
        insere(linhas::colocador(7, "JOAO"));
        env.loginWithRights({81, 84, 86, 115});
    }
    // Shows and activates the window and lets the pending events run, so that keyboard focus is
    // real; the refusal case later checks which field holds it.
    static void mostra(ui::Form& f)
    {
        f.show();
        f.activateWindow();
        QApplication::processEvents();
    }
    // The number of rows in CAIXA tells whether a posting was written, whichever window made it.
    int caixa() { return env.t.scalar("SELECT COUNT(*) FROM CAIXA").toInt(); }
};

}  // namespace

// Runs the four windows against the three cases, twelve postings in one database. Each window
// brings just its own way of being filled in; the amount, the answers and the checks are shared in
// the loop at the end.
TEST_F(Teto, AnAmountAboveTheCeilingIsAskedFirstInEveryWindowThatPostsByHand)
{
    // The wording is pinned once here; the loop then builds its expected question with the same
    // function from the amount typed.
    EXPECT_EQ(L::perguntaAcimaDoTeto(250000), QString::fromUtf8("O valor de R$ 250.000,00 passa de R$ 100.000,00. "
                                                                "Confirma este valor?"));
    // How each window is typed, up to its amount; `confirma` is its own
    // question after the ceiling's, if it has one.
    struct Janela {
        const char* nome;
        QString confirma;
        // Opens the window, fills in what comes before the amount and, while the window is still
        // open, hands the form, the amount field and the saving button to the function it was
        // given.
        std::function<void(const std::function<void(ui::Form&, ui::NumericEdit*, QPushButton*)>&)> abre;
    };
    const Janela janelas[] = {
        {"credito", lancre::kConfirma,
         [&](const auto& lanca) {
             env.abre("LanamentosdeCrdito1Click", F_Lancre, [&](TF_Lancre& f) {
                 mostra(f);
                 ui::test::type(f.DBLookupComboBox1, "002");
                 ui::test::leave(f.DBLookupComboBox1);
                 ui::test::type(f.DBLookupComboBox2, "REC");
                 ui::test::type(f.Edit2, "DEPOSITO");
                 lanca(f, f.RealEdit1, f.BitBtn1);
             });
         }},
        {"debito", debitos::kConfirma,
         [&](const auto& lanca) {
             env.abre("LanamentosdeDbito1Click", F_Landeb, [&](TF_Landeb& f) {
                 mostra(f);
                 ui::test::type(f.DBLookupComboBox1, "001");
                 ui::test::leave(f.DBLookupComboBox1);
                 ui::test::type(f.DBLookupComboBox2, "MAO");
                 ui::test::type(f.Edit2, "RETIRADA");
                 lanca(f, f.RealEdit1, f.BitBtn1);
             });
         }},
        {"mao de obra", "",
         [&](const auto& lanca) {
             env.abre("PagamentodeModeObra1Click", F_Pginstal, [&](TF_Pginstal& f) {
                 mostra(f);
                 ui::test::type(f.DBLookupComboBox1, "001");
                 ui::test::type(f.DBLookupComboBox2, "MAO");
                 ui::test::leave(f.DBLookupComboBox2);
                 ui::test::type(f.DBLookupComboBox3, "JOAO");
                 ui::test::leave(f.DBLookupComboBox3);
                 ui::test::type(f.Edit1, "OBRA GRANDE");
                 lanca(f, f.RealEdit1, f.BitBtn1);
             });
         }},
        {"transferencia", "",
         [&](const auto& lanca) {
             env.abre("ransferncias1Click", F_Transfere, [&](TF_Transfere& f) {
                 ui::test::NaTela tela(&f);
                 // Typed at the focused field: Enter after 001 moves on to the destination, where
                 // 002 goes.
                 tela.digita("001\r002\r");
                 // In this window the entry has to be started first, since BitBtn3, which saves,
                 // is disabled until then.
                 f.BitBtn1->click();
                 lanca(f, f.RealEdit1, f.BitBtn3);
             });
         }},
    };
    struct Caso {
        const char* nome;
        const char* valor;
        int pergunta;   // 0 none, 1 answered No, 2 answered Yes
    };
    // The limit itself passes without a question, and one cent more is enough to raise it.
    const Caso casos[] = {
        {"no teto", "100000", 0},
        {"acima, recusado", "100000,01", 1},
        {"acima, confirmado", "100000,01", 2},
    };
    for (const Janela& j : janelas) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(j.nome) + ", " + c.nome);
            // Counted afresh for each run, because the rows of earlier runs stay in the table.
            const int antes = caixa();
            j.abre([&](ui::Form& f, ui::NumericEdit* valor, QPushButton* grava) {
                ui::test::type(valor, c.valor);
                const double v = valor->value();
                // Compared in whole cents, so the one cent over the ceiling cannot be lost in a
                // floating-point comparison.
                EXPECT_EQ(L::centavos(v), c.pergunta ? 10000001 : 10000000);
                QStringList perguntas;
                // The expected questions are listed in the order they must appear. A credit above
                // the ceiling gives two when confirmed but one when refused, as a No ends the
                // posting before the window's own question. A labour payment at the ceiling gives
                // none.
                if (c.pergunta) perguntas << L::perguntaAcimaDoTeto(v);
                if (c.pergunta != 1 && !j.confirma.isEmpty()) perguntas << j.confirma;
                for (const QString& p : perguntas) {
                    // The window's own question is answered Yes whenever it is expected, so a
                    // posting can be stopped by the ceiling's question alone.
                    if (p == j.confirma || c.pergunta == 2) env.seams.prompts.answerYes(p);
                    else env.seams.prompts.answerNo(p);
                }
                grava->click();
                EXPECT_EQ(env.seams.prompts.texts(), perguntas) << "the questions, and no refusal";
                // The list of shown prompts is shared by the runs and must be emptied, or the next
                // comparison would find these questions too.
                env.seams.prompts.clearShown();
                if (c.pergunta == 1) {
                    EXPECT_EQ(caixa(), antes) << "nothing written";
                    EXPECT_EQ(valor->value(), v) << "the amount stays to be mended";
                    // Focus returns to the amount, so the user can correct it straight away.
                    EXPECT_EQ(QApplication::focusWidget(), valor);
                } else {
                    // More rows, not an exact number, since the windows differ in what they write:
                    // a transfer alone leaves two.
                    EXPECT_GT(caixa(), antes);
                }
                f.close();
            });
        }
    }
}
