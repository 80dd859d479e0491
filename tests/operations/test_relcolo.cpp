// The installer statement window: the installer found by code or through
// its search, the checks of what is typed, and the statement printed with
// the balance brought forward, running balance, total and note.
#include "app/U_Abertura.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "operations/U_Pescolo.h"
#include "operations/U_Relcolo.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

// Drives the installer statement window through its own widgets against seeded movements, reading
// the results from captured previews and recorded prompts instead of paper or message boxes. One
// test follows the normal path from choosing an installer to three printed statements, the other
// the refusal of bad input. Both depend on the same button state: BitBtn1 is enabled once an
// installer is accepted and disabled again by a print, so Edit1 must be left or confirmed before
// the next one.
const QString kAbridor = QStringLiteral("ControledeColocao1Click");

// The seeded amounts are tied to the figures expected in print: changing one movement shifts each
// later running balance and the totals.
struct Relcolo : SalesFixture<AppEnv> {
    void SetUp() override
    {
        // The end date the window proposes is checked against this day, so the clock is fixed
        // before the window opens.
        env.seams.clock.set(QDateTime(QDate(2024, 6, 3), QTime(8, 15)));
        altera(env.t, "EMPRESA", {{"NOME", "MARMORES ZUV"}});
        insere(linhas::colocador(7, "JOAO"));
        // ANTONIO has the higher code but is expected first in the search, which tells ordering by
        // name from ordering by code.
        insere(linhas::colocador(8, "ANTONIO"));
        // Dated the day before the May period, so there it counts only in the balance brought
        // forward.
        insere(linhas::movimentoDeColocador(1, 7, QDate(2024, 4, 30), 500).com("VENDA", 200).com("METRAGEM", 5.0));
        // This movement and the one of 31/05 fall on the first and last day of the period, so both
        // ends must be included.
        insere(linhas::movimentoDeColocador(2, 7, QDate(2024, 5, 1), 120)
                   .com("VENDA", 100)
                   .com("METRAGEM", 10.0)
                   .com("HISTORICO", "BANCADA")
                   .com("CLIENTE", "COZINHA"));
        // The negative amount is expected in print as a positive 250,00 in the debit column.
        insere(linhas::movimentoDeColocador(3, 7, QDate(2024, 5, 15), -250).com("HISTORICO", "PGTO"));
        // A negative CREDI stays in the credit column as -24,00, unlike the payment, and lowers
        // the balance all the same.
        insere(linhas::movimentoDeColocador(4, 7, QDate(2024, 5, 31), 0)
                   .com("CREDI", -24.0)
                   .com("VENDA", 100)
                   .com("METRAGEM", -2.0)
                   .com("HISTORICO", "BANCADA")
                   .com("CLIENTE", "COZINHA"));
    }

    // Focus is asserted later, and QApplication::focusWidget() gives a widget only while a window
    // of the application is active; hence the activation and the event processing.
    static void mostra(TF_Relcolo& f)
    {
        f.show();
        f.activateWindow();
        QApplication::processEvents();
    }

    // Takes digits only, as the mask supplies the slashes: "01052024" becomes 01/05/2024. Clearing
    // first keeps digits of an earlier period from remaining in a short or empty entry.
    static void periodo(TF_Relcolo& f, const QString& de, const QString& ate)
    {
        f.MaskEdit1->clear();
        ui::test::type(f.MaskEdit1, de);
        f.MaskEdit2->clear();
        ui::test::type(f.MaskEdit2, ate);
    }
};

}  // namespace

