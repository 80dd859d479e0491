// The test seams are the net under every window test: what they let slip,
// every test lets slip.
#include "kit/ui/Seams.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

using namespace kit::ui;
using Kind = test::TestPrompts::Kind;

// Tries out the doubles that stand in for message boxes, modal windows, the clock and the program
// launcher while a test::Seams object lives. Answers are queued on ui.prompts first and taken in
// that order by the prompts() calls, which are recorded as they come. Leftover answers, unchecked
// error boxes and expected windows that never opened are reported when the object goes out of
// scope, so the failure cases have scopes of their own.
TEST(TestPrompts, AnswersQuestionsInOrderAndRecordsEverything) {
    test::Seams ui;
    ui.prompts.answerYes("Confirma a gravação?");
    ui.prompts.answerNo();
    ui.prompts.answerInput("192.168.0.1", "Exemplo: 192.168.0.1 ou Servidor");
    ui.prompts.cancelInput();

    prompts().message("Nenhum registro encontrado!");
    EXPECT_TRUE(prompts().confirm("Confirma a gravação?"));
    EXPECT_FALSE(prompts().confirmOkCancel("Cheque Baixado, Confirma Extorno?"));
    QString server = "antigo";
    // The last argument carries the text both ways: "antigo" goes in and the queued address
    // replaces it, while the cancelled password box below must leave "x" alone.
    EXPECT_TRUE(prompts().inputQuery("Informe o IP ou Nome do Servidor", "Exemplo: 192.168.0.1 ou Servidor", server));
    EXPECT_EQ(server, "192.168.0.1");
    QString password = "x";
    EXPECT_FALSE(prompts().passwordQuery("Senha", "Senha para Liberação:", password));
    EXPECT_EQ(password, "x");
    prompts().errorBox("lock conflict on no wait transaction");

    EXPECT_EQ(ui.prompts.texts(),
              (QStringList{"Nenhum registro encontrado!", "Confirma a gravação?", "Cheque Baixado, Confirma Extorno?",
                           "Exemplo: 192.168.0.1 ou Servidor", "Senha para Liberação:",
                           "lock conflict on no wait transaction"}));
    EXPECT_EQ(ui.prompts.shown()[2].kind, Kind::ConfirmOkCancel);
    EXPECT_EQ(ui.prompts.shown()[4].kind, Kind::Password);
    EXPECT_EQ(ui.prompts.pendingAnswers(), 0);
}

TEST(TestPrompts, WhatATestWouldMissFailsIt) {
    {
        test::Seams ui;
        // Starts true, so the false checked below can only come from the refused question.
        bool answer = true;
        EXPECT_NONFATAL_FAILURE(answer = prompts().confirm("Confirma a exclusão?"),
                                "Unexpected question (no answer queued): \"Confirma a exclusão?\"");
        EXPECT_FALSE(answer) << "an unanswered question is refused";
        ui.prompts.clearShown();
    }
    {
        test::Seams ui;
        // No answer may be left queued when this block ends: Seams goes out of scope outside the
        // macro here, so a second failure would count against this test.
        ui.prompts.answerYes("Confirma a gravação?");
        EXPECT_NONFATAL_FAILURE(prompts().confirm("Cancelar a edição?"), "Answer meant for \"Confirma a gravação?\"");
        ui.prompts.clearShown();
    }
    {
        test::Seams ui;
        ui.prompts.answerInput("123");
        EXPECT_NONFATAL_FAILURE(prompts().confirm("Confirma?"), "The next answer is for an input box");
        ui.prompts.clearShown();
    }
    // The inner braces end the life of Seams inside the macro, which catches the failure raised
    // there and wants exactly one, holding the given text. The error box and modal window cases
    // below need the same.
    EXPECT_NONFATAL_FAILURE(
        {
            test::Seams ui;
            ui.prompts.answerYes("Confirma a gravação?");
        },
        "Answer never asked for: \"Confirma a gravação?\"");
    EXPECT_NONFATAL_FAILURE(
        {
            test::Seams ui;
            prompts().errorBox("Field 'DESCRICAO' must have a value");
        },
        "Error box shown and never checked by the test");
    EXPECT_NONFATAL_FAILURE(
        {
            test::Seams ui;
            ui.modals.once("TF_Pesqmarc", [](Form&) { return int(mrOk); });
        },
        "Modal window TF_Pesqmarc was expected but never opened");
    EXPECT_NONFATAL_FAILURE(
        {
            test::Seams ui;
            prompts().message("Gravado");
            ui.prompts.expectShown("Gravado!");
        },
        "Expected \"Gravado!\" to be shown");
}

TEST(TestSeams, ClockAndLauncherAreTheTestsAndComeBackAfterwards) {
    // Kept before Seams takes over, to prove at the end that the very same objects are back.
    Clock* programClock = &clockSeam();
    Launcher* programLauncher = &launcher();
    {
        test::Seams ui;
        EXPECT_EQ(today(), QDate(2024, 3, 15));
        ui.clock.set(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 30)));
        // From 23:59:30 on 31 December, 60 seconds lead to 00:00:30 on 1 January, so the date must
        // turn along with the time.
        ui.clock.advance(60);
        EXPECT_EQ(today(), QDate(2024, 1, 1));
        EXPECT_EQ(now().time(), QTime(0, 0, 30));

        ui.launcher.setMissing("C:\\Windows\\System32\\calc.exe");
        EXPECT_FALSE(launcher().start("C:\\Windows\\System32\\calc.exe"));
        EXPECT_TRUE(launcher().start("backup.exe", {"-f"}));
        EXPECT_TRUE(launcher().openUrl("mailto:cliente@example.com"));
        // A failed start is recorded too: calc.exe is entry 0 and backup.exe entry 1. The ASSERT
        // guards the indexing below.
        ASSERT_EQ(ui.launcher.starts().size(), 2u);
        EXPECT_FALSE(ui.launcher.starts()[0].started);
        EXPECT_EQ(ui.launcher.starts()[1].args, QStringList{"-f"});
        EXPECT_EQ(ui.launcher.urls(), QStringList{"mailto:cliente@example.com"});
    }
    EXPECT_EQ(&clockSeam(), programClock);
    EXPECT_EQ(&launcher(), programLauncher);
    EXPECT_NE(dynamic_cast<SystemClock*>(&clockSeam()), nullptr);
}
