// Payables entry typed by a user: the schedule written whole, the checks of
// "&Grava", the titles with payments, and the two search dialogs.
#include "data/Commit.h"
#include "finance/pagar/Titulos.h"
#include "finance/pagar/U_Bpagar.h"
#include "finance/pagar/U_ContasP.h"
#include "finance/pagar/U_Pespag.h"
#include "finance/pagar/U_Pesplan.h"
#include "kit/ui/Controls.h"
#include "orders/ListaRecente.h"
#include "support/AppEnv.h"
#include "support/FalhaProvocada.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

// The name every test here hands to env.abre, together with F_ContasP, to open the entry window.
const QString kAbridor = QStringLiteral("LanamentosdeContasaPagar1Click");

// Common ground of the payables tests: a fixed clock, two accounts, two expense codes, two
// suppliers and a logged-in user. No title is inserted here, so each test starts from an empty
// CONTASP and may count rows from zero.
struct EntradaDeContas : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        // The entry date left blank in the typed entries is expected to come out as 10/01/2024, so
        // the clock must be set before a window opens.
        env.seams.clock.set(QDateTime(QDate(2024, 1, 10), QTime(9, 0)));
        // The accounts carry different RECUR values and go in against the order of their codes.
        // The titles saved by the first test are expected to hold BANCARIO, the value of account
        // 001, which is inserted second.
        insere(linhas::conta("002", "CAIXA").com("RECUR", "PROPRIO"));
        insere(linhas::conta("001", "BANCO").com("RECUR", "BANCARIO"));
        insere(linhas::despesa(1, "5010", "ALUGUEL"));
        insere(linhas::despesa(2, "5020", "ENERGIA"));
        insere(linhas::fornecedor(7, "PEDREIRA SUL LTDA"));
        insere(linhas::fornecedor(8, "CEMIG"));
        env.loginWithRights({2});
    }

    // The window must be shown, active and done with its pending events before keys are sent,
    // because digitaEnter types into whatever widget holds the focus.
    static void mostra(TF_ContasP& f)
    {
        f.show();
        f.activateWindow();
        QApplication::processEvents();
    }
    // Types into the focused widget and presses Enter, which is what moves the entry on to the
    // next field. An empty text sends Enter alone, leaving the field with what it already had.
    static void digitaEnter(const QString& texto)
    {
        QWidget* w = QApplication::focusWidget();
        // A failed assertion leaves only this helper; the loop in digitaEntrada goes on to the
        // next field and the test carries on, marked as failed.
        ASSERT_NE(w, nullptr);
        if (!texto.isEmpty()) ui::test::type(w, texto);
        ui::test::pressKey(w, Qt::Key_Return);
    }
    // A new entry typed field after field, Enter after each.
    void digitaEntrada(TF_ContasP& f, const QStringList& campos)
    {
        // A new entry is expected to start on the expense code, so the first text of the list
        // belongs to that box. The others follow the order in which Enter walks the fields, and a
        // change in that order shifts every list in these tests.
        f.bt_Incluir->click();
        EXPECT_EQ(QApplication::focusWidget(), f.ed_Plcon);
        for (const QString& c : campos) digitaEnter(c);
    }
    // Counts the whole table, so it also catches titles written under a code or supplier a test
    // did not expect.
    int titulos() { return env.t.scalar("SELECT COUNT(*) FROM CONTASP").toInt(); }
};

}  // namespace