TEST_F(Relcolo, TheStatementPrintsBalanceForwardRunningBalanceAndTotal)
{
    env.loginWithRights({117});
    kit::report::TestPreviewHost previews;
    env.abre(kAbridor, F_Relcolo, [&](TF_Relcolo& f) {
        mostra(f);
        EXPECT_EQ(f.MaskEdit2->text(), "03/06/2024");
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        // A code that is no installer is refused.
        ui::test::type(f.Edit1, "9");
        ui::test::pressKey(f.Edit1, Qt::Key_Return);
        env.seams.prompts.expectShown(relcolo::kColocadorNaoEncontrado);
        env.seams.prompts.clearShown();
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        // The search hands back the installer the grid stands on.
        abreDialogo(env.seams, f.SpeedButton1, F_Pescolo, [&](TF_Pescolo& p) {
            EXPECT_EQ(ui::test::gridColumn(*p.DBGrid1, 1), QStringList({"ANTONIO", "JOAO"}));
            ui::test::type(p.Edit1, "xx");
            EXPECT_EQ(ui::test::gridColumn(*p.DBGrid1, 1), QStringList());
            env.seams.prompts.clearShown();   // "Nenhum registro encontrado!"
            // "&Pesquisa" runs the same search as the typing.
            p.Edit1->blockSignals(true);
            // With signals blocked, setText cannot start the search by itself, so the narrowed
            // list must come from the button click.
            p.Edit1->setText("jo");
            p.Edit1->blockSignals(false);
            p.BitBtn1->click();
            EXPECT_EQ(ui::test::gridColumn(*p.DBGrid1, 1), QStringList({"JOAO"}));
        });
        // The list was narrowed to JOAO, so his code 7 replaces the refused 9.
        EXPECT_EQ(f.Edit1->text(), "7");
        EXPECT_EQ(f.Label4->text(), "JOAO");
        ui::test::pressKey(f.Edit1, Qt::Key_Return);
        EXPECT_TRUE(f.BitBtn1->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), f.BitBtn1);

        periodo(f, "01052024", "31052024");
        ui::test::type(f.Memo1, "CONFERIDO PELO ESCRITORIO");
        f.BitBtn1->click();
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        ASSERT_EQ(previews.count(), 1);
        // Joining the texts with a bar lets one string check neighbouring cells and their order,
        // not just that each value is somewhere on the page.
        const QString t = kit::report::pageTexts(previews.last(), 0).join("|");
        // The balance runs 500 + 120 = 620, 620 - 250 = 370, 370 - 24 = 346. The unit price 12,00
        // is 120 / 10; the payment and the negative line are expected without that cell.
        for (const char* s : {"MARMORES ZUV", "Extrato de Movimento do Período de:  01/05/2024    Até   31/05/2024",
                              "Colocador:  JOAO", "Saldo Anterior:|500,00",
                              "01/05/2024|100|BANCADA - COZINHA|10,00|12,00|120,00|0,00|620,00",
                              "15/05/2024|PGTO - Pagamento|0,00|0,00|250,00|370,00",
                              "31/05/2024|100|BANCADA - COZINHA|-2,00|-24,00|0,00|346,00",
                              "Saldo Total|346,00", "CONFERIDO PELO ESCRITORIO"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();

        // One sale only, the balance brought forward still of every sale;
        // a period after every movement prints no line.
        previews.clear();
        ui::test::type(f.Edit1, "7");
        // Leaving the field looks the installer up again and enables the button that the previous
        // print disabled.
        ui::test::leave(f.Edit1);
        ui::test::type(f.Edit2, "200");
        periodo(f, "30042024", "31052024");
        f.BitBtn1->click();
        const QString so200 = kit::report::pageTexts(previews.last(), 0).join("|");
        // The oldest movement is on the first day of this period, so nothing precedes it; its 500
        // is printed as a line and makes up the whole total.
        EXPECT_TRUE(so200.contains("Saldo Anterior:|0,00"));
        EXPECT_TRUE(so200.contains("30/04/2024|200")) << so200.toStdString();
        EXPECT_FALSE(so200.contains("BANCADA"));
        EXPECT_TRUE(so200.contains("Saldo Total|500,00"));
        previews.clear();
        ui::test::leave(f.Edit1);
        ui::test::type(f.Edit2, "");
        periodo(f, "01062024", "30062024");
        f.BitBtn1->click();
        const QString depois = kit::report::pageTexts(previews.last(), 0).join("|");
        // All four movements precede June: 500 + 120 - 250 - 24 = 346, carried unchanged to the
        // total.
        EXPECT_TRUE(depois.contains("Saldo Anterior:|346,00"));
        EXPECT_TRUE(depois.contains("Saldo Total|346,00"));
        EXPECT_FALSE(depois.contains("BANCADA") || depois.contains("PGTO")) << depois.toStdString();
        f.BitBtn2->click();
    });
}

// Typed dates and order numbers are checked before anything is read.
TEST_F(Relcolo, BadDatesAndOrderNumbersAreToldInPortuguese)
{
    env.loginWithRights({117});
    kit::report::TestPreviewHost previews;
    struct Caso {
        const char* de;
        const char* ate;
        const char* pedido;
        QString mensagem;
    };
    // Each row has a single bad field, so the message can only come from that one: an empty start,
    // an end without its year, a day February lacks, and an order that is not a number. The
    // messages quote the field as it stands, mask blanks included.
    const Caso casos[] = {
        {"", "31052024", "", QString::fromUtf8("'  /  /    ' não é uma data válida")},
        {"01052024", "3105", "", QString::fromUtf8("'31/05/    ' não é uma data válida")},
        {"31022024", "31052024", "", QString::fromUtf8("'31/02/2024' não é uma data válida")},
        {"01052024", "31052024", "1' or 1=1", QString::fromUtf8("'1' or 1=1' não é um número de pedido válido")},
    };
    env.abre(kAbridor, F_Relcolo, [&](TF_Relcolo& f) {
        mostra(f);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.mensagem.toStdString());
            ui::test::type(f.Edit1, "7");
            ui::test::leave(f.Edit1);
            periodo(f, c.de, c.ate);
            ui::test::type(f.Edit2, c.pedido);
            f.BitBtn1->click();
            env.seams.prompts.expectShown(c.mensagem);
            env.seams.prompts.clearShown();
            EXPECT_EQ(previews.count(), 0);
            // A refusal leaves the button enabled, unlike a print, so the user can correct the
            // field and try again.
            EXPECT_TRUE(f.BitBtn1->isEnabled());
        }
        f.BitBtn2->click();
    });
}