TEST_F(EntradaDeContas, AScheduleTypedByKeysWritesOneTitlePerMonthWithEveryField)
{
    env.abre(kAbridor, F_ContasP, [&](TF_ContasP& f) {
        mostra(f);
        EXPECT_EQ(f.caption(), QString::fromUtf8("Lançamentos de Contas a Pagar"));
        EXPECT_FALSE(f.bt_Grava->isEnabled());
        // account, supplier, order, date, due date, form, document, amount,
        // history, instalments
        digitaEntrada(f, {"5020", "7", "321", "", "31012024", "", "NF 88", "100", "CAL D'AGUA", "4"});
        EXPECT_EQ(f.lb_Plano->text(), "ENERGIA");
        EXPECT_EQ(f.lb_Fornecedor->text(), "PEDREIRA SUL LTDA");
        EXPECT_FALSE(f.ed_Plcon->isEnabled()) << "disabled again once left";
        // Ten texts mean ten Enters: the last one leaves the instalments box and has to land on
        // the save button, which is then pressed by key as well.
        EXPECT_EQ(QApplication::focusWidget(), f.bt_Grava);
        // The answer is set before the key is pressed, since the question comes up while the press
        // is still being handled.
        env.seams.prompts.answerYes(contasp::kConfirmaGravacao);
        ui::test::pressKey(f.bt_Grava, Qt::Key_Space);

        const auto linhas = env.t.rows(
            "SELECT CONTA, CODFOR, NOMFOR, TITUL, RECUR, PLCON, HIST, DTLAN, NUMD, DEBIT, HIST1, PEDIDO, CREDI, PC, PLCONH, "
            "DTPAG, BX FROM CONTASP ORDER BY CODIGO");
        // The values follow the column order of the SELECT. Each title carries the full 100, not a
        // quarter of it. HIST takes the name of the expense while the typed history goes to HIST1,
        // CONTA is a single space, and DTPAG and BX stay null. PRED is left out because it is the
        // one checked per title below.
        const QVariantList comum{" ", "7", "PEDREIRA SUL LTDA", "PEDREIRA SUL LTDA", "BANCARIO", "5020", "ENERGIA",
                                 QDateTime(QDate(2024, 1, 10), QTime()), "NF 88", 100.0, "CAL D'AGUA", 321, 0.0, "0",
                                 "NORMAL", QVariant(), QVariant()};
        ASSERT_EQ(linhas.size(), 4);
        for (const auto& l : linhas) EXPECT_EQ(l, comum);
        QList<QDate> vencimentos;
        for (const auto& l : env.t.rows("SELECT PRED FROM CONTASP ORDER BY CODIGO")) vencimentos << l[0].toDate();
        // Four instalments from 31/01: the day is cut to 28 in February and to 30 in April, but
        // March is back on 31. The dates therefore keep the day of the first one and do not
        // inherit the shortened day of the month before.
        EXPECT_EQ(vencimentos, (QList<QDate>{QDate(2024, 1, 31), QDate(2024, 2, 28), QDate(2024, 3, 31), QDate(2024, 4, 30)}));
        // Idle again, on the last title written.
        EXPECT_EQ(f.modo(), "");
        EXPECT_TRUE(f.bt_Incluir->isEnabled());
        EXPECT_FALSE(f.bt_Grava->isEnabled());
        // The instalments box held 4 while typing and returns to 1 after saving, so the next entry
        // does not repeat the schedule by accident. The due date shown is that of the fourth
        // title.
        EXPECT_EQ(f.RealEdit2->value(), 1.0);
        EXPECT_EQ(f.MaskEdit2->text(), "30/04/2024");
        EXPECT_EQ(f.DBGrid1->rowCount(), 4);
        f.bt_Sair->click();
    });
}

// Nothing is written until every field reads and names what exists; a
// schedule the server refuses halfway writes none of its titles.
TEST_F(EntradaDeContas, RefusedSavesWriteNothing)
{
    // One attempt to save: the ten texts typed, and how the attempt is expected to end. The two
    // flags say whether the confirmation is reached and whether the server then fails.
    struct Caso {
        const char* nome;
        QStringList campos;    // as in the typed entry
        QString mensagem;      // "" none: the question is answered No
        bool pergunta = false;
        // Has effect on the answer only together with pergunta, since a save that never gets to
        // the question never gets to the server.
        bool falhaNaTerceira = false;
    };
    // The first nine cases spoil one field of an entry that would otherwise be accepted, so the
    // message can only come from that field. The last two are valid entries, stopped by the user
    // and by the server. Every case types "X" as history, which is what the check after the
    // refusal looks for.
    const Caso casos[] = {
        {"sem conta", {"", "7", "", "", "15012024", "", "1", "10", "X", "1"}, contasp::kInformeConta},
        {"sem fornecedor", {"5010", "", "", "", "15012024", "", "1", "10", "X", "1"}, contasp::kInformeFornecedor},
        {"valor zero", {"5010", "7", "", "", "15012024", "", "1", "0", "X", "1"}, contasp::kValorZero},
        {"conta inexistente", {"5999", "7", "", "", "15012024", "", "1", "10", "X", "1"}, titulos::kContaNaoLocalizada},
        {"fornecedor inexistente", {"5010", "99", "", "", "15012024", "", "1", "10", "X", "1"},
         titulos::kFornecedorNaoLocalizado},
        {"fornecedor nao numerico", {"5010", "7A", "", "", "15012024", "", "1", "10", "X", "1"},
         titulos::kFornecedorNaoLocalizado},
        // A date is named by its box's caption, as every refusal is.
        {"vencimento invalido", {"5010", "7", "", "", "31022024", "", "1", "10", "X", "1"},
         QString::fromUtf8("O campo \"VENCIMENTO\" não tem uma data válida: 31/02/2024")},
        {"vencimento vazio", {"5010", "7", "", "", "", "", "1", "10", "X", "1"},
         QString::fromUtf8("O campo \"VENCIMENTO\" precisa ser preenchido.")},
        {"pedido invalido", {"5010", "7", "12A", "", "15012024", "", "1", "10", "X", "1"},
         QString::fromUtf8("'12A' não é um valor inteiro válido")},
        {"nao confirmado", {"5010", "7", "", "", "15012024", "", "1", "10", "X", "3"}, "", true},
        {"servidor recusa a terceira parcela", {"5010", "7", "", "", "15012024", "", "1", "10", "X", "3"},
         data::kErroGravacao, true, true},
    };
    // The third instalment is due in March.
    kit::test::FalhaProvocada falha(env.t, {{"CONTASP", "before insert", "extract(month from new.PRED) = 3"}});
    // All cases share one database and each opens the window again. That works because every case
    // must leave CONTASP empty; a title left behind by one would also fail the count of those
    // after it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Only the last case names CONTASP. Its three instalments start on 15/01, so the inserts
        // for January and February go through and the one for March is refused, which is what
        // makes the absence of the first two worth checking.
        falha.em(c.falhaNaTerceira ? "CONTASP" : "");
        env.abre(kAbridor, F_ContasP, [&](TF_ContasP& f) {
            mostra(f);
            digitaEntrada(f, c.campos);
            // An answer is prepared only for the cases that pass the field checks; the others must
            // be stopped before the question is asked.
            if (c.pergunta) {
                if (c.falhaNaTerceira)
                    env.seams.prompts.answerYes(contasp::kConfirmaGravacao);
                else
                    env.seams.prompts.answerNo(contasp::kConfirmaGravacao);
            }
            f.bt_Grava->click();
            // The texts are copied before clearShown, so the question asked later on cancelling
            // does not mix with those of the save.
            const QStringList vistos = env.seams.prompts.texts();
            if (!c.mensagem.isEmpty()) {
                // Protects the call to last() below, which must not be made on an empty list. A
                // failure here leaves only the lambda, and the loop goes on to the next case.
                ASSERT_FALSE(vistos.isEmpty());
                // The last text is the one that matters, because in the server case the
                // confirmation was shown before the error. Only its beginning is compared, so a
                // message may carry further detail after the fixed part.
                EXPECT_TRUE(vistos.last().startsWith(c.mensagem)) << vistos.last().toStdString();
            }
            env.seams.prompts.clearShown();
            // For the server case this proves that the whole schedule goes in one transaction: two
            // titles had already been inserted when the third was refused.
            EXPECT_EQ(titulos(), 0);
            // Still editing, with what was typed.
            EXPECT_EQ(f.modo(), "1");
            EXPECT_TRUE(f.bt_Grava->isEnabled());
            EXPECT_EQ(f.ed_Historico->text(), "X");
            // Leaving an entry under way asks for confirmation. Answered yes, it brings the window
            // back to idle, from where it is closed.
            env.seams.prompts.answerYes(contasp::kCancelar);
            f.bt_Cancela->click();
            EXPECT_EQ(f.modo(), "");
            f.bt_Sair->click();
        });
    }
}

// Title 2 is partly paid and must resist both buttons; title 1 is unpaid and is altered, with a
// payment arriving from elsewhere in between. The modes seen are "" for idle, "1" for a new entry
// and "2" for an alteration.
TEST_F(EntradaDeContas, TitlesWithPaymentsAreNeitherAlteredNorDeletedAndAnAlterationKeepsWhatItShould)
{
    // TITUL, PEDIDO and CONTA start with values the window would not write by itself, so the final
    // SELECT can tell what an alteration keeps from what it overwrites.
    insere(linhas::contaAPagar(1, "8", "CEMIG", QDate(2024, 1, 20), 300)
               .com("TITUL", "NOME DA CRIACAO").com("PLCON", "5010").com("PEDIDO", 55).com("CONTA", "001")
               .com("DTLAN", QDate(2024, 1, 5)));
    // With 100 of its 300 paid and the highest code, this is the title the window opens on.
    insere(linhas::contaAPagar(2, "8", "CEMIG", QDate(2024, 2, 20), 300).com("PLCON", "5010").com("CREDI", 100.0));
    env.abre(kAbridor, F_ContasP, [&](TF_ContasP& f) {
        mostra(f);
        // The last title, partly paid.
        EXPECT_EQ(f.ed_Fornecedor->text(), "8");
        EXPECT_EQ(f.lb_Fornecedor->text(), "CEMIG");
        f.bt_Alterar->click();
        f.bt_Excluir->click();
        // The list is compared whole: just the two refusals and no confirmation, so the paid title
        // is turned away before any question.
        EXPECT_EQ(env.seams.prompts.texts(), (QStringList{titulos::kNaoAltera, titulos::kNaoExclui}));
        EXPECT_EQ(f.modo(), "");
        EXPECT_EQ(titulos(), 2);

        // Moving in the grid changes the current title, and the boxes must follow it: the due date
        // shown goes from that of title 2 to that of title 1.
        ui::test::pressKey(f.DBGrid1, Qt::Key_Up);
        EXPECT_EQ(f.MaskEdit2->text(), "20/01/2024");
        f.bt_Alterar->click();
        EXPECT_EQ(f.modo(), "2");
        // The supplier cannot be changed in an alteration; the expense code, order, amount and due
        // date boxes are another matter.
        EXPECT_FALSE(f.ed_Fornecedor->isEnabled());
        ui::test::type(f.ed_Plcon, "5020");
        // The name beside the code is checked only once the box has been left, as a user would see
        // it.
        ui::test::leave(f.ed_Plcon);
        EXPECT_EQ(f.lb_Plano->text(), "ENERGIA");
        // The order box is emptied on purpose: the row must still hold 55 after saving.
        f.ed_Pedido->clear();
        ui::test::type(f.RealEdit1, "350");
        ui::test::type(f.RealEdit2, "5");   // an alteration writes one title
        // Another workstation pays it meanwhile: the alteration is refused.
        env.t.exec("UPDATE CONTASP SET CREDI = 10 WHERE CODIGO = 1");
        // The window loaded the title as unpaid, so the refusal after this yes can only come from
        // reading the payment again at the moment of saving.
        env.seams.prompts.answerYes(contasp::kConfirmaGravacao);
        f.bt_Grava->click();
        env.seams.prompts.expectShown(titulos::kNaoAltera);
        // The amount is read from the table and not from the window, whose box still shows 350.
        EXPECT_EQ(env.t.scalar("SELECT DEBIT FROM CONTASP WHERE CODIGO = 1").toDouble(), 300.0);
        // Reversed meanwhile: now it goes through.
        env.t.exec("UPDATE CONTASP SET CREDI = 0 WHERE CODIGO = 1");
        // Nothing is typed again before this second save, so the refused one must have left the
        // window altering, with the user's values in place.
        env.seams.prompts.answerYes(contasp::kConfirmaGravacao);
        f.bt_Grava->click();
        // Overwritten: CONTA from 001 to a space, the amount, and the expense code with its name.
        // Kept: TITUL, the supplier and order 55, although its box was emptied.
        EXPECT_EQ(env.t.rows("SELECT CONTA, DEBIT, PLCON, HIST, TITUL, NOMFOR, PEDIDO, PC FROM CONTASP WHERE CODIGO = 1"),
                  (QList<QVariantList>{{" ", 350.0, "5020", "ENERGIA", "NOME DA CRIACAO", "CEMIG", 55, "0"}}));
        // The 5 typed as instalments created nothing: there are still the two titles inserted at
        // the start.
        EXPECT_EQ(titulos(), 2);
        EXPECT_EQ(f.modo(), "");

        // The altered title is still the current one after saving, so the delete button acts on
        // title 1, which has no payment.
        env.seams.prompts.answerYes(contasp::kConfirmaExclusao);
        f.bt_Excluir->click();
        EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM CONTASP WHERE CODIGO = 1").toInt(), 0);
        f.bt_Sair->click();
    });
}

// What a title has paid is compared to the cent: a float remainder left by
// payments given back (as older data keeps) is no payment, so the title is
// altered, its remainder cleared, and deleted.
TEST_F(EntradaDeContas, ATitleWhosePaymentsWereGivenBackToAFloatRemainderIsAlteredAndDeleted)
{
    // A positive and a negative remainder far below a cent, and 0.004, which is the case that
    // tells rounding to the cent from a mere tolerance for float noise. Each round deletes all it
    // inserted, which lets the next one use codes 1 and 2 again.
    for (double resto : {5.55e-17, -5.55e-17, 0.004}) {
        SCOPED_TRACE(resto);
        insere(linhas::contaAPagar(1, "8", "CEMIG", QDate(2024, 1, 20), 300).com("PLCON", "5010").com("CREDI", resto)
                   .com("CONTA", "001").com("DTLAN", QDate(2024, 1, 5)));
        env.abre(kAbridor, F_ContasP, [&](TF_ContasP& f) {
            mostra(f);
            f.bt_Alterar->click();
            EXPECT_EQ(f.modo(), "2");
            ui::test::type(f.RealEdit1, "350");
            env.seams.prompts.answerYes(contasp::kConfirmaGravacao);
            f.bt_Grava->click();
            env.seams.prompts.expectNotShown(titulos::kNaoAltera);
            // CREDI is expected to be exactly 0.0 and not merely small: saving the alteration
            // replaces the remainder.
            EXPECT_EQ(env.t.rows("SELECT DEBIT, CREDI, PC, CONTA FROM CONTASP WHERE CODIGO = 1"),
                      (QList<QVariantList>{{350.0, 0.0, "0", " "}}));
            // By now the remainder has been cleared, so this deletion proves only that an altered
            // title can go. The untouched one is tried below with a second title.
            env.seams.prompts.answerYes(contasp::kConfirmaExclusao);
            f.bt_Excluir->click();
            env.seams.prompts.expectNotShown(titulos::kNaoExclui);
            EXPECT_EQ(titulos(), 0);
            f.bt_Sair->click();
        });
        // One deleted as it stands, remainder and all.
        insere(linhas::contaAPagar(2, "8", "CEMIG", QDate(2024, 1, 20), 300).com("PLCON", "5010").com("CREDI", resto));
        // The window is opened anew so that its list is read with title 2 already in the table.
        env.abre(kAbridor, F_ContasP, [&](TF_ContasP& f) {
            mostra(f);
            env.seams.prompts.answerYes(contasp::kConfirmaExclusao);
            f.bt_Excluir->click();
            env.seams.prompts.expectNotShown(titulos::kNaoExclui);
            EXPECT_EQ(titulos(), 0);
            f.bt_Sair->click();
        });
    }
}

// The dialogs are exercised during a new entry, the list search while idle, so the entry is
// cancelled between the two.
TEST_F(EntradaDeContas, TheSearchDialogsFillTheEntryAndTheListSearchesFindTitles)
{
    insere(linhas::contaAPagar(1, "8", "CEMIG", QDate(2024, 1, 20), 300).com("PLCON", "5010").com("HIST1", "LUZ DE JANEIRO"));
    insere(linhas::contaAPagar(2, "7", "PEDREIRA SUL LTDA", QDate(2024, 2, 20), 90).com("PLCON", "5010").com("HIST1", "BLOCOS"));
    env.abre(kAbridor, F_ContasP, [&](TF_ContasP& f) {
        mostra(f);
        f.bt_Incluir->click();
        // The steps for the dialog are registered before the click, because the click does not
        // return until the dialog has closed.
        env.seams.modals.once<TF_Pesplan>([](TF_Pesplan& p) {
            EXPECT_EQ(p.caption(), "Pesquisa no Plano de Contas");
            ui::test::type(p.Edit1, "ener");
            // "ener" in small letters leaves ENERGIA alone out of the two expenses, so accepting
            // the dialog can only bring back 5020.
            EXPECT_EQ(p.DBGrid1->rowCount(), 1);
            return ui::mrOk;
        });
        f.sb_Plano->click();
        EXPECT_EQ(f.ed_Plcon->text(), "5020");
        EXPECT_EQ(f.lb_Plano->text(), "ENERGIA");
        // The focus returns to the code box, from where the user goes on with Enter as if the code
        // had been typed.
        EXPECT_EQ(QApplication::focusWidget(), f.ed_Plcon);
        env.seams.modals.once<TF_Pespag>([](TF_Pespag& p) {
            ui::test::type(p.Edit1, "pedr");
            return ui::mrOk;
        });
        f.sb_Fornecedor->click();
        // The dialog was searched by name, yet the box receives the supplier's code and the label
        // its name.
        EXPECT_EQ(f.ed_Fornecedor->text(), "7");
        EXPECT_EQ(f.lb_Fornecedor->text(), "PEDREIRA SUL LTDA");
        env.seams.prompts.answerYes(contasp::kCancelar);
        f.bt_Cancela->click();

        f.bt_PesqHistorico->click();
        ui::test::type(f.ed_PesqHistorico, "luz");
        // "luz" matches "LUZ DE JANEIRO" whatever the case, and the entry boxes follow the only
        // title left in the list.
        EXPECT_EQ(f.DBGrid1->rowCount(), 1);
        EXPECT_EQ(f.lb_Fornecedor->text(), "CEMIG");
        ui::test::type(f.ed_PesqHistorico, "nada assim");
        env.seams.prompts.expectShown(QString::fromUtf8("Nenhum registro encontrado!"));
        // A search without result empties its own box and leaves the entry boxes blank, so no
        // earlier title seems to be still selected.
        EXPECT_EQ(f.ed_PesqHistorico->text(), "");
        EXPECT_EQ(f.ed_Fornecedor->text(), "");
        f.bt_Sair->click();
    });
}

// The payment opened from the entry lists the titles of the current title's
// history and document, and no other.
TEST_F(EntradaDeContas, ThePaymentListsTheTitlesOfTheCurrentTitle)
{
    // Right 3 is added to the right 2 given by the fixture, and before the window opens.
    env.loginWithRights({2, 3});
    insere(linhas::contaAPagar(1, "8", "CEMIG", QDate(2024, 1, 20), 300).com("HIST1", "Aluguel sala").com("NUMD", "NF 1"));
    insere(linhas::contaAPagar(2, "8", "CEMIG", QDate(2024, 2, 20), 300).com("HIST1", "ALUGUEL SALA").com("NUMD", "NF 1"));
    insere(linhas::contaAPagar(3, "8", "CEMIG", QDate(2024, 3, 20), 300).com("HIST1", "ALUGUEL SALA").com("NUMD", "NF 2"));
    env.abre(kAbridor, F_ContasP, [&](TF_ContasP& f) {
        mostra(f);
        // The window would otherwise stand on title 3, whose document differs. From title 1 the
        // list must take in title 2, whose history differs only in case, and leave out title 3,
        // which differs from it only by document.
        ASSERT_TRUE(f.Qy_ContasP.locate("CODIGO", 1));
        env.seams.modals.once<TF_Bpagar>([](TF_Bpagar& b) {
            QList<qint64> codigos;
            // The rows are walked in the dialog's own order, so the comparison checks the order as
            // well as the selection.
            for (b.Qy_Contasp.first(); !b.Qy_Contasp.eof(); b.Qy_Contasp.next())
                codigos << b.Qy_Contasp.fieldByName("CODIGO").asInteger();
            EXPECT_EQ(codigos, (QList<qint64>{1, 2}));
            return ui::mrNone;
        });
        // Opens the payment dialog, for which the steps above must already be registered.
        f.act_Baixa->trigger();
        f.bt_Sair->click();
    });
}

TEST_F(EntradaDeContas, ABusyDepotsEntryOpensOnTheNewestTitlesAndStandsOnAnOlderOneItAltered)
{
    // The number of titles must stay above ListaRecente::kPagina, or the first read would bring
    // them all and the page check would prove nothing. All share the same dates, so only the code
    // tells which is the newest.
    for (int c = 1; c <= 250; ++c)
        insere(linhas::contaAPagar(c, "8", "CEMIG", QDate(2024, 1, 20), 100).com("PLCON", "5010").com("DTLAN", QDate(2024, 1, 5)));
    env.abre(kAbridor, F_ContasP, [&](TF_ContasP& f) {
        mostra(f);
        EXPECT_EQ(f.Qy_ContasP.fieldByName("CODIGO").asInt(), 250) << "the newest title is current";
        EXPECT_EQ(f.Qy_ContasP.fetchedCount(), orders::ListaRecente::kPagina) << "only the newest page is read";
        // The top of the page brings the older titles.
        f.Qy_ContasP.first();
        // The event loop runs once before counting, so that whatever reaching the top has set off
        // is finished.
        QApplication::processEvents();
        EXPECT_EQ(f.Qy_ContasP.recordCount(), 250);
        // Title 2 is located and the last step is taken by key, so the oldest title becomes
        // current the way a user would get there.
        ASSERT_TRUE(f.Qy_ContasP.locate("CODIGO", 2));
        ui::test::pressKey(f.DBGrid1, Qt::Key_Up);
        EXPECT_EQ(f.Qy_ContasP.fieldByName("CODIGO").asInt(), 1);
        f.bt_Alterar->click();
        ASSERT_EQ(f.modo(), "2");
        ui::test::type(f.RealEdit1, "150");
        env.seams.prompts.answerYes(contasp::kConfirmaGravacao);
        f.bt_Grava->click();
        // Title 1 is far outside the newest page, so a list that simply started over after saving
        // would stand on 250 instead.
        EXPECT_EQ(f.Qy_ContasP.fieldByName("CODIGO").asInt(), 1) << "the altered title stays current";
        EXPECT_EQ(f.Qy_ContasP.fieldByName("DEBIT").asDouble(), 150.0);
        f.bt_Sair->click();
    });
}

// A list search stands on the last title due. Many titles holding the text:
// only the newest page is read, and the top of it brings the older ones;
// few: they are read whole. Either way in due-date order, titles due the
// same day in the order they were entered.
TEST_F(EntradaDeContas, AListSearchStandsOnTheLastTitleDueWhetherManyOrFewHoldTheText)
{
    // Two titles a day, entered against the order of their due dates.
    for (int c = 1; c <= 300; ++c)
        insere(linhas::contaAPagar(c, "8", "CEMIG", QDate(2024, 6, 1).addDays(-(c / 2)), 100)
                   .com("HIST1", QString("BLOCOS %1").arg(c)));
    // These three fall due before all the others: 301 on 03/10/2023, 302 and 303 both on
    // 02/10/2023. By due date and then code the order is 302, 303, 301, so neither entry order nor
    // code alone would pass.
    for (int c = 301; c <= 303; ++c)
        insere(linhas::contaAPagar(c, "8", "CEMIG", QDate(2024, 3, 1).addDays(-(c / 2)), 100)
                   .com("HIST1", c == 303 ? "LUZ 50%" : "LUZ"));
    // The codes of the titles whose history holds `texto`, by due date and code.
    const auto esperado = [&](const QString& texto) {
        // The expected order is worked out from the table with a plain sort and a filter in
        // memory, apart from the window's own query. The comparison here minds the case, so the
        // text must be given in capitals.
        QList<int> c;
        for (const QVariantList& r : env.t.rows("SELECT CODIGO, HIST1 FROM CONTASP ORDER BY PRED, CODIGO"))
            if (r.value(1).toString().contains(texto)) c << r.value(0).toInt();
        return c;
    };
    // Walks the whole list and leaves the cursor past its end. Whatever is to be checked about the
    // current title must come before this call or after moving the cursor again.
    const auto lista = [](TF_ContasP& f) {
        QList<int> c;
        for (f.Qy_ContasP.first(); !f.Qy_ContasP.eof(); f.Qy_ContasP.next()) c << f.Qy_ContasP.fieldByName("CODIGO").asInt();
        return c;
    };
    env.abre(kAbridor, F_ContasP, [&](TF_ContasP& f) {
        mostra(f);
        f.bt_PesqHistorico->click();
        ui::test::type(f.ed_PesqHistorico, "blocos");
        const QList<int> blocos = esperado("BLOCOS");
        // That is title 1: its due date is 01/06/2024 less 1 / 2 = 0 days, and no other title
        // shares it. The first title entered is thus the last one due.
        EXPECT_EQ(f.Qy_ContasP.fieldByName("CODIGO").asInt(), blocos.last()) << "the last title due is current";
        EXPECT_EQ(f.Qy_ContasP.fetchedCount(), orders::ListaRecente::kPagina) << "only the newest page is read";
        f.Qy_ContasP.first();
        QApplication::processEvents();
        // After the older pages have come in, the list must hold all 300 titles with no gap or
        // repetition where the pages meet.
        EXPECT_EQ(lista(f), blocos);

        ui::test::type(f.ed_PesqHistorico, "luz");
        EXPECT_EQ(lista(f), esperado("LUZ"));
        // Needed because lista has run past the end; title 301 is the latest due of the three.
        f.Qy_ContasP.last();
        EXPECT_EQ(f.Qy_ContasP.fieldByName("CODIGO").asInt(), 301);

        // "%" is the character typed, not any text.
        ui::test::type(f.ed_PesqHistorico, "50%");
        // Taken as a wildcard, the sign would also bring titles such as "BLOCOS 50" and "BLOCOS
        // 150", which contain "50" without it.
        EXPECT_EQ(lista(f), QList<int>{303});
        f.bt_Sair->click();
    });
}
